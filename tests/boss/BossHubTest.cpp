/*
 * Drives the boss hub window the way a player or another window would: by opening it, giving it a
 * command, clicking its tabs and entering a copy. The window is built from its real layout, and
 * its personal bosses come from copy and map rows made up by the fixture. Results are read from
 * the visible widgets and from the frames the recording connection caught. The selected tab is
 * static and outlives a window, so SetUp resets it and several tests check when it changes. Frames
 * are cleared between steps so that a count covers one action.
 */
#include <gtest/gtest.h>

#include <optional>

#include "../helpers/HelpersTestSupport.h"
#include "../ui/UITestWorld.h"
#include "BossTestSupport.h"
#include "app/WinMain.h"
#include "boss/BossCollectionPanel.h"
#include "boss/UIPersonBoss.h"
#include "boss/UIVIPBoss.h"
#include "boss/UIWorldBoss.h"
#include "boss/WorldBossManager.h"
#include "config/LanguageManager.h"
#include "config/tables/Instances.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/PaymentShops.h"
#include "core/GameGlobalData.h"
#include "guild/UICopyFace.h"
#include "helpers/TimeUtility.h"
#include "instance/CopyMapManager.h"
#include "pay/VIPCardManager.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"

namespace {

using Type = BossCollectionPanel::BossCollection_Type;
// Message id of the request for the waiting times of the copies.
constexpr int kCdAsk = 13056;
// Message id of the request to enter a copy, read back below as c2gs_pre_enter_copy_map.
constexpr int kEnter = 13014;
constexpr std::int64_t kNow = 1700000000;

// The few values in which the tests' copies differ. The price holds one pair per purchase, the
// amount and then the text id of the currency, so the default prices two purchases.
struct BossCopy {
    int id;
    int level;
    int rebirth = 0;
    int tequan = 0;
    int mapType = 1;
    const char* price = "20,9001;50,9002";
};

// The hub from the data pack's layout, with personal boss copies on a map of type 20.
class BossHubTest : public UITest {
protected:
    void SetUp() override {
        TimeUtility::PinTimeZone(8 * 3600);
        WinMain::set_ServerTime(kNow * 1000 + 100);
        // The tab selection is static, so without this a test would start on the tab the last one
        // left.
        BossCollectionPanel::m_selectedType = Type::worldBoss;
        BossCollectionPanel::m_selected = {};
        // The connection has to be recording before the window is loaded, as opening the hub
        // already sends a request.
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        Start({{"UIWorldBoss", DataFile("UI/UIWorldBoss.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        // At level 80 the copies for 60 and 70 are open and the one for 90 is not, so copy 2 is
        // the natural choice.
        GameGlobalData::instance().playerData().m_info.m_level = 80;
        Copies({{1, 60}, {2, 70}, {3, 90}});
    }
    void TearDown() override {
        sent.reset();
        WinMain::ResetServerTime();
        TimeUtility::PinTimeZone(std::nullopt);
        Engine::ResetSingletons();
    }
    static void Copies(const std::vector<BossCopy>& copies) {
        std::vector<Copy_infoDef> rows;
        std::vector<MapDef> maps;
        for (const BossCopy& c : copies) {
            Copy_infoDef row;
            row.m_id = c.id;
            row.m_type = 1;
            row.m_mapType = c.mapType;
            // The map id is 800 plus the copy id. Waiting times are stored by map id, so tests
            // write them under the same sum.
            row.m_mapID = 800 + c.id;
            row.m_enterLevel = c.level;
            row.m_enterZhuansheng = c.rebirth;
            row.m_tequanType = c.tequan;
            row.m_free_cd = 1;
            row.m_refresh_time = 0;
            row.m_buy_price = c.price;
            rows.push_back(row);
            MapDef map;
            map.m_id = 800 + c.id;
            map.m_type = 20;
            maps.push_back(map);
        }
        LoadRows(Copy_infoDefManagerInstance::instance(), rows);
        LoadRows(MapDefManagerInstance::instance(), maps);
        // The copies are built from the rows, so both tables have to be loaded before this.
        CopyMapManager::instance().Init({});
        // One entry left for each copy, so entering is not turned into a purchase unless a test
        // sets the count to 0.
        for (auto& [id, copy] : CopyMapManager::instance().m_dic)
            copy.m_remainCount = 1;
    }
    UIWorldBoss* Open(const std::string& command = "") {
        UIWorldBoss* hub = ui().OpenUI<UIWorldBoss>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        // The command is given before the world steps, so it can arrive while the window is still
        // loading.
        if (hub && !command.empty())
            hub->SetCommand(command);
        world.Step(6);
        return hub;
    }
    // Finds the panel even when it is inactive, and gives null when the hub does not exist. The
    // cast is there because ui() cannot be called on a const fixture.
    BossCollectionPanel* Panel() const {
        UIWorldBoss* hub = const_cast<BossHubTest*>(this)->ui().GetUI<UIWorldBoss>();
        return hub ? hub->sceneObject()->GetComponentInChildren<BossCollectionPanel>(true) : nullptr;
    }
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    // Counts the frames of this id since the recorder was created or last cleared.
    int Sent(int id) const {
        int n = 0;
        for (const auto& f : sent->Frames())
            n += f.id == id;
        return n;
    }
    std::optional<SentFrames> sent;
};

TEST_F(BossHubTest, Commands_PickTheirTabs_OutOfTableKeepsTheCommand) {
    UIWorldBoss* hub = Open("4");
    ASSERT_TRUE(hub);
    BossCollectionPanel* panel = Panel();
    ASSERT_TRUE(panel);
    struct Case {
        const char* command;
        Type type;
    };
    // Neighbouring cases name different tabs, so each command has to change the selection to pass.
    for (const Case c : {Case{"10", Type::vipBoss}, Case{"8", Type::tianFuBoss}, Case{"9", Type::SYBoss},
                         Case{"4", Type::personBoss}, Case{"1", Type::worldBoss}}) {
        hub->SetCommand(c.command);
        EXPECT_EQ(BossCollectionPanel::m_selectedType, c.type) << c.command;
    }
    hub->SetCommand("10");
    EXPECT_TRUE(panel->m_vipBoss->sceneObject()->active());
    EXPECT_FALSE(panel->m_PersonBoss->sceneObject()->active());
    EXPECT_TRUE(panel->vipbossSelect->active());
    // No tab belongs to 11. The VIP tab stays selected, yet the hub still stores the command it
    // was given.
    hub->SetCommand("11");
    EXPECT_EQ(BossCollectionPanel::m_selectedType, Type::vipBoss);
    EXPECT_EQ(hub->m_command, "11");
}

TEST_F(BossHubTest, Layout_EveryPathFieldAndMethodResolves) {
    for (const auto& problem : Engine::UI::CheckLayout("UIWorldBoss.xml", DataFile("UI/UIWorldBoss.xml")))
        ADD_FAILURE() << problem.ToString();
}

TEST_F(BossHubTest, TabButton_ShowsItsPage) {
    Open();
    BossCollectionPanel* panel = Panel();
    ASSERT_TRUE(panel);
    Engine::Transform* button = panel->transform()->Find("LeftTabs/TabList/Grid/PersonBossButton");
    ASSERT_TRUE(button);
    // The click goes through the layout's own button, so the test also covers its link to the
    // handler.
    button->sceneObject()->GetComponent<Engine::UI::Button>()->HandleClick();
    EXPECT_EQ(BossCollectionPanel::m_selectedType, Type::personBoss);
    EXPECT_TRUE(panel->m_PersonBoss->sceneObject()->activeInHierarchy());
}

TEST_F(BossHubTest, GuildTab_IsTheGuildCopyFace_ItsButtonGatedByTheGuild) {
    UIWorldBoss* hub = Open();
    BossCollectionPanel* panel = Panel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->m_guildBoss);
    EXPECT_TRUE(dynamic_cast<UICopyFace*>(panel->m_guildBoss.Get()));
    Engine::Transform* button = panel->transform()->Find("LeftTabs/TabList/Grid/GuildBossButton");
    ASSERT_TRUE(button);
    // Without a guild the button leaves the current tab shown.
    const Type before = BossCollectionPanel::m_selectedType;
    button->sceneObject()->GetComponent<Engine::UI::Button>()->HandleClick();
    EXPECT_EQ(BossCollectionPanel::m_selectedType, before);
    EXPECT_FALSE(panel->m_guildBoss->sceneObject()->active());
    // The command opens the guild tab although the player still has no guild; the check sits on
    // the button, not on the tab.
    hub->SetCommand("2");
    world.Step(2);
    EXPECT_EQ(BossCollectionPanel::m_selectedType, Type::guildBoss);
    EXPECT_TRUE(panel->m_guildBoss->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(panel->guildbossSelect->active());
}

TEST_F(BossHubTest, SearchedBoss_KeptOnlyByTheBeatableTab) {
    Open();
    BossCollectionPanel* panel = Panel();
    ASSERT_TRUE(panel);
    // Going to the beatable tab keeps the searched id, and going to another tab resets it to -1.
    WorldBossManager::instance().m_searchBossId = 5;
    panel->OnBeatBossClick();
    EXPECT_EQ(WorldBossManager::instance().m_searchBossId, 5);
    panel->OnPersonBossClick();
    EXPECT_EQ(WorldBossManager::instance().m_searchBossId, -1);
}

TEST_F(BossHubTest, EachOpenAsksForTheCopyWaits_CloseFallsBackToTheBeatableTab) {
    Open();
    EXPECT_EQ(Sent(kCdAsk), 1) << "the layout's load opens once";
    sent->Clear();
    ui().CloseUI<UIWorldBoss>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    world.Step(2);
    // The second open finds the window already loaded, a different path from the first, and must
    // still ask just once.
    Open();
    EXPECT_EQ(Sent(kCdAsk), 1) << "a loaded hub without a command";
    sent->Clear();
    ui().CloseUI<UIWorldBoss>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    world.Step(2);
    // A command given to a loaded hub makes it ask a second time, on top of the request made by
    // showing it.
    Open("4");
    EXPECT_EQ(Sent(kCdAsk), 2) << "one from the show, one from the command";

    // Closing through the panel resets the static selection, so the next open does not return to
    // the personal tab chosen by the command.
    Panel()->Close(nullptr);
    EXPECT_EQ(BossCollectionPanel::m_selectedType, Type::canBeatBoss);
    world.Step(2);
    // Two rounds, to show that opening and closing without a command leaves the fallback tab in
    // place.
    for (int k = 0; k < 2; ++k) {
        Open();
        EXPECT_EQ(BossCollectionPanel::m_selectedType, Type::canBeatBoss);
        ui().CloseUI<UIWorldBoss>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        world.Step(2);
    }
}

TEST_F(BossHubTest, PersonalChoice_FiveRules) {
    struct Case {
        const char* what;
        std::vector<BossCopy> copies;
        std::map<int, std::int64_t> waitingSeconds;  // copy id -> seconds until back
        int level, rebirth;
        int expected;
    };
    // Level 80 reaches copies 60 and 70, so the higher one, copy 2, wins. If it waits, copy 1 is
    // taken, and if both wait, the higher again. A rebirth requirement of 2 beats one of 1 and
    // beats a plain level of 60. When all are above the player, the lowest is chosen, here 90.
    // When all are above and waiting, the first in the list is taken, although the second needs
    // less.
    const Case cases[] = {
        {"highest level reached", {{1, 60}, {2, 70}, {3, 90}}, {}, 80, 0, 2},
        {"the best one waits", {{1, 60}, {2, 70}, {3, 90}}, {{2, 100}}, 80, 0, 1},
        {"both wait: among the waiting", {{1, 60}, {2, 70}, {3, 90}}, {{1, 100}, {2, 100}}, 80, 0, 2},
        {"rebirth first", {{1, 60}, {2, 1, 2}, {3, 1, 1}}, {}, 80, 2, 2},
        {"all above: the lowest", {{1, 95}, {2, 90}, {3, 99}}, {}, 80, 0, 2},
        {"nothing fits: the first", {{1, 95}, {2, 90}}, {{1, 10}, {2, 10}}, 80, 0, 1},
    };
    for (const Case& c : cases) {
        Copies(c.copies);
        GameGlobalData::instance().playerData().m_info.m_level = c.level;
        GameGlobalData::instance().playerData().m_zsLevel = c.rebirth;
        // Waits from the case before would otherwise carry over, since map ids repeat between
        // cases.
        CopyMapManager::instance().m_BossOpenTime.clear();
        // Waits are stored as the moment the boss is back, in seconds, not as a length of time.
        for (auto [id, seconds] : c.waitingSeconds)
            CopyMapManager::instance().m_BossOpenTime[800 + id] = kNow + seconds;
        std::vector<CopyMap*> bosses;
        // The list keeps the order of the case's copies, on which the last rule depends.
        for (int id = 1; id <= static_cast<int>(c.copies.size()); ++id)
            bosses.push_back(CopyMapManager::instance().Get(c.copies[static_cast<std::size_t>(id - 1)].id));
        const CopyMap* chosen = UIPersonBoss::GetSuitPersonBossMapByList(bosses);
        ASSERT_TRUE(chosen) << c.what;
        EXPECT_EQ(chosen->m_info->m_id, c.expected) << c.what;
    }
}

TEST_F(BossHubTest, PersonalTab_CardsCountdownAndEntry) {
    Text(1011656, "{0}:{1}:{2}");
    Text(304502020, "ready");
    Text(304502021, "lv{0}");
    // The clock starts 100 ms after kNow, so a little under 3726 s remain. Cut to whole seconds
    // that is 3725, or 1 h 2 min 5 s, the 1:2:5 expected below.
    CopyMapManager::instance().m_BossOpenTime[801] = kNow + 3726;
    Open("4");
    BossCollectionPanel* panel = Panel();
    ASSERT_TRUE(panel);
    auto* tab = static_cast<UIPersonBoss*>(panel->m_PersonBoss.Get());
    ASSERT_TRUE(tab->sceneObject()->active());
    world.Step(10);
    ASSERT_EQ(tab->m_ListBoss.size(), 3u);
    // The current index is 2 while the chosen copy's card is m_ListBoss[1], so the index is not a
    // subscript into the cards.
    EXPECT_EQ(CopyMapManager::instance().m_curIndex, 2);
    EXPECT_EQ(CopyMapManager::instance().m_curItem->m_info->m_id, 2);
    EXPECT_EQ(tab->m_ListBoss[0]->m_time->text(), "1:2:5");
    EXPECT_EQ(tab->m_ListBoss[1]->m_time->text(), "ready");
    // This copy needs level 90 and the player has 80, so the card shows the level needed instead
    // of a wait.
    EXPECT_EQ(tab->m_ListBoss[2]->m_time->text(), "[F7CE96FF]lv90[-]");
    EXPECT_FLOAT_EQ(tab->m_ListBoss[1]->transform()->localScale().x, 1.0f);
    // The chosen card is the middle one of three, so there is a card to move to on both sides.
    EXPECT_TRUE(tab->m_LastBtn->active());
    EXPECT_TRUE(tab->m_NextBtn->active());

    // The requests sent while opening are dropped, so what is read next comes from the button.
    sent->Clear();
    tab->GoOnClick(nullptr);
    const auto enter = sent->Only<ProtoNetWorkMessage::c2gs_pre_enter_copy_map>(kEnter);
    EXPECT_EQ(enter.copy_id(), 2);
    EXPECT_EQ(enter.enter_type(), 1);
    EXPECT_FALSE(tab->sceneObject()->active()) << "the hub closes after the entry";
}

TEST_F(BossHubTest, PersonalTab_NoEntryLeft_BuyPriceByBoughtCount_MissingPriceSkipped) {
    Open("4");
    ASSERT_TRUE(Panel());
    auto* tab = static_cast<UIPersonBoss*>(Panel()->m_PersonBoss.Get());
    ASSERT_TRUE(tab);
    Text(300010007, "{0} {1} vip{2} left{3}");
    Text(9001, "gold");
    Text(9002, "ingot");
    struct Case {
        int bought;
        const char* text;  // none: no dialog
    };
    // The number already bought picks the price pair: the first costs 20 of text 9001, the second
    // 50 of text 9002. What is left is the limit less the number bought, so 2 and then 1. In the
    // last case the limit is 3 and one purchase remains, but there is no third pair, so no dialog
    // opens.
    for (const Case c : {Case{0, "20 gold vip0 left2"}, Case{1, "50 ingot vip0 left1"}, Case{2, nullptr}}) {
        CopyMap& copy = *CopyMapManager::instance().Get(2);
        copy.m_remainCount = 0;
        copy.m_buyCount = c.bought;
        copy.m_canBuyCount = c.text ? 2 : 3;
        // The copy is set on the tab directly, so the case does not depend on which one the tab
        // would choose.
        tab->m_worldBossInfo = &copy;
        sent->Clear();
        tab->CanFly();
        world.Step(6);
        UICommonHint* hint = ui().GetUI<UICommonHint>();
        if (c.text) {
            ASSERT_TRUE(hint) << c.bought;
            auto* shown = hint->sceneObject()->GetComponentInChildren<CommonHint>(true);
            ASSERT_TRUE(shown && shown->m_text) << c.bought;
            EXPECT_EQ(shown->m_text->text(), c.text);
            // The dialog is closed after reading, so that the last case can tell that none was
            // shown.
            ui().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        } else {
            // The window may still exist after being closed, so its shown flag is what counts.
            EXPECT_TRUE(!hint || !hint->m_isShow) << "a third entry has no price";
        }
        // Being out of entries must not send an entry request, whether the dialog is shown or not.
        EXPECT_EQ(Sent(kEnter), 0);
    }
}

TEST_F(BossHubTest, VipTab_KeepsTheMapChangeGuard) {
    // The copy asks for privilege type 7, which is matched by the card with id 7 below.
    Copies({{1, 60, 0, 7}});
    Privilege_cardDef card;
    card.m_id = 7;
    VIPCardMode mode;
    // The mode keeps a pointer to this local row, so the row has to stay alive while the tab reads
    // it.
    mode.m_def = &card;
    mode.m_isBuy = true;
    VIPCardManager::instance().VipCardList = {mode};
    Open("10");
    ASSERT_TRUE(Panel());
    auto* tab = static_cast<UIVIPBoss*>(Panel()->m_vipBoss.Get());
    ASSERT_TRUE(tab && tab->sceneObject()->active());
    ASSERT_TRUE(tab->m_worldBossInfo);
    ASSERT_TRUE(tab->m_vipCard);
    // The card is what the boss asks for: no empty level, power, ticket or refresh line.
    for (const auto& line : {tab->powerLabel, tab->levelLabel, tab->timeLabel, tab->costLabel}) {
        ASSERT_TRUE(line);
        EXPECT_FALSE(line->sceneObject()->activeInHierarchy()) << line->sceneObject()->name();
    }
    sent->Clear();
    // The same click is made twice and only the flag differs, so the missing request in the first
    // round is due to the map change alone.
    GameGlobalData::instance().mapData().set_m_isChangingMap(true);
    tab->GoOnClick(nullptr);
    EXPECT_EQ(Sent(kEnter), 0) << "no copy entry while a map change is under way";
    GameGlobalData::instance().mapData().set_m_isChangingMap(false);
    tab->GoOnClick(nullptr);
    EXPECT_EQ(Sent(kEnter), 1);
}

// The card line and the button say the same state: a card never bought is not opened and the
// button opens it; a held card's button is the fight's.
TEST_F(BossHubTest, VipTab_CardLineAndButtonAgree) {
    LanguageManager::instance().m_language.InsertOrAssign(10039, "挑战");
    // The card's name goes into the placeholder, which gives the line expected for the bought
    // card.
    LanguageManager::instance().m_language.InsertOrAssign(1011464, "{0}已过期");
    Copies({{1, 60, 0, 7}});
    Privilege_cardDef card;
    card.m_id = 7;
    card.m_name = "银尊特权卡";
    // The hub stays open between the two rounds, so the second also covers a change of card under
    // an open window.
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought);
        VIPCardMode mode;
        mode.m_def = &card;
        mode.m_isBuy = bought;
        VIPCardManager::instance().VipCardList = {mode};
        Open("10");
        ASSERT_TRUE(Panel());
        auto* tab = static_cast<UIVIPBoss*>(Panel()->m_vipBoss.Get());
        ASSERT_TRUE(tab && tab->m_vipCard);
        // Called directly so that the line and the button are written again from the card list
        // replaced just above.
        tab->SetBottomInfos();
        const auto* caption =
            tab->m_GoPKButton->transform()->Find("Label")->sceneObject()->GetComponent<Engine::UI::Label>();
        // The words for a card not bought are not among the texts set by this test; the bought
        // card's caption is text 10039.
        EXPECT_EQ(caption->text(), bought ? "挑战" : "开通特权");
        EXPECT_EQ(tab->m_timeLabel->text(), bought ? "银尊特权卡已过期" : "银尊特权卡未开通");
    }
}

}  // namespace
