/*
 * Drives the notice of an upcoming activity under a pinned server clock: the tests announce
 * activities with WillOpen, raise map events or click, then read back visibility, icon name and
 * hint messages. SetUp assembles the component by hand on a bare object and fills its fields
 * before the first step. The activity data, the event bus and the map type are shared by the whole
 * process, so each test sets the state it relies on.
 */
#include "ActivityHubTestSupport.h"
#include "activity/hub/ActivityTime.h"
#include "activity/hub/DailyActivityTypes.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/widgets/SpriteArray.h"
#include "world/scene/SceneHelper.h"

namespace {

constexpr std::int64_t kNow = 1'799'020'800'000;

class ActivityTimeTest : public ActivityHubTest {
protected:
    void SetUp() override {
        ActivityHubTest::SetUp();
        PinServer(kNow);
        Activities({Row(8, 8, {}, 3), Row(50, 50, {}, 3)});
        AM().SetOpenServerTime(1);
        Engine::SceneObject* obj = Engine::SceneObject::Create("ActivityTime");
        notice = obj->AddComponent<ActivityTime>();
        notice->m_sprite = Engine::Ref<Engine::UI::Sprite>(obj->AddComponent<Engine::UI::Sprite>());
        auto* names = obj->AddComponent<SpriteArray>();
        names->set_array({"feast", "siege"});
        notice->m_array = Engine::Ref<SpriteArray>(names);
        world.Step(1);
    }
    ActivityTime* notice = nullptr;
};

TEST_F(ActivityTimeTest, FollowsTheNotice_IconByType_HiddenInsideMaps) {
    EXPECT_FALSE(notice->sceneObject()->active()) << "no notice activity";
    auto* feast = Get<FeastActivityData>(eActivityType::Feast);
    feast->WillOpen(static_cast<std::int32_t>(kNow / 1000 + 60),
                    static_cast<std::int32_t>(kNow / 1000 + 600));
    EXPECT_TRUE(notice->sceneObject()->active());
    EXPECT_EQ(notice->m_sprite->spriteName(), "feast");
    auto* carriage = Get<DoubleCarriageActivityData>(eActivityType::DoubleCarriage);
    // Both activities start at the same second, yet the later announcement takes the notice over
    // from the feast.
    carriage->WillOpen(static_cast<std::int32_t>(kNow / 1000 + 60),
                       static_cast<std::int32_t>(kNow / 1000 + 600));
    EXPECT_EQ(notice->m_sprite->spriteName(), "") << "no icon for the escort";
    UIEM::instance().OnEvent(UIEventEnum::ActivityOpenNotice, false);
    EXPECT_FALSE(notice->sceneObject()->active()) << "inside a copy or an activity map";
    UIEM::instance().OnEvent(UIEventEnum::ActivityOpenNotice, true);
    EXPECT_TRUE(notice->sceneObject()->active());
    // The fixture wires no time label and nothing is checked afterwards: the countdown text only
    // has to be handled without one.
    UIEM::instance().OnEvent(UIEventEnum::ActivityChangeTime, std::string("05:00"));
}

TEST_F(ActivityTimeTest, Click_OutsideTheWorldMapOrBeforeTheStart) {
    Text(10067, "world only");
    Text(900246, "not yet");
    std::vector<std::string> messages;
    UIEM::instance().AddEvent<std::string>(
        UIEventEnum::NewMessage, this, this,
        [&messages](const std::string& text) { messages.push_back(text); });
    auto* feast = Get<FeastActivityData>(eActivityType::Feast);
    feast->WillOpen(static_cast<std::int32_t>(kNow / 1000 + 60),
                    static_cast<std::int32_t>(kNow / 1000 + 600));
    // The feast is a minute from its start at both clicks, so the first message shows that the map
    // is checked before the start time.
    SceneHelper::s_currentMapType = Map_Type::Copy_Map;
    notice->Click();
    SceneHelper::s_currentMapType = Map_Type::World_Map;
    notice->Click();
    EXPECT_EQ(messages, (std::vector<std::string>{"world only", "not yet"}));
    // The map type is static and outlives the fixture, so it is put back for the tests that
    // follow.
    SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
}

}  // namespace
