/*
 * Drives the talent boss tab as a player would, on a page built from the real window layout. Info
 * replies go through the message processor to the manager, and the tab redraws from there, so the
 * tests read labels and buttons straight after a reply. Clicks are made by calling the tab's
 * handlers. Their outcome shows up in one of three places: the requests sent, the floating
 * messages or the hint dialog's static fields. Player gold and VIP level are shared state and are
 * set before the click that depends on them.
 */
#include <memory>
#include <string>
#include <vector>

#include "../growth/treasure/GrowthPageTest.h"
#include "BossFeatureTestSupport.h"
#include "boss/TianFuBossManager.h"
#include "boss/TianFuBossProcessers.h"
#include "boss/UITianFuBossWindow.h"
#include "boss/UIWorldBoss.h"
#include "items/model/Prop.h"
#include "platform/Prefab.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_322xx.pb.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneServices.h"

namespace {

// The talent tab built from its layout, fed by the manager's replies.
class TalentBossTabTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({});
        // Two costs in constant 124 give three pool levels, so level 3 is the top here. The
        // purchase prices rise from 10 to 50.
        Consts({{123, 8308059, ""},
                {124, 0, "5;10"},
                {126, 50, ""},
                {127, 100, ""},
                {128, 0, "10,20;20,20;30,20;40,20;50,20"},
                {130, 1, ""}});
        // Boss 501 has the best quality of group 1 and 502 a lower one; the refresh test needs
        // both situations.
        LoadRows<TalentBossDef, TalentBossDefManagerInstance>(
            {Talent(501, 1, 30, 4), Talent(502, 1, 30, 2), Talent(503, 2, 10, 3)});
        std::vector<VipDef> vips;
        // VIP 0 allows 1 purchase, VIP 4 allows 3 and VIP 15 allows 5.
        for (auto [money, level, gift] :
             {std::tuple{0, 0, 1}, std::tuple{100, 4, 3}, std::tuple{200, 15, 5}}) {
            VipDef row;
            row.m_money = money;
            row.m_viplevel = level;
            row.m_giftBoss = gift;
            vips.push_back(row);
        }
        LoadRows<VipDef, VipDefManagerInstance>(vips);
        LoadRows<MonsterPropertyDef, MonsterPropertyDefManagerInstance>(
            {Monster(501, "Ogre", 60), Monster(502, "Imp", 40), Monster(503, "Wolf", 50)});
        // The manager is a singleton, so it is reset once the tables are loaded to keep state from
        // an earlier test out of this one.
        TianFuBossManager::instance().Destroy();
        std::string error;
        // The page as the game loads it: the boss window's 天赋首领 tab.
        prefab =
            Engine::Prefab::Parse("UI/UIWorldBoss", "UIWorldBoss.xml", DataFile("UI/UIWorldBoss.xml"), error);
        ASSERT_TRUE(prefab) << error;
        std::vector<std::string> problems;
        Engine::SceneObject* object = prefab->Instantiate(nullptr, &problems);
        EXPECT_TRUE(problems.empty()) << problems.front();
        tab = object->GetComponentInChildren<UITianFuBossWindow>(true);
        ASSERT_NE(tab, nullptr);
        // The tab's page chosen in its window.
        for (Engine::Transform* t = tab->transform(); t; t = t->parent())
            t->sceneObject()->set_active(true);
    }
    static void Info(int energy, int buys, int boss, int level) {
        ProtoNetWorkMessage::gs2c_talent_boss_info msg;
        auto* info = msg.mutable_info();
        info->set_energy(energy);
        info->set_buy_count(buys);
        info->set_boss_id(boss);
        info->set_level(level);
        Deliver<NetWorkMessage::Processergs2c_gs2c_talent_boss_info>(msg);
    }

    std::shared_ptr<Engine::Prefab> prefab;
    UITianFuBossWindow* tab = nullptr;
};

