#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "activity/hub/ActivityTime.h"
#include "activity/hub/DailyActivityTypes.h"
#include "activity/hub/DailyBoxes.h"
#include "activity/hub/UILobbyActivity.h"
#include "app/WinMain.h"
#include "config/ActivityDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Activities.h"
#include "helpers/TimeUtility.h"
#include "instance/UICopyMapMode.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/hud/HudTestSupport.h"
#include "ui/widgets/SpriteArray.h"

namespace {

constexpr std::int64_t kNoticeDay = 1'799'020'800'000;

// The small switches of the shipped HUD: the copy-mode switch over the team tab, the timed
// activity button announcing itself, and the activity-time notice in the top-right group.
class HudSwitchesTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        TimeUtility::PinTimeZone(0);
        WinMain::PinServerTime(kNoticeDay);
        TableWriter w;
        ActivityDef feast;
        feast.m_iD = 8;
        feast.m_detailType = 8;
        feast.m_type = 3;
        feast.SavePublicData(w);
        ActivityDef carriage;
        carriage.m_iD = 50;
        carriage.m_detailType = 50;
        carriage.m_type = 3;
        carriage.SavePublicData(w);
        ActivityDefManagerInstance::instance().LoadBytes(w.Take());
        ActivityManager::instance().SetOpenServerTime(1);
        MakePlayer(20);
        UIEM::instance().AddEvent(UIEventEnum::ActivityTimingTaskWillOpenLabel, this, &labels,
                                  [this] { ++labels; });
        view = OpenMain();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        WinMain::PinServerTime(std::nullopt);
        TimeUtility::PinTimeZone(std::nullopt);
        HudTest::TearDown();
    }
    // The HUD's parts move under the screen-edge anchors of the UI root when they start.
    template <class T>
    T* Find() {
        return root->sceneObject()->GetComponentInChildren<T>(true);
    }
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UILobbyActivity", "UI/UILobbyActivity"}};
    }
    UIMain* view = nullptr;
    int labels = 0;
};

TEST_F(HudSwitchesTest, CopyModeHidesTheTeamTab_TheArrivalInTheWorldBringsItBack) {
    UICopyMapMode* mode = Find<UICopyMapMode>();
    ASSERT_TRUE(mode && mode->m_party && mode->m_MinChat);
    EXPECT_EQ(mode->m_party->name(), "TeamBtn");
    EXPECT_TRUE(mode->m_party->active());
    UIEM::instance().OnEvent(UIEventEnum::EnableSeleteLineButton, false);
    EXPECT_FALSE(mode->m_party->active()) << "a copy or an arena fight";
    UIEM::instance().OnEvent(UIEventEnum::EnableSeleteLineButton, true);
    EXPECT_TRUE(mode->m_party->active());
}

TEST_F(HudSwitchesTest, TimingButtonAnnouncesItselfWhenShown) {
    auto* timing = Find<TimingTaskBtn>();
    ASSERT_NE(timing, nullptr);
    EXPECT_EQ(timing->sceneObject()->name(), "Activity");
    EXPECT_GE(labels, 1) << "enabled with the HUD";
    const int before = labels;
    timing->sceneObject()->set_active(false);
    timing->sceneObject()->set_active(true);
    EXPECT_EQ(labels, before + 1);
}

// Hidden without a notice; an announced feast shows it with the feast's icon and name, the escort
// has no icon but its name, and the notice hides inside copies and activity maps. A tap before the feast
// opens says it has not started; away from the world map it says the feast is the world's.
// An activity already running when the notice shows (the arrival in the world) says so under its
// name at once, not a blank until the next second's tick.
TEST_F(HudSwitchesTest, ARunningActivitysNotice_SaysSoBeforeTheFirstTick) {
    Text(11101, "进行中");
    ActivityTime* notice = Find<ActivityTime>();
    ASSERT_TRUE(notice && notice->m_time);
    auto* feast = ActivityManager::instance().GetActivityAs<FeastActivityData>(eActivityType::Feast);
    ASSERT_NE(feast, nullptr);
    feast->WillOpen(static_cast<std::int32_t>(kNoticeDay / 1000 - 60),
                    static_cast<std::int32_t>(kNoticeDay / 1000 + 600));
    EXPECT_TRUE(notice->sceneObject()->active());
    EXPECT_EQ(notice->m_time->text(), "进行中");
}

