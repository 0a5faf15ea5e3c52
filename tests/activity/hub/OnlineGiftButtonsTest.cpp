#include "ActivityHubTestSupport.h"
#include "activity/hub/OnlineGiftButtons.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"

namespace {

// The main view's online and login-gift buttons, built in code with the parts they read.
class OnlineGiftButtonsTest : public ActivityHubTest {
protected:
    void SetUp() override {
        ActivityHubTest::SetUp();
        Text(80035, "{0}:{1}");
        Text(80036, "ready");
        Prizes({Prize(1, 1), Prize(2, 2), Prize(3, 5), Prize(4, 600)});
        Activities({Row(11, 11, "1;2;3"), Row(4, 4, "1;4")});
        AM().SetOpenServerTime(1);
    }
    template <class T>
    T* Button() {
        Engine::SceneObject* button = Engine::SceneObject::Create("Button");
        for (const char* name : {"Time", "State"}) {
            Engine::SceneObject* child = Engine::SceneObject::Create(name);
            child->transform()->SetParent(button->transform(), false);
            if (std::string(name) == "Time")
                child->AddComponent<Engine::UI::Label>();
        }
        T* component = button->AddComponent<T>();
        world.Step(1);
        return component;
    }
};

TEST_F(OnlineGiftButtonsTest, LoginGift_HidesWhenNothingCanBeTaken_EvenWithPrizesOutOfReach) {
    auto* activity = Get<RewardActivityDataBase>(eActivityType::LoginGift);
    ASSERT_NE(activity, nullptr);
    activity->m_isShow = true;
    AM().SetLoginGiftState(1);
    LoginGift* gift = Button<LoginGift>();
    EXPECT_TRUE(gift->sceneObject()->active());
    EXPECT_EQ(gift->m_data, activity->GetActivityPrizeData(1));
    AM().ChangeState(11, 1, S::Yet);
    EXPECT_FALSE(gift->sceneObject()->active()) << "prizes 2 and 3 are not reached yet";
    EXPECT_EQ(gift->m_data, nullptr);
}

TEST_F(OnlineGiftButtonsTest, Online_CountsDownToTheOfferedPrize_AndHidesOnceAllAreTaken) {
    PinServer(1'700'000'000'000);
    AM().SetOnlineTime(0);
    Online* online = Button<Online>();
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
