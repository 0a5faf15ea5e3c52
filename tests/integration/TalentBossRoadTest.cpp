#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "DevServerProcess.h"
#include "InWorldRoad.h"
#include "boss/TianFuBossManager.h"
#include "boss/UITianFuBossWindow.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/Bosses.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "helpers/GameHelpers.h"
#include "items/model/Prop.h"
#include "platform/Prefab.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

namespace {

// The client in this process against the local server: the talent-boss tab shows the boss the
// server gave, a refresh (its confirmation already switched off) brings the server's next boss
// onto the card, and a mop-up shows the items the server dealt.
class TalentBossRoadTest : public InWorldRoadTest {
protected:
    void SetUp() override {
        InWorldRoadTest::SetUp();
        LoadPacked(ConstDefineDefManagerInstance::instance());
        LoadPacked(TalentBossDefManagerInstance::instance());
        LoadPacked(MonsterPropertyDefManagerInstance::instance());
        LoadPacked(VipDefManagerInstance::instance());
        ASSERT_FALSE(HasFatalFailure());
        EnterWorld(server, "talent", "Hunter");
        ASSERT_FALSE(HasFatalFailure());
    }

    static std::string DataFile(const std::string& relative) {
        std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    DevServerProcess server;
};

TEST_F(TalentBossRoadTest, TabShowsTheServersBoss_RefreshAndMopUpAnswered) {
    Frames(3.0f);
    TianFuBossManager::instance().Destroy();
    std::string error;
    // The page as the game loads it: the boss window's 天赋首领 tab.
    auto prefab =
        Engine::Prefab::Parse("UI/UIWorldBoss", "UIWorldBoss.xml", DataFile("UI/UIWorldBoss.xml"), error);
    ASSERT_TRUE(prefab) << error;
    UITianFuBossWindow* tab = prefab->Instantiate()->GetComponentInChildren<UITianFuBossWindow>(true);
    ASSERT_NE(tab, nullptr);
    tab->Show();
    ASSERT_TRUE(FrameUntil([] { return TianFuBossManager::instance().MyBossId() != 0; }, 600));
    EXPECT_GE(server.CountSeen("recv game 32228"), 1);
    EXPECT_EQ(TianFuBossManager::instance().MyBossId(), 20003);
    ASSERT_TRUE(tab->m_monsterName);
    EXPECT_NE(tab->m_monsterName->text().find("半兽勇士"), std::string::npos) << tab->m_monsterName->text();
    EXPECT_EQ(tab->m_myJingLiValue->text(), "100/100");

    GameHelpers::playerData().m_gold = 1000;
    UIManager::instance().AddKeyToDontShowAgain(UITianFuBossWindow::kTipsName);
    tab->RefreshBossOnClick();
    ASSERT_TRUE(FrameUntil([] { return TianFuBossManager::instance().MyBossId() == 20004; }, 300));
    EXPECT_EQ(server.CountSeen("recv game 32232"), 1);
    EXPECT_NE(tab->m_monsterName->text().find("魔王"), std::string::npos) << tab->m_monsterName->text();

    Frames(1.0f);
    tab->SaoDangBtnCallBack();
    ASSERT_TRUE(
        FrameUntil([tab] { return tab->m_rewardPanel && tab->m_rewardPanel->activeInHierarchy(); }, 300));
    EXPECT_EQ(server.CountSeen("recv game 32320"), 1);
    ASSERT_EQ(TianFuBossManager::instance().SaoDangItems().size(), 1u);
    ASSERT_FALSE(tab->m_rewardItems.empty());
    EXPECT_TRUE(tab->m_rewardItems[0]->sceneObject()->activeInHierarchy());
    // The server charged the fight and says so in its info that follows.
    ASSERT_TRUE(FrameUntil([] { return TianFuBossManager::instance().MyEnergy() == 80; }, 300));
}

}  // namespace