TEST_F(HudSwitchesTest, ActivityTimeFollowsTheNotice_ATapBeforeTheStartSaysSo) {
    ActivityTime* notice = Find<ActivityTime>();
    ASSERT_TRUE(notice && notice->m_sprite && notice->m_time && notice->m_array);
    EXPECT_FALSE(notice->sceneObject()->active());
    auto* feast = ActivityManager::instance().GetActivityAs<FeastActivityData>(eActivityType::Feast);
    ASSERT_NE(feast, nullptr);
    Text(900238, "{0}:{1} to go");
    feast->WillOpen(static_cast<std::int32_t>(kNoticeDay / 1000 + 90),
                    static_cast<std::int32_t>(kNoticeDay / 1000 + 600));
    EXPECT_EQ(notice->m_time->text(), "1:30 to go") << "told at once, not at the next second";
    Frames(2);
    ASSERT_TRUE(notice->sceneObject()->activeInHierarchy());
    EXPECT_EQ(notice->m_sprite->spriteName(), "Ui_Main_Btn_Feast");
    ASSERT_TRUE(notice->m_name);
    EXPECT_FALSE(feast->name().empty());
    EXPECT_EQ(notice->m_name->text(), feast->name()) << "the notice names its activity";
    UIEM::instance().OnEvent(UIEventEnum::ActivityChangeTime, std::string("00:59"));
    EXPECT_EQ(notice->m_time->text(), "00:59");

    const auto tap = [&] {
        const Engine::Vector3 at =
            UIRootInstrance::instance()->UICamera->WorldToScreenPoint(notice->transform()->position());
        Engine::InputDriver::BeginTouch(1, {at.x, at.y});
        Frames(1);
        Engine::InputDriver::EndTouch(1);
        Frames(2);
    };
    Text(10067, "world only");
    Text(900246, "not yet");
    hints.clear();
    tap();
    SceneHelper::s_currentMapType = Map_Type::Copy_Map;
    tap();
    EXPECT_EQ(hints, (std::vector<std::string>{"not yet", "world only"}));
    SceneHelper::s_currentMapType = Map_Type::World_Map;
    EXPECT_EQ(ui().GetUI<UILobbyActivity>(), nullptr);

    // Once it runs, a tap opens the hall of timed activities, where its row leads on.
    feast->WillOpen(static_cast<std::int32_t>(kNoticeDay / 1000 - 60),
                    static_cast<std::int32_t>(kNoticeDay / 1000 + 600));
    ASSERT_EQ(feast->state, eActivityStateType::Open);
    hints.clear();
    tap();
    EXPECT_TRUE(hints.empty());
    UILobbyActivity* hall = ui().GetUI<UILobbyActivity>();
    ASSERT_NE(hall, nullptr) << "the tap leads somewhere";
    EXPECT_TRUE(hall->sceneObject()->activeInHierarchy());
    ui().Close<UILobbyActivity>(ePanelShowStyle::Nomal);
    Frames(2);

    UIEM::instance().OnEvent(UIEventEnum::ActivityOpenNotice, false);
    EXPECT_FALSE(notice->sceneObject()->active()) << "inside a copy or an activity map";
    UIEM::instance().OnEvent(UIEventEnum::ActivityOpenNotice, true);
    EXPECT_TRUE(notice->sceneObject()->active());

    auto* carriage =
        ActivityManager::instance().GetActivityAs<DoubleCarriageActivityData>(eActivityType::DoubleCarriage);
    ASSERT_NE(carriage, nullptr);
    carriage->WillOpen(static_cast<std::int32_t>(kNoticeDay / 1000 + 60),
                       static_cast<std::int32_t>(kNoticeDay / 1000 + 600));
    EXPECT_EQ(notice->m_sprite->spriteName(), "") << "no icon for the escort";
    EXPECT_EQ(notice->m_name->text(), carriage->name()) << "the escort is named where it has no icon";
}

}  // namespace
