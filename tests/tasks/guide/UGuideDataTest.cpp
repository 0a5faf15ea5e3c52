/*
 * Checks how guide progress is read, advanced, reported and hidden, from the server's record text
 * to the frames sent back. A trigger starts a step, OverGuide finishes it and adds it to the
 * record, and a TriggerGuide call without arguments then moves on to the step named as next. Tests
 * load their rows before touching the guide data, as the steps are read at construction. Cases
 * that need a clean record build their own UGuideData instead of using the shared one.
 */
#include <gtest/gtest.h>

#include "GuideTestSupport.h"
#include "core/MessageBase.h"
#include "platform/Camera.h"
#include "tasks/guide/GuideProcessers.h"

namespace {

using T = eGuideTriggerType;

TEST_F(GuideTest, Record_ReadAndBuilt_RoundTrips) {
    struct Case {
        const char* record;
        std::vector<int> steps;
        int fly;
    };
    // Finished steps stand before the @ and the fly count after it. A step that is not a number is
    // skipped, a count that is not a number reads as 0, and an empty record leaves the old count
    // alone.
    const Case cases[] = {{"_1_2_5@1", {1, 2, 5}, 1}, {"@0", {}, 0}, {"", {}, 0}, {"_3_x_4@y", {3, 4}, 0}};
    for (const Case& c : cases) {
        UGuideData& guide = GuideData();
        // No record in the table holds 7, so finding it afterwards proves that the count was not
        // written.
        guide.FlyGuideNum = 7;
        guide.InitOverGuide(c.record);
        std::vector<int> got;
        for (const auto& [k, v] : guide.OverGuideDic)
            got.push_back(k);
        EXPECT_EQ(got, c.steps) << c.record;
        EXPECT_EQ(guide.FlyGuideNum, *c.record ? c.fly : 7) << c.record;
        // The other two records cannot come back unchanged: the empty one has no @ part, and
        // _3_x_4@y loses its unreadable pieces.
        if (c.record == std::string("_1_2_5@1") || c.record == std::string("@0")) {
            EXPECT_EQ(guide.BuildRecord(), c.record);
        }
    }
}

TEST_F(GuideTest, Handler_LoadsTheServersRecord) {
    ProtoNetWorkMessage::gs2c_new_handler_guide push;
    push.set_guide("_1_2_3@0");
    const std::string body = push.SerializeAsString();
    MessageBase* h = NetWorkMessage::Processergs2c_new_handler_guide::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
    // HavThisGuide is true while a step is still open: 3 is in the record and gives false, 4 is
    // not and gives true.
    EXPECT_FALSE(GuideData().HavThisGuide(3));
    EXPECT_TRUE(GuideData().HavThisGuide(4));
}

TEST_F(GuideTest, FirstStepAlone_WaitsForTheNextReport_ThenTheWholeRecordGoes) {
    // Step 5 has trigger type 6 and value 900, which the AcceptTask trigger with 900 matches
    // below.
    Steps({{1}, {5, 6, 900, 0}});
    UGuideData& guide = GuideData();
    guide.CurrentIndex = 1;
    guide.TriggerGuide();
    EXPECT_TRUE(guide.IsGuideIng);
    guide.OverGuide();
    EXPECT_TRUE(Reports().empty()) << "step 1 alone is not reported";
    EXPECT_EQ(guide.OverGroup, "_1@0");
    guide.TriggerGuide(T::AcceptTask, 900);
    ASSERT_TRUE(guide.IsGuideIng);
    EXPECT_EQ(guide.CurrentIndex, 5);
    guide.OverGuide();
    // The report carries the whole record, not just the new step, so step 1 reaches the server
    // together with step 5.
    EXPECT_EQ(Reports(), std::vector<std::string>{"_1_5@0"});
    EXPECT_TRUE(guide.OverGroup.empty());
}

TEST_F(GuideTest, Chain_FollowsNext_AndEndsAtTheLastStep) {
    // Steps 11 and 12 have no trigger of their own; they are reached through the next field of the
    // step before.
    Steps({{10, 6, 77, 11}, {11, 0, 0, 12}, {12}});
    UGuideData& guide = GuideData();
    guide.TriggerGuide(T::AcceptTask, 77);
    EXPECT_EQ(guide.CurrentIndex, 10);
    for (int expected : {11, 12}) {
        // The order matters: OverGuide closes the current step, and the call without arguments
        // then looks up its next one.
        guide.OverGuide();
        guide.TriggerGuide();
        EXPECT_EQ(guide.CurrentIndex, expected);
        EXPECT_TRUE(guide.IsGuideIng);
    }
    guide.OverGuide();
    guide.TriggerGuide();
    EXPECT_FALSE(guide.IsGuideIng) << "Next 0 ends the chain";
    EXPECT_EQ(Reports().back(), "_10_11_12@0");
}

// A chain that names a missing step ends there; with no step at all it ends at the index it had,
// where the unmended form read the missing current step's index.
TEST_F(GuideTest, MissingStep_EndsTheChain_EvenWithoutACurrentStep) {
    // Step 20 names 21 as next, but the table has no row 21.
    Steps({{20, 6, 5, 21}});
    UGuideData& guide = GuideData();
    guide.TriggerGuide(T::AcceptTask, 5);
    guide.OverGuide();
    guide.TriggerGuide();
    EXPECT_FALSE(guide.IsGuideIng);
    EXPECT_EQ(guide.CurrentIndex, 20);

    // Index 1 has no row either, so this object never had a current step to read from.
    UGuideData fresh;
    fresh.CurrentIndex = 1;
    fresh.TriggerGuide();
    EXPECT_FALSE(fresh.IsGuideIng);
    EXPECT_FALSE(fresh.HavThisGuide(1)) << "the first step is recorded as ended";
    EXPECT_FALSE(OverlayShown());
}

TEST_F(GuideTest, Triggers_ShowNothingInStoreReview) {
    Steps({{1}, {30, 6, 5, 0}, {31, 10, 10, 0}});
    struct Case {
        const char* name;
        std::function<void(UGuideData&)> trigger;
    };
    const Case cases[] = {
        {"first", [](UGuideData& g) { g.TriggerGuide(); }},
        {"task", [](UGuideData& g) { g.TriggerGuide(T::AcceptTask, 5); }},
        {"level", [](UGuideData& g) { g.TriggerGuideByLevel(T::ReachLevel, 12); }},
        {"again", [](UGuideData& g) { g.ShowGuideAgain(); }},
    };
    for (bool review : {false, true})
        for (const Case& c : cases) {
            // Built while review mode is off, so the steps are loaded and the triggers' own check
            // is what gets tested. A new object for each case also keeps finished steps from
            // blocking the next one.
            UGuideData guide;
            guide.CurrentIndex = 1;
            StoreReviewMgr::IsInReview = review;
            c.trigger(guide);
            StoreReviewMgr::IsInReview = false;
            EXPECT_EQ(guide.IsGuideIng, !review) << c.name << " review " << review;
            // Takes the shown step down, so the shared overlay and tap state do not leak into the
            // next case.
            guide.OverGuide();
        }
    StoreReviewMgr::IsInReview = true;
    EXPECT_TRUE(UGuideData().GuideGroupDic.empty()) << "review mode at construction loads no step";
}

TEST_F(GuideTest, LevelSteps_TheFirstReachedDecides) {
    Steps({{40, 10, 5, 0}, {41, 10, 8, 0}});
    UGuideData& guide = GuideData();
    // Level 9 has passed both 5 and 8, yet the earlier row, 40, is the one chosen.
    guide.TriggerGuideByLevel(T::ReachLevel, 9);
    EXPECT_EQ(guide.CurrentIndex, 40);
    guide.OverGuide();
    guide.TriggerGuideByLevel(T::ReachLevel, 9);
    EXPECT_FALSE(guide.IsGuideIng) << "the first level step is finished: the second never starts";
}

TEST_F(GuideTest, HavThisGuide_JudgesTheLastMatch_TriggerStartsTheFirst) {
    Steps({{50, 6, 9, 0}, {51, 6, 9, 0}});
    UGuideData& guide = GuideData();
    guide.InitOverGuide("_51@0");
    EXPECT_FALSE(guide.HavThisGuide(T::AcceptTask, 9));
    guide.TriggerGuide(T::AcceptTask, 9);
    // Step 50 is still open, but the check looks at 51, the last match, and that one is finished,
    // so nothing starts.
    EXPECT_FALSE(guide.IsGuideIng);
    guide.InitOverGuide("_50@0");
    // Now the last match, 51, is open, so the trigger goes ahead and starts the first match, 50,
    // although 50 is in the record.
    guide.TriggerGuide(T::AcceptTask, 9);
    EXPECT_EQ(guide.CurrentIndex, 50);
}

TEST_F(GuideTest, NegativeIndex_ClearsTheRecord_AndReportsTheCount) {
    Steps({{60, 6, 1, 0}});
    UGuideData& guide = GuideData();
    guide.InitOverGuide("_2_3@1");
    // With a negative index the finished steps 2 and 3 are dropped while the fly count 1 stays,
    // which leaves @1 to report.
    guide.CurrentIndex = -1;
    guide.OverGuide();
    EXPECT_TRUE(guide.OverGuideDic.empty());
    EXPECT_EQ(Reports(), std::vector<std::string>{"@1"});
}

TEST_F(GuideTest, ShownStep_TurnsWorldTapsOffAndTheGuideCameraOn_OverGuidePutsThemBack) {
    Steps({{70, 6, 3, 0}});
    UGuideData& guide = GuideData();
    guide.TriggerGuide(T::AcceptTask, 3);
    EXPECT_TRUE(ClickCheck::IsGuideOpen);
    EXPECT_FALSE(ClickCheck::NeedCheck());
    EXPECT_TRUE(root->GuideCamera);
    guide.OverGuide();
    EXPECT_FALSE(ClickCheck::IsGuideOpen);
    EXPECT_TRUE(ClickCheck::NeedCheck());
    // Hiding sets the flag even though the step has already been ended; ShowGuideAgain starts the
    // guide again and clears it.
    guide.HideGuide();
    EXPECT_TRUE(guide.needShowGuideAgain);
    guide.ShowGuideAgain();
    EXPECT_TRUE(guide.IsGuideIng);
    EXPECT_FALSE(guide.needShowGuideAgain);
}

TEST_F(GuideTest, SendMessage_SendsTheWaitingRecordOnce) {
    Steps({{1}});
    UGuideData& guide = GuideData();
    guide.CurrentIndex = 1;
    guide.TriggerGuide();
    guide.OverGuide();
    guide.SendMessage();
    // The first call used up the waiting record, so this one has nothing to send.
    guide.SendMessage();
    EXPECT_EQ(Reports(), std::vector<std::string>{"_1@0"});
}

}  // namespace