TEST_F(TalentBossTabTest, Redraw_EnergyDecidesChallengeOrBuy_TopLevelShowsMax) {
    Text(1011708, "[{0}]{1}");
    Text(300003009, "max");
    tab->Show();
    EXPECT_EQ(Sent(32228), 1) << "each showing asks for the data";
    // The boss costs 30 energy, so with 29 the cost turns red and the challenge button gives way
    // to the recover button. The bag holds no level-up item, hence 0 of 5.
    Info(29, 0, 501, 1);
    EXPECT_EQ(TextOf(tab->m_costJingLi), "[E5223EFF]30");
    EXPECT_EQ(TextOf(tab->m_myJingLiValue), "29/100");
    EXPECT_FALSE(Shown(tab->m_challengeBtn));
    EXPECT_TRUE(Shown(tab->m_recoverBtn));
    EXPECT_EQ(TextOf(tab->m_lvProgress), "[ff6b6b]0[-]/5");
    EXPECT_EQ(tab->m_lvUpSprite->spriteName(), "ui_common_btn_303");
    // Exactly 30 energy is enough. Pool level 3 is the top, so the progress text is replaced and
    // the level-up button goes away.
    Info(30, 0, 501, 3);
    EXPECT_EQ(TextOf(tab->m_costJingLi), "[09e127]30");
    EXPECT_TRUE(Shown(tab->m_challengeBtn));
    EXPECT_FALSE(Shown(tab->m_recoverBtn));
    EXPECT_EQ(TextOf(tab->m_lvProgress), "max");
    EXPECT_FALSE(Shown(tab->m_lvUpBtn));
    EXPECT_FALSE(Shown(tab->m_saoDangBtn)) << "mop-up from VIP 4";
    Player().m_vipLevel = 4;
    // The same reply is sent again to redraw the tab after the VIP level was changed directly on
    // the player.
    Info(30, 0, 501, 3);
    EXPECT_TRUE(Shown(tab->m_saoDangBtn));
}

TEST_F(TalentBossTabTest, Effects_ByQuality) {
    // Qualities 3 to 5 light the effect at index quality - 3, and others light none. Ending with 0
    // right after 5 shows that a lit effect is also switched off.
    for (auto [quality, shown] : {std::pair{2, -1}, std::pair{3, 0}, std::pair{5, 2}, std::pair{0, -1}}) {
        tab->ShowEffect(quality);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Shown(tab->m_effectList[static_cast<std::size_t>(i)]), i == shown)
                << quality << "/" << i;
    }
}

TEST_F(TalentBossTabTest, Buy_FirstMatchingRule_AndThePriceIndex) {
    Text(1011265, "{0}:{1}");
    Player().m_gold = 1000;
    struct Case {
        int vip;
        int buys;
        int gold;
        int price;
        const char* message;  // floating text, or the no-gold dialog's text after "hint:"
        bool sends;
        bool grey;  // none left today: the button is drawn grey
    };
    // The price is found by the number already bought: 1 gives 20 and 4 gives 50, while 5 is past
    // the list and keeps the last price, 50. Running out of purchases is checked before gold, with
    // a floating text at VIP 15 but a dialog at VIP 4. With purchases left, 29 gold against a
    // price of 30 opens the no-gold dialog.
    for (const Case& c :
         {Case{15, 5, 1000, 50, "1011449", false, true}, Case{4, 3, 1000, 40, "hint:304505042", false, true},
          Case{15, 4, 1000, 50, nullptr, true, false}, Case{15, 2, 29, 30, "hint:100016", false, false},
          Case{4, 1, 1000, 20, nullptr, true, false}}) {
        Player().m_vipLevel = c.vip;
        Player().m_gold = c.gold;
        Info(0, c.buys, 501, 1);
        // Emptied after the reply and before the click, so what is found below comes from the
        // purchase itself.
        sent->Clear();
        messages.clear();
        CommonHint::g_text.clear();
        tab->OpenBuyPanel();
        EXPECT_EQ(tab->CurrentBuyPrice(), c.price) << c.buys;
        ASSERT_TRUE(tab->m_buyButton.Get());
        // Being short of gold does not grey the button; having no purchases left does.
        EXPECT_EQ(tab->m_buyButton->normalSprite() == "btn_grey", c.grey) << c.vip << "/" << c.buys;
        tab->BuyJingLiBtnOnClick();
        EXPECT_EQ(Sent(32230), c.sends ? 1 : 0) << c.vip << "/" << c.buys;
        const std::string shown = !messages.empty()            ? messages.front()
                                  : CommonHint::g_text.empty() ? std::string()
                                                               : "hint:" + CommonHint::g_text;
        EXPECT_EQ(shown, c.message ? c.message : "") << c.vip << "/" << c.buys;
    }
}

