/*
 * Checks the title window from end to end: which buttons and texts a selected title shows, the
 * countdown, wearing a title, rebuilding after a server reply, and the ways into and out of the
 * page. Report stands in for the server by feeding title lists into UTitleData, and OpenPage opens
 * the window on its current-title page and runs frames until the layout exists. Most tests report
 * titles first, then open the page and select. The player's worn title, the title data and the
 * flag for returning to the character window are shared global state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TitleFashionTestSupport.h"
#include "app/WinMain.h"
#include "core/GameGlobalData.h"
#include "growth/character/UIMainCharacter.h"
#include "growth/character/characterAttributePanel.h"
#include "growth/talent/UIStrong.h"
#include "growth/titles/CurrentTitle.h"
#include "growth/titles/TitleItemPopList.h"
#include "growth/titles/UITitle.h"
#include "growth/titles/UTitleData.h"
#include "helpers/TimeUtility.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "protocol/block_320xx.pb.h"

namespace {

class CurrentTitleTest : public TitleFashionTest {
protected:
    void SetUp() override {
        TitleFashionTest::SetUp();
        Titles({{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}});
        // {0} is the progress and {1} the finish value, so a progress of 3 out of 10 reads "kill
        // 10 bosses (3/10)".
        Text(900020, "kill {1} bosses ({0}/{1})");
        Text(900030, "reach level {0}");
        Text(900283, "no title");
    }
    // Sends the titles already held along with the new one, so successive calls add up: after
    // Report(10) and Report(20) the second message lists both. The message is complete before it
    // is applied, so the loop never walks a list that is being changed.
    static void Report(int id, int value, int state, int expire = 0) {
        ProtoNetWorkMessage::gs2c_open_title msg;
        for (const auto& [key, info] : UTitleData::instance().HaveTitleList) {
            auto* t = msg.add_title_list();
            t->set_id(key);
            t->set_value(info.value);
            t->set_state(info.state);
            t->set_expire_time(info.expire_time);
        }
        auto* t = msg.add_title_list();
        t->set_id(id);
        t->set_value(value);
        t->set_state(state);
        t->set_expire_time(expire);
        UTitleData::instance().InitHaveTitleByMsg(msg);
    }
    CurrentTitle* OpenPage() {
        UITitle* window = ui().OpenUI<UITitle>();
        // Type 1 is the current-title page; type 2 is the page for a newly gained title.
        window->ShowType(1);
        Frames(10);
        // Read only after the frames, because the page reference is empty until the layout has
        // loaded.
        return window->m_currentTitle.Get();
    }
    // An empty reference counts as not shown, and so does an object whose parent is hidden. The
    // template below does the same for components by way of their scene object.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
    template <class W>
    static bool Shown(const Engine::Ref<W>& w) {
        return w && w->sceneObject()->activeInHierarchy();
    }
};

TEST_F(CurrentTitleTest, Layouts_NameOnlyWhatExists) {
    for (const char* name : {"UI/UITitle.xml", "UI/UIPrefab/CurrentTitle.xml"}) {
        std::string text;
        // Problems are gathered into one string so that a failure lists them all at once.
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            text += problem.ToString() + "\n";
        EXPECT_TRUE(text.empty()) << name << ":\n" << text;
    }
}

TEST_F(CurrentTitleTest, Selection_ShowsTheButtonsTheTitleAllows) {
    Report(10, -1, 0);
    Report(20, 3, 0);
    Report(30, 3, 1);
    Player().m_info.m_titleID = 30;
    CurrentTitle* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Title 10, with value -1, can be put on; 20 has only progress 3 and offers nothing; 30 is
    // worn and can only be taken off; 40 was never reported and offers nothing.
    struct Case {
        int id;
        bool up, down, worn;
    } cases[] = {{10, true, false, false},
                 {20, false, false, false},
                 {30, false, true, true},
                 {40, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        page->SeleceTitleItem(c.id);
        EXPECT_EQ(Shown(page->m_UpBtn), c.up);
        EXPECT_EQ(Shown(page->m_DownBtn), c.down);
        EXPECT_EQ(Shown(page->m_myEquippedObj), c.worn);
    }
    // The gain text: progress and finish value, or the finish value alone.
    page->SeleceTitleItem(20);
    EXPECT_EQ(page->m_CurGain->text(), "kill 10 bosses (3/10)");
    page->SeleceTitleItem(30);
    EXPECT_EQ(page->m_CurGain->text(), "reach level 10");
    // Two attribute parts on four lines: the last two are emptied.
    EXPECT_EQ(page->m_SetAttribute[1]->text(), "b");
    EXPECT_EQ(page->m_SetAttribute[3]->text(), "");
}

TEST_F(CurrentTitleTest, NoWornTitle_ShowsTheTextAloneWithoutTakeOff) {
    CurrentTitle* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Nothing selected (the opened category selects its first title).
    page->Recaver();
    page->SetMineTitleData();
    EXPECT_TRUE(Shown(page->m_CurLabel));
    EXPECT_EQ(page->m_CurLabel->text(), "no title");
    EXPECT_FALSE(Shown(page->m_DownBtn));
}

TEST_F(CurrentTitleTest, CountDown_OneTimerThatFollowsTheSelection) {
    WinMain::set_ServerTime(std::int64_t{1700000000} * 1000 + 100);
    // Expiry times are absolute seconds, while the server clock is in milliseconds. Title 10 has
    // three hours left, title 20 has two, and title 30's zero means it does not expire.
    Report(10, -1, 1, 1700000000 + 3 * 3600);
    Report(20, -1, 1, 1700000000 + 2 * 3600);
    Report(30, -1, 1, 0);
    CurrentTitle* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->SeleceTitleItem(10);
    EXPECT_TRUE(page->CountDownRunning());
    Frames(1);
    // Counted while title 10's countdown is already running, so an equal count after the next
    // selection shows that no second timer was piled on top.
    const std::size_t timers = TimeTaskManager::instance().RunningCount();
    page->SeleceTitleItem(20);
    Frames(2);
    EXPECT_EQ(TimeTaskManager::instance().RunningCount(), timers);
    // Holds the end time itself, 1700007200, rather than the seconds left.
    EXPECT_EQ(UTitleData::instance().m_counDownTime, 1700000000 + 2 * 3600);
    Frames(40);
    EXPECT_TRUE(Shown(page->m_leftTime));
    // Choosing a title without expiry has to stop the timer and hide the label as well.
    page->SeleceTitleItem(30);
    EXPECT_FALSE(page->CountDownRunning());
    EXPECT_FALSE(Shown(page->m_leftTime));
}

TEST_F(CurrentTitleTest, Wearing_SendsTheChange_AndMarksTheFirstCategoryBeforeTheServerAnswers) {
    Report(10, -1, 1);
    CurrentTitle* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->ItemList.empty());
    TitleItemPopList* first = page->ItemList.front().Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sceneObject()->name(), "TitleItemPoplist_0");
    EXPECT_TRUE(first->isOpen());  // opened a frame after the page showed
    page->SeleceTitleItem(10);
    // Opening and selecting may send messages of their own; clearing here leaves only what the
    // wear button sends.
    sent->Clear();
    page->UpBtnCallBack();
    EXPECT_EQ(sent->Only<ProtoNetWorkMessage::c2gs_change_title>(32006).title_id(), 10);
    // No reply has been delivered at this point, so the mark comes from the click itself.
    EXPECT_EQ(first->iEquippedId, 10);
}

// The page opens before the server's reply: a reply that moves a title into the owned category,
// arriving before the first category has opened, rebuilds the page with that title owned and the
// first category open (not opened and toggled shut again).
TEST_F(CurrentTitleTest, AReplyRightAfterOpening_RebuildsWithTheOwnedTitle_FirstCategoryOpen) {
    CurrentTitle* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Switching the page off and on restarts its delayed opening, so the report below arrives
    // before the first category has opened.
    page->sceneObject()->set_active(false);
    page->sceneObject()->set_active(true);  // enabled again: its opener waits a frame
    Report(20, -1, 1);
    Frames(5);
    // One category holds the owned title 20 and the other the rest; only the first may be open.
    ASSERT_EQ(page->ItemList.size(), 2u);
    TitleItemPopList* first = page->ItemList.front().Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_data, (std::vector<std::int32_t>{20}));
    EXPECT_TRUE(first->isOpen());
    EXPECT_FALSE(page->ItemList.back()->isOpen());
}

TEST_F(CurrentTitleTest, ReportedIdWithoutATitleRow_ShiftsNoEntry) {
    Report(5, -1, 1);  // the Title table has no row 5
    Report(20, -1, 1);
    CurrentTitle* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->ItemList.empty());
    TitleItemPopList* first = page->ItemList.front().Get();
    ASSERT_NE(first, nullptr);
    // Id 5 was reported first, so if it were kept it would take the first place and push 20 down.
    // It has to be dropped from the list, and the default selection must then fall on 20.
    EXPECT_EQ(first->m_data, (std::vector<std::int32_t>{20}));
    EXPECT_EQ(page->m_SelectID, 20);  // the first entry's title, not the unknown id
}

TEST_F(CurrentTitleTest, TypeAskedBeforeTheLayoutLoads_IsShownOnceItHas) {
    UTitleData::instance().NewHaveTitleID = 10;
    UITitle* window = ui().OpenUI<UITitle>();
    // Asked before any frame has run, so the window has to remember the type until its pages
    // exist; the next check confirms that they do not exist yet.
    window->ShowType(2);
    EXPECT_EQ(window->m_tipTitle.Get(), nullptr);
    Frames(4);
    ASSERT_NE(window->m_tipTitle.Get(), nullptr);
    EXPECT_TRUE(window->m_tipTitle->sceneObject()->activeInHierarchy());
    // Only the requested page may be visible, so the current-title page stays hidden.
    EXPECT_FALSE(window->m_currentTitle->sceneObject()->activeInHierarchy());
    // Already worn: the use button only closes.
    Player().m_info.m_titleID = 10;
    sent->Clear();
    window->m_tipTitle->UseBtnCallBack();
    EXPECT_EQ(Sent(32006), 0);
}

// A window hidden by its close shows no page by itself: the character window's title button and a
// make-strong row naming the window each show the title page again, whoever opened it before.
TEST_F(CurrentTitleTest, EveryOpener_ShowsTheTitlePage_AlsoOnceTheWindowWasClosed) {
    Engine::SceneObject* sheetObject = Engine::SceneObject::Create("Sheet");
    characterAttributePanel* sheet = sheetObject->AddComponent<characterAttributePanel>();
    Engine::SceneObject* rowObject = Engine::SceneObject::Create("Row");
    StrongInfoNode* row = rowObject->AddComponent<StrongInfoNode>();
    MakeStrongDef def;
    def.m_openType = 1;
    def.m_uIName = "UITitle";
    // The row keeps a pointer to this local definition, which therefore has to stay alive through
    // every click below.
    row->m_def = &def;
    // The title button comes twice because its second use meets a window that was already opened
    // and closed; the row then does the same from another opener.
    const std::vector<std::pair<const char*, std::function<void()>>> openers = {
        {"title button", [sheet] { sheet->TitleBtnCallBack(); }},
        {"title button again", [sheet] { sheet->TitleBtnCallBack(); }},
        {"make-strong row", [row] { row->Click(); }}};
    for (const auto& [name, open] : openers) {
        SCOPED_TRACE(name);
        open();
        Frames(10);
        UITitle* window = ui().GetUI<UITitle>();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->m_currentTitle.Get(), nullptr);
        EXPECT_TRUE(Shown(window->m_currentTitle));
        // Leaves the window closed for the next opener, which must make the page visible again.
        window->m_currentTitle->Close();
        Frames(2);
        EXPECT_FALSE(Shown(window->m_currentTitle));
    }
    // This global decides what closing the page does, so it is put back to false for the tests
    // that follow.
    GameGlobalData::instance().IsOpenMainCharacterPanel = false;
}

// Closing the page goes back to the character window only when it came from there: the HUD is asked
// to hide its bottom buttons with an action that opens the character window; the flag is cleared.
TEST_F(CurrentTitleTest, Close_ReturnsToTheCharacterWindowOnlyWhenOpenedFromIt) {
    std::vector<bool> shows;
    std::function<void()> action;
    // Takes the place of the HUD: it records the requested visibility and keeps the follow-up
    // action for the test to run itself.
    UIEM::instance().AddEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, this, nullptr,
                                                           [&](bool show, std::function<void()> then) {
                                                               shows.push_back(show);
                                                               action = std::move(then);
                                                           });
    CurrentTitle* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->Close();
    EXPECT_TRUE(shows.empty()) << "opened from the HUD";
    EXPECT_EQ(ui().GetUI<UIMainCharacter>(), nullptr);

    page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Set after opening and by hand, to imitate arriving from the character window.
    GameGlobalData::instance().IsOpenMainCharacterPanel = true;
    page->Close();
    EXPECT_FALSE(GameGlobalData::instance().IsOpenMainCharacterPanel);
    // Exactly one request, and it asks for the buttons to be hidden.
    ASSERT_EQ(shows, std::vector<bool>{false});
    ASSERT_TRUE(action);
    // Running the kept action is what has to bring up the character window.
    action();
    EXPECT_NE(ui().GetUI<UIMainCharacter>(), nullptr);
    // The handler refers to this test's locals, so it is removed under the same owner and key
    // before they go out of scope.
    UIEM::instance().RemoveEvent(UIEventEnum::BottomBtns, this, nullptr);
}

}  // namespace
