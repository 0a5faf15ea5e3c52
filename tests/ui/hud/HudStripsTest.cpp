#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "HudPartsTestSupport.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "platform/Device.h"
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
#include "world/scene/MapData.h"

namespace {

class HudStripsTest : public HudPartsFixture {};

// --- notice strips ---

// A burst of pushes keeps only the newest texts of each queue, oldest going first.
TEST_F(HudStripsTest, NoticeQueues_ABurstKeepsTheNewestUpToTheCap) {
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
        for (std::size_t i = 0; i < kMaxQueuedNotices + 7; ++i)
            (data.*q.push)("n" + std::to_string(i));
        EXPECT_EQ((data.*q.count)(), kMaxQueuedNotices) << q.name;
        EXPECT_EQ((data.*q.pop)(), std::optional<std::string>("n7")) << q.name;
        while ((data.*q.pop)()) {
        }
    }
}

TEST_F(HudStripsTest, Marquee_FiveCopies_FirstTakesItsLengthPace_EachFollowsTheLast_ThenTheBackgroundFades) {
    Engine::SceneObject* root = Child(nullptr, "Marquee");
    auto* background = Child(root, "Background")->AddComponent<Engine::UI::Sprite>();
    auto* fade = background->sceneObject()->AddComponent<Engine::UI::TweenAlpha>();
    fade->set_enabled(false);
    Engine::SceneObject* lineObject = Child(root, "Line");
    auto* line = lineObject->AddComponent<Engine::UI::Label>();
    line->set_overflow(Engine::UI::Label::Overflow::ResizeFreely);
    line->set_fontSize(20);
    auto* move = lineObject->AddComponent<Engine::UI::TweenPosition>();
    move->set_duration(10);
    move->set_enabled(false);
    auto* strip = root->AddComponent<Marquee>();
    strip->m_background = background;
    strip->label = line;
    strip->labelPosition = move;
    move->AddOnFinished([strip] { strip->OnLabelPositionFinish(); });

    for (int i = 0; i < 5; ++i)
        MarqueeData::instance().Push("notice");
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_MarqueeFlush);
    EXPECT_EQ(MarqueeData::instance().Count(), 4u);
    EXPECT_FLOAT_EQ(move->duration(), 6 * 0.3f);
    EXPECT_FLOAT_EQ(background->alpha(), 0.5f);
    const float half = static_cast<float>(line->width() / 2);
    EXPECT_FLOAT_EQ(move->from.x, half + 900);
    EXPECT_FLOAT_EQ(move->to.x, -half - 1200);
    // Each following copy starts when the one before has crossed, at the same pace.
    for (std::size_t waiting = 3; waiting + 1 > 0; --waiting) {
        Frames(static_cast<int>(1.8f * 30) + 3);
        EXPECT_EQ(MarqueeData::instance().Count(), waiting);
        EXPECT_FLOAT_EQ(move->duration(), 6 * 0.3f);
        if (waiting == 0)
            break;
    }
    EXPECT_FALSE(fade->enabled());
    Frames(static_cast<int>(1.8f * 30) + 3);
    EXPECT_TRUE(fade->enabled() || fade->tweenFactor() > 0);
}

TEST_F(HudStripsTest, MarqueeOther_TwoSecondsEach_ThenTheLabelFadesOverOneSecond) {
    Engine::SceneObject* root = Child(nullptr, "MarqueeOther");
    auto* background = Child(root, "Background")->AddComponent<Engine::UI::Sprite>();
    auto* line = Child(root, "Line")->AddComponent<Engine::UI::Label>();
    auto* strip = root->AddComponent<MarqueeOther>();
    strip->m_background = background;
    strip->m_label = line;
    MarqueeData::instance().PushOther("first");
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_MarqueeOtherFlush);
    Frames(15);
    MarqueeData::instance().PushOther("second");
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_MarqueeOtherFlush);
    EXPECT_EQ(line->text(), "first");
    EXPECT_FLOAT_EQ(line->alpha(), 1);
    EXPECT_FLOAT_EQ(background->alpha(), 0.4f);
    Frames(48);  // 2.1 s from the first
    EXPECT_EQ(line->text(), "second");
    Frames(60);  // the second's 2 s are over; the fade has begun
    Frames(15);
    EXPECT_LT(line->alpha(), 1);
    EXPECT_GT(line->alpha(), 0);
    Frames(30);
    EXPECT_FLOAT_EQ(line->alpha(), 0);
    EXPECT_FLOAT_EQ(background->alpha(), 0);
}

