/*
 * Drives the gem compounding page as a player would: the fixture loads small item and stone
 * tables, the tests put gem stacks in the bag, instantiate the page prefab and choose gems by
 * raising UI events. The checks read the left panel's state, labels and built request, the right
 * panel's cells, and the frames sent to the server. A button press sends only after a wait, so
 * tests that look for a frame step the world forward first. Replies are delivered through the real
 * message processor, which makes the page look at the bag again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../ui/UITestWorld.h"
#include "../EquipTestSupport.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Enhancement.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "equip/gems/GemCompound.h"
#include "equip/gems/GemProcessers.h"
#include "items/model/Item.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/Label.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::GameCode;

constexpr int kHp1 = 100, kHp2 = 101, kCrit1 = 900, kCrit9 = 909;

class GemCompoundTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        TableWriter items;
        // Each tuple is id, detail type and use level.
        for (const auto& [id, type, level] : {std::tuple{kHp1, 1, 1}, std::tuple{kHp2, 1, 2},
                                              std::tuple{kCrit1, 9, 1}, std::tuple{kCrit9, 9, 9}}) {
            ItemDef def;
            def.m_id = id;
            def.m_type = 2;
            def.m_detailtype = type;
            def.m_uselevel = level;
            def.m_usesex = 2;
            def.m_overlaycnt = 99;
            def.m_name = "gem" + std::to_string(id);
            def.m_bagicon = "icon" + std::to_string(id);
            def.SavePublicData(items);
        }
        ItemDefManagerInstance::instance().LoadBytes(items.Take());
        TableWriter stones;
        for (int id : {kHp1, kHp2, kCrit1, kCrit9}) {
            StoneDef row;
            row.m_id = id;
            // The two level 1 gems have a compose target and the others get 0: 100 turns into 101
            // and 900 into 909.
            row.m_compose_id = id == kHp1 ? kHp2 : id == kCrit1 ? kCrit9 : 0;
            row.m_compose_coin = 50;
            row.SavePublicData(stones);
        }
        StoneDefManagerInstance::instance().LoadBytes(stones.Take());
        Player().m_items.set_CurGridNum(50);
        Start({{"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        world.WriteResource("UI/UIPrefab/UIGemCompound.xml", DataFile("UI/UIPrefab/UIGemCompound.xml"));
    }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    // Builds the item from a protocol record and adds it to the player's bag. The shared item is
    // returned so that a test can compare it by pointer with what the page holds as its choice.
    static std::shared_ptr<Item> Carry(std::int64_t uid, int itemId, int slot, int count, int bind = 0) {
        ProtoNetWorkMessage::item_info r;
        r.set_id(uid);
        r.set_item_id(itemId);
        r.set_count(count);
        r.set_index(slot);
        r.set_bind(bind);
        auto item = std::make_shared<Item>(r);
        EXPECT_TRUE(Player().m_items.AddItem(item));
        return item;
    }
    // Has to return void because the ASSERT macros of GoogleTest cannot be used in a function that
    // returns a value. The page gets three frames to run before its two halves are looked up.
    void Open() {
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIPrefab/UIGemCompound");
        ASSERT_TRUE(prefab);
        Engine::SceneObject* page = prefab->Instantiate(root->Center->transform());
        ASSERT_NE(page, nullptr);
        world.Step(3, 1.0f / 30.0f);
        left = page->GetComponentInChildren<GemCompoundLeft>(true);
        right = page->GetComponentInChildren<GemCompoundRight>(true);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
    }
    // Raises the choice event directly, so a test needs no cell position and does not depend on
    // how the list is sorted.
    static void Choose(const std::shared_ptr<Item>& gem) {
        UIEM::instance().OnEvent(UIEventEnum::GemCompoundItemChange, gem);
    }
    GemCompoundLeft* left = nullptr;
    GemCompoundRight* right = nullptr;
};

TEST_F(GemCompoundTest, BoundCountAndComposeType) {
    // The first pair describes the chosen stack and the second the one added to it; a fillCount of
    // 0 means no second stack. The last two fields are the values expected in the request.
    struct Case {
        const char* name;
        int count, bind, fillCount, fillBind;
        bool oneKey;
        int type, bound;
    };
    // One compose uses three gems, and the bound number counts only the bound ones among those
    // three: 2 bound plus 1 unbound gives 2, while a bound stack of 5 gives 3, not 5. One-key
    // requests carry 0 there and tell bound from unbound by type 2 or 1.
    const Case cases[] = {{"bound 2 topped up with unbound", 2, 1, 1, 0, false, 0, 2},
                          {"unbound 1 topped up with bound", 1, 0, 2, 1, false, 0, 2},
                          {"bound 5 once", 5, 1, 0, 0, false, 0, 3},
                          {"unbound 5 once", 5, 0, 0, 0, false, 0, 0},
                          {"one-key bound", 8, 1, 0, 0, true, 2, 0},
                          {"one-key unbound", 8, 0, 0, 0, true, 1, 0}};
    Open();
    std::int64_t uid = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with a reset, so the gems chosen by the case before do not count
        // towards this one.
        UIEM::instance().OnEvent<bool>(UIEventEnum::GemCompoundRecaver, true);
        // The uid also serves as the bag slot, so raising it after each stack keeps both unique
        // across the cases.
        Choose(Carry(uid, kHp1, static_cast<int>(uid), c.count, c.bind));
        ++uid;
        if (c.fillCount) {
            Choose(Carry(uid, kHp1, static_cast<int>(uid), c.fillCount, c.fillBind));
            ++uid;
        }
        EXPECT_EQ(static_cast<bool>(left->m_FillItem), c.fillCount != 0);
        // No button is pressed here, so the compose type is set by hand before the request is
        // built: 0 for a single compose, 1 for one-key with an unbound gem, 2 for one-key with a
        // bound gem.
        left->m_comType = c.oneKey ? (left->m_CurrentItem->Bind() == 0 ? 1 : 2) : 0;
        const auto request = left->BuildRequest();
        EXPECT_EQ(request.compose_type(), c.type);
        EXPECT_EQ(request.binded_num(), c.bound);
        EXPECT_EQ(request.item_data_id(), kHp1);
    }
}

TEST_F(GemCompoundTest, TheRequestIsTheOneOfThePress_ASecondChoiceDuringTheWaitChangesNothing) {
    auto hp = Carry(1, kHp1, 0, 5);
    auto crit = Carry(2, kCrit1, 1, 6);
    Open();
    Choose(hp);
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    left->OneKeyBtnCallBack();
    EXPECT_TRUE(left->m_compound);
    // Ten frames of a thirtieth of a second are a third of a second, which is still inside the
    // wait. The 30 frames after the second press bring the total to 40, enough for the first press
    // to be sent.
    world.Step(10, 1.0f / 30.0f);
    Choose(crit);
    left->OneKeyBtnCallBack();  // ignored while the first waits
    world.Step(30, 1.0f / 30.0f);
    const auto request = sent.Only<ProtoNetWorkMessage::c2gs_stone_compose>(
        static_cast<int>(GameCode::cmd_c2gs_stone_compose));
    EXPECT_EQ(request.item_data_id(), kHp1);
    EXPECT_EQ(request.compose_type(), 1);
}

TEST_F(GemCompoundTest, AResetDuringTheWaitSendsNothing_AReplyRereadsTheBag) {
    auto hp = Carry(1, kHp1, 0, 5);
    Open();
    Choose(hp);
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    left->CompoundBtnCallBack();
    UIEM::instance().OnEvent<bool>(UIEventEnum::GemCompoundRecaver, true);
    // The same 40 frames are enough for a frame to leave further down, where no reset comes
    // between, so an empty list here means the send was dropped and not just late.
    world.Step(40, 1.0f / 30.0f);
    EXPECT_TRUE(sent.Frames().empty());
    EXPECT_FALSE(left->m_compound);

    Choose(hp);
    left->CompoundBtnCallBack();
    world.Step(40, 1.0f / 30.0f);
    EXPECT_EQ(sent.Frames().size(), 1u);
    ProtoNetWorkMessage::gs2c_stone_compose reply;
    reply.set_ret(1);
    Deliver<NetWorkMessage::Processergs2c_stone_compose>(reply);
    EXPECT_FALSE(left->m_compound);
    EXPECT_EQ(left->m_CurrentItem, hp) << "a stack that still holds more than two stays chosen";
    // Slot 0 is where the chosen stack was put. With it gone, the second reply finds no gem to
    // keep and the choice becomes null.
    Player().m_items.RemoveItem(0);
    Deliver<NetWorkMessage::Processergs2c_stone_compose>(reply);
    EXPECT_EQ(left->m_CurrentItem, nullptr);
}

TEST_F(GemCompoundTest, List_SortedAndPoolOfStacksPlusFifty) {
    Carry(1, kCrit9, 0, 2);
    Carry(2, kHp1, 1, 3);
    Carry(3, kCrit1, 2, 3);
    Open();
    // Three stacks plus 50 further cells make 53. The further ones hold no item, which is why the
    // loop below skips cells without one.
    ASSERT_EQ(right->m_boxs.size(), 53u);
    std::vector<std::int64_t> ids;
    for (const auto& ref : right->m_boxs)
        if (GemCompoundItem* cell = ref.Get(); cell && cell->m_Item)
            ids.push_back(cell->m_Item->ID());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 2, 1}));
    // The third cell is the stack of two, one short of the three a compose needs, so its count is
    // wrapped in a red colour tag.
    EXPECT_EQ(right->m_boxs[2]->mNum->text(), "[FF0033]2[-]/3");
    EXPECT_FALSE(right->mTypeObj->active()) << "the page opens with the drop-down closed";
}

TEST_F(GemCompoundTest, Panel_StackOfThreeAndOfEightCosts) {
    auto three = Carry(1, kHp1, 0, 3);
    auto eight = Carry(2, kHp1, 1, 8);
    Open();
    Choose(three);
    EXPECT_EQ(left->mConsumeNum->text(), "50");
    EXPECT_EQ(left->mOnKeyConsumeNum->text(), "50");
    Choose(eight);
    // Eight gems allow two whole composes with two gems left over, so the one-key price is 2 times
    // 50. The stack of three allows one, which is why both of its prices were 50.
    EXPECT_EQ(left->mOnKeyConsumeNum->text(), "100");
    EXPECT_EQ(left->m_CurrentItem, eight) << "a full stack replaces the choice";
}

}  // namespace
