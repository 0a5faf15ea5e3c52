/*
 * Drives the shared popup windows (introduction, reward and title popup, rule tips, fixed tips and
 * gained reward) through their real layout files. A test opens a window, hands it a request and
 * steps the world so that the layout loads, then reads the labels, cells and active flags of the
 * content component beneath the window. Some requests come before the layout and some after, since
 * both orders must show the same result. Windows and content also talk through the shared event
 * manager, so the last test counts the handlers left after repeated opening and deletion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestWorld.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/TitleDefManager.h"
#include "core/GameGlobalData.h"
#include "items/model/Prop.h"
#include "items/tips/UIGoodsTips.h"
#include "items/windows/UICommonGainReward.h"
#include "items/windows/UICommonPop.h"
#include "platform/Log.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonIntroduce.h"
#include "ui/widgets/UIRuleTips.h"
#include "ui/widgets/UITips.h"
#include "world/player/PlayerData.h"

namespace {

// Gives each test a started UI with the five popup layouts plus small language, item and title
// tables, so that expected texts and ids depend on nothing but SetUp.
class CommonPopupsTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Start({{"UICommonIntroduce", DataFile("UI/UICommonIntroduce.xml")},
               {"UICommonPop", DataFile("UI/UICommonPop.xml")},
               {"UIRuleTips", DataFile("UI/UIRuleTips.xml")},
               {"UITips", DataFile("UI/UITips.xml")},
               {"UICommonGainReward", DataFile("UI/UICommonGainReward.xml")}});
        // These ids tie the expected texts to their source: 900221 is the rule window's default
        // title, 1010409 and 1011602 head the reward and title views, and 555 is reached through
        // the gain text of the title rows below.
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{{900221, "Rules"},
                                                                               {1010409, "Rewards"},
                                                                               {1011602, "Title attributes"},
                                                                               {302000009, "Tips title"},
                                                                               {302002011, "Tips text"},
                                                                               {555, "Gained in the arena"}})
            LanguageManager::instance().m_language.InsertOrAssign(id, text);
        // Rows are written with the table writer and loaded back as bytes, so the item manager is
        // filled through its own table reading. Ids 101 to 104 exist afterwards; the tests use
        // other ids as unknown items.
        TableWriter items;
        for (int id : {101, 102, 103, 104}) {
            ItemDef row;
            row.m_id = id;
            row.m_name = "item" + std::to_string(id);
            row.m_bagicon = "icon" + std::to_string(id);
            row.m_quality = 1;
            row.SavePublicData(items);
        }
        ItemDefManagerInstance::instance().LoadBytes(items.Take());
        TableWriter titles;
        TitleDef title;
        title.m_id = 7;
        title.m_gain_text = 555;
        title.m_attribute = "Attack+10;Defence+5;Life+100";
        title.SavePublicData(titles);
        // The same row object is written twice, so title 8 keeps the gain text 555 and differs
        // from title 7 in its id and attributes: four segments against three, which lets a test
        // shrink and regrow the list.
        title.m_id = 8;
        title.m_attribute = "a;b;c;d";
        title.SavePublicData(titles);
        TitleDefManagerInstance::instance().LoadBytes(titles.Take());
    }

    // Finds the content component that the loaded layout puts under the window. Call it after
    // stepping the world; the tests check the result for null where a missing layout would
    // otherwise crash them.
    template <class W, class C>
    C* Content(W* w) {
        // The true argument includes inactive objects, so content is found even while hidden. W is
        // a template parameter, hence the template keyword before the member call.
        return w->sceneObject()->template GetComponentInChildren<C>(true);
    }
    static int Player(int sex) { return GameGlobalData::instance().playerData().m_info.m_sex = sex; }
    // The record each visible cell shows, as id:count:bound.
    static std::vector<std::string> Cells(CommonPopPanel* panel) {
        // Empty references, hidden cells and cells without a record are skipped, so a spare cell
        // adds nothing to the list. Item 101 with count 5 and the bound flag set reads "101:5:b".
        std::vector<std::string> out;
        for (auto& ref : panel->m_rewardList)
            if (Prop* p = ref.Get(); p && p->sceneObject()->active() && p->prop())
                out.push_back(std::to_string(p->prop()->id()) + ":" + std::to_string(p->prop()->number()) +
                              ":" + (p->prop()->binding() ? "b" : "u"));
        return out;
    }
};

TEST_F(CommonPopupsTest, RewardString_KeepsEntriesOfThePlayersSex_SkipsEmptyAndBrokenEntries) {
    struct Case {
        int sex;
        std::string rewards;
        std::vector<std::string> cells;
    };
    // An entry reads id, count, bound flag, sex. Sex 2 fits both players, so for player 0 the
    // entry ending in 2 stays and the one ending in 1 goes, while player 1 gets both. In the last
    // case "x" is no number and "102,1" lacks two fields; both are dropped and 103 still shows.
    const std::vector<Case> cases = {
        {0, "101,5,1,2;102,1,0,1", {"101:5:b"}},
        {1, "101,5,1,2;102,1,0,1", {"101:5:b", "102:1:u"}},
        {1, "101,5,1,2;;102,1,0,1", {"101:5:b", "102:1:u"}},
        {1, "101,5,x,2;102,1;103,2,0,2", {"103:2:u"}},
    };
    for (const Case& c : cases) {
        Player(c.sex);
        auto* w = ui().OpenUI<UICommonPop>(ePanelShowStyle::CenterScaleBigNomal);
        // The string is set before the world steps, so the window must hold it until its content
        // exists.
        w->SetRewardStr(c.rewards);
        world.Step(5);
        auto* panel = Content<UICommonPop, CommonPopPanel>(w);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Cells(panel), c.cells) << c.rewards;
        EXPECT_EQ(panel->m_title->text(), "Rewards");
        EXPECT_TRUE(panel->m_desPanel->active());
        EXPECT_FALSE(panel->m_attrPanel->active());
        // Deleting the window gives the next case a fresh one, so no cell can carry over from this
        // string.
        ui().DelUI<UICommonPop>();
        world.Step(1);
    }
}

TEST_F(CommonPopupsTest, ShorterRewardStringAfterALongerOne_ResetsTheSpareCells) {
    Player(0);
    auto* w = ui().OpenUI<UICommonPop>();
    world.Step(5);
    // Here the layout is already loaded, so the string fills the live panel at once, with no
    // further step.
    w->SetRewardStr("101,1,0,2;102,2,0,2;103,3,0,2;104,4,0,2");
    auto* panel = Content<UICommonPop, CommonPopPanel>(w);
    ASSERT_EQ(panel->m_rewardList.size(), 4u);
    EXPECT_EQ(Cells(panel).size(), 4u);
    w->SetRewardStr("103,7,1,2;104,8,0,2");
    EXPECT_EQ(Cells(panel), (std::vector<std::string>{"103:7:b", "104:8:u"}));
    // Cells are reused, not removed: the list stays at four while two are filled. Index 2 is
    // checked for its cleared record and index 3 for its hidden object, as either one left over
    // would show an old reward.
    EXPECT_EQ(panel->m_rewardList.size(), 4u);
    EXPECT_FALSE(panel->m_rewardList[2]->prop());
    EXPECT_FALSE(panel->m_rewardList[3]->sceneObject()->active());
}

TEST_F(CommonPopupsTest, TitleAttributes_OneRowPerSegment_FurtherRowsHidden_ReshowRedisplays) {
    auto* w = ui().OpenUI<UICommonPop>();
    world.Step(5);
    auto* panel = Content<UICommonPop, CommonPopPanel>(w);
    // Four rows from an earlier, longer list.
    w->SetItemId(8);
    // "a;b;c;d" splits at the semicolons into four rows, one more than title 7 needs.
    ASSERT_EQ(panel->m_attrObjList.size(), 4u);
    // Title 7 fills three rows and leaves the fourth in the list but hidden, which is why the loop
    // below filters by the active flag.
    w->SetItemId(7);
    std::vector<std::string> rows;
    for (auto& r : panel->m_attrObjList)
        if (r->sceneObject()->active())
            rows.push_back(r->m_attrlbl->text());
    EXPECT_EQ(rows, (std::vector<std::string>{"Attack+10", "Defence+5", "Life+100"}));
    EXPECT_EQ(panel->m_gain->text(), "Gained in the arena");
    EXPECT_EQ(panel->m_title->text(), "Title attributes");
    EXPECT_TRUE(panel->m_attrPanel->active());
    EXPECT_FALSE(panel->m_desPanel->active());
    EXPECT_EQ(panel->m_itemId, 7);
    EXPECT_TRUE(panel->rewards.empty());
    // A row hidden by the shorter list shows again for a longer one.
    w->SetItemId(8);
    int shown = 0;
    for (auto& r : panel->m_attrObjList)
        shown += r->sceneObject()->active() ? 1 : 0;
    EXPECT_EQ(shown, 4);
    // The fourth row was hidden by title 7; its text proves that it was refilled and not merely
    // switched on again.
    EXPECT_EQ(panel->m_attrObjList[3]->m_attrlbl->text(), "d");

    // Closed by its own button it forgets; re-opened it shows the caller's new request only.
    panel->OnClickClose();
    EXPECT_EQ(panel->m_itemId, 0);
    EXPECT_FALSE(w->sceneObject()->active());
    // Closing hides the window without destroying it, so the panel pointer taken earlier stays
    // valid after this second opening.
    ui().OpenUI<UICommonPop>();
    EXPECT_EQ(panel->m_itemId, 0);
    w->SetItemId(12345);  // no such title: nothing listed, no failure
    for (auto& r : panel->m_attrObjList)
        EXPECT_FALSE(r->sceneObject()->active());
}

TEST_F(CommonPopupsTest, TitleSetBeforeTheLayout_IsShownOnceLoaded) {
    auto* w = ui().OpenUI<UICommonPop>();
    // No content exists yet, so the id must wait in the window and reach the panel when the layout
    // arrives.
    w->SetItemId(7);
    world.Step(5);
    auto* panel = Content<UICommonPop, CommonPopPanel>(w);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_itemId, 7);
    EXPECT_EQ(panel->m_gain->text(), "Gained in the arena");
}

TEST_F(CommonPopupsTest, Introduction_TextBeforeTheLayout_BothCloseTargetsClose) {
    auto* w = ui().OpenUI<UICommonIntroduce>();
    w->SetLabelIntro("How it works");
    world.Step(5);
    ASSERT_TRUE(w->mIntroduceLab);
    EXPECT_EQ(w->mIntroduceLab->text(), "How it works");
    w->SetLabelIntro("Changed");
    EXPECT_EQ(w->mIntroduceLab->text(), "Changed");
    // Both targets are read once before the loop; they survive because a click only hides the
    // window. Each round opens it again, so the second target is tested on a visible window too.
    for (auto* target : {w->mCloseBtn.Get(), w->mCloseBtn2.Get()}) {
        ui().OpenUI<UICommonIntroduce>();
        ASSERT_TRUE(w->sceneObject()->active());
        ASSERT_NE(target, nullptr);
        Engine::UI::EventListener::Get(target)->HandleClick();
        EXPECT_FALSE(w->sceneObject()->active());
    }
    // A full-screen window: the edges come back when it closes.
    EXPECT_TRUE(ClickCheck::NeedCheck());
}

TEST_F(CommonPopupsTest, RuleTips_DefaultTitle_TextsKeptForTheNextOpening_EventCloses) {
    auto* w = ui().OpenUI<UIRuleTips>();
    // No title is passed, so the window falls back to language entry 900221, "Rules".
    w->SetRuleLabel("Rule one");
    world.Step(5);
    auto* wnd = Content<UIRuleTips, UIRuleTipsWnd>(w);
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->m_TitleLabel->text(), "Rules");
    EXPECT_EQ(wnd->m_RuleTipsLabel->text(), "Rule one");
    w->SetRuleLabel("Rule two", std::string("Arena"));
    EXPECT_EQ(wnd->m_TitleLabel->text(), "Arena");

    UIEM::instance().OnEvent(UIEventEnum::RuleWndClose);
    EXPECT_FALSE(w->sceneObject()->active());
    // The window is destroyed here, not just closed, so texts that reappear below must have been
    // kept outside it.
    ui().DelUI<UIRuleTips>();
    world.Step(1);
    // A new window without a request shows the last texts.
    w = ui().OpenUI<UIRuleTips>();
    world.Step(5);
    // The content is looked up again because the earlier pointer belonged to the deleted window.
    wnd = Content<UIRuleTips, UIRuleTipsWnd>(w);
    EXPECT_EQ(wnd->m_TitleLabel->text(), "Arena");
    EXPECT_EQ(wnd->m_RuleTipsLabel->text(), "Rule two");
}

TEST_F(CommonPopupsTest, Tips_FixedTexts_ExitCloses) {
    auto* w = ui().OpenUI<UITips>();
    world.Step(5);
    auto* tips = Content<UITips, Tips>(w);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->m_title->text(), "Tips title");
    EXPECT_EQ(tips->m_context->text(), "Tips text");
    EXPECT_FLOAT_EQ(tips->transform()->localPosition().z, -900);
    Engine::UI::EventListener::Get(tips->m_close.Get())->HandleClick();
    EXPECT_FALSE(w->sceneObject()->active());
}

TEST_F(CommonPopupsTest, GainReward_BindFlags_RefillOnShow_GainKeepsThePreviousAction) {
    int drawEnabled = 0;
    // The handler captures a local counter by reference, so it is removed again at the end of the
    // test.
    UIEM::instance().AddEvent(UIEventEnum::GoldDrawEnbale, this, nullptr, [&] { ++drawEnabled; });
    CommonGainRewardMgr& mgr = CommonGainRewardMgr::instance();
    // The third argument runs opposite to the bound flag: 0 makes the item bound, and the later
    // call with 1 makes it unbound. SetPropData2 takes the flag directly, so true means bound.
    mgr.SetPropData(101, 3, 0);
    auto* w = ui().OpenUI<UICommonGainReward>(ePanelShowStyle::CenterScaleBigNomal);
    world.Step(5);
    auto* content = Content<UICommonGainReward, CommonGainReward>(w);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->m_title->text(), "item101");
    ASSERT_TRUE(content->m_reward->prop());
    EXPECT_TRUE(content->m_reward->prop()->binding());
    EXPECT_EQ(content->m_reward->m_number->text(), "3");

    // A gain without an action only tells the draw panels.
    content->OnClickGain();
    EXPECT_EQ(drawEnabled, 1);
    int gains = 0;
    mgr.m_GainAct = [&] { ++gains; };
    content->OnClickClose();
    // Closing raises the draw event as well, taking the count from 1 to 2, but does not run the
    // action just set: the gain count is still 1 after the later gain click.
    EXPECT_EQ(drawEnabled, 2);
    EXPECT_FALSE(w->sceneObject()->active());

    // Re-opened after new data it shows the new item; the earlier action is still the gain.
    mgr.SetPropData(102, 3, 1);
    ui().OpenUI<UICommonGainReward>();
    EXPECT_EQ(content->m_title->text(), "item102");
    EXPECT_FALSE(content->m_reward->prop()->binding());
    mgr.SetPropData2(102, 3, true);
    // The window is already open, so the event is what makes it read the new data; the bound flag
    // changes from false to true without reopening.
    UIEM::instance().OnEvent(UIEventEnum::CommonGainRewardShow);
    EXPECT_TRUE(content->m_reward->prop()->binding());
    content->OnClickGain();
    EXPECT_EQ(gains, 1);
    // With an action set, the gain click leaves the window open.
    EXPECT_TRUE(w->sceneObject()->active());

    // A tap on the cell opens the item's tips; a record of an unknown item opens nothing.
    Engine::UI::EventListener::Get(content->m_reward->sceneObject())->HandleClick();
    auto* tips = ui().GetUI<UIGoodsTips>();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->m_localItem->ItemID(), 102);
    // The tips are deleted first, so that finding none after the next tap shows that item 999,
    // which is not in the table, opened nothing.
    ui().DelUI<UIGoodsTips>();
    content->m_reward->Set(PropData(999, 1, false));
    content->m_reward->ButtonOnClick();
    EXPECT_EQ(ui().GetUI<UIGoodsTips>(), nullptr);
    UIEM::instance().RemoveEvent(UIEventEnum::GoldDrawEnbale, this, nullptr);
}

// Under the address sanitizer a raise into a destroyed content component would be a use after free.
TEST_F(CommonPopupsTest, FiftyOpenCloseDeleteCycles_LeaveNoHandlerBehind) {
    const UIEventEnum keys[] = {UIEventEnum::OpenCommonWnd,       UIEventEnum::UpdateCommonRewards,
                                UIEventEnum::UpdateItemAttrShow,  UIEventEnum::Rule_Infos,
                                UIEventEnum::RuleWndClose,        UIEventEnum::OpenTips,
                                UIEventEnum::CommonGainRewardShow};
    // Raises six of the seven keys, with a payload where one is used; the close event is left out
    // and checked through its handler count alone.
    auto raiseAll = [] {
        UIEM::instance().OnEvent(UIEventEnum::OpenCommonWnd);
        UIEM::instance().OnEvent(UIEventEnum::UpdateCommonRewards, std::string("101,1,0,2"));
        UIEM::instance().OnEvent(UIEventEnum::UpdateItemAttrShow, 7);
        UIEM::instance().OnEvent(UIEventEnum::Rule_Infos);
        UIEM::instance().OnEvent(UIEventEnum::OpenTips);
        UIEM::instance().OnEvent(UIEventEnum::CommonGainRewardShow);
    };
    CommonGainRewardMgr::instance().SetPropData(101, 1, 0);
    for (int i = 0; i < 50; ++i) {
        // Even rounds use the plain style and odd rounds the scaling one, so handlers must be
        // released under both.
        const auto style = i % 2 ? ePanelShowStyle::CenterScaleBigNomal : ePanelShowStyle::Nomal;
        ui().OpenUI<UICommonPop>(style)->SetRewardStr("101,2,1,2");
        ui().OpenUI<UIRuleTips>(style)->SetRuleLabel("rules");
        ui().OpenUI<UITips>(style);
        ui().OpenUI<UICommonIntroduce>(style)->SetLabelIntro("intro");
        ui().OpenUI<UICommonGainReward>(style);
        world.Step(4);
        // Raised while the windows are open, the events reach live content; the second raise,
        // after deletion and one step, must find no receiver.
        raiseAll();
        ui().CloseUI<UICommonPop>(style);
        ui().CloseUI<UIRuleTips>(style);
        ui().CloseUI<UITips>(style);
        ui().CloseUI<UICommonIntroduce>(style);
        ui().CloseUI<UICommonGainReward>(style);
        ui().DelAllUI();
        world.Step(1);
        raiseAll();
    }
    // The count catches a handler that stayed registered even if calling it did no visible harm.
    for (UIEventEnum key : keys)
        EXPECT_EQ(UIEM::instance().HandlerCount(key), 0u) << static_cast<int>(key);
    EXPECT_TRUE(ui().Windows().empty());
}

}  // namespace