TEST_F(HudStripsTest, Loudspeaker_FiveSecondsEach_ATextDuringTheDimIsNextWithoutANewRoutine) {
    Engine::SceneObject* root = Child(nullptr, "MarqueeDaLaBa");
    auto* background = Child(root, "Background")->AddComponent<Engine::UI::Sprite>();
    auto* line = Child(root, "Line")->AddComponent<Engine::UI::Label>();
    auto* strip = root->AddComponent<MarqueeDaLaBa>();
    strip->m_background = background;
    strip->m_label = line;
    Frames(1);
    MarqueeData::instance().PushDalaba("one");
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_HornFlush);
    EXPECT_TRUE(strip->isIn);
    EXPECT_EQ(line->text(), "one");
    EXPECT_FLOAT_EQ(line->alpha(), 0.8f);
    Frames(5 * 30 + 3);
    EXPECT_FLOAT_EQ(line->alpha(), 0.5f);
    MarqueeData::instance().PushDalaba("two");
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_HornFlush);
    EXPECT_EQ(strip->routineCount(), 1u);
    Frames(15);
    EXPECT_EQ(line->text(), "two");
    Frames(6 * 30);
    EXPECT_FALSE(strip->isIn);
    EXPECT_FLOAT_EQ(line->alpha(), 0);
}

// --- combat power ---

TEST_F(HudStripsTest, FightingChange_StepsAndDifference) {
    struct Case {
        int from, to;
        std::vector<std::string> firstSteps;
        std::string last, add;
    };
    const Case cases[] = {
        {1000, 1150, {"1010", "1020", "1030"}, "1150", "+150"},
        {1150, 1000, {"1140", "1130", "1120"}, "1000", "--1-5-0"},
        {500, 500, {"500", "500", "500"}, "500", "--0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.add);
        Engine::SceneObject* root = Child(nullptr, "FightingChange");
        auto* value = Child(root, "Value")->AddComponent<Engine::UI::Label>();
        auto* add = Child(root, "Add")->AddComponent<Engine::UI::Label>();
        auto* view = root->AddComponent<FightingChange>();
        view->mFight = value;
        view->mAdd = add;
        view->ShowFight(c.to, c.from);
        ASSERT_EQ(view->mStr.size(), 15u);
        EXPECT_EQ(std::vector<std::string>(view->mStr.begin(), view->mStr.begin() + 3), c.firstSteps);
        EXPECT_EQ(view->mStr.back(), c.last);
        EXPECT_EQ(add->text(), c.add);
        if (c.from == 1000) {
            EXPECT_EQ(view->mStr[13], "1140");
            // 15 steps of 0.1 s, about a second on the last value, then hidden.
            Frames(48);
            EXPECT_EQ(value->text(), "1150");
            EXPECT_TRUE(root->active());
            Frames(40);
            EXPECT_FALSE(root->active());
        }
        Engine::DestroyNow(root);
    }
}

TEST_F(HudStripsTest, UIFightingChange_TwoRisesBeforeTheLayout_ShowTheLastOnly) {
    auto* window = Engine::SceneObject::Create("w")->AddComponent<UIFightingChange>();
    window->ShowFighting(1200, 1000);
    window->ShowFighting(1500, 1200);
    EXPECT_EQ(window->mCurrent, 1500);
    EXPECT_EQ(window->mOld, 1200);
    auto* view = Child(nullptr, "view")->AddComponent<FightingChange>();
    window->mFighting = view;
    window->ShowFighting(1600, 1500);
    EXPECT_EQ(view->mStr.back(), "1600");
}

// --- progress bar ---

class ProgressTest : public HudStripsTest {
protected:
    void SetUp() override {
        HudStripsTest::SetUp();
        Engine::Time::set_fixedStep(0.1f);
        bar = Child(nullptr, "Progress");
        auto* label = Child(bar, "Label")->AddComponent<Engine::UI::Label>();
        label->set_text("old");
        fill = Child(bar, "Fill")->AddComponent<Engine::UI::Sprite>();
        progress = bar->AddComponent<Progress>();
        progress->m_progress = fill;
    }
    void Play(std::function<bool()> check, const std::string& text) {
        UIEM::instance().OnEvent(UIEventEnum::ProgressPlay, Progress::Action([this] { ++done; }),
                                 Progress::boolAction(std::move(check)), 1.0f, text);
    }
    Engine::SceneObject* bar = nullptr;
    Engine::UI::Sprite* fill = nullptr;
    Progress* progress = nullptr;
    int done = 0;
};

TEST_F(ProgressTest, NotRunningBeforeStart_FillsAndRuns_EmptyTextKeepsTheLabel) {
    EXPECT_FALSE(Progress::progress());
    Frames(1, 0.1f);
    EXPECT_FALSE(bar->active());
    Play([] { return false; }, "");
    EXPECT_TRUE(Progress::progress());
    EXPECT_EQ(progress->info->text(), "old");
    Play([] { return false; }, "ignored while running");
    Frames(5, 0.1f);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.11f);
    Frames(7, 0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Progress::progress());
    EXPECT_FALSE(bar->active());
    EXPECT_EQ(progress->info->text(), "old");
}

