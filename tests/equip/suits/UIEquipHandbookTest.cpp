/*
 * Opens the real handbook window from its layout file and checks which tab, list entries, suit
 * rows and texts it shows. Suit records go straight into UIEquipHandbookDataMgr, followed by the
 * refresh event that an open window reacts to. The command given to Open picks the tab, "4" for
 * suits and "2" for medals, and wuHunMgr keeps the type across windows, so tests that depend on it
 * set it first. Open steps a few frames before returning, as the layout has to load before its
 * parts can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../ui/UITestWorld.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/Enhancement.h"
#include "config/tables/GlobalTunables.h"
#include "core/GameGlobalData.h"
#include "equip/suits/UIEquipHandbook.h"
#include "equip/suits/UIEquipHandbookDataMgr.h"
#include "equip/suits/UIEquipHandbookWindow.h"
#include "growth/weaponsoul/wuHunMgr.h"
#include "platform/Log.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "protocol/block_320xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

class UIEquipHandbookTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        auto& texts = LanguageManager::instance().m_language;
        texts.InsertOrAssign(302102013, "{0},{1}");
        texts.InsertOrAssign(302102014, "{0},{1},{2}");
        // Rows and suit pages use these "=" and "~" formats, which is what the searches for "=100"
        // and "=5~9" rely on.
        texts.InsertOrAssign(300003003, "{0}={1}");
        texts.InsertOrAssign(300003004, "{0}={1}~{2}");
        TableWriter w;
        for (int id : {1, 2, 3}) {
            EquipCollectionDef row;
            row.m_id = id;
            row.m_name = 900 + id;
            row.m_quality = 2;
            row.m_totalnum = 2;
            // Suit 1 has four entries but three lines, because 6 and 7 join into one range; the
            // other suits have a single line, so their pages are easy to tell apart.
            row.m_attributes_points = id == 1 ? "2,100;6,5;7,9;12,30" : "2,50";
            row.SavePublicData(w);
        }
        EquipCollectionDefManagerInstance::instance().LoadBytes(w.Take());
        GameGlobalData::instance().playerData().m_info.m_level = 10;
        Start({{"UIEquipHandbook", DataFile("UI/UIEquipHandbook.xml")}});
    }
    // Takes pairs of suit id and state. Every suit gets one collected piece, which against
    // m_totalnum of 2 reads as 1 of 2.
    static void Suits(std::vector<std::pair<int, int>> suits) {
        ProtoNetWorkMessage::gs2c_equip_suit_infos msg;
        std::vector<const ProtoNetWorkMessage::equip_suit_infos*> records;
        for (const auto& [id, state] : suits) {
            auto* s = msg.add_data();
            s->set_id(id);
            s->set_state(state);
            auto* piece = s->add_data();
            piece->set_id(10010001);
            piece->set_have_select(1);
        }
        // The pointers refer into msg and are good only until this function returns.
        for (const auto& s : msg.data())
            records.push_back(&s);
        UIEquipHandbookDataMgr::instance().SetEquipSuitAllData(records);
        // No processor runs here, so the refresh event has to be raised by hand.
        UIEM::instance().OnEvent(UIEventEnum::EquipSuitWnd);
    }
    // Returns null if the window cannot be opened. An empty command is not sent at all, which
    // leaves the choice of tab to the window.
    UIEquipHandbookWindow* Open(const std::string& command) {
        UIEquipHandbook* window = ui().OpenUI<UIEquipHandbook>(ePanelShowStyle::Nomal);
        if (!window)
            return nullptr;
        // Given before the frames are stepped, so the command arrives while the layout may still
        // be loading.
        if (!command.empty())
            window->SetCommand(command);
        world.Step(5, 1.0f / 30.0f);
        return window->sceneObject()->GetComponentInChildren<UIEquipHandbookWindow>(true);
    }
    static std::vector<int> Rows(const UIEquipHandbookWindow& w) {
        std::vector<int> ids;
        // Skips rows that are gone, hidden or without a suit, so the result is what the player
        // sees, from top to bottom.
        for (const auto& ref : w.m_ListEquipSuitItem)
            if (EquipSuitItem* row = ref.Get(); row && row->sceneObject()->active() && row->CurEquipSuitInfos)
                ids.push_back(row->CurEquipSuitInfos->m_Id);
        return ids;
    }
};

TEST_F(UIEquipHandbookTest, SuitTab_LeftListInArrivalOrderRowsByStateAndEveryLineOfASuit) {
    Suits({{3, 2}, {1, 0}, {2, 1}});
    UIEquipHandbookWindow* window = Open("4");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->taoZhuangTrans->active());
    EXPECT_EQ(wuHunMgr::instance().equipHandBookType, 4);
    int entries = 0;
    for (const auto& ref : window->m_ListBtn)
        entries += ref.Get() && ref->active() ? 1 : 0;
    EXPECT_EQ(entries, 4) << "the overview entry and one per suit";
    // The states were sent as 2, 0, 1 for suits 3, 1, 2; the rows are sorted 1, 0, 2, which gives
    // suits 2, 1, 3.
    EXPECT_EQ(Rows(*window), (std::vector<int>{2, 1, 3})) << "activatable, collecting, activated";
    // Suit 1's row shows all its lines, the attack pair as one.
    const EquipSuitItem* row = window->m_ListEquipSuitItem[1].Get();
    ASSERT_NE(row, nullptr);
    const std::string text = row->m_AttributeInfos->text();
    EXPECT_NE(text.find("=100"), std::string::npos) << text;
    EXPECT_NE(text.find("=5~9"), std::string::npos) << text;
    EXPECT_NE(text.find("=30"), std::string::npos) << text;
    // Three lines are joined by two line breaks, with none after the last.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_TRUE(row->m_CollectNum->sceneObject()->active());
    // Suit 1 is still collecting and has no button; suit 2, first in the list, is in state 1 and
    // has one.
    EXPECT_FALSE(row->m_ActivateBtn->active());
    EXPECT_TRUE(window->m_ListEquipSuitItem[0]->m_ActivateBtn->active());
}

// A suit's own page says, under its pieces, how many are collected and what the whole suit gives.
TEST_F(UIEquipHandbookTest, SuitPage_SaysWhatTheSuitGives) {
    LanguageManager::instance().m_language.InsertOrAssign(300003005, "收集 {0}/{1}");
    Suits({{1, 0}, {2, 0}});
    UIEquipHandbookWindow* window = Open("4");
    ASSERT_NE(window, nullptr);
    // The suits were sent in id order after the overview entry, so 1 and 2 open suits 1 and 2.
    window->LeftBtnOnClick(1, nullptr);
    ASSERT_TRUE(window->m_UIEquipSuit->active());
    ASSERT_TRUE(window->m_SuitCollect && window->m_SuitAttributes);
    EXPECT_TRUE(window->m_SuitAttributes->sceneObject()->activeInHierarchy());
    EXPECT_EQ(window->m_SuitCollect->text(), "收集 1/2");
    const std::string text = window->m_SuitAttributes->text();
    // The page lists the full values although the suit is not activated, unlike the manager's
    // totals, which start at 0.
    EXPECT_NE(text.find("=100"), std::string::npos) << text;
    EXPECT_NE(text.find("=5~9"), std::string::npos) << text;
    window->LeftBtnOnClick(2, nullptr);
    EXPECT_NE(window->m_SuitAttributes->text().find("=50"), std::string::npos) << "each suit its own lines";
}

// A suit waiting in m_needShowSuitId gives way to the overview as long as some suit can be
// activated, and its id is kept for the next refresh.
TEST_F(UIEquipHandbookTest, WaitingSuit_OpensOnceTheDotIsOut) {
    Suits({{1, 1}, {2, 0}});
    UIEquipHandbookDataMgr::instance().m_needShowSuitId = 2;
    UIEquipHandbookWindow* window = Open("4");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->m_UICollectPandect->active()) << "a suit can be activated: the overview shows";
    EXPECT_EQ(UIEquipHandbookDataMgr::instance().m_needShowSuitId, 2);
    // Suit 1 becomes activated and nothing else is activatable. Suit 2 is absent from this message
    // but still opens, since new records are merged with the earlier ones.
    Suits({{1, 2}});
    EXPECT_FALSE(window->m_UICollectPandect->active());
    EXPECT_TRUE(window->m_UIEquipSuit->active());
    ASSERT_TRUE(window->CurEquipSuitInfos);
    EXPECT_EQ(window->CurEquipSuitInfos->m_Id, 2);
    EXPECT_EQ(UIEquipHandbookDataMgr::instance().m_needShowSuitId, 0);
}

// The HUD's 勋章 button opens the handbook with command "2": the medal tab shows, whether the
// command comes before the layout has loaded or to a window already open on another tab.
TEST_F(UIEquipHandbookTest, MedalCommand_ShowsTheMedalTab_BeforeOrAfterTheLayoutLoads) {
    // The type outlives a window, so a value left by another test could choose the tab; -1 stands
    // for no choice yet.
    wuHunMgr::instance().equipHandBookType = -1;
    UIEquipHandbookWindow* window = Open("2");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->medalTrans->activeInHierarchy());
    EXPECT_FALSE(window->chengjiuTrans->activeInHierarchy());
    // Moves the open window off the medal tab, so that the second command has something to change.
    window->OnAchievementBtnClick();
    ASSERT_FALSE(window->medalTrans->activeInHierarchy());
    ui().GetUI<UIEquipHandbook>()->SetCommand("2");
    EXPECT_TRUE(window->medalTrans->activeInHierarchy());
    EXPECT_FALSE(window->chengjiuTrans->activeInHierarchy());
}

TEST_F(UIEquipHandbookTest, Tabs_OnlyTheAchievementTabAndCommandsSetTheType) {
    wuHunMgr::instance().equipHandBookType = -1;
    UIEquipHandbookWindow* window = Open("");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->chengjiuTrans->active()) << "the first window after an entry opens on achievements";
    Engine::SceneObject* medal = window->mObjxuanZhangBtn.Get();
    Engine::UI::EventListener::Get(medal)->onClick(medal);
    EXPECT_TRUE(window->medalTrans->active());
    // Neither the default opening on achievements nor the medal click has written the type.
    EXPECT_EQ(wuHunMgr::instance().equipHandBookType, -1);
    // Closed by the server day the weapon souls need.
    TableWriter consts;
    ConstDefineDef day;
    day.m_id = 133;
    day.m_value_int = 100000;
    day.SavePublicData(consts);
    // The required day of 100000 is far beyond the server's, so the weapon-soul click below is
    // refused with the text registered next.
    ConstDefineDefManagerInstance::instance().LoadBytes(consts.Take());
    LanguageManager::instance().m_language.InsertOrAssign(1011422, "closed");
    std::vector<std::string> texts;
    UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                           [&](const std::string& t) { texts.push_back(t); });
    window->OnHunWuBtnClick();
    EXPECT_EQ(texts, std::vector<std::string>{"closed"});
    EXPECT_TRUE(window->medalTrans->active()) << "a closed weapon-soul tab keeps the tab";
    // The callback holds a reference to the local texts, so it must be removed before this test
    // returns.
    UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
}

}  // namespace
