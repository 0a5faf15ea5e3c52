/*
 * Tests the forge's baptize page: which pieces it lists, how lines are locked and priced, what it
 * asks the server for and how it applies the replies. The fixture loads three pieces, prices for
 * two of them and a switch row, then finds the left and right halves of the page. Tests drive it
 * through clicks, selection events and delivered replies, and compare widgets, sent frames and
 * item data. A baptize reply leaves pending lines beside the current ones, and a replace reply
 * makes lines current and clears the pending ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ForgePageTestSupport.h"
#include "config/tables/Enhancement.h"
#include "config/tables/GlobalTunables.h"
#include "equip/baptize/BaptizeAttribute.h"
#include "equip/baptize/BaptizeProcessers.h"
#include "equip/baptize/EquipBaptizeLeft.h"
#include "equip/baptize/EquipBaptizeRight.h"
#include "helpers/GameHelpers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/widgets/UICommonHint.h"

namespace {

constexpr int kSword = 30001, kRing = 30002, kCloak = 30003;

class EquipBaptizeTest : public ForgePageTest {
protected:
    void SetUp() override {
        ForgePageTest::SetUp();
        // The numbers are id, quality, part, level and parameter 5. The cloak alone sets the last
        // one, to 1, which keeps it out of the list.
        Items({{kSword, 4, 1, 40}, {kRing, 3, 9, 40}, {kCloak, 3, 14, 40, 1}});
        TableWriter xw;
        // The cloak is left out on purpose: the last test needs a piece without a baptize row.
        for (int id : {kSword, kRing}) {
            XilianDef row;
            row.m_id = id;
            row.m_coin = 100;
            row.m_gold = 20;
            row.m_bindgold = 30;
            // At most two locks. The cost string pairs a count with a price, so one lock costs 10
            // and two cost 30, a total and not a price per lock.
            row.m_fix_num = 2;
            row.m_fix_cost = "1,10;2,30";
            row.SavePublicData(xw);
        }
        XilianDefManagerInstance::instance().LoadBytes(xw.Take());
        Switch(1);
    }
    // Loads a constants table that holds this single row. SetUp turns the switch on; a test that
    // wants it off calls this again before opening the page.
    static void Switch(int on) {
        ConstDefineDef row;
        row.m_id = 44;
        row.m_value_int = on;
        TableWriter w;
        row.SavePublicData(w);
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static ProtoNetWorkMessage::item_info Lined(std::int64_t uid, int itemId, int slot,
                                                std::vector<int> values) {
        auto r = Record(uid, itemId, slot);
        int type = 14;
        for (int v : values) {
            auto* line = r.add_rand();
            line->set_id(type++);
            line->set_value(v);
        }
        return r;
    }
    // Opens the forge and brings the baptize page into view.
    void OpenPage() {
        ForgeCurrent* host = Open();
        ASSERT_NE(host, nullptr);
        Engine::SceneObject* panel = ShowPanel(*host, "BaptizePanel");
        ASSERT_NE(panel, nullptr);
        // The argument true includes inactive children, so a half that is hidden is found too.
        left = panel->GetComponentInChildren<EquipBaptizeLeft>(true);
        right = panel->GetComponentInChildren<EquipBaptizeRight>(true);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
    }
    // Using at() makes a wrong row number throw instead of reading past the column.
    BaptizeAttribute& Row(std::size_t i) { return *left->m_curAttributes.at(i).Get(); }
    BaptizeAttribute& Result(std::size_t i) { return *left->m_newAttributes.at(i).Get(); }
    void Lock(std::size_t i) { Click(Row(i).m_lock->sceneObject()); }
    std::vector<bool> ResultShown() {
        std::vector<bool> shown;
        for (const auto& row : left->m_newAttributes)
            shown.push_back(row->sceneObject()->active());
        return shown;
    }
    // The flag picks the message: true sends the lines as pending results in show_rand, false as
    // the piece's new current lines in rand. Unless told otherwise, the reply also marks the piece
    // as bound.
    static void Reply(std::int64_t uid, bool baptize, std::vector<int> values, int bind = 1) {
        google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::properity> lines;
        int type = 14;
        for (int v : values) {
            auto* line = lines.Add();
            line->set_id(type++);
            line->set_value(v);
        }
        if (baptize) {
            ProtoNetWorkMessage::gs2c_equip_xilian m;
            *m.mutable_show_rand() = lines;
            m.set_equip_id(uid);
            m.set_binded(bind);
            Deliver<NetWorkMessage::Processergs2c_equip_xilian>(m);
        } else {
            ProtoNetWorkMessage::gs2c_equip_replace_prop m;
            *m.mutable_rand() = lines;
            m.set_equip_id(uid);
            m.set_binded(bind);
            Deliver<NetWorkMessage::Processergs2c_equip_replace_prop>(m);
        }
    }
    static std::string Value(const BaptizeAttribute& row) { return row.m_value->text(); }

    EquipBaptizeLeft* left = nullptr;
    EquipBaptizeRight* right = nullptr;
};

TEST_F(EquipBaptizeTest, List_FiltersByParameterFiveAndSelectsTheFirst) {
    Wear(0, Lined(1, kCloak, 0, {5}));  // parameter 5 is 1: not listed when worn
    Wear(1, Lined(2, kRing, 0, {5}));
    Carry(Lined(3, kSword, 0, {5}));
    Carry(Lined(4, kCloak, 1, {5}));  // a carried piece must have 0
    OpenPage();
    std::vector<std::int64_t> shown;
    // The list has a cell for every one of the 50 bag places, and those without an item are
    // skipped here.
    for (const auto& cell : right->m_list.cells())
        if (cell->m_item)
            shown.push_back(cell->m_item->ID());
    // The worn ring comes before the carried sword, and both cloaks are missing.
    EXPECT_EQ(shown, (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(right->m_list.size(), 50u);
    ASSERT_NE(left->m_item, nullptr);
    EXPECT_EQ(left->m_item->ID(), 2);
    // The ring is worn in slot 1 and its index is 2, so worn slots count from one here. The
    // request below sends the same index.
    EXPECT_EQ(left->m_index, 2);
    EXPECT_TRUE(right->mChoose->active());
}

TEST_F(EquipBaptizeTest, Locks_StopAtTheRowsLimitAndPriceByCount) {
    Wear(1, Lined(2, kRing, 0, {5, 6, 7}));
    OpenPage();
    // Three lines in a four-row column; no pending lines.
    EXPECT_TRUE(Row(2).sceneObject()->active());
    EXPECT_FALSE(Row(3).sceneObject()->active());
    EXPECT_EQ(ResultShown(), (std::vector<bool>{false, false, false, false}));
    Lock(0);
    EXPECT_EQ(left->m_lockCost->text(), "10");
    Lock(2);
    EXPECT_EQ(left->m_lockCost->text(), "30");
    // The third lock exceeds the row's limit of 2: a message appears, the line stays free and the
    // price stays for two.
    Lock(1);
    EXPECT_EQ(messages, (std::vector<std::string>{"800005"}));
    EXPECT_FALSE(Row(1).Lock());
    EXPECT_EQ(Row(1).m_lock->spriteName(), BaptizeAttribute::kFree);
    EXPECT_EQ(Row(2).m_lock->spriteName(), BaptizeAttribute::kLocked);
    // Locked rows 0 and 2 are reported as 1 and 3, since line numbers sent to the server start at
    // one.
    EXPECT_EQ(left->LockedLines(), (std::vector<std::int32_t>{1, 3}));
    {
        SentFrames sent;
        ASSERT_TRUE(sent.connected());
        // Exactly the price of 100, so a purse equal to the price has to be enough.
        Player().m_bindCoin = 100;
        left->UseCoinBtnCallBack();
        const auto ask = sent.Only<ProtoNetWorkMessage::c2gs_equip_xilian>(17015);
        EXPECT_EQ(ask.index(), 2);
        EXPECT_EQ(ask.equip_id(), 2);
        EXPECT_EQ(ask.type(), 1);
        EXPECT_EQ(std::vector<int>(ask.fix_props().begin(), ask.fix_props().end()), (std::vector<int>{1, 3}));
    }
    Lock(2);  // freeing one allows another
    EXPECT_EQ(left->m_lockCost->text(), "10");
    Lock(1);
    EXPECT_TRUE(Row(1).Lock());
    Lock(1);
    Lock(0);
    EXPECT_EQ(left->m_lockCost->text(), "");
}

TEST_F(EquipBaptizeTest, Currencies_ComparedWithTheirOwnPurse) {
    auto ring = Wear(1, Lined(2, kRing, 0, {5}));
    OpenPage();
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    Player().m_coin = 1000;
    // One short of the price of 100. The 1000 unbound coins must not make up for it, so nothing is
    // sent.
    Player().m_bindCoin = 99;
    left->UseCoinBtnCallBack();  // bound coin short, coin enough: the guide hint
    EXPECT_TRUE(sent.Frames().empty());
    EXPECT_EQ(CommonHint::g_text, "320370");
    Engine::UI::Toggle* gold = left->m_useGold.Get();
    gold->set_value(true);
    EXPECT_EQ(left->m_type, 2);
    EXPECT_EQ(left->m_cost->text(), "20");
    Player().m_gold = 20;
    left->UseCoinBtnCallBack();
    EXPECT_EQ(sent.Only<ProtoNetWorkMessage::c2gs_equip_xilian>(17015).type(), 2);
    // Cleared so that the next check sees nothing but what later presses send.
    sent.Clear();
    left->m_useBindGold->set_value(true);
    EXPECT_EQ(left->m_type, 3);
    left->UseCoinBtnCallBack();  // an unbound piece asks first
    EXPECT_TRUE(sent.Frames().empty());
    EXPECT_EQ(CommonHint::g_text, "300101");
    // Runs the hint's right-hand button; the request goes out on this confirmation and not on the
    // first press.
    CommonHint::g_rightEvent();
    EXPECT_EQ(sent.Only<ProtoNetWorkMessage::c2gs_equip_xilian>(17015).type(), 3);
    sent.Clear();
    // With the piece already bound there is nothing to ask, so one press sends one frame.
    ring->set_Bind(1);
    left->UseCoinBtnCallBack();
    EXPECT_EQ(sent.Frames().size(), 1u);
}

TEST_F(EquipBaptizeTest, Results_KeepLocksAfterABaptizeAndFreeThemAfterAReplace) {
    auto ring = Wear(1, Lined(2, kRing, 0, {5, 6, 7}));
    OpenPage();
    // The second line is locked before the reply, which still carries a value for it.
    Lock(1);
    Reply(2, true, {50, 60, 70});
    // Row 1 is hidden because it is locked, though the reply holds 60 for it; row 3 is hidden
    // because the ring has three lines.
    EXPECT_EQ(ResultShown(), (std::vector<bool>{true, false, true, false}));
    EXPECT_NE(Value(Result(2)).find("70"), std::string::npos);
    EXPECT_TRUE(Row(1).Lock());
    EXPECT_EQ(ring->Bind(), 1);
    EXPECT_TRUE(left->m_bind->active());
    // The locked line keeps its 6 while the others take 50 and 70. Pending lines are gone, every
    // result row is hidden and the shared lock count returns to 0.
    Reply(2, false, {50, 6, 70});
    EXPECT_EQ(ResultShown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(Row(1).Lock());
    EXPECT_EQ(GameHelpers::instance().CurrentLockNum, 0);
    EXPECT_NE(Value(Row(0)).find("50"), std::string::npos);
    EXPECT_TRUE(ring->GetRandomBaptizeAttirbute().empty());
}

TEST_F(EquipBaptizeTest, Reply_AppliedToItsOwnPieceAfterTheSelectionMoved) {
    auto ring = Wear(1, Lined(2, kRing, 0, {5, 6}));
    auto sword = Carry(Lined(3, kSword, 0, {8}));
    OpenPage();
    ASSERT_EQ(left->m_item, ring);
    // Moves the selection by event, without clicking a cell, so the ring's reply arrives while the
    // sword is shown.
    UIEM::instance().OnEvent(UIEventEnum::EquipBaptizeItemChange, sword);
    Reply(2, true, {90, 91});
    // The handler finds the piece by the id in the reply. The ring gets both pending lines, and
    // the page, still on the sword, shows no results.
    ASSERT_EQ(ring->GetRandomBaptizeAttirbute().size(), 2u);
    EXPECT_EQ(ring->GetRandomBaptizeAttirbute().Find(0)->value(), 90);
    EXPECT_TRUE(sword->GetRandomBaptizeAttirbute().empty());
    EXPECT_EQ(left->m_item, sword);
    EXPECT_EQ(ResultShown(), (std::vector<bool>{false, false, false, false}));
    // A reply naming no piece falls to the one shown; one naming a piece the player lacks changes
    // nothing and is logged.
    Reply(0, true, {40});
    EXPECT_EQ(sword->GetRandomBaptizeAttirbute().Find(0)->value(), 40);
    // Emptied first, so the entry found below must come from the reply for piece 99.
    Engine::Log::Clear();
    Reply(99, true, {41});
    EXPECT_TRUE(Logged(EquipBaptizeLeft::kNotFound));
    EXPECT_EQ(sword->GetRandomBaptizeAttirbute().Find(0)->value(), 40);
}

TEST_F(EquipBaptizeTest, RepliesIgnoredWhileTheSwitchIsOff) {
    auto ring = Wear(1, Lined(2, kRing, 0, {5}));
    // Turned off after SetUp turned it on, and before the page opens.
    Switch(0);
    OpenPage();
    Reply(2, true, {50});
    Reply(2, false, {50});
    // Neither reply leaves a trace: there are no pending lines, and the current line still reads 5
    // and not 50.
    EXPECT_TRUE(ring->GetRandomBaptizeAttirbute().empty());
    EXPECT_EQ(ring->RandomAttribute().Find(0)->value(), 5);
}

TEST_F(EquipBaptizeTest, NoCandidatesOrNoRow_ShowNothingAndLockNothing) {
    // Opened with nothing worn or carried, so there is no first piece to select and the marker
    // stays hidden.
    OpenPage();
    EXPECT_EQ(left->m_item, nullptr);
    EXPECT_FALSE(right->mChoose->active());
    // A piece without a baptize row: no price, and its maximum of locks is 0.
    auto plain = Carry(Lined(6, kCloak, 0, {1, 2}));
    // Parameter 5 keeps the cloak out of the list, so the event puts it on the page directly.
    UIEM::instance().OnEvent(UIEventEnum::EquipBaptizeItemChange, plain);
    EXPECT_EQ(left->m_cost->text(), "");
    Lock(0);
    EXPECT_EQ(messages, (std::vector<std::string>{"800005"}));
}

}  // namespace
