/*
 * Exercises MoHunMgr from both ends: requests go out through its Req methods, replies come in
 * through the message processers, and the tests read back held info, posted messages, sent ids and
 * red dots. Bag and worn ghosts live in m_MoHunInfo, strengthen levels by part also in
 * m_LianHunPartValueDic, and the draw score in m_moyuInfo. Replies often carry just an id or a
 * part, so the manager works out the rest from the tables and from what it holds. That is why the
 * tests load tables, then deliver an info reply, before they try a change.
 */
#include "GhostTestSupport.h"

#include <limits>

namespace {

// Mirrors the "got {0} x{1}" text from SetUp with the name in its colour tag; a loss reads "x-4".
std::string Got(int id, int count) {
    return "got [09E127]item" + std::to_string(id) + "[-] x" + std::to_string(count);
}

class MoHunMgrTest : public GhostTest {};

// A rule "0;8" needs day 8 since opening; "1;3" needs one merge and day 3 since that merge. The
// starting day counts as day 1, so 7 days elapsed passes "0;8" and 6 does not. An unreadable rule
// keeps the feature closed and gives no tip.
TEST_F(MoHunMgrTest, OpenRuleByMergesOrDaysAndItsTips) {
    Text(886807, "day {0}");
    Text(886808, "merge {0} day {1}");
    struct Case {
        const char* rule;
        int merges, daysSinceOpen, daysSinceMerge;
        bool open;
        const char* tip;
    };
    for (const Case& c :
         {Case{"0;8", 0, 7, 0, true, nullptr}, Case{"0;8", 0, 6, 0, false, "day 8"},
          Case{"1;3", 1, 50, 2, true, nullptr}, Case{"1;3", 1, 50, 1, false, "merge 1 day 3"},
          Case{"1;3", 0, 50, 50, false, "merge 1 day 3"}, Case{"bad", 0, 50, 50, false, nullptr}}) {
        SCOPED_TRACE(std::string(c.rule) + " " + std::to_string(c.daysSinceOpen));
        Consts({Const(189, 0, c.rule)});
        ActivityManager::instance().MergerServerTimes = c.merges;
        // The extra 60 seconds put the opening just past the whole number of days, so 7 days means
        // 604860 seconds ago.
        ActivityManager::instance().openServerTime =
            static_cast<std::int32_t>(kNow - c.daysSinceOpen * 86400 - 60);
        ActivityManager::instance().mergeServerTime =
            static_cast<std::int32_t>(kNow - c.daysSinceMerge * 86400 - 60);
        messages.clear();
        // The flag decides whether a closed feature posts its tip. The silent call comes first so
        // that the shared message list can be checked empty before the second call fills it.
        EXPECT_EQ(Mgr().isOpen(false), c.open);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(Mgr().isOpen(true), c.open);
        EXPECT_EQ(messages, c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    }
}

TEST_F(MoHunMgrTest, ReqAllSendsThreeRequestsOnlyWhenOpenAndForgetsTheLevels) {
    // The server opened a minute ago, so a rule asking for day 30 keeps the feature closed.
    Consts({Const(189, 0, "0;30")});
    sent.Clear();
    Mgr().ReqAll();
    EXPECT_TRUE(SentIds().empty());
    Consts({Const(189, 0, "0;1")});
    // A stale level is planted so that the empty map below proves ReqAll cleared it.
    Mgr().m_LianHunPartValueDic[3] = 4;
    Mgr().ReqAll();
    EXPECT_EQ(SentIds(), (std::vector<int>{32401, 32412, 32416}));
    EXPECT_TRUE(Mgr().m_LianHunPartValueDic.empty());
    // Sending the requests creates no info; it stays null until a reply arrives.
    EXPECT_FALSE(Mgr().m_MoHunInfo);
}

TEST_F(MoHunMgrTest, FirstGainsAreSilentLaterOnesCountTheDifference) {
    Ghosts({{11}, {12}, {13}});
    // Entering the world and the HUD's first look both ask: neither reply posts a gain.
    Mgr().ReqAll();
    Mgr().ReqAll();
    WatchMessages();
    Deliver<NetWorkMessage::Processergs2c_ghost_info>(Info({{1, 11, 3}}, {{11, 2}, {12, 1}}));
    // Same bag as before with a higher level, so this reply shows that 4 replaces 3 in the level
    // map.
    Deliver<NetWorkMessage::Processergs2c_ghost_info>(Info({{1, 11, 4}}, {{11, 2}, {12, 1}}));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Mgr().m_LianHunPartValueDic.at(1), 4) << "the last reply's levels";
    // A later reply compares with what is held: +3, a new stack, and an unchanged one.
    Deliver<NetWorkMessage::Processergs2c_ghost_info>(Info({}, {{11, 5}, {12, 1}, {13, 2}}));
    // Ghost 11 goes from 2 to 5 and posts 3; 13 was not held and posts its full 2; 12 stays at 1
    // and posts nothing.
    EXPECT_EQ(messages, (std::vector<std::string>{Got(11, 3), Got(13, 2)}));
    // A push whose total is lower posts the negative gain; an unknown ghost posts nothing.
    messages.clear();
    Push({{11, 1}, {99, 4}});
    EXPECT_EQ(messages, (std::vector<std::string>{Got(11, -4)}));
    // A push merges into the bag: 12 and 13 were not named and stay, and 99 is booked at the end
    // although it has no ghost row.
    EXPECT_EQ(BagOf(), (std::vector<std::pair<int, int>>{{11, 1}, {12, 1}, {13, 2}, {99, 4}}));
}

TEST_F(MoHunMgrTest, PutOnTakeOffAndResolveKeepTheInvariants) {
    // Ghosts 11 and 12 share place 1 and 21 has place 2. The put-on reply carries just a ghost id,
    // so the part it lands on comes from these rows.
    Ghosts({{11, 1}, {12, 1}, {21, 2}});
    Deliver<NetWorkMessage::Processergs2c_ghost_info>(Info({{1, 11, 5}}, {{12, 1}, {21, 2}}));
    ProtoNetWorkMessage::gs2c_ghost_on on;
    on.set_ghost_id(12);
    Deliver<NetWorkMessage::Processergs2c_ghost_on>(on);
    // The old ghost is back, the new one takes the old level, and its last one left the bag.
    EXPECT_EQ(WornOf(), (std::vector<std::tuple<int, int, int>>{{1, 12, 5}}));
    // Ghost 12 had a count of 1, so its entry is removed rather than left at zero, and 11 is
    // appended after 21.
    EXPECT_EQ(BagOf(), (std::vector<std::pair<int, int>>{{21, 2}, {11, 1}}));

    // Off and on again: the emptied part keeps its level.
    WatchMessages();
    ProtoNetWorkMessage::gs2c_ghost_down down;
    down.set_part(1);
    Deliver<NetWorkMessage::Processergs2c_ghost_down>(down);
    EXPECT_EQ(WornOf(), (std::vector<std::tuple<int, int, int>>{{1, 0, 5}}));
    EXPECT_EQ(BagOf(), (std::vector<std::pair<int, int>>{{21, 2}, {11, 1}, {12, 1}}));
    EXPECT_EQ(messages, std::vector<std::string>{Got(12, 1)});
    // The part's entry still exists with ghost id 0, yet the lookup must report nothing worn.
    EXPECT_EQ(Mgr().CheckisEquip(1), nullptr);
    on.set_ghost_id(11);
    Deliver<NetWorkMessage::Processergs2c_ghost_on>(on);
    on.set_ghost_id(21);
    Deliver<NetWorkMessage::Processergs2c_ghost_on>(on);
    // Part 1 hands its kept level 5 to ghost 11, while part 2 had no entry and starts at level 0.
    EXPECT_EQ(WornOf(), (std::vector<std::tuple<int, int, int>>{{1, 11, 5}, {2, 21, 0}}));
    EXPECT_EQ(BagOf(), (std::vector<std::pair<int, int>>{{21, 1}, {12, 1}}));

    // A refused reply changes nothing; a resolve takes whole stacks.
    on.set_ret_code(1);
    // Ghost 12 is in the bag and fits part 1, so the return code is the one thing that stops this
    // reply.
    on.set_ghost_id(12);
    Deliver<NetWorkMessage::Processergs2c_ghost_on>(on);
    EXPECT_EQ(BagOf().size(), 2u);
    Push({{21, 5}});
    Mgr().m_SelectIdList = {21};
    ProtoNetWorkMessage::gs2c_ghost_decompose resolve;
    // The reply names an id without a count, so the stack of 5 goes as a whole and the selection
    // is emptied too.
    resolve.add_ghost_ids(21);
    Deliver<NetWorkMessage::Processergs2c_ghost_decompose>(resolve);
    EXPECT_EQ(BagOf(), (std::vector<std::pair<int, int>>{{12, 1}}));
    EXPECT_TRUE(Mgr().m_SelectIdList.empty());
}

TEST_F(MoHunMgrTest, TakeOffReplyBooksTheGhostWornAtItsPart) {
    Ghosts({{11, 1}, {21, 2}});
    Deliver<NetWorkMessage::Processergs2c_ghost_info>(Info({{1, 11, 1}, {2, 21, 2}}, {}));
    sent.Clear();
    // Takes a ghost id but sends a part, found through the ghost's row: 11 becomes part 1.
    Mgr().ReqEquipDown(11);
    EXPECT_EQ(SentAs<ProtoNetWorkMessage::c2gs_ghost_down>(32405).at(0).part(), 1);
    // The reply names the other part (a second take-off answered first).
    ProtoNetWorkMessage::gs2c_ghost_down down;
    // Ghost 11 was requested, but part 2 is answered, so 21 must return to the bag. Booking the
    // last requested ghost would duplicate 11 and lose 21.
    down.set_part(2);
    Deliver<NetWorkMessage::Processergs2c_ghost_down>(down);
    EXPECT_EQ(BagOf(), (std::vector<std::pair<int, int>>{{21, 1}}));
    EXPECT_EQ(WornOf(), (std::vector<std::tuple<int, int, int>>{{1, 11, 1}, {2, 0, 2}}));

    sent.Clear();
    Mgr().ReqEquipDown(404);
    EXPECT_TRUE(SentIds().empty()) << "no row, nothing sent";
}

TEST_F(MoHunMgrTest, StrengthenReplyChecksTheTableOnceForMapAndWornEntry) {
    Ghosts({{11, 1}});
    // Rows 1001 and 1002 make level 2 the top for part 1. The reply carries no level, so the
    // manager steps up by one if the next row exists.
    Strengthen({{1, 1, "5,1,1"}, {1, 2, "5,1,1"}});
    Deliver<NetWorkMessage::Processergs2c_ghost_info>(Info({{1, 11, 1}}, {}));
    ProtoNetWorkMessage::gs2c_ghost_level_up up;
    up.set_part(1);
    Deliver<NetWorkMessage::Processergs2c_ghost_level_up>(up);
    EXPECT_EQ(Mgr().m_LianHunPartValueDic.at(1), 2);
    EXPECT_EQ(WornOf(), (std::vector<std::tuple<int, int, int>>{{1, 11, 2}}));
    // At the top both stay.
    Deliver<NetWorkMessage::Processergs2c_ghost_level_up>(up);
    EXPECT_EQ(Mgr().m_LianHunPartValueDic.at(1), 2);
    EXPECT_EQ(WornOf(), (std::vector<std::tuple<int, int, int>>{{1, 11, 2}}));
    // A part far outside the table names no row, and is not booked.
    for (std::int32_t part : {-474415294, std::numeric_limits<std::int32_t>::max()}) {
        up.set_part(part);
        Deliver<NetWorkMessage::Processergs2c_ghost_level_up>(up);
        EXPECT_EQ(Mgr().m_LianHunPartValueDic.count(part), 0u) << part;
    }
}

TEST_F(MoHunMgrTest, RedDotRules) {
    Ghosts({{11, 1}, {12, 1}, {10, 1}});
    // Ghosts loaded item rows for the ghosts alone; this list adds item 5, the strengthening
    // material.
    Items(std::vector<ItemDef>{Row(5, 1), Row(10, 1), Row(11, 1), Row(12, 1)});
    Strengthen({{1, 1, "5,2,1"}, {2, 1, "5,1,1"}});
    Demons({{0, 10}});
    EXPECT_FALSE(Mgr().ShowMoHunRed()) << "no info yet";
    // Ghosts 10 and 11 have the same place and level here, so the lower id must not count as an
    // upgrade. Pushing 12 afterwards does.
    Deliver<NetWorkMessage::Processergs2c_ghost_info>(Info({{1, 11, 0}}, {{10, 1}}));
    EXPECT_FALSE(Mgr().ShowMoHunRed()) << "a lower ghost than the worn one";
    Push({{12, 1}});
    EXPECT_TRUE(Mgr().ShowMoHunRed());
    EXPECT_FALSE(Mgr().ShowLianHunRed()) << "no material";
    Put(5, 3, 1);
    EXPECT_FALSE(Mgr().ShowLianHunRed()) << "part 1 needs two; part 2 has nothing worn";
    // The second Put brings item 5 to two, the price of level 1 for part 1, which is worn at level
    // 0.
    Put(5, 4, 1);
    EXPECT_TRUE(Mgr().ShowLianHunRed());

    ProtoNetWorkMessage::gs2c_ghost_copy_info copy;
    // One short of the draw cost of 10, and no attempts are set, so both dots stay off.
    copy.set_score(9);
    Deliver<NetWorkMessage::Processergs2c_ghost_copy_info>(copy);
    EXPECT_FALSE(Mgr().ShowMoPanRed());
    EXPECT_FALSE(Mgr().ShowMoYuRed());
    copy.set_score(10);
    copy.set_rest_times(1);
    Deliver<NetWorkMessage::Processergs2c_ghost_copy_info>(copy);
    EXPECT_TRUE(Mgr().ShowMoPanRed());
    EXPECT_TRUE(Mgr().ShowMoYuRed());
    // The score, attempts, better ghost and material are still there; closing the feature alone
    // must hide the four dots.
    Consts({Const(189, 0, "0;30")});
    EXPECT_FALSE(Mgr().ShowMoPanRed() || Mgr().ShowMoYuRed() || Mgr().ShowMoHunRed() ||
                 Mgr().ShowLianHunRed());
}

TEST_F(MoHunMgrTest, DrawScoreNeverFallsBelowZeroAndFailuresTell) {
    Demons({{0, 10}});
    ProtoNetWorkMessage::gs2c_ghost_copy_info copy;
    copy.set_score(6);
    Deliver<NetWorkMessage::Processergs2c_ghost_copy_info>(copy);
    // The callback writes to a local vector by reference, so it has to be removed before the test
    // returns.
    std::vector<int> sectors;
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::MoPanPanelFirstDrawBack, this, nullptr,
                                            [&](std::int32_t s) { sectors.push_back(s); });
    Mgr().ReqMoPanFirstDraw(10);
    WatchMessages();
    ProtoNetWorkMessage::gs2c_ghost_pre_panel first;
    first.set_ret_code(3);
    Deliver<NetWorkMessage::Processergs2c_ghost_pre_panel>(first);
    EXPECT_EQ(messages, std::vector<std::string>{"failed"});
    // A refused draw posts the failure text and costs nothing, so the score is still 6.
    EXPECT_EQ(Mgr().m_moyuInfo->score(), 6);
    first.set_ret_code(0);
    first.set_panel_id(4);
    Deliver<NetWorkMessage::Processergs2c_ghost_pre_panel>(first);
    UIEM::instance().RemoveEvent<std::int32_t>(UIEventEnum::MoPanPanelFirstDrawBack, this, nullptr);
    // The draw costs 10 with 6 held; the result stops at 0 instead of -4.
    EXPECT_EQ(Mgr().m_moyuInfo->score(), 0);
    EXPECT_EQ(sectors, std::vector<int>{4});

