/*
 * Drives the samsara manager without any window: tests set up config tables, worn pieces and bag
 * contents, call a request method, then feed a server reply back and check the manager's state,
 * the messages shown and the events raised. Replies arrive either through a direct Rec call or
 * through Deliver, which takes the network route from bytes to handler. Requests are observed
 * through SentFrames, which has to exist before the call it is meant to catch. A reply such as the
 * one for equipping carries little more than an index, so the order of request first, reply second
 * matters throughout.
 */
#include <gtest/gtest.h>

#include "SamsaraTestSupport.h"
#include "core/MessageBase.h"
#include "growth/samsara/SamsaraProcessers.h"
#include "protocol/MessageId.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

using ProtoNetWorkMessage::GameCode;

// Takes a reply along the network route: the message is serialised, parsed again by a handler from
// H's builder, and processed, so the handler's hand-over to the manager is tested too. The bytes
// in body must outlive Create. A failed ASSERT leaves only this helper, not the test that called
// it.
template <class H, class M>
void Deliver(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

class SamsaraMgrTest : public SamsaraTest {};

// The rule is two numbers. With a first number of 0 the second is a day count: "0;8" is closed at
// Day(6) and open at Day(7). With a first number above 0 the merges must reach it: "2;3" stays
// closed at 1 merge even on Day(30) and opens at 2. A rule that can't be split, such as "bad", is
// closed and says nothing.
TEST_F(SamsaraMgrTest, OpenRule_ByMergesOrServerDays) {
    Text(886807, "closed {0}");
    Text(886808, "merge {0} {1}");
    const struct {
        const char* rule;
        int day, merges;
        bool open;
        const char* told;
    } cases[] = {
        {"0;8", 6, 0, false, "closed 8"}, {"0;8", 7, 0, true, ""},   {"2;3", 30, 1, false, "merge 2 3"},
        {"2;3", 30, 2, true, ""},         {"bad", 30, 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        Consts({Const(187, 0, c.rule)});
        ActivityManager::instance().MergerServerTimes = c.merges;
        ActivityManager::instance().mergeServerTime = static_cast<std::int32_t>(kOpen);
        Day(c.day);
        messages.clear();
        EXPECT_EQ(Mgr().isOpen(true), c.open);
        EXPECT_EQ(messages.empty() ? std::string() : messages[0], c.told);
        messages.clear();
        // The flag decides only whether the reason is told; with false a closed function must stay
        // silent.
        Mgr().isOpen(false);
        EXPECT_TRUE(messages.empty());
    }
}

// Parts 8 and 9 form a pair, and so do 4 and 10. An empty slot of the pair is taken first, the
// asked one if it is free; when both are filled the lower item id gives way, so 500 on 8 and 400
// on 9 sends 9. Equal ids stay at 8. Part 3 has no partner and is sent as asked, worn or not.
TEST_F(SamsaraMgrTest, WearPair_SendsTheEmptyOrLowerSlot) {
    const struct {
        int part;
        std::vector<std::pair<int, int>> worn;  // part, item id
        int sent;
    } cases[] = {
        {8, {{8, 500}, {9, 400}}, 9}, {8, {{8, 400}, {9, 500}}, 8},
        {8, {{8, 500}, {9, 500}}, 8}, {8, {{9, 400}}, 8},
        {8, {{8, 400}}, 9},           {4, {{4, 500}, {10, 400}}, 10},
        {4, {{4, 400}}, 10},          {9, {}, 9},
        {10, {{4, 1}}, 10},           {3, {{3, 1}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        Player().m_SamsaraEquips.clear();
        for (const auto& [part, id] : c.worn)
            Wear(part, id, part);
        SentFrames sent;
        ASSERT_TRUE(sent.connected());
        ASSERT_TRUE(Mgr().ReqEquipOn(600, 77, 3, c.part));
        const auto request = sent.Only<ProtoNetWorkMessage::c2gs_samsara_equip_on>(
            static_cast<int>(GameCode::cmd_c2gs_samsara_equip_on));
        EXPECT_EQ(request.part(), c.sent);
        EXPECT_EQ(request.index(), 3);
        // The refusal ends the pending request. Without it the next round's ReqEquipOn would
        // return false.
        ProtoNetWorkMessage::gs2c_samsara_equip_on refused;
        refused.set_ret_code(1);
        Mgr().RecEquipOn(refused);
    }
}

// Item id and uuid are different things here: both worn pieces are item 501, so only the uuids
// 9001 and 9002 show which one came back to the bag.
TEST_F(SamsaraMgrTest, SwapWear_EachPieceKeepsItsOwnUuid) {
    Pieces({{501, 8}, {502, 8}});
    Wear(9001, 501, 8);
    Wear(9002, 501, 9);
    auto bagPiece = Owned(7002, 502, 5);
    ASSERT_TRUE(Bag().AddItem(bagPiece));
    int fresh = 0;
    int part = 0;
    // The callbacks hold references to locals of this test, so the events have to be removed
    // before it returns.
    UIEM::instance().AddEvent(UIEventEnum::SamsaraEquipFresh, this, nullptr, [&] { ++fresh; });
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::SamsaraEquipInBagStateFresh, this, nullptr,
                                            [&](std::int32_t p) { part = p; });
    SentFrames sent;
    ASSERT_TRUE(Mgr().ReqEquipOn(502, 7002, 5, 8));
    // The reply names only the bag index. Part 8 and the piece itself have to come from what
    // ReqEquipOn remembered.
    ProtoNetWorkMessage::gs2c_samsara_equip_on reply;
    reply.set_index(5);
    Deliver<NetWorkMessage::Processergs2c_samsara_equip_on>(reply);
    const ProtoNetWorkMessage::item_info* worn = Player().GetSamsaraEquipMent(8);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->item_id(), 502);
    EXPECT_EQ(worn->id(), 7002);
    const auto back = Bag().GetItem(5);
    // The old piece lands in the bag cell the new one left, index 5, with its own uuid 9001.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ItemID(), 501);
    EXPECT_EQ(back->ID(), 9001);
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(part, 8);
    // Taken off again: the piece returns with the uuid the slot held.
    ASSERT_TRUE(Mgr().ReqEquipDown(502, 7002, 8));
    ProtoNetWorkMessage::gs2c_samsara_equip_down down;
    down.set_part(8);
    down.set_index(6);
    Deliver<NetWorkMessage::Processergs2c_samsara_equip_down>(down);
    EXPECT_EQ(Player().GetSamsaraEquipMent(8), nullptr);
    ASSERT_NE(Bag().GetItem(6), nullptr);
    EXPECT_EQ(Bag().GetItem(6)->ID(), 7002);
    UIEM::instance().RemoveEvent(UIEventEnum::SamsaraEquipFresh, this, nullptr);
    UIEM::instance().RemoveEvent<std::int32_t>(UIEventEnum::SamsaraEquipInBagStateFresh, this, nullptr);
}

// Putting on and taking off share one pending state, so neither may start until the other has been
// answered. A second request would otherwise overwrite the remembered piece, and the first reply
// would move the wrong one.
TEST_F(SamsaraMgrTest, WearOrTakeOff_RefusedWhileOneIsPending) {
    Pieces({{501, 1}, {502, 1}});
    Bag().AddItem(Owned(7001, 501, 1));
    Bag().AddItem(Owned(7002, 502, 2));
    SentFrames sent;
    EXPECT_TRUE(Mgr().ReqEquipOn(501, 7001, 1, 1));
    EXPECT_FALSE(Mgr().ReqEquipOn(502, 7002, 2, 1));
    EXPECT_FALSE(Mgr().ReqEquipDown(501, 7001, 1));
    // Refused calls must not reach the server either: one frame for three calls.
    EXPECT_EQ(sent.Frames().size(), 1u);
    ProtoNetWorkMessage::gs2c_samsara_equip_on reply;
    Mgr().RecEquipOn(reply);
    // The first reply moved the first piece, not the second.
    ASSERT_NE(Player().GetSamsaraEquipMent(1), nullptr);
    EXPECT_EQ(Player().GetSamsaraEquipMent(1)->id(), 7001);
    EXPECT_NE(Bag().GetItem(2), nullptr);
    EXPECT_TRUE(Mgr().ReqEquipDown(501, 7001, 1));
    // A refused take-off says the bag is full and frees the next request.
    Text(70094, "bag full");
    ProtoNetWorkMessage::gs2c_samsara_equip_down refused;
    refused.set_ret_code(1);
    Mgr().RecEquipDown(refused);
    EXPECT_EQ(messages.back(), "bag full");
    EXPECT_TRUE(Mgr().ReqEquipOn(502, 7002, 2, 1));
}

// Key 1 holds the current tier and key 2 the next one. Levels 3 + 3 + 4 give the sum 10, which
// finds row 10; key 1 then shows row 8, the first row with the same third number, and key 2 shows
// row 12, which row 10 names as its successor.
TEST_F(SamsaraMgrTest, SuitRows_CurrentTierAndNext) {
    Pieces({{601, 1, 3}, {602, 2, 3}, {603, 3, 4}});
    Combos({{8, 12, 1}, {9, 12, 1}, {10, 12, 1}, {11, 12, 1}, {12, 0, 2}, {3, 8, 0}});
    Wear(1, 601, 1);
    Wear(2, 602, 2);
    Wear(3, 603, 3);
    auto dic = Mgr().GetSamsaraComboDefDic();
    EXPECT_EQ(Mgr().m_levelSum, 10);
    ASSERT_TRUE(dic.count(1) && dic.count(2));
    EXPECT_EQ(dic[1]->m_iD, 8);
    EXPECT_EQ(dic[2]->m_iD, 12);
    // With nothing worn there is no current tier, so key 1 is absent and key 2 offers row 3, the
    // lowest.
    Player().m_SamsaraEquips.clear();
    dic = Mgr().GetSamsaraComboDefDic();
    EXPECT_FALSE(dic.count(1));
    ASSERT_TRUE(dic.count(2));
    EXPECT_EQ(dic[2]->m_iD, 3);
    // At the top tier the row itself is current and nothing comes next.
    Combos({{10, 0, 5}});
    Wear(1, 601, 1);
    Wear(2, 602, 2);
    Wear(3, 603, 3);
    dic = Mgr().GetSamsaraComboDefDic();
    ASSERT_TRUE(dic.count(1));
    EXPECT_EQ(dic[1]->m_iD, 10);
    EXPECT_FALSE(dic.count(2));
}

// A mark means the piece would improve a slot. Item 500 fits 8 or 9, and 600 on both leaves no
// gain; once slot 9 is empty the mark appears. Item 300 finds its slot 4 empty, and 999 has no
// table row and gets no mark.
TEST_F(SamsaraMgrTest, MarkAndMask) {
    Pieces({{500, 8, 2, 3}, {300, 4}, {700, 1}});
    Wear(1, 600, 8);
    Wear(2, 600, 9);
    EXPECT_FALSE(Mgr().isShowMark(500));
    Player().m_SamsaraEquips.pop_back();
    EXPECT_TRUE(Mgr().isShowMark(500));
    EXPECT_TRUE(Mgr().isShowMark(300));
    EXPECT_FALSE(Mgr().isShowMark(999));
    // The fourth figure of piece 500 is 3: at 2003 the mask is gone, at 2002 it still covers the
    // piece.
    Mgr().m_curSamsaraLhId = 2003;
    EXPECT_FALSE(Mgr().isShowMask(500, 0));
    Mgr().m_curSamsaraLhId = 2002;
    EXPECT_TRUE(Mgr().isShowMask(500, 0));
}

// Info passes the current step, the value and the conversions already used. The first info after
// ReqAllInfo only sets the baseline; a later one tells the difference, 100 - 100 = "gain 0", and a
// fall to 90 says nothing.
TEST_F(SamsaraMgrTest, InfoConvertLevelUp_Texts) {
    Text(9101010, "gain {0}");
    Consts({Const(184, 5)});
    Steps({{2001, 2002, 1, 1, "", 300}, {2002, 0, 2}});
    Mgr().ReqAllInfo();
    Info(2001, 100, 2);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Mgr().m_duiHuanCount, 3);
    Info(2001, 100, 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "gain 0");
    Info(2001, 90, 7);
    EXPECT_EQ(messages.size(), 1u);
    // What is left is 5 minus the used count and is not held at zero here: 5 - 2 = 3, 5 - 7 = -2.
    EXPECT_EQ(Mgr().m_duiHuanCount, -2);
    Mgr().m_canDuiHuanVal = 40;
    // The reply has no amount, so the gain is the m_canDuiHuanVal set beforehand: 90 + 40 = 130.
    // The count, at -2 before, ends at 0.
    Deliver<NetWorkMessage::Processergs2c_samsara_convert>(ProtoNetWorkMessage::gs2c_samsara_convert());
    EXPECT_EQ(Mgr().m_duiHuanCount, 0);
    EXPECT_EQ(Mgr().m_curLunHuiVal, 130);
    EXPECT_EQ(messages.back(), "gain 40");
    Mgr().m_curDef = SamsaraDefManagerInstance::instance().GetDataByID(2001);
    ProtoNetWorkMessage::gs2c_samsara_level_up refused;
    refused.set_ret_code(1);
    Deliver<NetWorkMessage::Processergs2c_samsara_level_up>(refused);
    EXPECT_EQ(Mgr().m_curSamsaraLhId, 2001);
    // Success moves to 2002, the successor named by row 2001, and leaves the value at 0. The
    // refusal before it must change nothing.
    Deliver<NetWorkMessage::Processergs2c_samsara_level_up>(ProtoNetWorkMessage::gs2c_samsara_level_up());
    EXPECT_EQ(Mgr().m_curSamsaraLhId, 2002);
    EXPECT_EQ(Mgr().m_curLunHuiVal, 0);
    EXPECT_TRUE(Mgr().m_isSamsaraLevelUp);
}

// The three requests must leave in this order. Until the replies come, the realm info is null
// while the boss info already exists with 0 challenges, so callers need a null check only for the
// first.
TEST_F(SamsaraMgrTest, FirstLoad_InThreeRequestsAndBossGainsOnlyLater) {
    Text(9131318, "back {0}");
    SentFrames sent;
    Mgr().ReqAllInfo();
    std::vector<int> ids;
    for (const auto& f : sent.Frames())
        ids.push_back(f.id);
    EXPECT_EQ(ids, (std::vector<int>{32371, 32387, 32389}));
    EXPECT_EQ(Mgr().m_samsaraMjInfo, nullptr);
    EXPECT_EQ(Mgr().m_LHBossInfo->rest_challenge_times(), 0);
    // The first boss info is a baseline and a drop from 3 to 2 is silent; the rise from 2 to 5 is
    // told as the difference, "back 3".
    ProtoNetWorkMessage::gs2c_samsara_copy_info info;
    info.set_rest_challenge_times(3);
    Mgr().RecLunHuiBossInfo(info);
    EXPECT_TRUE(messages.empty());
    info.set_rest_challenge_times(2);
    Mgr().RecLunHuiBossInfo(info);
    EXPECT_TRUE(messages.empty());
    info.set_rest_challenge_times(5);
    Mgr().RecLunHuiBossInfo(info);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "back 3");
}