TEST_F(TalentBossTabTest, Refresh_BestQualityRefused_RememberedChoiceSkipsTheConfirmation) {
    Player().m_gold = 1000;
    Info(0, 0, 501, 1);
    tab->RefreshBossOnClick();
    EXPECT_EQ(messages, std::vector<std::string>{"1011584"}) << "quality 4 is the best of group 1";
    // Quality 4 uses the effect at index 4 - 3 = 1.
    EXPECT_TRUE(Shown(tab->m_effectList[1]));
    EXPECT_EQ(Sent(32232), 0);

    // Boss 502 has quality 2 while its group reaches 4, so a refresh is worth offering.
    Info(0, 0, 502, 1);
    tab->RefreshBossOnClick();
    EXPECT_EQ(Sent(32232), 0) << "asks first";
    ASSERT_TRUE(CommonHint::g_toggleEvent);
    // The dialog's callbacks are run by hand in the order a player would use them: tick the box,
    // which stores the choice under the tab's tips name, then confirm.
    CommonHint::g_toggleEvent(true);
    EXPECT_TRUE(UIManager::instance().DontShowAgain(UITianFuBossWindow::kTipsName));
    CommonHint::g_rightEvent();
    // The card turns for half a second before the request goes out.
    Frames(20);
    EXPECT_EQ(Sent(32232), 1);
    // Clearing the first request lets the second refresh be counted on its own.
    sent->Clear();
    CommonHint::g_text.clear();
    tab->RefreshBossOnClick();
    Frames(20);
    EXPECT_EQ(Sent(32232), 1) << "the remembered choice goes straight to the gold check";
    EXPECT_TRUE(CommonHint::g_text.empty());
    // 10 gold is below the refresh price of 50. The remembered choice skips the question but not
    // the gold check.
    Player().m_gold = 10;
    sent->Clear();
    tab->RefreshBossOnClick();
    EXPECT_EQ(Sent(32232), 0);
    EXPECT_EQ(CommonHint::g_text, "100016");
}

}  // namespace

namespace {

TEST_F(TalentBossTabTest, LeavingTheTalentCopy_OpensTheHubAgain_StayingInsideDoesNot) {
    TianFuBossManager& m = TianFuBossManager::instance();
    // The flag asks for the hub to be reopened after the fight; the callback leaves it set until
    // the player is really outside.
    m.isLeaveShow = true;
    const auto changeOver = Scene::SceneServices::instance().copies.talentBossLeft;
    ASSERT_TRUE(changeOver);
    // The callback compares the current map with the talent copy's id, so a change of scene within
    // the copy opens nothing.
    GameGlobalData::instance().mapData().m_mapID = TianFuBossManager::kCopyId;
    changeOver();
    EXPECT_TRUE(m.isLeaveShow);
    // The page that the fixture instantiated directly is not known to UIManager, so this is null
    // until the hub is opened through it.
    EXPECT_EQ(UIManager::instance().GetUI<UIWorldBoss>(), nullptr);
    // Any map other than the copy counts as having left. The flag is cleared as the hub opens, so
    // one exit opens it once.
    GameGlobalData::instance().mapData().m_mapID = 1001;
    changeOver();
    EXPECT_FALSE(m.isLeaveShow);
    EXPECT_NE(UIManager::instance().GetUI<UIWorldBoss>(), nullptr);
}

}  // namespace
