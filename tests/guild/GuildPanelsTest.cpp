/*
 * Drives the guild boss and battlefield windows on their real layouts and reads back what their
 * labels, colours and buttons show. The fixture fixes the server time, the texts, the player's own
 * guild and id, and a boss activity; server replies are built in the test and handed to GuildInfo,
 * from which the windows draw. A window has to be opened and stepped some frames before its nodes
 * are looked up. Boss rows are redrawn by frame, so tests step the world after a change, whereas
 * board buttons and battlefield rank replies show at once.
 */
#include <gtest/gtest.h>
#include <cmath>

#include <memory>
#include <string>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "config/LanguageManager.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "guild/GuildActivityData.h"
#include "guild/GuildInfo.h"
#include "guild/UIGuildBossInfo.h"
#include "guild/UIGuildPVPInfo.h"
#include "platform/BoxCollider.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Singletons.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_322xx.pb.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace {

constexpr std::int64_t kNow = 1'700'000'000;

// Below an hour the text is minutes and seconds with the minutes unpadded, so 59 gives "0:59".
// From 3600 on it has three two-digit parts: 3723 is 1 * 3600 + 2 * 60 + 3, hence "01:02:03".
// Negative input, a time already past, reads as zero.
TEST(GuildCountdownTextTest, MinutesUnderAnHour_HoursPadded_NeverEmptyOrNegative) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{57 * 60 + 5, "57:05"},
                                           {3723, "01:02:03"},
                                           {5400, "01:30:00"},
                                           {3600, "01:00:00"},
                                           {59, "0:59"},
                                           {0, "0:00"},
                                           {-1, "0:00"},
                                           {-7200, "0:00"}})
        EXPECT_EQ(GuildCountdownText(c.seconds), c.text) << c.seconds;
}

