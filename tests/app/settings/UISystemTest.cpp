/*
 * Exercises the settings window on its layout from the data directory: a page is opened by its
 * type, switches and buttons are found by path and clicked, and the effect is read back from the
 * account record, the stored preferences, the device or the game's managers. The fixture installs
 * storage held in memory and prepares the account "hero" before a window opens. Logging out,
 * changing the role and changing the resolution first raise the common hint; the tests confirm by
 * calling its right-button callback themselves.
 */
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/MemoryPrefs.h"
#include "platform/MemoryProtectedStorage.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "ui/UITestWorld.h"

#include "app/settings/AutoSkillPanel.h"
#include "app/settings/BottomBtn.h"
#include "app/settings/SystemPanel.h"
#include "app/settings/UISystem.h"
#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "login/StoreReviewMgr.h"
#include "login/UINotice.h"
#include "tasks/ChengJiuManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/AutoRealize.h"
#include "world/auto/ui/AutoDrinkPanel.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/player/MainCharacter.h"
#include "world/scene/SceneHelper.h"

namespace {

class UISystemTest : public UITest {
protected:
    void SetUp() override {
        auto prefs = std::make_unique<Engine::MemoryPrefs>();
        // Taken before the move, because the unique_ptr is empty afterwards; the installed prefs
        // own the object from then on. The tests need the concrete type for DiscardUnsaved.
        m_prefs = prefs.get();
        Engine::Prefs::Install(std::move(prefs));
        Engine::ProtectedStorage::Install(std::make_unique<Engine::MemoryProtectedStorage>());
        CommonHint::ResetShared();
        // The review build's layout name serves the same layout here.
        Start({{"UISystem", DataFile("UI/UISystem.xml")},
               {"UISystem_1", DataFile("UI/UISystem.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        LocallySaveFile::instance().Load();
        // The tests that check saving look the record up under this same name through AccountKey.
        LocallySaveFile::instance().GetAcc("hero").m_account = "hero";
    }
    // The skills, the route, the hint, the review switch and the map type live in singletons and
    // statics that outlast the fixture, so a test that changed them would otherwise influence the
    // next one.
    void TearDown() override {
        MainCharacterSkills::instance().Myskills.clear();
        AutoRealize::instance().StopFindWay();
        CommonHint::ResetShared();
        StoreReviewMgr::ResetStatics();
        SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
    }

    // Asks for the page right after OpenUI, before a frame has run, so the window has to keep the
    // requested type until its layout is there. The five steps give it the time to build and show
    // the page.
    UISystem* Open(SettingBtnType page) {
        UISystem* window = ui().OpenUI<UISystem>();
        window->ShowType(page);
        world.Step(5);
        return window;
    }
    // A path that does not exist fails the test with the path as its message, but the test goes on
    // with null. Shown and On both answer false for null, so an expectation that something is
    // hidden cannot quietly succeed on a mistyped path: the failure is already recorded here.
    Engine::SceneObject* Find(UISystem* window, const std::string& path) {
        // Paths from the layout's root, which carries the frame.
        SystemPanel* frame = window->sceneObject()->GetComponentInChildren<SystemPanel>(true);
        Engine::Transform* t = frame ? frame->transform()->Find(path) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? t->sceneObject() : nullptr;
    }
    // Calls the click handler on the object itself. No screen position is involved, so neither the
    // place of the object nor something lying over it matters.
    static void Click(Engine::SceneObject* object) {
        Engine::UI::EventCamera::Notify(object, [](Engine::UI::PointerHandler& h) { h.HandleClick(); });
    }
    // Asks for the state in the hierarchy, so an object that is active itself still counts as
    // hidden while its page is switched off.
    static bool Shown(Engine::SceneObject* o) { return o && o->activeInHierarchy(); }
    static bool On(Engine::SceneObject* o) { return o && o->GetComponent<Engine::UI::Toggle>()->value(); }

    LocallySaveFile& save() { return LocallySaveFile::instance(); }
    Engine::MemoryPrefs* m_prefs = nullptr;
};

}  // namespace

// Needs only the layout checker and no window, hence a plain test without the fixture. The
// problems are joined into one text so that a failure lists them all at once.
TEST(UISystemLayout, TheWindowsLayoutIsSound) {
    Engine::TestWorld world;
    const std::string xml = [] {
        std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/UI/UISystem.xml");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    // A file that cannot be opened reads as an empty string; that has to fail here instead of
    // being handed to the checker as a layout.
    ASSERT_FALSE(xml.empty());
    std::string text;
    for (const auto& problem : Engine::UI::CheckLayout("UISystem.xml", xml))
        text += problem.ToString() + "\n";
    EXPECT_TRUE(text.empty()) << text;
}

TEST_F(UISystemTest, PageAskedBeforeTheLayout_FollowsTheBasePage) {
    UISystem* window = Open(SettingBtnType::AutoDrink);
    ASSERT_TRUE(window->m_init);
    EXPECT_TRUE(Shown(Find(window, "Pages/Auto")));
    EXPECT_FALSE(Shown(Find(window, "Pages/Base")));
    EXPECT_FALSE(Shown(Find(window, "Bottom")));
    // The tab sprite tells which page is chosen: ui_common_tab_03 on the chosen tab,
    // ui_common_tab_04 on the other.
    EXPECT_EQ(Find(window, "Tabs/Auto")->GetComponent<Engine::UI::Sprite>()->spriteName(),
              "ui_common_tab_03");
    EXPECT_EQ(Find(window, "Tabs/Base")->GetComponent<Engine::UI::Sprite>()->spriteName(),
              "ui_common_tab_04");

    // Tabs: the base page brings the bottom buttons; a type outside the pages hides everything.
    Click(Find(window, "Tabs/Base"));
    EXPECT_TRUE(Shown(Find(window, "Pages/Base")));
    EXPECT_TRUE(Shown(Find(window, "Bottom")));
    EXPECT_FALSE(Shown(Find(window, "Pages/Auto")));
    window->ShowType(SettingBtnType::ExitGame);
    for (const char* page :
         {"Pages/Base", "Pages/Auto", "Pages/Push", "Pages/Other", "Pages/Skill", "Bottom"})
        EXPECT_FALSE(Shown(Find(window, page))) << page;
}

TEST_F(UISystemTest, BasePageToggles_ReachTheAccountRecord_AndCloseSaves) {
    UISystem* window = Open(SettingBtnType::BaseSetting);
    world.Step(2);
    Engine::SceneObject* low = Find(window, "Pages/Base/Screen/Low");
    Engine::SceneObject* mid = Find(window, "Pages/Base/Screen/Mid");
    Engine::SceneObject* high = Find(window, "Pages/Base/Screen/High");
    EXPECT_TRUE(On(high));
    // The three Screen boxes exclude each other. Choosing Low switches High off, and the choice
    // arrives in two places: as level 0 in the record and as the Low type in GameGlobalData.
    Click(low);
    EXPECT_TRUE(On(low));
    EXPECT_FALSE(On(mid));
    EXPECT_FALSE(On(high));
    EXPECT_EQ(save().screenNumLevel(), 0);
    EXPECT_EQ(GameGlobalData::instance().ShowPlayerType(), SettingTogType::Low);

    Engine::SceneObject* wings = Find(window, "Pages/Base/Wings");
    EXPECT_TRUE(On(wings));
    Click(wings);
    EXPECT_FALSE(save().ShowWing());
    EXPECT_FALSE(On(wings));

    Click(Find(window, "Pages/Base/MusicSet"));
    EXPECT_FALSE(save().PlayMusic());
    // The music switch shows its state by exchanging two children: Close is visible while the
    // music is off, Open is not.
    EXPECT_FALSE(Shown(Find(window, "Pages/Base/MusicSet/Open")));
    EXPECT_TRUE(Shown(Find(window, "Pages/Base/MusicSet/Close")));

    Click(Find(window, "Pages/Base/Title"));
    EXPECT_FALSE(save().ShowTitle());

    // Nothing reaches the device until the close button.
    m_prefs->DiscardUnsaved();
    EXPECT_FALSE(m_prefs->Has(LocallySaveFile::AccountKey("hero")));
    Click(Find(window, "Close"));
    world.Step(2);
    // Discarding once more drops whatever was written but not saved, so a record found after this
    // must have been saved by the close button.
    m_prefs->DiscardUnsaved();
    const std::string record = m_prefs->GetString(LocallySaveFile::AccountKey("hero"));
    // The record keeps numbers and booleans as quoted strings, with a capital letter in "False",
    // so the searched text has to carry the quotes and that spelling.
    EXPECT_NE(record.find(R"("m_screenNumLevel":"0")"), std::string::npos) << record;
    EXPECT_NE(record.find(R"("m_bCampKill":"False")"), std::string::npos) << record;
    EXPECT_NE(record.find(R"("m_soundOnOff":"False")"), std::string::npos) << record;
    EXPECT_FALSE(window->m_isShow);
}

TEST_F(UISystemTest, OtherPage_PickupAndDecomposeSwitchesFlip) {
    UISystem* window = Open(SettingBtnType::OtherSetting);
    world.Step(2);
    Engine::SceneObject* gold = Find(window, "Pages/Other/Pickup/Gold");
    // Gold starts switched on and White switched off, so the two clicks cover both directions of a
    // flip.
    EXPECT_TRUE(On(gold));
    Click(gold);
    EXPECT_FALSE(save().EquGoldPickup());
    EXPECT_FALSE(On(gold));
    Engine::SceneObject* white = Find(window, "Pages/Other/White");
    EXPECT_FALSE(On(white));
    Click(white);
    EXPECT_TRUE(save().EquWhiteResolution());
    EXPECT_TRUE(On(white));
}

TEST_F(UISystemTest, PushPage_PushSwitchOnlyStored) {
    UISystem* window = Open(SettingBtnType::PushSetting);
    EXPECT_TRUE(save().pushOnOff());
    Click(Find(window, "Pages/Push/Push"));
    EXPECT_FALSE(save().pushOnOff());
    Click(Find(window, "Pages/Push/CampKill"));
    // The CampKill box drives the wing flag, the same one that the Wings switch on the base page
    // flips.
    EXPECT_FALSE(save().ShowWing());
}

// The push page's display boxes stand for the same flags as the base page's: each shows the flag as
// it is, after the base page changed it and after a switch the map refused.
TEST_F(UISystemTest, PushPage_DisplayBoxesShowTheStoredFlags) {
    UISystem* window = Open(SettingBtnType::BaseSetting);
    world.Step(2);
    Click(Find(window, "Pages/Base/Title"));
    Click(Find(window, "Pages/Base/Wings"));
    ASSERT_FALSE(save().ShowTitle());
    window->ShowType(SettingBtnType::PushSetting);
    world.Step(2);
    EXPECT_FALSE(On(Find(window, "Pages/Push/Title")));
    EXPECT_FALSE(On(Find(window, "Pages/Push/CampKill")));
    EXPECT_TRUE(On(Find(window, "Pages/Push/Bind")));

    // On the Tower map the click changes neither the flag nor the box. The same click on the
    // World_Map below goes through, which shows that the map type decides and not the state of the
    // box.
    SceneHelper::s_currentMapType = Map_Type::Tower;
    Click(Find(window, "Pages/Push/Bind"));
    EXPECT_TRUE(save().ShowBind());
    EXPECT_TRUE(On(Find(window, "Pages/Push/Bind")));
    SceneHelper::s_currentMapType = Map_Type::World_Map;
    Click(Find(window, "Pages/Push/Bind"));
    EXPECT_FALSE(save().ShowBind());
    EXPECT_FALSE(On(Find(window, "Pages/Push/Bind")));
}

TEST_F(UISystemTest, AutoSkillPage_ListsOnlyActiveLearnedSkills_AndClicksFlipTheFlag) {
    UISystem* window = Open(SettingBtnType::AutoSkillSet);
    auto* page = Find(window, "Pages/Skill")->GetComponent<AutoSkillPanel>();
    ASSERT_NE(page, nullptr);
    // Two of the five rows are listed, 110305 and 120005. The second field drops 110306 as passive
    // and the third drops 110307 as not learned. 100101 has the same flags as 110305, so it is
    // left out because of its id.
    page->Build({{110305, false, true},
                 {110306, true, true},
                 {110307, false, false},
                 {100101, false, true},
                 {120005, false, true}});
    ASSERT_EQ(page->m_skillList.size(), 2u);
    Engine::SceneObject* entry = page->m_skillList[0].Get();
    EXPECT_EQ(entry->name(), "110305");
    EXPECT_TRUE(On(entry));
    // The flag is stored under the skill id as text, which is also the name of the entry. Two
    // clicks take it from on to 0 and back to 1.
    Click(entry);
    EXPECT_EQ(save().AutoSkills("110305"), 0);
    Click(entry);
    EXPECT_EQ(save().AutoSkills("110305"), 1);
    // A rebuild replaces the entries.
    page->Build({{120005, false, true}});
    world.Step(1);
    EXPECT_EQ(page->m_skillList.size(), 1u);
}

TEST_F(UISystemTest, AutoSkillPage_ShowsThePlayersActiveSkillsEachTimeItOpens) {
    auto add = [](std::int32_t id, std::int32_t passive) {
        SkillDef row;
        row.m_id = id;
        row.m_passitive = passive;
        MainCharacterSkills::instance().Myskills.emplace(id, Skill(row));
    };
    // The rows now come from the player's own skills instead of a list given to Build. 110306 is
    // passive and 100101 is left out by its id, so one entry of three remains.
    add(110305, 0);
    add(110306, 1);
    add(100101, 0);
    UISystem* window = Open(SettingBtnType::AutoSkillSet);
    auto* page = Find(window, "Pages/Skill")->GetComponent<AutoSkillPanel>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->m_skillList.size(), 1u);
    EXPECT_EQ(page->m_skillList[0]->name(), "110305");

    // A skill gained meanwhile is there the next time the page opens.
    add(120005, 0);
    // Leaving for the base page first makes the skill page open anew within the same window. The
    // list is filled on opening, so 120005 appears behind 110305.
    window->ShowType(SettingBtnType::BaseSetting);
    window->ShowType(SettingBtnType::AutoSkillSet);
    world.Step(1);
    ASSERT_EQ(page->m_skillList.size(), 2u);
    EXPECT_EQ(page->m_skillList[1]->name(), "120005");
}

TEST_F(UISystemTest, AutoPotionPage_ShowsAndHidesThroughItsPanel) {
    UISystem* window = Open(SettingBtnType::BaseSetting);
    // Looked up while another page is open, then checked through both page changes. The panel
    // component has to sit on the page object itself, since showing and hiding go through it.
    Engine::SceneObject* autoPage = Find(window, "Pages/Auto");
    ASSERT_NE(autoPage->GetComponent<AutoDrinkPanel>(), nullptr);
    window->ShowType(SettingBtnType::AutoDrink);
    EXPECT_TRUE(Shown(autoPage));
    window->ShowType(SettingBtnType::PushSetting);
    EXPECT_FALSE(Shown(autoPage));
}

TEST_F(UISystemTest, Notice_ClosesTheSettingsAndOpensTheNoticeWindow) {
    UISystem* window = Open(SettingBtnType::BaseSetting);
    auto* buttons = Find(window, "Bottom")->GetComponent<BottomBtn>();
    ASSERT_NE(buttons, nullptr);
    // Called directly and not by a click, because the notice button stays hidden as long as the
    // login server has no bulletin.
    buttons->NoticeBtnClick();
    world.Step(2);
    EXPECT_FALSE(window->m_isShow);
    UINotice* notice = ui().GetUI<UINotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->m_isShow);
}

TEST_F(UISystemTest, BackToLogin_ConfirmedRaisesLogout) {
    UISystem* window = Open(SettingBtnType::BaseSetting);
    int logouts = 0;
    // Only the address is used, as an argument of AddEvent; the value is not read.
    int owner = 0;
    GEM::instance().AddEvent<>(GameSpace::GameEventEnum::Game_Logout, &owner, &logouts,
                               [&logouts] { ++logouts; });
    Click(Find(window, "Bottom/BackLogin"));
    world.Step(5);
    EXPECT_EQ(CommonHint::g_text, BottomBtn::STR_EXITGAME);
    EXPECT_EQ(CommonHint::g_rightLabel, BottomBtn::STR_SURE);
    ASSERT_TRUE(CommonHint::g_rightEvent);
    // Fakes a route in progress just before the confirmation: one corner and the moving flag, so
    // that the checks below can see both of them cleared.
    AutoRealize::instance().m_navPath.corners = {Engine::Vector3(1, 2, 0)};
    AutoRealize::instance().m_bAutoMove = true;
    // Runs what the right button would run. The logout is counted inside this call, with no frame
    // in between.
    CommonHint::g_rightEvent();
    EXPECT_EQ(logouts, 1);
    // Leaving ends the automatic route.
    EXPECT_FALSE(AutoRealize::instance().AutoMoveState());
    EXPECT_TRUE(AutoRealize::instance().NavPath().corners.empty());
    // The notice needs a login server with a bulletin.
    EXPECT_FALSE(Find(window, "Bottom/Notice")->active());
}

TEST_F(UISystemTest, Resolution_ConfirmedSwitchesToThreeQuarters_AndBackToTheRecordedSize) {
    // Holds only while the installed device is the test one, which also offers SetScreenSize.
    auto& device = static_cast<Engine::TestDevice&>(Engine::Device::Instance());
    device.SetScreenSize(1279, 719);
    UISystem* window = Open(SettingBtnType::BaseSetting);
    auto* buttons = Find(window, "Bottom")->GetComponent<BottomBtn>();
    ASSERT_NE(buttons, nullptr);
    // A camera has to exist before the confirmation, otherwise there would be nothing to see
    // switched off and on again.
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Cam");
    Engine::Ref<Engine::Camera> camera = cameraObject->AddComponent<Engine::Camera>();
    world.Step(1);

    struct Case {
        int width;
        int height;
        bool reduced;
    };
    // 1279 x 0.75 = 959.25 and 719 x 0.75 = 539.25: the sizes are cut, not rounded.
    for (const Case c : {Case{959, 539, true}, Case{1279, 719, false}}) {
        SCOPED_TRACE(c.width);
        // Cleared so that the second round cannot succeed with the callback left over from the
        // first.
        CommonHint::g_rightEvent = nullptr;
        // The same button serves both directions. In the second round it starts from 959 x 539 and
        // has to return to the recorded 1279 x 719, not shrink again to 719 x 404.
        Click(Find(window, "Bottom/ChangeRes"));
        world.Step(2);
        EXPECT_EQ(CommonHint::g_text, GameHelpers::Language(1011249));
        EXPECT_EQ(CommonHint::g_leftLabel, GameHelpers::Language(70002));
        EXPECT_EQ(CommonHint::g_rightLabel, GameHelpers::Language(70001));
        ASSERT_TRUE(CommonHint::g_rightEvent);
        CommonHint::g_rightEvent();
        // Until the end of the frame the cameras are off.
        EXPECT_FALSE(camera->enabled());
        EXPECT_EQ(device.ScreenWidth(), c.width);
        EXPECT_EQ(device.ScreenHeight(), c.height);
        EXPECT_TRUE(device.FullScreen());
        EXPECT_EQ(buttons->isChangeRes, c.reduced);
        world.Step(1);
        EXPECT_TRUE(camera->enabled());
        // The text is the same after both directions, so it does not tell which size is active;
        // isChangeRes does.
        EXPECT_EQ(buttons->m_BtnChangeText->text(), GameHelpers::Language(1011480));
    }
}

TEST_F(UISystemTest, StoreReview_OnlyBaseAndAutoPotionTabsReact_DisplayTogglesLeftAlone) {
    // Has to be set before the window opens, because it decides which layout name the window asks
    // for.
    StoreReviewMgr::IsInReview = true;
    save().set_ShowTitle(false);
    UISystem* window = Open(SettingBtnType::BaseSetting);
    world.Step(2);
    EXPECT_EQ(window->ResName, "UISystem_1");
    EXPECT_TRUE(Shown(Find(window, "Pages/Base")));
    // Neither set from the state nor bound.
    Engine::SceneObject* title = Find(window, "Pages/Base/Title");
    EXPECT_FALSE(On(title));
    // If the box were bound, this click would flip the stored flag from false to true.
    Click(title);
    EXPECT_FALSE(save().ShowTitle());
    // Any other page only hides the two.
    window->ShowType(SettingBtnType::PushSetting);
    EXPECT_FALSE(Shown(Find(window, "Pages/Base")));
    EXPECT_FALSE(Shown(Find(window, "Pages/Push")));
    // The auto page is one of the two pages that react during review, so it comes back even after
    // the push request has hidden both.
    window->ShowType(SettingBtnType::AutoDrink);
    EXPECT_TRUE(Shown(Find(window, "Pages/Auto")));
    EXPECT_FALSE(Shown(Find(window, "Pages/Base")));
}

TEST_F(UISystemTest, BackToRoleChoice_SavesAndDropsTheRolesState) {
    UISystem* window = Open(SettingBtnType::BaseSetting);
    world.Step(2);
    // Set on the record without saving, so that the confirmation below has a change to write out.
    save().set_AutoBuyMedicine(false);
    GameGlobalData::instance().m_isShowPlayerMesh = false;
    Engine::SceneObject* ownUnit = Engine::SceneObject::Create("Player");
    auto* own = ownUnit->AddComponent<MainCharacter>();
    own->m_control = ownUnit->AddComponent<MainCharacterController>();
    // The Ref turns false once the object is destroyed, which the raw pointer could not tell.
    Engine::Ref<Engine::SceneObject> ownRef = ownUnit;
    // Any value other than 0 would do, since the reset is recognised by the return to 0.
    ChengJiuManager::instance().currentChengJiuId = 7;
    Click(Find(window, "Bottom/ChangeRole"));
    world.Step(2);
    EXPECT_EQ(CommonHint::g_text, BottomBtn::STR_CHANGE_ROLE);
    ASSERT_TRUE(CommonHint::g_rightEvent);
    CommonHint::g_rightEvent();
    // Without this, a value that was merely written would be found as well; what is left now has
    // been saved by the confirmation.
    m_prefs->DiscardUnsaved();
    EXPECT_NE(m_prefs->GetString(LocallySaveFile::AccountKey("hero")).find(R"("m_AutoBuyMedicine":"False")"),
              std::string::npos);
    EXPECT_TRUE(GameGlobalData::instance().m_isShowPlayerMesh);
    EXPECT_EQ(ChengJiuManager::instance().currentChengJiuId, 0);
    // The own unit goes with its controller.
    world.Step(1);
    EXPECT_FALSE(ownRef);
}
