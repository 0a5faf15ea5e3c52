#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "config/TableWriter.h"
#include "config/tables/CharacterCombat.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "support/AllocationCounting.h"
#include "ui/hud/HeroButton.h"
#include "ui/hud/MainHeadInfo.h"
#include "ui/hud/OtherHeadInfo.h"
#include "ui/hud/Progress.h"
#include "ui/hud/RightButton.h"
#include "ui/hud/TopRightButtons.h"
#include "world/combat/MainCharacterBuffs.h"
#include "world/combat/ui/SkillButton.h"
#include "world/scene/MinMap.h"
#include "world/scene/SceneServices.h"

namespace {

class UIMainTest : public HudTest {
protected:
    int InitErrors() const {
        int n = 0;
        for (const auto& line : Engine::Log::Lines())
            n += line.text.find("UIMain init error: ") != std::string::npos;
        return n;
    }
};

TEST_F(UIMainTest, LoadsItsLayout_FindsEveryPart_PartsJoinTheirEdgeAnchors) {
    MakePlayer();
    Engine::Log::Clear();
    UIMain* view = OpenMain();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->sceneObject()->name(), "UIMain");
    ASSERT_TRUE(view->m_clone);
    EXPECT_EQ(view->m_clone->sceneObject()->name(), "UIMain(Clone)");
    EXPECT_TRUE(view->m_mainHeadInfo && view->m_otherHeadInfo && view->m_rightButton &&
                view->m_topRightButtons && view->m_minMap);
    EXPECT_TRUE(view->m_topRight && view->m_tag && view->m_find && view->m_findTween);
    EXPECT_EQ(InitErrors(), 0);
    EXPECT_EQ(view->m_mainHeadInfo->transform()->parent(), root->TopLeft.Get());
    EXPECT_EQ(view->m_otherHeadInfo->transform()->parent(), root->Top.Get());
    EXPECT_EQ(view->m_rightButton->transform()->parent(), root->BottomRight.Get());
    EXPECT_EQ(view->m_topRightButtons->transform()->parent(), root->TopRight.Get());
    // The forecast panel is where the UI root looks for it.
    EXPECT_NE(root->Center->Find("UIMain/UIMain(Clone)/ForecastPanel"), nullptr);

    // Close-all spares it; destroying it takes the parts that left its tree along.
    ui().CloseAllUI();
    Frames(2);
    EXPECT_TRUE(view->sceneObject()->activeInHierarchy());
    Engine::Ref<MainHeadInfo> head = view->m_mainHeadInfo;
    Engine::Ref<TopRightButtons> corner = view->m_topRightButtons;
    Engine::Destroy(view->sceneObject());
    Frames(1);
    EXPECT_FALSE(head);
    EXPECT_FALSE(corner);
}

// Without its HUD the player is in the world with no stick, no skills and no message: a main view
// whose layout, or whose skill bar's layout, cannot be read stops with the reason on the screen.
class UIMainDamagedTest : public UIMainTest {
protected:
    // The text the screen shows after the main view opened on these layouts; empty when none.
    std::string ProblemWith(const std::string& mainXml, const std::string& barXml) {
        world.WriteResource("UI/UIMain.xml", mainXml);
        world.WriteResource("UI/SkillButton.xml", barXml);
        MakePlayer();
        Engine::Log::Clear();
        if (!OpenMain())
            return "no main view";
        Engine::SceneObject* ui = Engine::SceneObject::Find("UI Root");
        Engine::Transform* problem = ui ? ui->transform()->Find("StartProblem") : nullptr;
        if (!problem || !problem->sceneObject()->activeInHierarchy())
            return "";
        auto* label = problem->sceneObject()->GetComponent<Engine::UI::Label>();
        return label ? label->text() : "?";
    }
    static std::string Reason(const char* layout) {
        return std::string("启动失败: 界面 ") + layout + " 无法读取, 请重新安装游戏";
    }
};

TEST_F(UIMainDamagedTest, Whole_NothingShown) {
    EXPECT_EQ(ProblemWith(DataFile("UI/UIMain.xml"), DataFile("UI/SkillButton.xml")), "");
}

TEST_F(UIMainDamagedTest, MainViewCutInHalf_TheReasonShown) {
    const std::string main = DataFile("UI/UIMain.xml");
    EXPECT_EQ(ProblemWith(main.substr(0, main.size() / 2), DataFile("UI/SkillButton.xml")), Reason("UIMain"));
    EXPECT_TRUE(Engine::Log::Contains("start-up stopped: " + Reason("UIMain")));
}