// A push that arrives before the realm info has no list to extend and is dropped without an event.
// Afterwards the info and both pushes raise one event each, which makes 3, but the repeated map id
// is stored once.
TEST_F(SamsaraMgrTest, RealmPush_AddsOnceAndNeedsAnInfo) {
    int fresh = 0;
    UIEM::instance().AddEvent(UIEventEnum::SamsaraMjFresh, this, nullptr, [&] { ++fresh; });
    ProtoNetWorkMessage::gs2c_samsara_update_activity push;
    push.set_dead_map_id(884801);
    Mgr().RecSamsaraMjInfoFresh(push);
    EXPECT_EQ(fresh, 0);
    Mgr().RecSamsaraMjInfo(ProtoNetWorkMessage::gs2c_samsara_activity_info());
    Deliver<NetWorkMessage::Processergs2c_samsara_update_activity>(push);
    Deliver<NetWorkMessage::Processergs2c_samsara_update_activity>(push);
    EXPECT_EQ(Mgr().m_samsaraMjInfo->dead_map_ids_size(), 1);
    EXPECT_EQ(fresh, 3);
    UIEM::instance().RemoveEvent(UIEventEnum::SamsaraMjFresh, this, nullptr);
}

// The value dot needs the full cost and the required m_zsLevel together: 300 of 300 with level 1
// is not enough, level 2 lights it, and 299 puts it out again. Rule "0;1" is there to open the
// function itself.
TEST_F(SamsaraMgrTest, RedDots_FollowValueBossAndRealm) {
    Consts({Const(187, 0, "0;1")});
    Steps({{2001, 2002, 1, 1, "", 300, "50;2"}, {2002, 0, 2}});
    Info(2001, 300, 0);
    Player().m_zsLevel = 1;
    EXPECT_FALSE(Mgr().CanShowZSRed());
    Player().m_zsLevel = 2;
    EXPECT_TRUE(Mgr().CanShowZSRed());
    Info(2001, 299, 0);
    EXPECT_FALSE(Mgr().CanShowZSRed());
    EXPECT_FALSE(Mgr().CanShowLDBossRed());
    ProtoNetWorkMessage::gs2c_samsara_copy_info boss;
    boss.set_rest_challenge_times(1);
    Mgr().RecLunHuiBossInfo(boss);
    EXPECT_TRUE(Mgr().CanShowLDBossRed());
    // The realm dot needs both the realm info and the open activity 57; the info alone does not
    // light it.
    EXPECT_FALSE(Mgr().CanShowMjBossRed());
    Mgr().RecSamsaraMjInfo(ProtoNetWorkMessage::gs2c_samsara_activity_info());
    EXPECT_FALSE(Mgr().CanShowMjBossRed());
    Activity(57, eActivityStateType::Open);
    EXPECT_TRUE(Mgr().CanShowMjBossRed());
}

