/*
 * Checks when the main view's login-gift and online buttons show and which prize they offer. The
 * fixture loads prizes and two reward activities before the main view opens; tests then change
 * prize states through the ActivityManager and look at the button's visibility, its text and its
 * current prize. The online button keeps that prize in a static weak pointer, which must be empty
 * once nothing is left to offer.
 */
#include "activity/hub/ActivityManager.h"
#include "activity/hub/OnlineGiftButtons.h"
#include "activity/hub/RewardActivityTypes.h"
#include "app/WinMain.h"
#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/TableWriter.h"
#include "helpers/TimeUtility.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "ui/hud/HudTestSupport.h"

namespace {

using S = eActivityPrizeStateType;

// The main view's online and login-gift buttons, as the shipped main view places them.
class OnlineGiftButtonsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        TimeUtility::PinTimeZone(0);
        Text(80035, "{0}:{1}");
        Text(80036, "ready");
        TableWriter prizes;
        // Pairs of prize id and condition; for the online activity the condition is the seconds to
        // be played.
        for (auto [id, condition] : {std::pair{1, 1}, {2, 2}, {3, 5}, {4, 600}}) {
            ActivityPrizeDef row;
            row.m_id = id;
            row.m_condition = condition;
            row.SavePublicData(prizes);
        }
        ActivityPrizeDefManagerInstance::instance().LoadBytes(prizes.Take());
        TableWriter activities;
        // Prizes are later addressed by their place in this list, counted from 1, not by prize id:
        // prize 2 of activity 4 is row 4, with 600 seconds.
        for (auto [id, reward] : {std::pair{11, "1;2;3"}, {4, "1;4"}}) {
            ActivityDef row;
            row.m_iD = id;
            row.m_detailType = id;
            row.m_type = 1;
            row.m_reward = reward;
            row.SavePublicData(activities);
        }
        ActivityDefManagerInstance::instance().LoadBytes(activities.Take());
        AM().SetOpenServerTime(1);
        MakePlayer(20);
    }
    void TearDown() override {
        WinMain::PinServerTime(std::nullopt);
        TimeUtility::PinTimeZone(std::nullopt);
        HudTest::TearDown();
    }
    static ActivityManager& AM() { return ActivityManager::instance(); }
    template <class T>
    static T* Get(eActivityType type) {
        return AM().GetActivityAs<T>(type);
    }
    // The HUD's parts move under the UI root's screen-edge anchors when they start.
    template <class T>
    T* Button() {
        OpenMain();
        return root->sceneObject()->GetComponentInChildren<T>(true);
    }
};

TEST_F(OnlineGiftButtonsTest, LoginGift_HidesWhenNothingCanBeTaken_EvenWithPrizesOutOfReach) {
    auto* activity = Get<RewardActivityDataBase>(eActivityType::LoginGift);
    ASSERT_NE(activity, nullptr);
    // Set before Button opens the main view, so the button finds a prize to take when it starts.
    activity->m_isShow = true;
    AM().SetLoginGiftState(1);
    LoginGift* gift = Button<LoginGift>();
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->sceneObject()->active());
    EXPECT_EQ(gift->m_data, activity->GetActivityPrizeData(1));
    // The button follows the state change by itself, with no refresh call from the test.
    AM().ChangeState(11, 1, S::Yet);
    EXPECT_FALSE(gift->sceneObject()->active()) << "prizes 2 and 3 are not reached yet";
    EXPECT_EQ(gift->m_data, nullptr);
}

TEST_F(OnlineGiftButtonsTest, Online_CountsDownToTheOfferedPrize_AndHidesOnceAllAreTaken) {
    // With the clock fixed and the online time at 0, no play time passes and the full 600 seconds
    // remain, shown as "10:0".
    WinMain::PinServerTime(1'700'000'000'000);
    AM().SetOnlineTime(0);
    Online* online = Button<Online>();
    ASSERT_NE(online, nullptr);
    ASSERT_TRUE(online->m_time && online->m_state);
    auto* activity = Get<RewardActivityDataBase>(eActivityType::Online);
    ASSERT_NE(activity, nullptr);
    online->UpdatePrizeData();
    ASSERT_TRUE(online->sceneObject()->active());
    ASSERT_EQ(Online::data.lock().get(), activity->GetActivityPrizeData(1));
    AM().ChangeState(4, 1, S::Yet);
    online->UpdatePrizeData();
    ASSERT_EQ(Online::data.lock().get(), activity->GetActivityPrizeData(2));
    online->OnTimeTick();
    EXPECT_EQ(online->m_time->text(), "10:0") << "600 s still to play";
    // The clock has not moved, so it is the prize's state, not the seconds left, that switches the
    // text to "ready".
    AM().ChangeState(4, 2, S::Can);
    online->OnTimeTick();
    EXPECT_EQ(online->m_time->text(), "ready");
    EXPECT_TRUE(online->m_state->active());
    AM().ChangeState(4, 2, S::Yet);
    online->UpdatePrizeData();
    EXPECT_FALSE(online->sceneObject()->active());
    EXPECT_TRUE(Online::data.expired());
}

}  // namespace