TEST_F(UIMainDamagedTest, SkillBarDamaged_TheReasonShown) {
    const std::string bar = DataFile("UI/SkillButton.xml");
    EXPECT_EQ(ProblemWith(DataFile("UI/UIMain.xml"), bar.substr(0, bar.size() / 3)), Reason("SkillButton"));
}

TEST_F(UIMainTest, MissingPathEndsTheLookUpWithOneError) {
    std::string xml = DataFile("UI/UIMain.xml");
    const auto at = xml.find("<Object name=\"HeadInfo\"");
    ASSERT_NE(at, std::string::npos);
    xml.replace(at, std::string("<Object name=\"HeadInfo\"").size(), "<Object name=\"HeadInfoGone\"");
    world.WriteResource("UI/UIMain.xml", xml);
    MakePlayer();
    Engine::Log::Clear();
    UIMain* view = OpenMain();
    EXPECT_EQ(InitErrors(), 1);
    EXPECT_TRUE(view->m_topRight && view->m_tag);
    EXPECT_FALSE(view->m_mainHeadInfo || view->m_minMap || view->m_otherHeadInfo || view->m_topRightButtons ||
                 view->m_find);
    // Nothing to act on: the handlers do nothing.
    UIEM::instance().OnEvent(UIEventEnum::FindWayShow, false);
    UIEM::instance().OnEvent(UIEventEnum::Guild_Purgatory_Hide_MianUI_Task);
    view->HideDownBtn();
}

// An instance map hides the task and team panel; the arrival on a map that does not hide it
// brings it back through the map change's hook.
TEST_F(UIMainTest, TaskPanelHiddenByTheEvent_ShownAgainByTheArrivalHook) {
    MakePlayer();
    UIMain* view = OpenMain();
    ASSERT_TRUE(view->m_minMissionParty);
    Engine::SceneObject* panel = view->m_minMissionParty->sceneObject();
    UIEM::instance().OnEvent(UIEventEnum::Guild_Purgatory_Hide_MianUI_Task);
    EXPECT_FALSE(panel->active());
    Scene::SceneServices::Reset();
    ASSERT_TRUE(Scene::SceneServices::instance().windows.showMainTask);
    Scene::SceneServices::instance().windows.showMainTask();
    EXPECT_TRUE(panel->active());
}

TEST_F(UIMainTest, FindWayIndicator_TopRightHiding_AndReviewMode) {
    MakePlayer();
    UIMain* view = OpenMain();
    Engine::UI::TweenPosition* tween = view->m_findTween.Get();
    ASSERT_NE(tween, nullptr);
    UIEM::instance().OnEvent(UIEventEnum::FindWayShow, true);
    EXPECT_TRUE(tween->enabled());
    Frames(2);
    UIEM::instance().OnEvent(UIEventEnum::FindWayShow, false);
    EXPECT_FALSE(tween->enabled());
    const Engine::Vector3 parked = view->m_find->transform()->localPosition();
    EXPECT_FLOAT_EQ(parked.y, -1000);
    EXPECT_FLOAT_EQ(parked.x, 0);

    UIEM::instance().OnEvent(UIEventEnum::Hide_TopRightButton, false);
    EXPECT_FALSE(view->m_topRight->sceneObject()->active());
    EXPECT_FALSE(view->m_tag->sceneObject()->active());
    StoreReviewMgr::set_Review(1);
    UIEM::instance().OnEvent(UIEventEnum::Hide_TopRightButton, true);
    EXPECT_FALSE(view->m_tag->sceneObject()->active());
    StoreReviewMgr::set_Review(0);
    UIEM::instance().OnEvent(UIEventEnum::Hide_TopRightButton, true);
    EXPECT_TRUE(view->m_tag->sceneObject()->active());
}

TEST_F(UIMainTest, ReviewMode_LoadsTheReviewLayoutAndLooksNothingUp) {
    StoreReviewMgr::set_Review(1);
    world.WriteResource("UI/UIMain_1.xml", DataFile("UI/UIMain_1.xml"));
    world.WriteResource("ResourcePathList.xml",
                        "<root><e head=\"UIMain_1\" value=\"UI/UIMain_1\" type=\"1\"/><e head=\"UIMain\" "
                        "value=\"UI/UIMain\" type=\"1\"/></root>");
    ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
    // The skill bar's own layout is there: the review HUD still makes no bar.
    world.WriteResource("UI/SkillButton.xml", DataFile("UI/SkillButton.xml"));
    UIMain* view = OpenMain();
    EXPECT_EQ(view->sceneObject()->name(), "UIMain_1");
    EXPECT_FALSE(view->m_clone);
    EXPECT_FALSE(view->m_mainHeadInfo);
    EXPECT_FALSE(view->m_skillButton);
    EXPECT_EQ(SkillButton::Current(), nullptr);
    EXPECT_EQ(root->BottomRight->Find("SkillButton"), nullptr);
}

