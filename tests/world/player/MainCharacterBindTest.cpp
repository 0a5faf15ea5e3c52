/*
 * Checks the display that follows the player's own unit: name, guild, VIP badge, title, mines,
 * chat bubble, floating numbers and a ground piece. Each test starts from a bind that the fixture
 * spawned from the pool, parented to a bare unit and set up with one shared record. A test then
 * changes the record, a manager or the global data, calls the bind or raises a UI event, and reads
 * the labels, sprites and active flags that result. The managers are global objects, so values
 * written there can reach beyond one test, and some tests put them back. The last two tests return
 * the bind to the pool and take it out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/TitleDefManager.h"
#include "core/CONST.h"
#include "core/GameGlobalData.h"
#include "core/PoolManager.h"
#include "guild/GuildInfo.h"
#include "helpers/GameHelpers.h"
#include "platform/Prefab.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "social/SMSManager.h"
#include "social/TeamManager.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/MainCharacterHead.h"
#include "world/player/PlayerData.h"
#include "world/player/UIMainCharacterBind.h"
#include "world/units/FloatLabels.h"
#include "world/units/GameCharacterInfo.h"
#include "world/units/GamePlayerInfo.h"
#include "world/units/MineItem.h"
#include "world/units/PlayerMeshControl.h"
#include "world/units/UnitResourcesSupport.h"

namespace {

// The bind as the own unit takes it: from its pool, with the data pack's layout loaded through the
// resource system.
class MainCharacterBindTest : public UnitResourcesTest {
protected:
    // The order counts: the texts, the record and the own id must be in place before Take, because
    // Init fills the name and guild labels at once from what it finds.
    void SetUp() override {
        UnitResourcesTest::SetUp();
        // The {0} is filled with the amount, so AddExp(1001) reads "EXP+1001". The second text is
        // the suffix the castle test expects inside the guild brackets.
        LanguageManager::instance().m_language.InsertOrAssign(300002001, "EXP+{0}");
        LanguageManager::instance().m_language.InsertOrAssign(1013249, "(Castle)");
        info.m_ID = 7;
        info.m_name = "Hero";
        info.m_leagueName = "Wolves";
        info.m_nameoffset = 0.5f;
        // The same id goes into the shown record, the player data and the helper's record, so the
        // unit counts as the own player: a chat line from 7 is taken, one from 8 is not.
        GameGlobalData::instance().playerData().m_info.m_ID = 7;
        GameHelpers::playerInfo().m_ID = 7;
        unit = Engine::SceneObject::Create("own");
        bind = Take();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use bind and
        // head() without testing them for null again.
        ASSERT_TRUE(bind && bind->Head());
    }
    // A bind out of the pool, set up over the unit once its layout is in.
    UIMainCharacterBind* Take() {
        auto* b = Common::Pool::Orrin::PoolManager::instance().Spawn<UIMainCharacterBind>(
            UIMainCharacterBind::m_name);
        if (!b)
            return nullptr;
        // The unit must exist and be the parent before Init, since set-up also hangs the ground
        // piece under that unit.
        b->transform()->SetParent(unit->transform(), false);
        b->SetHead(&info);
        b->Init();
        // The layout arrives over several frames. The limit of ten keeps a layout that never loads
        // from hanging the run; a bind that is already loaded skips the loop.
        for (int i = 0; i < 10 && !b->meshIsOver(); ++i)
            Frame();
        return b;
    }
    // Dereferences without a check, so it is valid only once SetUp has found a head.
    MainCharacterHead& head() { return *bind->Head(); }
    Engine::UI::Label* Guild() { return head().m_facName.Get(); }

    // The bind gets the address of this record. Tests edit it in place and then call SetName or
    // one of the bind's change methods to have the new values shown.
    GameCharacterInfo info;
    Engine::SceneObject* unit = nullptr;
    UIMainCharacterBind* bind = nullptr;
};

TEST_F(MainCharacterBindTest, SetUp_PlacesTheBindOverTheHeadAndTheGroundPieceFlatUnderTheUnit) {
    EXPECT_EQ(bind->transform()->localPosition(), (Engine::Vector3{0, 3.0f, 0}));
    Engine::SceneObject* down = bind->shadow();
    ASSERT_TRUE(down);
    EXPECT_EQ(down->transform()->parent(), unit->transform());
    // Compared by angle rather than by component, because two opposite quaternions describe the
    // same rotation and rounding shifts the components a little.
    EXPECT_LT(
        Engine::Quaternion::Angle(down->transform()->localRotation(), Engine::Quaternion::Euler(-90, 0, 0)),
        0.01f);
    EXPECT_EQ(head().m_bind.Get(), bind->sceneObject());
    EXPECT_EQ(head().m_name.Get()->text(), "Hero");
    EXPECT_EQ(Guild()->text(), "<Wolves>");

    bind->Clear();
    EXPECT_EQ(head().m_name.Get()->text(), "");
    // The ground piece is a child of the unit, not of the bind, so emptying the labels is not
    // enough: Clear has to switch this object off as well.
    EXPECT_FALSE(down->active());
}

TEST_F(MainCharacterBindTest, ExpFromTenOhOne_HealingFromOne_HitsTakenAsLosses) {
    FloatLabels* exp = head().m_EXP.Get();
    FloatLabels* hp = head().m_Hp.Get();
    ASSERT_TRUE(exp && hp);
    // The limit is exclusive: 1000 adds no floating label, 1001 adds the first one.
    bind->AddExp(1000);
    EXPECT_TRUE(exp->mList.empty());
    bind->AddExp(1001);
    ASSERT_EQ(exp->mList.size(), 1u);
    EXPECT_EQ(exp->mList[0].label.Get()->text(), "EXP+1001");
    // Healing has no such lower limit, so a single point already floats.
    bind->AddHp(1);
    ASSERT_EQ(hp->mList.size(), 1u);
    EXPECT_EQ(hp->mList[0].label.Get()->text(), "+1");
    // A hit taken is a loss, not a gain beside them.
    FloatLabels* hit = head().m_Behit.Get();
    ASSERT_TRUE(hit);
    // Hits go to a list of their own, and the positive 15 passed in is shown with a minus sign.
    bind->ShowHitNum(15, true, 0);
    ASSERT_EQ(hit->mList.size(), 1u);
    EXPECT_EQ(hit->mList[0].label.Get()->text(), "-15");
}

TEST_F(MainCharacterBindTest, ChatBubble_OwnLinesOnlyColouredByChannel) {
    Engine::UI::Label* label = head().m_SMSLabel.Get();
    ASSERT_TRUE(label);
    // The last argument is the speaker's id. With 8 instead of 7 the bubble must stay both empty
    // and hidden.
    UIEM::instance().OnEvent(UIEventEnum::ChatQiPao, std::int32_t{4}, std::string("not mine"),
                             std::int64_t{8});
    EXPECT_EQ(label->text(), "");
    EXPECT_FALSE(head().m_SMS.Get()->active());
    struct Row {
        ChatChannel_Type channel;
        Engine::Color colour;
    };
    // The rows share one label, so each line has to replace the colour left by the line before;
    // the World row would otherwise keep the team colour instead of white.
    for (const Row& row :
         {Row{ChatChannel_Type::Faction, CONST::CFaction}, Row{ChatChannel_Type::Team, CONST::CTeam},
          Row{ChatChannel_Type::World, Engine::Color{1, 1, 1, 1}}}) {
        SCOPED_TRACE(static_cast<int>(row.channel));
        UIEM::instance().OnEvent(UIEventEnum::ChatQiPao, static_cast<std::int32_t>(row.channel),
                                 std::string("[ff0000]hi[-]"), std::int64_t{7});
        EXPECT_TRUE(head().m_SMS.Get()->active());
        EXPECT_EQ(label->color(), row.colour);
        // Looks for the sender's tag standing unbroken in front of the text. A label that reads
        // such tags as markup would let the sender override the channel's colour.
        EXPECT_EQ(label->text().find("[ff0000]hi"), std::string::npos);  // shown as written
    }
}

TEST_F(MainCharacterBindTest, CastleTitle_ShownForTheHolder_FallsBackWhenTheCastleChangesHands) {
    PlayerData& player = GameGlobalData::instance().playerData();
    player.m_isShBake = 1;
    // With the castle id at 0 the player's own mark alone decides, so the suffix shows although 0
    // differs from guild 55.
    GameGlobalData::instance().m_curshabakeId = 0;
    GuildInfo::instance().set_Leagueid(55);
    // SetName rebuilds more than the name: the guild line is read right after it and already
    // carries the suffix.
    head().SetName("Hero");
    EXPECT_EQ(Guild()->text(), "<Wolves(Castle)>");
    GameGlobalData::instance().m_curshabakeId = 55;
    UIEM::instance().OnEvent(UIEventEnum::RefreshSabakeId);
    EXPECT_EQ(Guild()->text(), "<Wolves(Castle)>");
    // Now another guild, 66, holds the castle while the player is in 55. The refresh drops the
    // suffix and also clears the player's mark, so a later rebuild cannot bring the title back
    // from it.
    GameGlobalData::instance().m_curshabakeId = 66;
    UIEM::instance().OnEvent(UIEventEnum::RefreshSabakeId);
    EXPECT_EQ(Guild()->text(), "<Wolves>");
    EXPECT_EQ(player.m_isShBake, 0);
}

TEST_F(MainCharacterBindTest, Follow_StopsAtTheFirstFixedStepOfAFrameCountDividingByNinety) {
    TeamManager::instance().m_isCreate = true;
    UIEM::instance().OnEvent(UIEventEnum::Refresh_TeamInfo);
    EXPECT_TRUE(head().m_team.Get()->active());
    EXPECT_TRUE(head().NeedReset);
    int steps = 0;
    // One frame per step means a count divisible by 90 comes within 90 steps: starting at frame
    // 12, for example, it takes 78. The bound of 200 only stops a loop that would never end.
    while (head().NeedReset && steps < 200) {
        world.Step(1, Engine::Time::fixedStep());
        ++steps;
    }
    EXPECT_FALSE(head().NeedReset);
    // The loop tests the flag right after each step, so the frame count still belongs to the step
    // that cleared it.
    EXPECT_EQ(Engine::Time::frameCount() % 90, 0);
    // A change makes it follow again.
    UIEM::instance().OnEvent(UIEventEnum::Refresh_TeamInfo);
    EXPECT_TRUE(head().NeedReset);
    // The team manager is global; a team left marked as created would reach later tests.
    TeamManager::instance().m_isCreate = false;
}

TEST_F(MainCharacterBindTest, VipTitleAndMines_FromTheRecordAndTheSingleUpdates) {
    // Writes a table of one title row in the game's own table format and loads it through the
    // manager, so the lookup by id 31 runs as it does with real data.
    TableWriter w;
    TitleDef row;
    row.m_id = 31;
    // The sprite name is the part before the comma: "title_hero,0" gives "title_hero".
    row.m_icon = "title_hero,0";
    row.SavePublicData(w);
    TitleDefManagerInstance::instance().LoadBytes(w.Take());
    info.m_vipLevel = 3;
    info.m_titleID = 31;
    // One entry with default values is enough to make the mine row visible; SetName then reads VIP
    // level, title and mines from the record.
    info.m_mineList.emplace_back();
    head().SetName("Hero");
    Engine::UI::Label* vip = head().m_vip.Get();
    Engine::UI::Sprite* title = head().m_title.Get();
    Engine::SceneObject* mines = head().m_mineGrid.Get();
    ASSERT_TRUE(vip && title && mines);
    EXPECT_TRUE(vip->sceneObject()->active());
    EXPECT_EQ(vip->text(), "V3");
    EXPECT_TRUE(title->sceneObject()->active());
    EXPECT_EQ(title->spriteName(), "title_hero");
    EXPECT_TRUE(mines->active());

    struct Row {
        std::int32_t vip;
        const char* text;
        int badge;
    };
    // The badge widens with the number of digits: "V9" gets 48, "V12" gets 64.
    for (const Row& r : {Row{9, "V9", 48}, Row{12, "V12", 64}}) {
        bind->ChangeVipLV(r.vip);
        EXPECT_EQ(vip->text(), r.text);
        EXPECT_EQ(head().m_VipDi.Get()->width(), r.badge);
    }
    bind->ChangeVipLV(0);
    EXPECT_FALSE(vip->sceneObject()->active());
    bind->SetTitle(999);  // no such title
    EXPECT_FALSE(title->sceneObject()->active());
    // Cleared by hand so that the check at the end proves SetMine itself asks for a new follow.
    head().NeedReset = false;
    bind->SetMine(&info, {});
    // An empty list keeps the row but shows no icon; only no list at all hides the row.
    for (const auto& icon : head().mineItemList)
        EXPECT_FALSE(icon.Get() && icon.Get()->sceneObject()->active());
    EXPECT_TRUE(head().NeedReset);
}

TEST_F(MainCharacterBindTest, PkNameColour_OwnRecord) {
    Engine::UI::Label* name = head().m_name.Get();
    GamePlayerInfo& own = GameHelpers::playerInfo();
    struct Row {
        const char* what;
        std::int32_t pkMode;
        const char* guild;
        Engine::Color colour;
    };
    const Row rows[] = {
        {"PK mode 6", 6, "", Engine::Color{15 / 255.0f, 137 / 255.0f, 232 / 255.0f, 1}},
        {"no guild", 0, "", Engine::Color{226 / 255.0f, 226 / 255.0f, 226 / 255.0f, 1}},
        {"a guild", 0, "Wolves", Engine::Color{15 / 255.0f, 137 / 255.0f, 232 / 255.0f, 1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The mode is set on the own record alone, while the guild goes into both the own and the
        // shown record. The PK value stays 0 throughout, so only mode and guild can explain a
        // colour.
        own.m_pkState = r.pkMode;
        own.m_leagueName = r.guild;
        info.m_leagueName = r.guild;
        info.m_pkValue = 0;
        bind->ChangeNameColorByPkValue(&info);
        // One step of an 8-bit colour is 1/255, about 0.004, so the tolerance of 0.01 allows for
        // rounding but still tells the two blues from the grey.
        EXPECT_NEAR(name->color().r, r.colour.r, 0.01f);
        EXPECT_NEAR(name->color().g, r.colour.g, 0.01f);
        EXPECT_NEAR(name->color().b, r.colour.b, 0.01f);
    }
    // This record is shared by the whole program, so the mode and guild are taken back out.
    own.m_pkState = 0;
    own.m_leagueName.clear();
}

// Given back, the bind waits in its pool with its layout; the next unit gets the same one, set up
// at once for its own record.
TEST_F(MainCharacterBindTest, Remove_BackToThePool_ReusedWithoutASecondLoad) {
    // Both pieces are remembered before the bind goes back, to prove afterwards that the same
    // objects are reused and not rebuilt.
    Engine::SceneObject* down = bind->shadow();
    MainCharacterHead* bar = bind->Head();
    bind->Remove();
    EXPECT_EQ(bind->info(), nullptr);
    EXPECT_FALSE(bind->sceneObject()->active());
    EXPECT_NE(bind->transform()->parent(), unit->transform());
    // Both pieces return under the bind's own holders. A ground piece left under the unit would be
    // lost when that unit is destroyed.
    EXPECT_EQ(bar->transform()->parent(), bind->Up()->transform());
    EXPECT_EQ(down->transform()->parent(), bind->Clone()->transform());
    EXPECT_EQ(bar->m_name.Get()->text(), "");

    info.m_name = "Again";
    unit = Engine::SceneObject::Create("next");
    auto* pool = &Common::Pool::Orrin::PoolManager::instance();
    auto* again = pool->Spawn<UIMainCharacterBind>(UIMainCharacterBind::m_name);
    // The same pointer shows the pool handed back the waiting bind. Its layout is already in, so
    // Init below works without a single frame in between.
    ASSERT_EQ(again, bind);
    ASSERT_TRUE(again->meshIsOver());
    again->transform()->SetParent(unit->transform(), false);
    again->SetHead(&info);
    again->Init();
    EXPECT_TRUE(again->sceneObject()->active());
    EXPECT_EQ(bar->m_name.Get()->text(), "Again");
    EXPECT_EQ(down->transform()->parent(), unit->transform());
}

// The own unit takes its bind from the pool once its body is in, and gives it back when it goes;
// the next map's unit gets the same bind, set up at once.
TEST_F(MainCharacterBindTest, OwnUnit_TakesThePooledBindAndGivesItBack) {
    // The fixture still holds the bind from SetUp. It has to be back in the pool first, or the
    // unit could not be given this one.
    bind->Remove();
    // Builds an own unit as the game does: holder and controller on one object, a frame, the
    // record, then a body. The bind is asserted only after the body is reported as loaded.
    auto makeUnit = [&](const char* name) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        auto* holder = object->AddComponent<MainCharacter>();
        auto* own = object->AddComponent<MainCharacterController>();
        holder->m_control = own;
        Frame();
        own->Info().m_ID = 7;
        own->Info().m_name = name;
        own->Info().m_objType = eObjectType::NTYPE_PLAYER;
        std::string error;
        auto prefab = Engine::Prefab::Parse("Models/Body", "Models/Body.xml",
                                            "<Object name=\"Body\"><PlayerMeshControl/></Object>", error);
        // gtest's ASSERT macros need a function returning void, so this lambda, which returns the
        // controller, uses EXPECT and prints the parse error.
        EXPECT_TRUE(prefab) << error;
        Engine::SceneObject* model = prefab->Instantiate();
        model->transform()->SetParent(own->transform(), false);
        own->set_MeshController(model->GetComponent<PlayerMeshControl>());
        // Reports the body as loaded, which makes the controller take its bind. The mesh
        // controller is set before it so the body is complete by then.
        own->SetClothesOver(true, model);
        return own;
    };
    MainCharacterController* first = makeUnit("First");
    ASSERT_EQ(first->m_bind.Get(), bind);
    EXPECT_EQ(bind->transform()->parent(), first->transform());
    EXPECT_EQ(head().m_name.Get()->text(), "First");
    // Destroying the unit must hand the bind back, hidden and without a record; the second unit
    // relies on finding it in the pool.
    first->Destroy();
    EXPECT_FALSE(bind->sceneObject()->active());
    EXPECT_EQ(bind->info(), nullptr);

    MainCharacterController* second = makeUnit("Second");
    ASSERT_EQ(second->m_bind.Get(), bind);
    EXPECT_TRUE(bind->sceneObject()->active());
    EXPECT_EQ(head().m_name.Get()->text(), "Second");
}

}  // namespace
