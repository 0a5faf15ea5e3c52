/*
 * Drives the equipment recast page from clicks to network frames and back, using a small item
 * table in which two of the three pieces have a recast row. A test wears or carries a piece built
 * by Holed, opens the page, locks holes, presses the confirm button and reads the frame sent, the
 * message shown or the hint opened. Server answers come in through the real processor, so the
 * piece's stored hole types and both columns of the page are checked together. The lock count
 * lives in the GameHelpers singleton, outside the page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ForgePageTestSupport.h"
#include "config/tables/Enhancement.h"
#include "equip/recast/EquipRecostLeft.h"
#include "equip/recast/EquipRecostRight.h"
#include "equip/recast/Processergs2c_equip_recast.h"
#include "equip/recast/RecostGemHole.h"
#include "helpers/GameHelpers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/widgets/UICommonHint.h"

namespace {

// kMaterial has to match the id spelled out in the m_item string of the recast rows, or the
// material checks count the wrong item.
constexpr int kSword = 30001, kRing = 30002, kPlain = 30003, kMaterial = 40000035, kGem = 50000000;

class EquipRecostTest : public ForgePageTest {
protected:
    void SetUp() override {
        ForgePageTest::SetUp();
        Items({{kSword, 4, 1, 40}, {kRing, 3, 9, 40}, {kPlain, 3, 14, 40}}, {kMaterial, kGem});
        TableWriter w;
        // kPlain gets no row on purpose; NoRecastRow_NoDialogNoRequestALogLine depends on its
        // absence.
        for (int id : {kSword, kRing}) {
            RecastDef row;
            row.m_id = id;
            // Each pair is a number of locks and its price: with two locks the page asks 50 from
            // m_cost, or 15 from m_cost2 when paying with bound gold.
            row.m_cost = "1,20;2,50;3,100";
            row.m_cost2 = "1,5;2,15;3,40";
            row.m_item = "40000035,5";
            row.SavePublicData(w);
        }
        RecastDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // A piece with holes 1.. of the given types; a negative type holds a gem of that type.
    static ProtoNetWorkMessage::item_info Holed(std::int64_t uid, int itemId, int slot,
                                                std::vector<int> types) {
        auto r = Record(uid, itemId, slot);
        // Hole ids start at 1, while Hole(i) and Result(i) count from 0. So {2, -3} gives hole 1
        // of type 2, empty, and hole 2 of type 3 with kGem in it, reached as Hole(1).
        int hole = 1;
        for (int t : types) {
            auto* s = r.add_stones();
            s->set_hole_id(hole++);
            s->set_type(t < 0 ? -t : t);
            s->set_stone_data_id(t < 0 ? kGem : 0);
        }
        return r;
    }
    void OpenPage() {
        ForgeCurrent* host = Open();
        ASSERT_NE(host, nullptr);
        Engine::SceneObject* panel = ShowPanel(*host, "RecastPanel");
        ASSERT_NE(panel, nullptr);
        left = panel->GetComponentInChildren<EquipRecostLeft>(true);
        right = panel->GetComponentInChildren<EquipRecostRight>(true);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
    }
    // Hole, Result and Lock go through left, so OpenPage must have run first; at() throws on an
    // index past the last hole.
    RecostGemHole& Hole(std::size_t i) { return *left->m_curHoles.at(i).Get(); }
    RecostGemHole& Result(std::size_t i) { return *left->m_newHoles.at(i).Get(); }
    void Lock(std::size_t i) { Click(Hole(i).m_lock->sceneObject()); }
    void Material(int count) {
        if (count > 0)
            Carry(Record(900, kMaterial, 10, count));
    }
    // Each pair is a hole id, counted from 1, and its new type. Holes left out of the reply keep
    // the type they had.
    static void Reply(std::int64_t uid, std::vector<std::pair<int, int>> props) {
        ProtoNetWorkMessage::gs2c_equip_recast m;
        m.set_equip_id(uid);
        for (auto [hole, type] : props) {
            auto* p = m.add_props();
            p->set_id(hole);
            p->set_value(type);
        }
        Deliver<NetWorkMessage::Processergs2c_equip_recast>(m);
    }

    // Null until OpenPage has found the panel; the lock test also reads it to tell whether the
    // page is already open.
    EquipRecostLeft* left = nullptr;
    EquipRecostRight* right = nullptr;
};

// One hole must stay free to be recast, so the last click in each case is refused with a single
// message: with four holes the fourth click, with one hole the very first.
TEST_F(EquipRecostTest, Locks_AllButOneHole) {
    struct Case {
        int holes;
        int allowed;
    };
    for (const Case c : {Case{4, 3}, Case{1, 0}}) {
        SCOPED_TRACE(c.holes);
        Player().m_equips.m_equips[1].m_Item = nullptr;
        messages.clear();
        auto ring = Wear(1, Holed(2, kRing, 0, std::vector<int>(static_cast<std::size_t>(c.holes), 2)));
        // The second case reuses the open page and switches the piece by event. The count of 3
        // left by the first case must drop to 0 on that switch, or the final count would not
        // match.
        if (!left)
            OpenPage();
        else
            UIEM::instance().OnEvent(UIEventEnum::EquipRecostItemChange, ring);
        ASSERT_EQ(left->m_item, ring);
        for (int i = 0; i < c.holes; ++i)
            Lock(static_cast<std::size_t>(i));
        EXPECT_EQ(GameHelpers::instance().CurRecostLockNum, c.allowed);
        EXPECT_EQ(messages, (std::vector<std::string>{"已达到最大锁定条数"}));
        EXPECT_FALSE(Hole(static_cast<std::size_t>(c.holes - 1)).Lock());
    }
}

// The checks are met one at a time: first the gem in an unlocked hole, then the price in the
// chosen currency, and at last the request goes out.
TEST_F(EquipRecostTest, Request_LocksCurrencyAndChecksInOrder) {
    Wear(1, Holed(2, kRing, 0, {2, -3, 4, 5}));
    OpenPage();
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    Material(5);
    left->SureBtnCallBack();  // an unlocked hole holds a gem
    EXPECT_EQ(messages, (std::vector<std::string>{"70402"}));
    Lock(0);
    Lock(1);
    Lock(2);
    Lock(2);  // three locks, then two: the first and the gem's
    // Two locks remain, so the entry "2,15" of m_cost2 applies; 14 bound gold is then one short.
    EXPECT_EQ(left->m_lockCostLabel->text(), "15");
    Player().m_bindGold = 14;
    messages.clear();
    left->SureBtnCallBack();
    EXPECT_EQ(messages, (std::vector<std::string>{"70400"}));
    left->m_useGold->set_value(true);
    EXPECT_EQ(left->MoneyType, 2);
    EXPECT_EQ(left->m_lockCostLabel->text(), "50");
    EXPECT_FALSE(left->m_bindGoldMark->active());
    // Exactly the price of 50 is enough, which pins the comparison at its boundary.
    Player().m_gold = 50;
    left->SureBtnCallBack();
    const auto ask = sent.Only<ProtoNetWorkMessage::c2gs_equip_recast>(17027);
    // Locks travel as hole ids, so Hole(0) and Hole(1) become 1 and 2. The ring worn at index 1 is
    // sent as position 2.
    EXPECT_EQ(std::vector<int>(ask.locks().begin(), ask.locks().end()), (std::vector<int>{1, 2}));
    EXPECT_EQ(ask.cost_type(), 2);
    EXPECT_EQ(ask.pos(), 2);
    EXPECT_EQ(ask.equip_id(), 2);
}

TEST_F(EquipRecostTest, Material_ShortOpensTheGuideHintAndCountsNeededOverOwned) {
    Wear(1, Holed(2, kRing, 0, {2, 3}));
    Material(3);
    OpenPage();
    // The row needs 5 and the bag holds 3; the needed count stands first and the text is red
    // because of the shortage.
    EXPECT_EQ(left->m_materialNum->text(), "[ff0000]5/3[-]");
    SentFrames sent;
    left->SureBtnCallBack();  // no lock: no price, only the material decides
    EXPECT_TRUE(sent.Frames().empty());
    EXPECT_EQ(CommonHint::g_text, "320400");
}

TEST_F(EquipRecostTest, NoRecastRow_NoDialogNoRequestALogLine) {
    Wear(1, Holed(2, kRing, 0, {2, 3}));
    auto plain = Carry(Holed(3, kPlain, 0, {2, 3}));
    // Nine pieces of material are more than the 5 other rows ask for, so a shortage cannot explain
    // why nothing is sent.
    Material(9);
    OpenPage();
    UIEM::instance().OnEvent(UIEventEnum::EquipRecostItemChange, plain);
    ASSERT_EQ(left->m_item, plain);
    SentFrames sent;
    // The hint text is shared state; without this reset an earlier hint could hide or fake the
    // result.
    CommonHint::ResetShared();
    Engine::Log::Clear();
    left->SureBtnCallBack();
    EXPECT_TRUE(sent.Frames().empty());
    EXPECT_TRUE(CommonHint::g_text.empty());
    EXPECT_TRUE(Logged("recast table 没有id为30003的装备"));
}

TEST_F(EquipRecostTest, Result_NewTypesInBothColumnsLocksKept) {
    auto ring = Wear(1, Holed(2, kRing, 0, {2, 3, 4, 5}));
    OpenPage();
    Lock(0);
    Lock(2);
    // Holes 1 and 3 are locked, so the reply names 2 and 4, which are indexes 1 and 3 below.
    Reply(2, {{2, 9}, {4, 10}});
    EXPECT_EQ(ring->GetStone_Item_Info()[1].type, 9);
    EXPECT_EQ(ring->GetStone_Item_Info()[3].type, 10);
    EXPECT_EQ(Hole(1).m_holeBg->spriteName(),
              GameHelpers::instance().GetStoneBackNameByType(eItemStoneType(9)));
    EXPECT_EQ(Result(3).m_holeBg->spriteName(),
              GameHelpers::instance().GetStoneBackNameByType(eItemStoneType(10)));
    const Engine::Color purple = *Engine::Color::FromHex("B845E3");
    const Engine::Color dim = *Engine::Color::FromHex("BDBDBD");
    // In the result column purple marks a changed hole and the dim colour a locked one; the
    // current column dims its locked holes too.
    EXPECT_EQ(Result(1).m_desc->color(), purple);
    EXPECT_EQ(Result(3).m_desc->color(), purple);
    EXPECT_EQ(Result(0).m_desc->color(), dim);
    EXPECT_EQ(Result(2).m_desc->color(), dim);
    EXPECT_EQ(Hole(0).m_desc->color(), dim);
    EXPECT_EQ(Hole(1).m_desc->color(), *Engine::Color::FromHex("E2E2E2"));
    EXPECT_TRUE(Hole(0).Lock());
    EXPECT_TRUE(Hole(2).Lock());
}

// The reply is matched by the piece's uid, not by what the page shows. The ring's hole 2 goes from
// 3 to 7, while the sword on show keeps its type, its lock and a hidden result column.
TEST_F(EquipRecostTest, Result_ForAPieceNoLongerShownChangesThatPieceOnly) {
    auto ring = Wear(1, Holed(2, kRing, 0, {2, 3}));
    auto sword = Carry(Holed(3, kSword, 0, {2, 3}));
    OpenPage();
    UIEM::instance().OnEvent(UIEventEnum::EquipRecostItemChange, sword);
    Lock(0);
    Reply(2, {{2, 7}});
    EXPECT_EQ(ring->GetStone_Item_Info()[1].type, 7);
    EXPECT_EQ(sword->GetStone_Item_Info()[1].type, 3);
    EXPECT_FALSE(Result(0).sceneObject()->active());
    EXPECT_TRUE(Hole(0).Lock());
}

TEST_F(EquipRecostTest, TakeOff_AsksThenSendsAndTheAppliedReplyFreesEveryLock) {
    auto ring = Wear(1, Holed(2, kRing, 0, {2, -3, 4}));
    OpenPage();
    Lock(0);
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    CommonHint::ResetShared();
    Click(Hole(0).sceneObject());  // an empty hole: nothing to take off
    EXPECT_TRUE(CommonHint::g_text.empty());
    Click(Hole(1).sceneObject());
    ASSERT_TRUE(CommonHint::g_rightEvent);
    // Runs the hint's confirm action directly; it is this call that sends the request.
    CommonHint::g_rightEvent();
    const auto ask = sent.Only<ProtoNetWorkMessage::c2gs_stone_inlay>(17021);
    EXPECT_EQ(ask.op_type(), 2);
    EXPECT_EQ(ask.pos(), 2);
    EXPECT_EQ(ask.hole_id(), 2);
    EXPECT_EQ(ask.stone_data_id(), kGem);
    // The gem inlay's handler empties the hole and tells the page.
    ring->RecastItemStone(2, 3);
    UIEM::instance().OnEvent(UIEventEnum::EquipRecostRefInlay_Op);
    // The lock was on hole 1 and the gem came out of hole 2, yet the refresh clears the lock and
    // the shared count as well.
    EXPECT_FALSE(Hole(0).Lock());
    EXPECT_EQ(GameHelpers::instance().CurRecostLockNum, 0);
    EXPECT_EQ(Hole(1).StoneId(), 0);
}

}  // namespace