// The in-map guild boss and battlefield panels on the data pack's layouts.
class GuildPanelsTest : public UITest {
protected:
    void SetUp() override {
        // Comes first, since everything set below lives in singletons and would be lost by a later
        // reset.
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        Start({{"UIGuildBossInfo", DataFile("UI/UIGuildBossInfo.xml")},
               {"UIGuildPVPInfo", DataFile("UI/UIGuildPVPInfo.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        // Server time is in milliseconds, end times are in seconds. The extra 100 ms must not cost
        // the countdown a second: with 57:05 to go, the label is expected to read "57:05".
        WinMain::set_ServerTime(kNow * 1000 + 100);
        // Both ids get the same wording, as "rank 2" is expected on the guilds' board and on the
        // players' board alike.
        for (int id : {1011207, 1011205})
            LanguageManager::instance().m_language.InsertOrAssign(id, "rank {0}");
        LanguageManager::instance().m_language.InsertOrAssign(1010994, "none");
        LanguageManager::instance().m_language.InsertOrAssign(1011206, "unranked");
        LanguageManager::instance().m_language.InsertOrAssign(1011208, "guild #");
        LanguageManager::instance().m_language.InsertOrAssign(8808092, "guild score");
        LanguageManager::instance().m_language.InsertOrAssign(8808093, "own score");
        // Guild 7 and player 2 are the player's own; BossInfo places both second on their boards,
        // so the own-rank line can be told from a default of first.
        GuildInfo::instance().set_Leagueid(7);
        GameGlobalData::instance().playerData().m_info.m_ID = 2;
        auto boss = std::make_shared<GuildBossActivityData>();
        boss->m_endTime = kNow + 57 * 60 + 5;
        ActivityManager::instance().data.push_back(boss);
    }
    void TearDown() override { ActivityManager::instance().data.clear(); }
    // Steps the world first and the timed tasks after it, once per frame at 30 frames a second, so
    // work driven by either one gets its turn.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, 1.0f / 30);
            TimeTaskManager::instance().Update();
        }
    }
    // Finds a node below the window's cloned layout; an empty path gives the window's root, which
    // carries the window component. The window has to be open, as its shell is dereferenced. A
    // path that does not exist gives null.
    template <class W>
    Engine::SceneObject* Node(const char* window, const std::string& path) {
        Engine::SceneObject* shell = UIManager::instance().GetUI<W>()->sceneObject();
        Engine::Transform* t = shell->transform()->Find(std::string(window) + "(Clone)/" + path);
        return t ? t->sceneObject() : nullptr;
    }
    std::string BossText(const std::string& path) {
        Engine::SceneObject* node = Node<UIGuildBossInfo>("UIGuildBossInfo", path);
        auto* label = node ? node->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : "<none>";
    }
    // Feeds one boss reply through GuildInfo. By players' damage guild 8 has 500, guild 7 has 100
    // + 250 = 350 and guild 9 has 40; by player the order is 3, 2, 1, 4. Guild 9's name carries
    // colour markup to test the escaping.
    static void BossInfo(bool speedUp) {
        ProtoNetWorkMessage::gs2c_server_boss_info info;
        for (std::int64_t league : {7, 8, 9}) {
            auto* l = info.add_league_infos();
            l->set_league_id(league);
            l->set_league_name(league == 9 ? "[ff0000]Red[-]" : "Guild" + std::to_string(league));
            l->set_rate(league == 7 ? 100 : 99);
            l->set_damage(1);  // never shown: the players' sum is
        }
        const auto player = [&info](std::int64_t id, std::int64_t league, int damage) {
            auto* p = info.add_player_infos();
            p->set_player_id(id);
            p->set_league_id(league);
            p->set_damage(damage);
            p->set_player_name("P" + std::to_string(id));
        };
        player(1, 7, 100);
        player(2, 7, 250);
        player(3, 8, 500);
        player(4, 9, 40);
        info.set_is_speedup(speedUp ? 1 : 0);
        GuildInfo::instance().ReceiveGuildBossInfo(info);
    }
};

TEST_F(GuildPanelsTest, Layouts_AreSound) {
    for (const char* name : {"UI/UIGuildBossInfo.xml", "UI/UIGuildPVPInfo.xml"})
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            ADD_FAILURE() << problem.ToString();
}

TEST_F(GuildPanelsTest, BossPanel_GuildsByPlayersDamage_OwnLine_TimeLeft_NamesEscaped) {
    BossInfo(false);
    ui().OpenUI<UIGuildBossInfo>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    Frames(8);
    auto* window = Node<UIGuildBossInfo>("UIGuildBossInfo", "")->GetComponent<UIGuildBossWindow>();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->m_playerList.size(), 3u);
    // Guild 8 (500) before guild 7 (100 + 250) before guild 9 (40).
    const std::vector<std::string> names{"Guild8", "Guild7", "[[]ff0000]Red[[]-]"};
    for (std::size_t i = 0; i < 3; ++i) {
        GuildPlayerItem* row = window->m_playerList[i].Get();
        ASSERT_TRUE(row && row->sceneObject()->active()) << i;
        EXPECT_EQ(row->m_paiming->text(), std::to_string(i + 1));
        // Each opening bracket of the name becomes "[[]", so the markup sent as part of a guild's
        // name is shown as plain characters and does not colour the label.
        EXPECT_EQ(row->m_mingzi->text(), names[i]) << i;
    }
    EXPECT_EQ(window->m_playerList[1]->m_jifen->text(), "350");
    // The two rates sit on either side of the limit: 100 is still green, 99 is already red.
    EXPECT_EQ(window->m_playerList[1]->m_xiaolv->color(), GuildPlayerItem::m_greenColor) << "rate 100";
    EXPECT_EQ(window->m_playerList[0]->m_xiaolv->color(), GuildPlayerItem::m_redColor) << "rate 99";
    // Another guild's sanction caption is small and sits on black: its red must still read (4.5:1).
    const Engine::Color caption = window->m_playerList[0]->m_btnLabel->color();
    EXPECT_EQ(caption, GuildPlayerItem::m_warnColor);
    // Turns an sRGB channel into linear light, as the WCAG luminance formula needs: a straight
    // line near zero and a power curve above it.
    const auto channel = [](float c) {
        return c <= 0.03928f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double lum =
        0.2126 * channel(caption.r) + 0.7152 * channel(caption.g) + 0.0722 * channel(caption.b);
    // Black has luminance 0, so the ratio is (lum + 0.05) / 0.05 and 4.5 needs a luminance of at
    // least 0.175. Pure red would give 0.2126, a ratio of about 5.25; a darker red soon falls
    // below the limit.
    EXPECT_GE((lum + 0.05) / 0.05, 4.5) << "against black";
    EXPECT_EQ(BossText("par/trans/mySelfInfo"), "rank 2");
    EXPECT_EQ(BossText("par/trans/timeLabel"), "57:05");
    EXPECT_TRUE(Node<UIGuildBossInfo>("UIGuildBossInfo", "par/trans/speedUpBtn")->active());

    // Switches to the players' board, which is redrawn within the call, so no frame is stepped
    // before reading it.
    window->PersionBtnCallBack();
    EXPECT_EQ(window->m_playerList[0]->m_mingzi->text(), "P3");
    EXPECT_EQ(BossText("par/trans/mySelfInfo"), "rank 2") << "player 2 is second by damage";
    // Four players need a fourth row where three guilds needed three. This one belongs to player
    // 4, and its button is hidden.
    EXPECT_FALSE(window->m_playerList[3]->m_btn->active());

    // After the end the countdown stays at zero instead of going blank or negative.
    WinMain::set_ServerTime((kNow + 57 * 60 + 5 + 30) * 1000);
    // Called directly, so the label is refreshed for the new time without waiting for the periodic
    // rebuild.
    window->UpdateInfo();
    EXPECT_EQ(BossText("par/trans/timeLabel"), "0:00");
}

TEST_F(GuildPanelsTest, BossPanel_RebuiltEvery34thFrame_AndOnceAFrameAfterPushes) {
    BossInfo(false);
    ui().OpenUI<UIGuildBossInfo>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    Frames(8);
    auto* window = Node<UIGuildBossInfo>("UIGuildBossInfo", "")->GetComponent<UIGuildBossWindow>();
    ASSERT_TRUE(window);
    // A new player arrives without an event: only the periodic rebuild shows him.
    auto extra = std::make_shared<ProtoNetWorkMessage::server_boss_player_info>();
    extra->set_league_id(9);
    extra->set_damage(1000);
    // The list shares this object with the test, so each later set_damage changes the stored
    // player in place and raises no event by itself.
    GuildInfo::instance().m_guildPlayerList.push_back(extra);
    // Starts a full period, which makes the frame count exact: after 33 frames the old board must
    // still stand, and the next frame rebuilds it.
    window->m_cd = 1;
    Frames(33);
    EXPECT_EQ(window->m_playerList[0]->m_mingzi->text(), "Guild8") << "not yet rebuilt";
    Frames(1);
    // Guild 9 now has 40 + 1000 and moves from the last row to the first.
    EXPECT_EQ(window->m_playerList[0]->m_jifen->text(), "1040");
    // Pushes of one frame are drawn once, at its end, with the last values.
    window->m_cd = 0.5f;
    for (int damage : {1500, 2000}) {
        extra->set_damage(damage);
        UIEM::instance().OnEvent(UIEventEnum::Guild_BossInfoChange);
    }
    // The event leaves both the countdown and the rows alone; drawing waits for the frame below. A
    // redraw per push would have set the countdown back to 1 already.
    EXPECT_FLOAT_EQ(window->m_cd, 0.5f) << "not redrawn at each push";
    EXPECT_EQ(window->m_playerList[0]->m_jifen->text(), "1040");
    Frames(1);
    // The redraw after the pushes also restarts the period. The row then shows 40 + 2000; the 1540
    // of the first push is never drawn.
    EXPECT_FLOAT_EQ(window->m_cd, 1.0f);
    EXPECT_EQ(window->m_playerList[0]->m_jifen->text(), "2040");
}

TEST_F(GuildPanelsTest, BossPurchases_GoldEqualToThePriceIsRefused_BoughtSpeedUpLocksTheButton) {
    BossInfo(false);
    GuildInfo& guild = GuildInfo::instance();
    guild.m_jiaSuPrice = 100;
    LanguageManager::instance().m_language.InsertOrAssign(100016, "gold short");
    LanguageManager::instance().m_language.InsertOrAssign(1011260, "speed up for {0}");
    ui().OpenUI<UIGuildBossInfo>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    Frames(8);
    auto* window = Node<UIGuildBossInfo>("UIGuildBossInfo", "")->GetComponent<UIGuildBossWindow>();
    ASSERT_TRUE(window);
    // The price is 100 and gold has to exceed it: 100 is refused, while 101 brings up the question
    // with the price filled in.
    GameGlobalData::instance().playerData().m_gold = 100;
    window->SpeedUpBtnCallBack();
    EXPECT_EQ(CommonHint::g_text, "gold short") << "equal gold buys nothing";
    GameGlobalData::instance().playerData().m_gold = 101;
    window->SpeedUpBtnCallBack();
    EXPECT_EQ(CommonHint::g_text, "speed up for 100");

    BossInfo(true);
    // Lets the window draw the new state before its rows are read.
    Frames(1);
    // Guild 7 is second by damage, so the own row is at index 1. Once the speed-up is bought its
    // button box is disabled, and the separate speed-up button disappears.
    GuildPlayerItem* own = window->m_playerList[1].Get();
    EXPECT_EQ(own->m_btnSprite->spriteName(), "");
    EXPECT_FALSE(own->m_btnBox->enabled());
    EXPECT_FALSE(Node<UIGuildBossInfo>("UIGuildBossInfo", "par/trans/speedUpBtn")->active());
}

TEST_F(GuildPanelsTest, PVPPanel_RankZeroUnranked_ScoresSorted_Countdown_RulesInTheBoardsPlace) {
    GuildInfo& guild = GuildInfo::instance();
    auto pvp = std::make_shared<GuildPVPActivityData>();
    pvp->m_endTime = kNow + 3723;
    ActivityManager::instance().data.push_back(pvp);
    ProtoNetWorkMessage::gs2c_league_pvp_rank rank;
    rank.set_league_rank(0);
    // Deliberately out of order, so the rows prove a sort from the highest score down: 30, 20, 10.
    for (int score : {10, 30, 20}) {
        auto* l = rank.add_league_list();
        l->set_league_name("G" + std::to_string(score));
        l->set_score(score);
    }
    guild.ReceiveLeaguePVPRank(rank);
    ui().OpenUI<UIGuildPVPInfo>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    Frames(8);
    auto* window = Node<UIGuildPVPInfo>("UIGuildPVPInfo", "")->GetComponent<UIGuildPVPWindow>();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->m_playerList.size(), 3u);
    EXPECT_EQ(window->m_playerList[0]->m_mingzi->text(), "G30");
    EXPECT_EQ(window->m_playerList[2]->m_mingzi->text(), "G10");
    EXPECT_EQ(window->m_rankLabel->text(), "unranked");
    EXPECT_EQ(window->m_timeLabel->text(), "01:02:03");
    rank.set_league_rank(4);
    // The open window takes the new rank from the reply itself; the label is checked with no frame
    // stepped. Rank 0 had read "unranked", and 4 fills the guild rank text.
    guild.ReceiveLeaguePVPRank(rank);
    EXPECT_EQ(window->m_rankLabel->text(), "guild #4");
    // The players' board names its score the player's own.
    window->PersionBtnCallBack();
    EXPECT_EQ(window->m_scoreWord->text(), "own score");
    window->GuildBtnCallBack();
    EXPECT_EQ(window->m_scoreWord->text(), "guild score");
    // The rules put the rows away and keep the board's rank beneath them; tapped again, the board
    // is back.
    window->RuleBtnCallBack();
    EXPECT_TRUE(window->m_rulePanel->active());
    EXPECT_FALSE(window->m_playerList[0]->sceneObject()->active());
    EXPECT_EQ(window->m_rankLabel->text(), "guild #4");
    // The second tap has to bring back the rows with their contents, not just hide the rules,
    // hence the check of the first name as well.
    window->RuleBtnCallBack();
    EXPECT_FALSE(window->m_rulePanel->active());
    EXPECT_TRUE(window->m_playerList[0]->sceneObject()->active());
    EXPECT_EQ(window->m_playerList[0]->m_mingzi->text(), "G30");
}

}  // namespace
