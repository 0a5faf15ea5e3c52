/*
 * Tests the HUD's transient strips: scrolling, in-place and loudspeaker notices, the combat power
 * change, the progress bar and the map-name banner. Most tests open a window or fetch a part from
 * the layouts, push data or raise an event through UIEM, then step a known number of frames and
 * check text, alpha and visibility. Notices wait in the MarqueeData singleton until a flush event
 * makes a strip take them. Timings are frame counts, so a changed duration in a strip means
 * recounting the frames here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "HudPartsTestSupport.h"
#include "ShippedHudSupport.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "platform/Device.h"
#include "platform/Painter.h"
#include "platform/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "ui/framework/NoticeQueue.h"
#include "ui/hud/FightingChange.h"
#include "ui/hud/Marquee.h"
#include "ui/hud/MarqueeData.h"
#include "ui/hud/Progress.h"
#include "ui/hud/UIMapName.h"
#include "ui/hud/UIMarquee.h"
#include "world/scene/MapData.h"

namespace {

class HudStripsTest : public HudPartsFixture {};

// The strips as their windows open them from the shipped layouts.
class StripWindowsTest : public MainViewTest {
protected:
    // Opens window W and returns its T part. The frames between give the layout time to be placed,
    // since a window's parts are not there right after OpenUI.
    template <class W, class T>
    T* Open() {
        UIManager::instance().OpenUI<W>();
        Frames(8);
        return Placed<T>("");
    }
};

// --- notice strips ---

// How much of what lies under a strip its backdrop hides, as the painter draws it: a name the world
// draws under a strip must not print through it while the strip's line is read.
float Covers(const Engine::UI::Sprite& backdrop) {
    // The two factors multiply, so a faded widget or a translucent image is enough to bring the
    // result below 1.
    return backdrop.finalAlpha() * Engine::Painter::DrawnSprite(backdrop).opacity;
}

// A burst of pushes keeps only the newest texts of each queue, oldest going first.
TEST_F(HudStripsTest, NoticeQueues_ABurstKeepsTheNewestUpToTheCap) {
    // The same checks run on the three queues through member pointers, so a queue that breaks the
    // shared cap is named in the failure.
    MarqueeData& data = MarqueeData::instance();
    struct Queue {
        const char* name;
        void (MarqueeData::*push)(std::string);
        std::optional<std::string> (MarqueeData::*pop)();
        std::size_t (MarqueeData::*count)() const;
    };
    for (const Queue& q :
         {Queue{"scrolling", &MarqueeData::Push, &MarqueeData::Pop, &MarqueeData::Count},
          Queue{"in place", &MarqueeData::PushOther, &MarqueeData::PopOtherData, &MarqueeData::OtherCount},
          Queue{"loudspeaker", &MarqueeData::PushDalaba, &MarqueeData::PopDaLaBaData,
                &MarqueeData::DalabaCount}}) {
        // Seven texts too many push out n0 to n6, which leaves n7 as the oldest.
        for (std::size_t i = 0; i < kMaxQueuedNotices + 7; ++i)
            (data.*q.push)("n" + std::to_string(i));
        EXPECT_EQ((data.*q.count)(), kMaxQueuedNotices) << q.name;
        EXPECT_EQ((data.*q.pop)(), std::optional<std::string>("n7")) << q.name;
        // The queues live in a singleton, so the rest is drained to keep it out of later tests.
        while ((data.*q.pop)()) {
        }
    }
}

TEST_F(StripWindowsTest,
       Marquee_FiveCopies_FirstTakesItsLengthPace_EachFollowsTheLast_ThenTheBackgroundFades) {
    auto* strip = Open<UIMarquee, Marquee>();
    ASSERT_NE(strip, nullptr);
    Engine::UI::Sprite* background = strip->m_background.Get();
    Engine::UI::Label* line = strip->label.Get();
    Engine::UI::TweenPosition* move = strip->labelPosition.Get();
    ASSERT_TRUE(background && line && move);
    auto* fade = background->sceneObject()->GetComponent<Engine::UI::TweenAlpha>();
    ASSERT_NE(fade, nullptr);

    for (int i = 0; i < 5; ++i)
        MarqueeData::instance().Push("notice");
    // One flush starts the first copy and takes only that one from the queue, so four of the five
    // remain.
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_MarqueeFlush);
    EXPECT_EQ(MarqueeData::instance().Count(), 4u);
    // The pace is 0.3 s a character: the six letters of "notice" give 1.8 s.
    EXPECT_FLOAT_EQ(move->duration(), 6 * 0.3f);
    EXPECT_GE(Covers(*background), 0.99f) << "the strip hides what lies under its line";
    // From beyond the strip's right end to beyond its left, at the line's own height.
    const float half = static_cast<float>(line->width() / 2);
    // The line is centred on its position, so it is fully outside the strip only at half its own
    // width plus half the strip's.
    const float reach = static_cast<float>(background->width() / 2);
    EXPECT_FLOAT_EQ(move->from.x, half + reach);
    EXPECT_FLOAT_EQ(move->to.x, -half - reach);
    EXPECT_GT(move->from.y, 0.0f);
    EXPECT_FLOAT_EQ(move->to.y, move->from.y);
    // Each following copy starts when the one before has crossed, at the same pace.
    for (std::size_t waiting = 3; waiting + 1 > 0; --waiting) {
        // A crossing of 1.8 s is 54 frames at 30 a second; the three extra let the next copy be
        // taken from the queue.
        Frames(static_cast<int>(1.8f * 30) + 3);
        EXPECT_EQ(MarqueeData::instance().Count(), waiting);
        EXPECT_FLOAT_EQ(move->duration(), 6 * 0.3f);
        // The counter is unsigned, so the loop leaves at 0 before the decrement can wrap.
        if (waiting == 0)
            break;
    }
    // The queue is empty here, but the fifth copy is still crossing, so the background must not
    // fade yet.
    EXPECT_FALSE(fade->enabled());
    Frames(static_cast<int>(1.8f * 30) + 3);
    // Either sign will do: the fade is still running, or it has already moved from its start.
    EXPECT_TRUE(fade->enabled() || fade->tweenFactor() > 0);
}

TEST_F(StripWindowsTest, MarqueeOther_TwoSecondsEach_ThenTheLabelFadesOverOneSecond) {
    auto* strip = Open<UIMarqueeOther, MarqueeOther>();
    ASSERT_NE(strip, nullptr);
    Engine::UI::Sprite* background = strip->m_background.Get();
    Engine::UI::Label* line = strip->m_label.Get();
    ASSERT_TRUE(background && line);
    MarqueeData::instance().PushOther("first");
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_MarqueeOtherFlush);
    // Half a second in, the first text still has 1.5 s to go, so the second must wait instead of
    // replacing it.
    Frames(15);
    MarqueeData::instance().PushOther("second");
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_MarqueeOtherFlush);
    EXPECT_EQ(line->text(), "first");
    EXPECT_FLOAT_EQ(line->alpha(), 1);
    EXPECT_GE(Covers(*background), 0.99f) << "the strip hides what lies under its line";
    Frames(48);  // 2.1 s from the first
    EXPECT_EQ(line->text(), "second");
    // 123 frames, or 4.1 s, have passed since the first text.
    Frames(60);  // the second's 2 s are over; the fade has begun
    // At 4.6 s the one-second fade is about half done, so the alpha lies strictly between 0 and 1.
    Frames(15);
    EXPECT_LT(line->alpha(), 1);
    EXPECT_GT(line->alpha(), 0);
    // At 5.6 s the fade is over, for the label and the background alike.
    Frames(30);
    EXPECT_FLOAT_EQ(line->alpha(), 0);
    EXPECT_FLOAT_EQ(background->alpha(), 0);
}

TEST_F(StripWindowsTest, Loudspeaker_FiveSecondsEach_ATextDuringTheDimIsNextWithoutANewRoutine) {
    auto* strip = Open<UIMarqueeDaLaBa, MarqueeDaLaBa>();
    ASSERT_NE(strip, nullptr);
    Engine::UI::Sprite* background = strip->m_background.Get();
    Engine::UI::Label* line = strip->m_label.Get();
    ASSERT_TRUE(background && line);
    MarqueeData::instance().PushDalaba("one");
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_HornFlush);
    EXPECT_TRUE(strip->isIn);
    EXPECT_EQ(line->text(), "one");
    EXPECT_FLOAT_EQ(line->alpha(), 0.8f);
    EXPECT_GE(Covers(*background), 0.99f) << "the strip hides what lies under its line";
    // 5.1 s, just past the text's five seconds: the line has dimmed from 0.8 to 0.5 but has not
    // gone.
    Frames(5 * 30 + 3);
    EXPECT_FLOAT_EQ(line->alpha(), 0.5f);
    EXPECT_GE(Covers(*background), 0.99f) << "the dimmed line still stands on its opaque strip";
    MarqueeData::instance().PushDalaba("two");
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_HornFlush);
    // The running routine picks up the new text. A second routine would have both driving the same
    // label.
    EXPECT_EQ(strip->routineCount(), 1u);
    Frames(15);
    EXPECT_EQ(line->text(), "two");
    // Six seconds cover the second text's five and the dim after it, so the strip has closed.
    Frames(6 * 30);
    EXPECT_FALSE(strip->isIn);
    EXPECT_FLOAT_EQ(line->alpha(), 0);
    EXPECT_FLOAT_EQ(background->alpha(), 0);
}

// --- combat power ---

TEST_F(StripWindowsTest, FightingChange_StepsAndDifference) {
    auto* window = UIManager::instance().OpenUI<UIFightingChange>();
    Frames(8);
    ASSERT_NE(window, nullptr);
    FightingChange* view = window->mFighting.Get();
    ASSERT_NE(view, nullptr);
    Engine::SceneObject* root = view->sceneObject();
    Engine::UI::Label* value = view->mFight.Get();
    Engine::UI::Label* add = view->mAdd.Get();
    ASSERT_TRUE(value && add);
    struct Case {
        int from, to;
        std::vector<std::string> firstSteps;
        std::string last, add;
    };
    // The difference is split over 15 steps: 150 / 15 = 10, so a rise from 1000 shows 1010, 1020
    // and so on. A rise is written plainly after one plus; otherwise a minus leads and another
    // stands before each digit, so 150 becomes "--1-5-0". No change takes the minus form too,
    // giving "--0".
    const Case cases[] = {
        {1000, 1150, {"1010", "1020", "1030"}, "1150", "+150"},
        {1150, 1000, {"1140", "1130", "1120"}, "1000", "--1-5-0"},
        {500, 500, {"500", "500", "500"}, "500", "--0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.add);
        // The new value comes first and the old one second.
        view->ShowFight(c.to, c.from);
        ASSERT_EQ(view->mStr.size(), 15u);
        EXPECT_EQ(std::vector<std::string>(view->mStr.begin(), view->mStr.begin() + 3), c.firstSteps);
        EXPECT_EQ(view->mStr.back(), c.last);
        EXPECT_EQ(add->text(), c.add);
        // Only the first case plays out in time; the others check the strings that ShowFight fills
        // at once.
        if (c.from == 1000) {
            // The fourteenth step is 1000 + 14 * 10, one short of the end.
            EXPECT_EQ(view->mStr[13], "1140");
            // 15 steps of 0.1 s, about a second on the last value, then hidden.
            Frames(48);
            EXPECT_EQ(value->text(), "1150");
            EXPECT_TRUE(root->active());
            // 88 frames, about 2.9 s, exceed the 1.5 s of steps and the hold of about a second.
            Frames(40);
            EXPECT_FALSE(root->active());
        }
    }
}

TEST_F(StripWindowsTest, UIFightingChange_TwoRisesBeforeTheLayout_ShowTheLastOnly) {
    auto* window = UIManager::instance().OpenUI<UIFightingChange>();
    ASSERT_NE(window, nullptr);
    window->ShowFighting(1200, 1000);
    window->ShowFighting(1500, 1200);
    // The layout is not placed yet, so the window can only remember the values. The later call
    // overwrites both, and the view gets them once it exists.
    EXPECT_EQ(window->mFighting.Get(), nullptr);
    EXPECT_EQ(window->mCurrent, 1500);
    EXPECT_EQ(window->mOld, 1200);
    Frames(8);
    FightingChange* view = window->mFighting.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->mStr.back(), "1500");
    // Counted from the second call's old value: 1500 - 1200 = 300, not 500 from the first call's
    // 1000.
    EXPECT_EQ(view->mAdd->text(), "+300");
    // With the view in place, a call reaches it without waiting for a frame.
    window->ShowFighting(1600, 1500);
    EXPECT_EQ(view->mStr.back(), "1600");
}

// --- progress bar ---

class ProgressTest : public MainViewTest {
protected:
    void SetUp() override {
        MainViewTest::SetUp();
        // Matches the 0.1 s frames the tests step with, so a one-second bar takes about ten of
        // them.
        Engine::Time::set_fixedStep(0.1f);
        progress = Part<Progress>("Progress");
        ASSERT_NE(progress, nullptr);
        bar = progress->sceneObject();
        fill = progress->m_progress.Get();
        ASSERT_NE(fill, nullptr);
        ASSERT_TRUE(progress->info);
        // A marker text, so a bar that fails to write its own words is noticed.
        progress->info->set_text("old");
    }
    // Starts a one-second bar through the event. The check returns true to interrupt; completion
    // raises the done counter. The lambdas are wrapped in the bar's own callable types, so the
    // event carries those and not the lambda types.
    void Play(std::function<bool()> check, const std::string& text) {
        UIEM::instance().OnEvent(UIEventEnum::ProgressPlay, Progress::Action([this] { ++done; }),
                                 Progress::boolAction(std::move(check)), 1.0f, text);
    }
    Engine::SceneObject* bar = nullptr;
    Engine::UI::Sprite* fill = nullptr;
    Progress* progress = nullptr;
    int done = 0;
};

// A bar that brings no words says the gathering's own, never the words of the bar before.
TEST_F(ProgressTest, NotRunningBeforeStart_FillsAndRuns_EmptyTextSaysGathering) {
    EXPECT_FALSE(Progress::progress());
    // The bar hides itself within the first frame.
    Frames(1, 0.1f);
    EXPECT_FALSE(bar->active());
    Play([] { return false; }, "");
    EXPECT_TRUE(Progress::progress());
    const std::string gathering = GameHelpers::Language(1090304);
    EXPECT_EQ(progress->info->text(), gathering);
    // A bar is already running, so this request changes neither text nor progress, and its action
    // does not run: done ends at 1, not 2.
    Play([] { return false; }, "ignored while running");
    Frames(5, 0.1f);
    // Five of ten steps give a half; the tolerance admits one step of 0.1 either way.
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.11f);
    Frames(7, 0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Progress::progress());
    EXPECT_FALSE(bar->active());
    EXPECT_EQ(progress->info->text(), gathering);
}

TEST_F(ProgressTest, InterruptionInTheFillingStep_ClosesWithoutTheAction) {
    Frames(1, 0.1f);
    // The check turns true only once the bar is full, so interruption and completion fall in the
    // same step. The interruption must win.
    Play([this] { return fill->fillAmount() >= 1; }, "mining");
    EXPECT_EQ(progress->info->text(), "mining");
    Frames(15, 0.1f);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(Progress::progress());
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
    // The close event also stops a bar.
    Play([] { return false; }, "");
    Frames(2, 0.1f);
    UIEM::instance().OnEvent(UIEventEnum::ProgressClose);
    // 1.5 s is longer than the bar itself, so a bar that had not stopped would have run its action
    // by now.
    Frames(15, 0.1f);
    EXPECT_EQ(done, 0);
}

// A bare bar on a world of its own: the screen size has to be set before anything starts.
TEST(ProgressScreen, WideScreenMovesTheBar_SixteenNineKeepsIt) {
    // 2340 by 1003 is about 2.33 to 1, wider than 16:9 at about 1.78. Each size gets a new world
    // and device, and the bar is added only after the device is installed.
    for (auto [w, h, moved] : {std::tuple{2340, 1003, true}, std::tuple{1280, 720, false}}) {
        Engine::TestWorld world;
        auto device = std::make_unique<Engine::TestDevice>();
        device->SetScreenSize(w, h);
        Engine::Device::Install(std::move(device));
        Engine::SceneObject* bar = Engine::SceneObject::Create("Progress");
        bar->transform()->set_localPosition(Engine::Vector3(5, 5, 0));
        bar->AddComponent<Progress>();
        world.Step(2);
        // 5 is the height set above, so the second size proves the bar was left alone.
        EXPECT_EQ(bar->transform()->localPosition().y, moved ? -120.0f : 5.0f);
    }
}

// --- map-name banner ---

TEST_F(MainViewTest, MapName_FadesInHoldsFadesOut_NoRowNoBanner) {
    // The banner's text takes two lookups: the map id finds the row, and the row's name id finds
    // the text.
    MapconfigDef row;
    row.m_id = 7;
    row.m_mapName = 9100;
    Load(MapconfigDefManagerInstance::instance(), std::vector<MapconfigDef>{row});
    Text(9100, "Town");
    auto* part = Part<UIMapName>("MapName");
    ASSERT_NE(part, nullptr);
    Engine::SceneObject* banner = part->m_obj.Get();
    Engine::UI::Label* name = part->m_name.Get();
    ASSERT_TRUE(banner && name);
    EXPECT_FALSE(banner->active());

    // No row has this id, so the event must leave the banner hidden.
    GameGlobalData::instance().mapData().m_mapID = 99;
    UIEM::instance().OnEvent(UIEventEnum::ShowMapName);
    EXPECT_FALSE(banner->active());

    GameGlobalData::instance().mapData().m_mapID = 7;
    UIEM::instance().OnEvent(UIEventEnum::ShowMapName);
    EXPECT_EQ(name->text(), "Town");
    const float dt = 0.05f;
    struct Point {
        int frames;
        float alpha;
        bool shown;
    };
    // The points count frames from the event, so each pass steps only the difference from the last
    // one.
    int at = 0;
    for (const Point p :
         {Point{10, 0.5f, true}, Point{40, 1, true}, Point{70, 0.5f, true}, Point{82, 0, false}}) {
        Frames(p.frames - at, dt);
        at = p.frames;
        EXPECT_EQ(banner->active(), p.shown) << p.frames;
        if (p.shown) {
            // The tolerance is a little more than the 0.05 that one frame changes in a one-second
            // fade.
            EXPECT_NEAR(name->alpha(), p.alpha, 0.06f) << p.frames;
        }
    }
}

}  // namespace