    copy.set_score(30);
    Deliver<NetWorkMessage::Processergs2c_ghost_copy_info>(copy);
    // The shop reply brings no price, so the 50 given here is what gets deducted: 30 - 50 also
    // stops at 0.
    Mgr().ReqMoPanShopDuiHuan(11, 50);
    ProtoNetWorkMessage::gs2c_ghost_shop shop;
    Deliver<NetWorkMessage::Processergs2c_ghost_shop>(shop);
    EXPECT_EQ(Mgr().m_moyuInfo->score(), 0);
}

TEST_F(MoHunMgrTest, DrawPrizeMessageWaitsForTheSpinUnlessSkippedAndOnlyForTheDraw) {
    Ghosts({{11}});
    // An empty first reply sets the baseline, so the pushes below count as real gains.
    Deliver<NetWorkMessage::Processergs2c_ghost_info>(Info({}, {}));
    // The bag carries over between passes: totals run 1, 2, then 3, 4, so each push is a gain of
    // one. The pass without the skip key must come first, as the key stays set once added.
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        if (skip)
            ui().AddKeyToDontShowAgain(MoHunMgr::kSkipSpinKey);
        Mgr().ReqMoPanFirstDraw(0);
        WatchMessages();
        Push({{11, skip ? 3 : 1}});
        if (!skip) {
            EXPECT_TRUE(messages.empty());
            // Closing windows does not stop it: it runs on the entry object.
            ui().CloseAllUI();
            // 15 frames of 0.5 s reach 7.5 s with nothing shown, and two more reach 8.5 s, so the
            // delay must end between those points.
            Frames(15, 0.5f);
            EXPECT_TRUE(messages.empty()) << "7.5 s";
            Frames(2, 0.5f);
        }
        EXPECT_EQ(messages, std::vector<std::string>{Got(11, 1)});
        // The draw's prize has shown: a later gain is told at once.
        EXPECT_FALSE(Mgr().isStartDraw);
        messages.clear();
        Push({{11, skip ? 4 : 2}});
        EXPECT_EQ(messages, std::vector<std::string>{Got(11, 1)});
    }
    // Removes the skip key so that the setting does not outlast this test.
    ui().RemoveDontShowAgain(MoHunMgr::kSkipSpinKey);
}