TEST_F(ProgressTest, InterruptionInTheFillingStep_ClosesWithoutTheAction) {
    Frames(1, 0.1f);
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
    Frames(15, 0.1f);
    EXPECT_EQ(done, 0);
}

TEST(ProgressScreen, WideScreenMovesTheBar_SixteenNineKeepsIt) {
    for (auto [w, h, moved] : {std::tuple{2340, 1003, true}, std::tuple{1280, 720, false}}) {
        Engine::TestWorld world;
        auto device = std::make_unique<Engine::TestDevice>();
        device->SetScreenSize(w, h);
        Engine::Device::Install(std::move(device));
        Engine::SceneObject* bar = Engine::SceneObject::Create("Progress");
        bar->transform()->set_localPosition(Engine::Vector3(5, 5, 0));
        bar->AddComponent<Progress>();
        world.Step(2);
        EXPECT_EQ(bar->transform()->localPosition().y, moved ? -120.0f : 5.0f);
    }
}

// --- map-name banner ---

TEST_F(HudStripsTest, MapName_FadesInHoldsFadesOut_NoRowNoBanner) {
    MapconfigDef row;
    row.m_id = 7;
    row.m_mapName = 9100;
    Load(MapconfigDefManagerInstance::instance(), std::vector<MapconfigDef>{row});
    Text(9100, "Town");
    Engine::SceneObject* root = Child(nullptr, "MapName");
    Engine::SceneObject* banner = Child(root, "Banner");
    auto* name = Child(banner, "Name")->AddComponent<Engine::UI::Label>();
    banner->set_active(false);
    auto* part = root->AddComponent<UIMapName>();
    part->m_obj = banner;
    part->m_name = name;
    Frames(1);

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
    int at = 0;
    for (const Point p :
         {Point{10, 0.5f, true}, Point{40, 1, true}, Point{70, 0.5f, true}, Point{82, 0, false}}) {
        Frames(p.frames - at, dt);
        at = p.frames;
        EXPECT_EQ(banner->active(), p.shown) << p.frames;
        if (p.shown) {
            EXPECT_NEAR(name->alpha(), p.alpha, 0.06f) << p.frames;
        }
    }
}

}  // namespace
