/*
 * Tests drops on the ground from announcement to removal. A drop enters the registry through Add
 * or through the look-info handler, the player is placed and frames are run, and the pickup
 * requests caught in sent are counted. Other tests read a drop's state directly: who may take it,
 * whether auto pickup wants it, how it looks, and how its object returns to the pool and is used
 * again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "core/DebugHelper.h"
#include "core/MessageBase.h"
#include "core/PoolManager.h"
#include "core/TimeTaskManager.h"
#include "core/resources/ResourceSystem.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelpersTestSupport.h"
#include "helpers/LocallySaveFile.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/drops/DropItem.h"
#include "world/drops/DropProcessers.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"

namespace {

using DropItems::DropItem;

// The id SetUp gives the player's own unit; owner lists that contain it make a drop the player's.
constexpr std::int64_t kSelf = 77;

template <class H, class M>
void Deliver(const M& message) {
    // The handler is given real wire bytes, as if the message had arrived from the server. They
    // stay in this local until process() has run, so they remain valid even if the handler only
    // points into them.
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

std::string DataFile(const std::string& relative) {
    // A file that cannot be opened yields an empty string here, so a wrong path shows up only
    // later, in the test that needs the content.
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Items: 1 a white sword, 2 a quality-6 sword, 3 a drug, 4 a prop, 5 a coin item, 80000010 gold,
// 80000011 bound gold, 7 a chest (another type), 8 a red-glow ring. 999 has no row.
class DropItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        TableWriter w;
        auto row = [&](int id, int type, int quality, int effect) {
            ItemDef def;
            def.m_id = id;
            def.m_type = type;
            def.m_quality = quality;
            def.m_name = "item" + std::to_string(id);
            def.m_dropicon = "drop" + std::to_string(id);
            def.m_dropEffect = effect;
            def.SavePublicData(w);
        };
        // The last number selects the glow: item 1 has 1 and shows FX_wupindiaoluo, while item 2
        // has 0 and shows none.
        row(1, 3, 1, 1);
        row(2, 3, 6, 0);
        row(3, 5, 1, 0);
        row(4, 4, 1, 0);
        row(5, 8, 1, 0);
        row(80000010, 8, 1, 0);
        row(80000011, 8, 1, 0);
        row(7, 7, 2, 0);
        row(8, 3, 5, 2);
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
        LocallySaveFile::instance().GetAcc("tester");
        object = Engine::SceneObject::Create("own");
        auto* holder = object->AddComponent<MainCharacter>();
        unit = object->AddComponent<MainCharacterController>();
        holder->m_control = unit;
        Frame();
        unit->Info().m_ID = kSelf;
        unit->Info().m_pos = {0, 0, 0};
        // Off by default, so the pickup switches do not hold back requests unless a test turns
        // auto pickup on.
        AutoRealize::instance().set_AutoPickup(false);
    }
    // The data pack's drop layout and glows in the resource folder.
    void WithResources() {
        // Only the test of a drop's look needs real resources. The path list maps each name to its
        // file, and both the files and the list are written before Init is called.
        std::string list = "<root>";
        for (const auto& [name, file] : std::vector<std::pair<std::string, std::string>>{
                 {"DropItem", "UI/DropItem"},
                 {"FX_wupindiaoluo", "Effect/FX_wupindiaoluo"},
                 {"FX_wupindiaoluo_Red", "Effect/FX_wupindiaoluo_Red"}}) {
            world.WriteResource(file + ".xml", DataFile(file + ".xml"));
            list += "<e head=\"" + name + "\" value=\"" + file + "\" type=\"1\"/>";
        }
        world.WriteResource("ResourcePathList.xml", list + "</root>");
        world.WriteResource("Common.atlas", DataFile("Common.atlas"));
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
    }
    void Frame() {
        // One frame is an engine step followed by one update of the timed tasks, so both advance
        // together.
        world.Step(1);
        TimeTaskManager::instance().Update();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // The player stands at x for 30 frames (every check period passes at least once).
    void StandAt(float x) {
        unit->Info().m_pos = {x, 0, 0};
        Frames(30);
    }
    // The count runs from the start of the test, so the expectations below are running totals and
    // not requests per step.
    int Requests() const {
        int n = 0;
        for (const auto& f : sent.Frames())
            n += f.id == 16001 ? 1 : 0;
        return n;
    }
    static DropItemManager& Drops() { return DropItemManager::instance(); }

    Engine::TestWorld world;
    SentFrames sent;
    Engine::SceneObject* object = nullptr;
    MainCharacterController* unit = nullptr;
};

TEST_F(DropItemTest, Approach_OneRequestWithin08_ReArmedOnlyBeyond2) {
    Drops().Add(5001, {0, 0, 0}, 1, {0});
    struct Step {
        float x;
        int requests;
    };
    // Entering 0.8 at 0.79 sends the first request. Moving to 0.5, 1.5 and 0.3 sends nothing more,
    // because the player has not yet been farther than 2 away. Standing at 2.1 arms the drop
    // again, and the return to 0.79 brings the total to 2.
    for (const Step s : {Step{5, 0}, Step{0.79f, 1}, Step{0.5f, 1}, Step{1.5f, 1}, Step{0.3f, 1},
                         Step{2.1f, 1}, Step{0.79f, 2}}) {
        StandAt(s.x);
        EXPECT_EQ(Requests(), s.requests) << "at " << s.x;
    }
    ProtoNetWorkMessage::c2gs_pick_up_item asked;
    ASSERT_TRUE(asked.ParseFromString(sent.Frames().back().body));
    EXPECT_EQ(asked.item_id(), 5001);
}

TEST_F(DropItemTest, DeadCharacter_SendsNothingStandingOnADrop) {
    Drops().Add(5001, {0, 0, 0}, 1, {0});
    unit->m_dead = true;
    StandAt(0);
    EXPECT_EQ(Requests(), 0);
    // The drop's single request must not be used up while the player is dead: alive again and
    // still in range, the player sends it without having to walk away first.
    unit->m_dead = false;
    StandAt(0.1f);
    EXPECT_EQ(Requests(), 1);
}

TEST_F(DropItemTest, OwnerRule) {
    struct Case {
        std::vector<std::int64_t> owners;
        bool canPick;
    };
    std::int64_t id = 6000;
    // An owner of 0 opens the drop to everyone only when it stands alone: {0} can be picked but
    // {0, 12} cannot. Otherwise the player's own id must be in the list, and an empty list lets
    // nobody pick.
    for (const Case& c : {Case{{0}, true}, Case{{0, 12}, false}, Case{{12, kSelf}, true}, Case{{}, false},
                          Case{{0, kSelf}, true}}) {
        // A fresh id for each case, because a second Add under a known id is ignored.
        Drops().Add(++id, {3, 0, 3}, 1, c.owners);
        EXPECT_EQ(Drops().Get(id)->CanPick(), c.canPick) << c.owners.size();
    }
}

TEST_F(DropItemTest, AutoPickFilter_BySwitchesAndKind) {
    LocallySaveFile& save = LocallySaveFile::instance();
    save.set_EquWhitePickup(false);
    save.set_MoneyPickup(false);
    save.set_DrugPickup(false);
    save.set_OtherPickup(false);
    struct Case {
        int item;
        bool passes;
    };
    std::int64_t id = 7000;
    // With these four switches off, the white sword 1 is filtered, but swords and rings of quality
    // 6 and 5 pass. Items 5, 80000010 and 80000011 share type 8, yet only 5 is filtered, so the
    // type alone does not decide. Prop 4 passes and chest 7 does not.
    for (const Case c : {Case{1, false}, Case{2, true}, Case{8, true}, Case{3, false}, Case{4, true},
                         Case{5, false}, Case{80000010, true}, Case{80000011, true}, Case{7, false}}) {
        Drops().Add(++id, {3, 0, 3}, c.item, {0});
        EXPECT_EQ(Drops().Get(id)->CanAutoPick(), c.passes) << c.item;
    }
}

TEST_F(DropItemTest, FilteredDrop_RequestedOnlyWithAutoPickupOffOrTheJoystickHeld) {
    LocallySaveFile::instance().set_DrugPickup(false);
    Drops().Add(5001, {0, 0, 0}, 3, {0});
    AutoRealize::instance().set_AutoPickup(true);
    StandAt(0);
    EXPECT_EQ(Requests(), 0);
    // The drop counted all 30 frames, so it was updated throughout and the missing request is the
    // filter's doing.
    EXPECT_EQ(Drops().Get(5001)->frameCount, 30);
    GameHelpers::instance().m_isJoykeyPress = true;
    StandAt(0.1f);
    EXPECT_EQ(Requests(), 1);
    // The joystick flag is cleared again, so the next request can come only from auto pickup being
    // off.
    GameHelpers::instance().m_isJoykeyPress = false;
    AutoRealize::instance().set_AutoPickup(false);
    // A new drop is needed: 5001 has used its request and the player never went beyond 2 to arm it
    // again. Its place, 0.2 away, is within reach.
    Drops().Add(5002, {0, 0, 0.2f}, 3, {0});
    StandAt(0);
    EXPECT_EQ(Requests(), 2);
}

TEST_F(DropItemTest, DropWithoutRow_StaysRegisteredButIsNeverPolled) {
    // Set before Add, because the error counted below is logged during that call: no frame runs in
    // between.
    DebugHelper::m_debugError = true;
    Drops().Add(5001, {0, 0, 0}, 999, {0});
    ASSERT_NE(Drops().Get(5001), nullptr);
    EXPECT_EQ(Drops().Get(5001)->itemDef, nullptr);
    EXPECT_GE(Engine::Log::Count("没找到物品配置数据 ID = 999"), 1);
    StandAt(0);
    EXPECT_EQ(Requests(), 0);
    EXPECT_FALSE(Drops().Get(5001)->CanAutoPick());
    EXPECT_TRUE(Drops().Del(5001));
    EXPECT_EQ(Drops().Dic().size(), 0u);
}

TEST_F(DropItemTest, Registry_SecondAnnouncementIgnored_DelPoolsAndClearDestroys) {
    Drops().Add(5001, {1, 0, 1}, 1, {0});
    // Place, item and owner all differ from the first announcement, so an overwrite would show in
    // the checks below.
    Drops().Add(5001, {9, 0, 9}, 2, {12});
    ASSERT_EQ(Drops().Dic().size(), 1u);
    // The plain pointer is still used after Del, which is possible only because Del returns the
    // object to its pool instead of destroying it.
    DropItem* drop = Drops().Get(5001);
    EXPECT_EQ(drop->ItemID(), 1);
    EXPECT_EQ(drop->Pos().x, 1);
    EXPECT_FALSE(Drops().Del(42));
    EXPECT_TRUE(Drops().Del(5001));
    EXPECT_EQ(Drops().Get(5001), nullptr);
    // Back in its pool, idle and never pickable.
    EXPECT_FALSE(drop->sceneObject()->active());
    EXPECT_TRUE(drop->IsSend());
    EXPECT_TRUE(drop->PickOver());
    EXPECT_EQ(drop->ItemID(), 0);
    // The next drop takes the same object.
    Drops().Add(5002, {2, 0, 2}, 2, {0});
    EXPECT_EQ(Drops().Get(5002), drop);
    // Both marks were set while the object lay in the pool. Reuse has to clear them, or the
    // recycled drop could never be requested.
    EXPECT_FALSE(drop->IsSend());
    EXPECT_FALSE(drop->PickOver());
    // A Ref turns false once its object is destroyed, which the plain pointer could not tell. Here
    // Clear must destroy the drop, unlike Del.
    Engine::Ref<DropItem> kept(drop);
    Drops().Clear();
    EXPECT_EQ(Drops().Dic().size(), 0u);
    EXPECT_FALSE(kept);
}

TEST_F(DropItemTest, Root_IsAPersistentWorldPanelOnLayer8) {
    Drops().Add(5001, {1, 0, 1}, 1, {0});
    DropRoot* root = DropRoot::instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->sceneObject()->name(), "DropRoot");
    EXPECT_EQ(root->sceneObject()->layer(), 8);
    EXPECT_TRUE(root->sceneObject()->persistent());
    EXPECT_NE(root->sceneObject()->GetComponent<Engine::UI::Panel>(), nullptr);
    EXPECT_EQ(Drops().Get(5001)->transform()->parent(), root->transform());
}

TEST_F(DropItemTest, Look_NameIconPlaceAndGlow_OnceTheModelIsThere_AndAtOnceForAReusedObject) {
    WithResources();
    // The drop is announced at height 0 but expected at 1.5, the height of the player's object;
    // its z stays as announced.
    object->transform()->set_position({0, 1.5f, 0});
    Drops().Add(5001, {4, 0, 5}, 1, {0});
    DropItem* drop = Drops().Get(5001);
    // The model is not there right after Add; these frames give it time to load, and isOver tells
    // that it has.
    Frames(31);
    ASSERT_TRUE(drop->isOver);
    auto* look = drop->MeshController();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->m_name->text(), "[E2E2E2]item1");
    EXPECT_EQ(look->m_sprite->spriteName(), "drop1");
    EXPECT_FLOAT_EQ(drop->transform()->position().y, 1.5f);
    EXPECT_FLOAT_EQ(drop->transform()->position().z, 5);
    auto* glow = drop->sceneObject()->GetComponentInChildren<ParticleSystemBase>(true);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->sceneObject()->name(), "FX_wupindiaoluo");

    // Back to the pool: the glow goes too; the reused object shows the next drop at once.
    Drops().Del(5001);
    EXPECT_EQ(drop->sceneObject()->GetComponentInChildren<ParticleSystemBase>(true), nullptr);
    Drops().Add(5002, {7, 0, 1}, 2, {0});
    // No frame runs between this Add and the checks: the reused object still has its model, so the
    // name, its quality colour and the place must be right at once.
    ASSERT_EQ(Drops().Get(5002), drop);
    EXPECT_EQ(look->m_name->text(), "[ff0000]item2");
    EXPECT_FLOAT_EQ(drop->transform()->position().x, 7);
    EXPECT_EQ(drop->sceneObject()->GetComponentInChildren<ParticleSystemBase>(true), nullptr);
}

TEST_F(DropItemTest, Handlers_LookInfoRegistersAtTheWirePosition_PickUpRemovesOnlyOnSuccess) {
    ProtoNetWorkMessage::gs2c_look_info_item look;
    look.set_id(5001);
    look.set_item_data_id(8);
    look.add_owner_id(12);
    look.add_owner_id(kSelf);
    // The wire carries 100000 units for each world unit, and its y is the world's z: 250000
    // becomes x 2.5 and -100000 becomes z -1.
    look.set_x(250000);
    look.set_y(-100000);
    Deliver<NetWorkMessage::Processergs2c_look_info_item>(look);
    DropItem* drop = Drops().Get(5001);
    ASSERT_NE(drop, nullptr);
    EXPECT_FLOAT_EQ(drop->Pos().x, 2.5f);
    EXPECT_FLOAT_EQ(drop->Pos().z, -1.0f);
    EXPECT_EQ(drop->ItemID(), 8);
    EXPECT_TRUE(drop->CanPick());

    ProtoNetWorkMessage::gs2c_pick_up_item refused;
    refused.set_item_id(5001);
    // Any code but 0 is a refusal, so the drop must stay on the ground.
    refused.set_ret_code(3);
    Deliver<NetWorkMessage::Processergs2c_pick_up_item>(refused);
    EXPECT_NE(Drops().Get(5001), nullptr);
    ProtoNetWorkMessage::gs2c_pick_up_item picked;
    // The return code is left unset and so reads as 0, which means success.
    picked.set_item_id(5001);
    Deliver<NetWorkMessage::Processergs2c_pick_up_item>(picked);
    EXPECT_EQ(Drops().Get(5001), nullptr);
    // Again, for a drop already gone: nothing.
    Deliver<NetWorkMessage::Processergs2c_pick_up_item>(picked);
    EXPECT_EQ(Drops().Dic().size(), 0u);
}

}  // namespace