TEST_F(MoHunMgrTest, CopyRepliesAndLookups) {
    Text(9101158, "points {0} left {1}");
    Text(9131315, "more {0}");
    Demons({{0, 10}, {1, 20}});
    ProtoNetWorkMessage::gs2c_ghost_copy_info copy;
    copy.set_rest_times(3);
    copy.set_score(5);
    WatchMessages();
    // With no earlier copy info to compare against, the first reply posts nothing.
    Deliver<NetWorkMessage::Processergs2c_ghost_copy_info>(copy);
    copy.set_rest_times(2);
    // Score rises from 5 to 35 and attempts drop from 3 to 2, giving "points 30 left 2". The next
    // reply raises attempts from 2 to 4 with the score unchanged, giving "more 2".
    copy.set_score(35);
    Deliver<NetWorkMessage::Processergs2c_ghost_copy_info>(copy);
    copy.set_rest_times(4);
    Deliver<NetWorkMessage::Processergs2c_ghost_copy_info>(copy);
    EXPECT_EQ(messages, (std::vector<std::string>{"points 30 left 2", "more 2"}));
    ProtoNetWorkMessage::gs2c_ghost_copy_level_up up;
    // Level 0 moves to 1 because row 1 exists; the second reply finds no row 2 and leaves the
    // level alone.
    Deliver<NetWorkMessage::Processergs2c_ghost_copy_level_up>(up);
    Deliver<NetWorkMessage::Processergs2c_ghost_copy_level_up>(up);
    EXPECT_EQ(Mgr().m_moyuInfo->copy_level(), 1) << "the top level stays";
    EXPECT_TRUE(Mgr().isLevelUpBack);

    Deliver<NetWorkMessage::Processergs2c_ghost_info>(Info({{1, 11, 3},
                                                            {2, 12, 5},
                                                            {3, 13, 2},
                                                            {4, 14, 9},
                                                            {5, 15, 4},
                                                            {6, 16, 4},
                                                            {7, 17, 4},
                                                            {8, 18, 4},
                                                            {9, 19, 4}},
                                                           {}));
    EXPECT_EQ(Mgr().GetGSCommboDef(), nullptr);
    EXPECT_EQ(Mgr().m_commboLevel, 0) << "nine entries";
    // Counts worn entries at or above the given level: 5, 9 and the five 4s make 7, while 3 and 2
    // fall short.
    EXPECT_EQ(Mgr().GetDaBiaoCount(4), 7);
}

}  // namespace