TEST_F(UIMainTest, OutsideReview_TheMainViewMakesTheSkillBar) {
    world.WriteResource("UI/SkillButton.xml", DataFile("UI/SkillButton.xml"));
    MakePlayer();
    UIMain* view = OpenMain();
    ASSERT_TRUE(view->m_skillButton);
    EXPECT_EQ(SkillButton::Current(), view->m_skillButton.Get());
    Engine::Destroy(view->sceneObject());
    Frames(1);
    EXPECT_EQ(SkillButton::Current(), nullptr);
}

// The hero buttons and the progress bar of the data pack's layout carry their components, wired
// to their own widgets.
TEST_F(UIMainTest, HeroButtonsAndProgressBar_CarryTheirComponents) {
    MakePlayer();
    UIMain* view = OpenMain();
    ASSERT_TRUE(view->m_heroButton);
    ASSERT_TRUE(view->m_progress);
    EXPECT_TRUE(view->m_heroButton->heroReminder);
    EXPECT_EQ(view->m_heroButton->transform()->parent(), root->Bottom.Get());
    const auto items = view->m_heroButton->sceneObject()->GetComponentsInChildren<HeroButtonItem>(true);
    ASSERT_EQ(items.size(), 2u);
    std::vector<int> kinds;
    for (HeroButtonItem* item : items) {
        kinds.push_back(item->m_type);
        EXPECT_TRUE(item->m_gray && item->m_deadMask && item->m_healthBar);
        EXPECT_EQ(item->m_healthBar->type(), Engine::UI::BasicSprite::Type::Filled);
        EXPECT_NE(item->m_gray.Get(), item->m_deadMask.Get());
        EXPECT_TRUE(item->m_gray->transform()->IsChildOf(item->transform()));
    }
    EXPECT_EQ(kinds, (std::vector<int>{1, 3}));
    Progress* bar = view->m_progress.Get();
    ASSERT_TRUE(bar->m_progress && bar->info);
    EXPECT_EQ(bar->m_progress->type(), Engine::UI::BasicSprite::Type::Filled);
    EXPECT_FALSE(bar->sceneObject()->active());  // hidden until a timed action starts
    bool done = false;
    UIEM::instance().OnEvent(UIEventEnum::ProgressPlay, Progress::Action([&] { done = true; }),
                             Progress::boolAction([] { return false; }), 0.5f, std::string("mining"));
    EXPECT_TRUE(bar->sceneObject()->activeInHierarchy());
    EXPECT_EQ(bar->info->text(), "mining");
    Frames(30);
    EXPECT_TRUE(done);
    EXPECT_FALSE(bar->sceneObject()->active());
}

// A frame of the main view in which nothing it shows changes allocates nothing, once its own
// timers have all come round.
TEST_F(UIMainTest, SteadyFrame_AllocatesNothing) {
    TableWriter b;
    for (int i = 0; i < 30; ++i) {
        BuffDef buff;
        buff.m_id = 1000 + i;
        buff.m_icon = "buff" + std::to_string(i);
        buff.m_name = "Buff";
        buff.m_desc = "A buff of the test.";
        buff.SavePublicData(b);
    }
    BuffDefManagerInstance::instance().LoadBytes(b.Take());
    world.WriteResource("UI/SkillButton.xml", DataFile("UI/SkillButton.xml"));
    MakePlayer();
    UIMain* view = OpenMain();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->m_rightButton);
    // Buffs of ten minutes and more, shown in whole minutes, and the target list open, as in a
    // fight. (Their details count down in seconds: those change every second.)
    for (int i = 0; i < 30; ++i)
        MainCharacterBuffs::instance().Add(1000 + i, 600.0f + static_cast<float>(i), 3600);
    Frames(1);
    view->m_rightButton->BtnClickCallBack();
    Frames(200);
    const long long allocations = AllocationCounting::Count([&] { Frames(30); });
    if (AllocationCounting::kCounts) {
        EXPECT_EQ(allocations, 0);
    }
}

}  // namespace