// The limit is checked on adding, so the thirteenth and fourteenth pieces are turned away and 12
// remain.
TEST_F(SamsaraMgrTest, Selection_HoldsAtMostTwelveAndNoTwin) {
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(Mgr().AddSelectItem(Owned(100 + i, 501, i)), i < 12);
    EXPECT_EQ(Mgr().SelectItemList().size(), 12u);
    // SelectItemList gives access to the manager's own list, so clearing it here really empties
    // the selection.
    Mgr().SelectItemList().clear();
    auto one = Owned(5, 501, 1);
    EXPECT_TRUE(Mgr().AddSelectItem(one));
    EXPECT_FALSE(Mgr().AddSelectItem(one));
    EXPECT_EQ(Mgr().m_SelectIdList(), (std::vector<std::int64_t>{5}));
}

// Listeners get the null item first, so a page has let go of the chosen piece before it handles
// the result code. This holds for a non-zero code such as 4 as well.
TEST_F(SamsaraMgrTest, AdvanceReply_DropsSelectionBeforeTheResult) {
    std::vector<std::string> order;
    UIEM::instance().AddEvent<std::shared_ptr<Item>>(
        UIEventEnum::SamsaraEquipJinJieFresh, this, nullptr,
        [&](const std::shared_ptr<Item>& i) { order.push_back(i ? "item" : "none"); });
    UIEM::instance().AddEvent<std::int32_t>(
        UIEventEnum::SamsaraEquipJinjieResult, this, nullptr,
        [&](std::int32_t code) { order.push_back(std::to_string(code)); });
    ProtoNetWorkMessage::gs2c_samsara_equip_level_up reply;
    reply.set_ret_code(4);
    Deliver<NetWorkMessage::Processergs2c_samsara_equip_level_up>(reply);
    EXPECT_EQ(order, (std::vector<std::string>{"none", "4"}));
    UIEM::instance().RemoveEvent<std::shared_ptr<Item>>(UIEventEnum::SamsaraEquipJinJieFresh, this, nullptr);
    UIEM::instance().RemoveEvent<std::int32_t>(UIEventEnum::SamsaraEquipJinjieResult, this, nullptr);
}

}  // namespace
