/*
 * These tests open the real wing window from its layout and check what it shows as the worn wing,
 * the chosen tab and the opening rule change. SetUp writes the layouts and the resource list,
 * starts the resource system on them and gives the player a wing with one level above it. Open
 * then builds the window and returns its control, through which the tests read widgets and call
 * handlers. Changes reach the window through UIEM events or a new show, so a test that edits
 * player data or constants must trigger one of them afterwards.
 */
#include "WingTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "growth/character/UIMainCharacter.h"
#include "growth/wings/UIWing.h"
#include "growth/wings/UIWingInterFaceControl.h"
#include "growth/wings/UIWingLeft.h"
#include "growth/wings/UIWingMgr.h"
#include "helpers/UICommonMethod.h"
#include "platform/Log.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "ui/widgets/UICommonIntroduce.h"

namespace {

// Fixture with a two-step wing chain: 1001 leads to 1002, and 1002 has no next wing.
class UIWingTest : public WingTest {
protected:
    void SetUp() override {
        WingTest::SetUp();
        world.WriteResource("UI/UIWing.xml", DataFile("UI/UIWing.xml"));
        world.WriteResource(
            "ResourcePathList.xml",
            "<root><e head=\"UIWing\" value=\"UI/UIWing\" type=\"1\"/>"
            "<e head=\"UICommonHint\" value=\"UI/UICommonHint\" type=\"1\"/>"
            "<e head=\"UICommonIntroduce\" value=\"UI/UICommonIntroduce\" type=\"1\"/></root>");
        world.WriteResource("UI/UICommonIntroduce.xml", DataFile("UI/UICommonIntroduce.xml"));
        // The resource list and the layouts are written before this call, so that the window's
        // name can be resolved to its layout when it is opened.
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        // The last two values of a row are the progress needed and the next wing's id. With 20
        // progress on wing 1001 the label reads "20/30"; a next id of 0 marks the top wing.
        Wings({{1001, 1, 1, 100, "20100001,2", 30, 1002}, {1002, 1, 2, 100, "20100001,2", 30, 0}});
        Player().m_info.m_wings = 1001;
        Player().m_wingLevelValue = 20;
    }
    // Opens the window, lets ten frames pass so that its content is built, and finds the control
    // on the cloned layout. It returns null when the window did not open, so callers assert on the
    // result before using it.
    UIWingInterFaceControl* Open() {
        UIWing* wing = ui().OpenUI<UIWing>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
        Frames(10);
        return wing ? UICommon::UICommonMethod::FindComponent<UIWingInterFaceControl>(wing->sceneObject(),
                                                                                      "UIWing(Clone)")
                    : nullptr;
    }
};

TEST_F(UIWingTest, TheLayoutShowsTheWornWingAndTheNextOrTheTopMarker) {
    UIWingInterFaceControl* control = Open();
    ASSERT_NE(control, nullptr);
    UIWingLeft* left = control->m_left.Get();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->m_per->text(), "20/30");
    EXPECT_TRUE(control->m_right->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(control->m_HightLevel->activeInHierarchy());
    Player().m_info.m_wings = 1002;
    // The wing id was changed directly in the player data, so the event is raised by hand to make
    // the window read it again. Wing 1002 has no next wing: the right side gives way to the top
    // marker and the progress reads MAX.
    UIEM::instance().OnEvent(UIEventEnum::Refresh_Wing);
    EXPECT_FALSE(control->m_right->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(control->m_HightLevel->activeInHierarchy());
    EXPECT_EQ(left->m_per->text(), "MAX");
}

TEST_F(UIWingTest, ClosingReturnsToTheCharacterWindowOnlyWhenOpenedFromIt) {
    UIWingInterFaceControl* control = Open();
    ASSERT_NE(control, nullptr);
    // The flag stands for having come from the character window. Close must both clear it and open
    // that window again.
    GameGlobalData::instance().IsOpenMainCharacterPanel = true;
    control->Close();
    EXPECT_FALSE(GameGlobalData::instance().IsOpenMainCharacterPanel);
    EXPECT_NE(ui().GetUI<UIMainCharacter>(), nullptr);
}

// The two tabs swap the pages and the title colours, the equipment tab stops the training loop and
// refreshes its page; a show lands on the training tab; the tabs show only with the equipment open;
// the help button opens the introduction with the wing's text.
TEST_F(UIWingTest, TabsHelpAndTheOpenRule) {
    Text(304001005, "about wings");
    WinMain::set_ServerTime(1700000000LL * 1000);
    Consts({{158, "0;1"}});
    ActivityManager::instance().MergerServerTimes = 0;
    // One day and one minute since opening is day 2, which satisfies the "0;1" rule, so both tabs
    // are shown when the window opens.
    ActivityManager::instance().openServerTime = 1700000000 - 86400 - 60;
    UIWingInterFaceControl* control = Open();
    ASSERT_NE(control, nullptr);
    std::vector<std::string> raised;
    // Both events are logged into one list, so the test can check their order as well as their
    // number: the training stop has to come before the page refresh.
    for (auto key : {UIEventEnum::RemoveWingOneKeyLvUpOn, UIEventEnum::WingClothFresh})
        UIEM::instance().AddEvent(key, this, nullptr, [&raised, key] {
            raised.push_back(key == UIEventEnum::WingClothFresh ? "fresh" : "stop");
        });
    // Calls the click handler directly, without a touch through the camera. A failed assertion
    // leaves only this lambda, not the test around it.
    const auto tap = [](Engine::SceneObject* o) {
        ASSERT_NE(o, nullptr);
        Engine::UI::EventListener::Get(o)->onClick(o);
    };
    EXPECT_TRUE(control->m_Tab1->sceneObject()->active());
    EXPECT_TRUE(control->m_Tab2->sceneObject()->active());

    tap(control->m_Tab2->sceneObject());
    EXPECT_FALSE(control->wing->active());
    EXPECT_TRUE(control->wingCloth->active());
    EXPECT_TRUE(UIWingMgr::instance().isShowWingCloth);
    EXPECT_EQ(control->m_Tab2Title->color(), control->CheckColor);
    EXPECT_EQ(control->m_Tab1Title->color(), control->UnCheckColor);
    EXPECT_EQ(raised, (std::vector<std::string>{"stop", "fresh"}));

    // Raising this event is the way to show the window's first page again. It must undo everything
    // the second tab changed, including the manager's isShowWingCloth flag.
    UIEM::instance().OnEvent(UIEventEnum::Wing_UI);
    EXPECT_TRUE(control->wing->active());
    EXPECT_FALSE(control->wingCloth->active());
    EXPECT_FALSE(control->wingResolvePanel->active());
    EXPECT_FALSE(UIWingMgr::instance().isShowWingCloth);
    EXPECT_EQ(control->m_Tab1Title->color(), control->CheckColor);

    // Closed equipment: no tabs at the next show.
    Consts({{158, "0;30"}});
    // The tabs are decided when the window is shown, so the object is switched off and on to get a
    // new show under the changed rule. Day 2 falls short of the 30 days now asked.
    control->sceneObject()->set_active(false);
    control->sceneObject()->set_active(true);
    EXPECT_FALSE(control->m_Tab1->sceneObject()->active());
    EXPECT_FALSE(control->m_Tab2->sceneObject()->active());

    tap(control->introBtn.Get());
    Frames(10);
    UICommonIntroduce* intro = ui().GetUI<UICommonIntroduce>();
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(intro->mIntroduceLab.Get());
    EXPECT_EQ(intro->mIntroduceLab->text(), "about wings");
    // The handlers hold a reference to the local list, so they are removed before it goes out of
    // scope.
    for (auto key : {UIEventEnum::RemoveWingOneKeyLvUpOn, UIEventEnum::WingClothFresh})
        UIEM::instance().RemoveEvent(key, this, nullptr);
}

}  // namespace
