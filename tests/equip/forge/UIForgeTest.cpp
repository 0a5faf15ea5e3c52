/*
 * Opens the forge window from its layout files and checks how the host switches pages: by command,
 * by tab click, for locked features and in review mode. Open and Frames bring up the window, after
 * which Host gives the object holding tabs and pages. Watch records the reset events, whose order
 * a tab switch has to keep. Tables, the player's level and the review flag are shared through
 * singletons and statics, so they are set before the window opens. The last test covers the
 * press-and-hold button on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../ui/UITestWorld.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/FourImagesRefining.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "equip/forge/ForgeCurrent.h"
#include "equip/forge/Press4Intensify.h"
#include "equip/forge/UIForge.h"
#include "equip/inherit/EquipSmritiDataMgr.h"
#include "login/StoreReviewMgr.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Sprite.h"
#include "tasks/UGuideData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace {

class UIForgeTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        StoreReviewMgr::ResetStatics();
        TableWriter unlock;
        // The player is level 20, so rows 2 and 16 (level 1) are open and row 27 (level 60) is
        // locked.
        for (int id : {2, 16, 27}) {
            UnlockDef row;
            row.m_id = id;
            row.m_unlockType = 2;
            row.m_level = id == 27 ? 60 : 1;
            row.SavePublicData(unlock);
        }
        UnlockDefManagerInstance::instance().LoadBytes(unlock.Take());
        TableWriter souls;
        // The higher level is stored first, so taking the first row would give 40 where the rune
        // test expects the minimum, 30.
        for (int level : {40, 30}) {
            Soul_unlockDef row;
            row.m_id = level;
            row.m_level = level;
            row.SavePublicData(souls);
        }
        Soul_unlockDefManagerInstance::instance().LoadBytes(souls.Take());
        LanguageManager::instance().m_language.InsertOrAssign(302002006, "runes at {0}");
        GameGlobalData::instance().playerData().m_info.m_level = 20;
        // The second layout is the one the window picks in review mode.
        Start({{"UIForge", DataFile("UI/UIForge.xml")}, {"UIForge_1", DataFile("UI/UIForge_1.xml")}});
    }
    // The review flag is static and would otherwise carry over into later tests.
    void TearDown() override { StoreReviewMgr::ResetStatics(); }

    UIForge* Open() { return ui().OpenUI<UIForge>(); }
    void Frames(int n) { world.Step(n, 1.0f / 30.0f); }
    static ForgeCurrent* Host(UIForge* window) { return window ? window->forge.Get() : nullptr; }
    // A missing tab or sprite gives an empty name, so the comparison fails instead of the test
    // crashing.
    static std::string TabSprite(Engine::SceneObject* tab) {
        auto* sprite = tab ? tab->GetComponent<Engine::UI::Sprite>() : nullptr;
        return sprite ? sprite->spriteName() : "";
    }
    // Calls the listener directly, without input simulation. The assertion leaves just this
    // helper; the calling test goes on.
    static void Click(Engine::SceneObject* tab) {
        auto* listener = Engine::UI::EventListener::Get(tab);
        ASSERT_TRUE(listener->onClick);
        listener->onClick(tab);
    }
    // Call it right before the action under test, or clear events first, because opening the
    // window may raise resets too. Names go into one list so that tests can compare the full
    // order.
    void Watch() {
        auto& hub = UIEM::instance();
        for (UIEventEnum key : {UIEventEnum::GemInlayItemRecaver, UIEventEnum::EquipRecostRecaver,
                                UIEventEnum::EquipUpStartRecaver, UIEventEnum::EquipIntensifyRecaver}) {
            const std::string name = UIEventManager::KeyName(key);
            hub.AddEvent<>(key, this, nullptr, [this, name] { events.push_back(name); });
        }
        // This event carries a flag; a false value is stored as "x", which matches no expected
        // list.
        hub.AddEvent<bool>(UIEventEnum::GemCompoundRecaver, this, nullptr,
                           [this](bool all) { events.push_back(all ? "GemCompoundRecaver(true)" : "x"); });
        hub.AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                  [this](const std::string& text) { messages.push_back(text); });
    }

    std::vector<std::string> events;
    std::vector<std::string> messages;
};

struct CommandCase {
    const char* command;
    bool afterLoad;
    const char* tab;  // host field of the marked tab; empty: none
};

TEST_F(UIForgeTest, Commands_BeforeAndAfterTheLayoutLoads) {
    // A command given before loading has to be kept until the host exists. "8" picks the
    // inheritance tab either way. "x" is no number and falls back to the strengthen tab. "3"
    // matches no tab: before loading nothing gets marked, afterwards the current tab stays.
    const CommandCase cases[] = {{"8", false, "SmritiBtn"},
                                 {"x", false, "IntensifyBtn"},
                                 {"3", false, ""},
                                 {"8", true, "SmritiBtn"},
                                 {"3", true, "IntensifyBtn"}};
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(std::string(c.command) + (c.afterLoad ? " after load" : " before load"));
        UIForge* window = Open();
        ASSERT_NE(window, nullptr);
        // Five frames are enough for the layout to load, so this decides which side of loading the
        // command falls on.
        if (c.afterLoad)
            Frames(5);
        window->SetCommand(c.command);
        Frames(5);
        ForgeCurrent* host = Host(window);
        ASSERT_NE(host, nullptr);
        ASSERT_NE(host->SmritiBtn.Get(), nullptr);
        Engine::SceneObject* expected = std::string(c.tab) == "SmritiBtn"      ? host->SmritiBtn.Get()
                                        : std::string(c.tab) == "IntensifyBtn" ? host->IntensifyBtn.Get()
                                                                               : nullptr;
        if (c.afterLoad && std::string(c.command) == "3")
            expected = host->IntensifyBtn.Get();  // the opening tab stays
        EXPECT_EQ(host->currentTab(), expected);
        if (expected) {
            EXPECT_EQ(TabSprite(expected), ForgeCurrent::kChosenTab);
        }
        // Removes the window and lets two frames pass, so the next case starts with a fresh one.
        ui().DelAllUI();
        Frames(2);
    }
}

// The up-star (6) and baptize (2) pages have no tab: their index shows the page with no tab
// marked, after the resets of a tab switch; a tab chosen afterwards hides the page again.
TEST_F(UIForgeTest, UntabbedPages_OpenByIndex_NoTabMarked_ATabHidesThemAgain) {
    struct Case {
        const char* command;
        bool upStar;
    };
    Watch();
    // Counted apart from events, because this reset is raised for the baptize page and not for
    // up-star; the recorded list can then be the same for both.
    int baptizeResets = 0;
    UIEM::instance().AddEvent<>(UIEventEnum::EquipBaptizeRecaver, this, nullptr,
                                [&baptizeResets] { ++baptizeResets; });
    for (const Case& c : {Case{"6", true}, Case{"2", false}}) {
        SCOPED_TRACE(c.command);
        UIForge* window = Open();
        Frames(5);
        ForgeCurrent* host = Host(window);
        ASSERT_NE(host, nullptr);
        ASSERT_TRUE(host->m_UpStartPanel.Get() && host->m_BaptizePanel.Get()) << "bound in the layout";
        // Watch was called before the window opened, so whatever opening recorded is dropped here.
        events.clear();
        baptizeResets = 0;
        window->SetCommand(c.command);
        Frames(2);
        Engine::SceneObject* shown = c.upStar ? host->m_UpStartPanel.Get() : host->m_BaptizePanel.Get();
        Engine::SceneObject* other = c.upStar ? host->m_BaptizePanel.Get() : host->m_UpStartPanel.Get();
        // Checked through the hierarchy: the page counts as shown only if its parents are active
        // too.
        EXPECT_TRUE(shown->activeInHierarchy());
        EXPECT_FALSE(other->activeInHierarchy());
        EXPECT_FALSE(host->IntensifyPanel->active());
        EXPECT_EQ(TabSprite(host->IntensifyBtn.Get()), ForgeCurrent::kTab);
        // With no tab to sit on, the selection marker is hidden; the tab click below brings it
        // back.
        EXPECT_FALSE(host->SelectBtn->active());
        // EquipUpStartRecaver is expected twice, before and after the strengthen reset.
        EXPECT_EQ(events, (std::vector<std::string>{"GemInlayItemRecaver", "GemCompoundRecaver(true)",
                                                    "EquipRecostRecaver", "EquipUpStartRecaver",
                                                    "EquipIntensifyRecaver", "EquipUpStartRecaver"}));
        EXPECT_EQ(baptizeResets, c.upStar ? 0 : 1);
        Click(host->IntensifyBtn.Get());
        EXPECT_FALSE(shown->active());
        EXPECT_TRUE(host->IntensifyPanel->active());
        EXPECT_TRUE(host->SelectBtn->active());
        ui().DelAllUI();
        Frames(2);
    }
    // The handler writes to the local counter, so it is taken off the hub before the counter goes
    // away.
    UIEM::instance().RemoveEvent(UIEventEnum::EquipBaptizeRecaver, this, nullptr);
}

TEST_F(UIForgeTest, TabSwitch_RaisesResetsInOrderAndForgetsTheInheritanceChoice) {
    UIForge* window = Open();
    Frames(5);
    ForgeCurrent* host = Host(window);
    ASSERT_NE(host, nullptr);
    // Both choices start non-null, so finding them null later proves that the switch cleared them.
    EquipSmritiDataMgr::instance().CurBeforeSmritiItem = std::make_shared<Item>();
    EquipSmritiDataMgr::instance().NextAfterSmritiItem = std::make_shared<Item>();
    Watch();
    Click(host->SmritiBtn.Get());
    EXPECT_EQ(events, (std::vector<std::string>{"GemInlayItemRecaver", "GemCompoundRecaver(true)",
                                                "EquipRecostRecaver", "EquipUpStartRecaver",
                                                "EquipIntensifyRecaver", "EquipUpStartRecaver"}));
    EXPECT_EQ(EquipSmritiDataMgr::instance().CurBeforeSmritiItem, nullptr);
    EXPECT_EQ(EquipSmritiDataMgr::instance().NextAfterSmritiItem, nullptr);
    EXPECT_EQ(TabSprite(host->SmritiBtn.Get()), ForgeCurrent::kChosenTab);
    EXPECT_EQ(TabSprite(host->IntensifyBtn.Get()), ForgeCurrent::kTab);
    // The marker is a single object that moves under the chosen tab.
    EXPECT_EQ(host->SelectBtn->transform()->parent(), host->SmritiBtn->transform());
}

TEST_F(UIForgeTest, RuneTabBelowTheMinimumLevel_PostsTheLevelAndKeepsTheTab) {
    UIForge* window = Open();
    Frames(5);
    ForgeCurrent* host = Host(window);
    ASSERT_NE(host, nullptr);
    Watch();
    Click(host->m_RuneButton.Get());
    // The lowest rune level, 30, fills {0} in the text set up by the fixture. Level 20 is below
    // it, so the click is refused before any reset is raised and the page stays as it was.
    EXPECT_EQ(messages, (std::vector<std::string>{"runes at 30"}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(host->currentTab(), host->IntensifyBtn.Get());
    EXPECT_TRUE(host->IntensifyPanel->active());
}

TEST_F(UIForgeTest, GildingLockedBehindItsOwnUnlock_MarksTheTabAndHidesEveryPage) {
    UIForge* window = Open();
    Frames(5);
    ForgeCurrent* host = Host(window);
    ASSERT_NE(host, nullptr);
    // Row 27 asks for level 60. Unlike the rune tab, this one still becomes current and the old
    // page is hidden, but its own page is not loaded.
    Click(host->m_ObjTurnIntoGold.Get());
    EXPECT_EQ(host->currentTab(), host->m_ObjTurnIntoGold.Get());
    EXPECT_FALSE(host->IntensifyPanel->active());
    EXPECT_EQ(host->LoadedPage("UITurnIntoGold"), nullptr);
}

TEST_F(UIForgeTest, ReviewMode_TabsOnlyResetTheStrengthenListAndNoRedDots) {
    // Set before opening, because the window chooses its layout from this flag.
    StoreReviewMgr::IsInReview = true;
    UIForge* window = Open();
    Frames(5);
    ForgeCurrent* host = Host(window);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(window->ResName, "UIForge_1");
    // Outside review mode the host registers its red dots at start; here the lookup must find
    // none.
    EXPECT_EQ(RedDot::ZRedDotMgr::instance().GetRedDot(RedDot::ZRedDotEnum::EquipIntensify), nullptr);
    // The review layout opens on the strengthen page, the one page its tabs leave shown.
    EXPECT_TRUE(host->IntensifyPanel->activeInHierarchy());
    // Like the forge's own window, it dims the review main view under it rather than show it cut
    // round its edges.
    const Engine::UI::Sprite* dimmer = nullptr;
    for (Engine::UI::Sprite* sprite : window->sceneObject()->GetComponentsInChildren<Engine::UI::Sprite>())
        if (sprite->sceneObject()->name() == "BlackBox")
            dimmer = sprite;
    ASSERT_NE(dimmer, nullptr);
    EXPECT_TRUE(dimmer->sceneObject()->activeInHierarchy());
    EXPECT_EQ(dimmer->spriteName(), "black");
    Watch();
    Click(host->SmritiBtn.Get());
    // One reset instead of the usual six, and no tab becomes current.
    EXPECT_EQ(events, (std::vector<std::string>{"EquipIntensifyRecaver"}));
    EXPECT_EQ(host->currentTab(), nullptr);
    EXPECT_TRUE(host->IntensifyPanel->activeInHierarchy());
}

TEST_F(UIForgeTest, HostRedDots_RegisteredAtStartAndRemovedWithTheHost) {
    UIForge* window = Open();
    Frames(5);
    ASSERT_NE(Host(window), nullptr);
    // Checked while the window is open, so the null after closing shows a removal and not a dot
    // that was missing all along.
    EXPECT_NE(RedDot::ZRedDotMgr::instance().GetRedDot(RedDot::ZRedDotEnum::GodCast), nullptr);
    ui().DelAllUI();
    Frames(2);
    EXPECT_EQ(RedDot::ZRedDotMgr::instance().GetRedDot(RedDot::ZRedDotEnum::GodCast), nullptr);
}

TEST_F(UIForgeTest, PressAndHold_RepeatsByTheDelayCarryingTheRest) {
    Engine::SceneObject* obj = Engine::SceneObject::Create("Hold");
    auto* button = obj->AddComponent<Engine::UI::Button>();
    auto* press = obj->AddComponent<Press4Intensify>();
    int clicks = 0;
    button->AddOnClick([&] { ++clicks; });
    // This frame runs before the press and its 0.01 s must not count towards the hold; 0.08 s
    // would already give two clicks below.
    world.Step(1, 0.01f);
    press->OnPress(true);
    // The expected numbers fit a delay of 0.05 s with the repeat count rounded to the nearest
    // whole. 0.07 / 0.05 = 1.4 gives one click and leaves 0.02. The next frame makes 0.09, and 1.8
    // gives two clicks and leaves -0.01, a debt carried forward.
    world.Step(1, 0.07f);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(press->m_tick, 0.02f, 1e-4);
    world.Step(1, 0.07f);
    EXPECT_EQ(clicks, 3);
    EXPECT_NEAR(press->m_tick, -0.01f, 1e-4);
    press->OnPress(true);
    // Two more clicks, whether the press restarts the count (0.1 / 0.05 = 2) or keeps the debt
    // (0.09 / 0.05 = 1.8).
    world.Step(1, 0.1f);
    EXPECT_EQ(clicks, 5);
    // While a guide is running, holding gives no clicks, although these frames add 0.3 s.
    UGuideData::instance().IsGuideIng = true;
    world.Step(3, 0.1f);
    EXPECT_EQ(clicks, 5);
    UGuideData::instance().IsGuideIng = false;
    // Raised before another frame runs with the guide flag down, so the hold gets no chance to
    // resume; the count stays at 5.
    UIEM::instance().OnEvent(UIEventEnum::CancleTurnToGold);
    world.Step(3, 0.1f);
    EXPECT_EQ(clicks, 5);
}

}  // namespace
