#include "../wings/WingTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "boss/BossCollectionPanel.h"
#include "boss/TianFuBossManager.h"
#include "boss/UIWorldBoss.h"
#include "config/LanguageManager.h"
#include "config/tables/TasksGuide.h"
#include "core/resources/ResourceSystem.h"
#include "growth/talent/TianFuManager.h"
#include "growth/talent/UITianFuItem.h"
#include "growth/talent/UITianFuWindow.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UISpriteEx.h"

namespace {

// The data pack's talent page with a warrior's chains of eight talents each.
class UITianFuWindowTest : public WingTest {
protected:
    void SetUp() override {
        WingTest::SetUp();
        world.WriteResource("UI/UIPrefab/UITianFu.xml", DataFile("UI/UIPrefab/UITianFu.xml"));
        Items({{20100002, 4}});
        TableWriter w;
        for (int type : {1, 2, 3})
            for (int n = 1; n <= 8; ++n) {
                TalentDef row;
                row.m_iD = type * 100 + n;
                row.m_giftGroup = type;
                row.m_giftNum = n;
                row.m_valueAddition = "2,150";
                row.m_ratioAddition = n == 1 ? "8,500" : "8,5";
                row.m_consume = "20100002,1";
                row.SavePublicData(w);
            }
        TalentDefManagerInstance::instance().LoadBytes(w.Take());
        Player().m_info.m_career = 1;
        TianFuManager::instance().Destroy();
        LanguageManager::instance().m_language.InsertOrAssign(10035, "{0}级");
    }
    UITianFuWindow* Open(int l1, int l2, int l3) {
        ProtoNetWorkMessage::talent_info levels;
        levels.set_level1(l1);
        levels.set_level2(l2);
        levels.set_level3(l3);
        TianFuManager::instance().InitMyLv(&levels);
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIPrefab/UITianFu");
        EXPECT_TRUE(prefab);
        Engine::SceneObject* page = prefab->Instantiate(nullptr);
        Frames(1);
        return page->GetComponent<UITianFuWindow>();
    }
};

TEST_F(UITianFuWindowTest, ChainsFollowTheCareerAndTheNextTalentIsShown) {
    UITianFuWindow* page = Open(0, 0, 0);
    ASSERT_NE(page, nullptr);
    for (int g = 0; g < 3; ++g) {
        ASSERT_EQ(page->m_lists[g].size(), 8u) << g;
        // Each talent draws its chain's picture over its chain's back.
        for (const auto& cell : page->m_lists[g]) {
            ASSERT_TRUE(cell && cell->m_icon && cell->m_di) << g;
            EXPECT_EQ(cell->m_icon->spriteName(), TianFuManager::GetIconByType(g + 1)) << g;
            EXPECT_FALSE(cell->m_di->spriteName().empty()) << g;
        }
        // The chain's talents look alike but for their numbers in it.
        ASSERT_TRUE(page->m_lists[g][0]->m_num && page->m_lists[g][7]->m_num) << g;
        EXPECT_EQ(page->m_lists[g][0]->m_num->text(), "1级") << g;
        EXPECT_EQ(page->m_lists[g][7]->m_num->text(), "8级") << g;
    }
    ASSERT_NE(page->CurrentTianFuItem(), nullptr);
    EXPECT_EQ(page->CurrentTianFuItem()->m_id, 101);
    EXPECT_TRUE(page->CurrentTianFuItem()->CanStudy());
    EXPECT_EQ(UITianFuWindow::Percent(500 / 10000.0f), "5%");
    EXPECT_EQ(UITianFuWindow::Percent(5 / 10000.0f), "0%");
    EXPECT_EQ(*page->m_myHaveAttributeDic.Find(UITianFuWindow::AttributeName(2, false)), 0);
}

TEST_F(UITianFuWindowTest, AGroupWhoseLastStudiedTalentIsAtPositionFourOrLaterIsCentredOnTheNext) {
    // Group 1 studied to position 5 (id 106), group 2 to position 2, group 3 to position 3.
    UITianFuWindow* page = Open(106, 203, 304);
    ASSERT_NE(page, nullptr);
    Frames(1);
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(page->m_centred[g].Get(), nullptr) << "not before 0.1 s";
    Frames(6);
    ASSERT_NE(page->m_centred[0].Get(), nullptr);
    EXPECT_EQ(page->m_centred[0]->Index(), 6);
    EXPECT_EQ(page->m_centred[1].Get(), nullptr) << "position 2: no scrolling";
    ASSERT_NE(page->m_centred[2].Get(), nullptr) << "position 3: centred on position 4";
    EXPECT_EQ(page->m_centred[2]->Index(), 4);
    // A talent picked later at position 2 causes no scrolling.
    page->m_centred = {};
    UIEM::instance().OnEvent<UITianFuItem*>(UIEventEnum::TianFu_Select, page->m_lists[1][2].Get());
    Frames(6);
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(page->m_centred[g].Get(), nullptr) << g;
}

// The talent-boss button opens the boss window on its talent-boss tab once the player's level
// and the server's age allow; otherwise it tells which is missing.
TEST_F(UITianFuWindowTest, TalentBossButtonOpensTheBossWindowOnlyOnceTheBossIsOpen) {
    constexpr std::int64_t kNow = 1700000000;
    WinMain::set_ServerTime(kNow * 1000 + 100);
    // The boss window as the client opens it: its shipped layout, named in the path list.
    world.WriteResource("UI/UIWorldBoss.xml", DataFile("UI/UIWorldBoss.xml"));
    world.WriteResource("ResourcePathList.xml",
                        "<root><e head=\"UIWorldBoss\" value=\"UI/UIWorldBoss\" type=\"1\"/>"
                        "<e head=\"UICommonHint\" value=\"UI/UICommonHint\" type=\"1\"/></root>");
    ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
    Consts({}, {{130, 3}});
    Text(304502021, "opens at level {0}");
    Text(1011422, "opens on day {0}");
    TableWriter w;
    UnlockDef unlock;
    unlock.m_id = 37;
    unlock.m_unlockType = 2;
    unlock.m_level = 30;
    unlock.SavePublicData(w);
    UnlockDefManagerInstance::instance().LoadBytes(w.Take());
    TianFuBossManager::instance().Destroy();
    UITianFuWindow* page = Open(1, 0, 0);
    ASSERT_TRUE(page);
    struct Case {
        int level, daysSinceOpen;
        const char* told;  // the level or day still needed; empty when the window opens
    };
    for (const Case& c : {Case{29, 9, "opens at level 30"}, Case{30, 1, "opens on day 3"}, Case{30, 2, ""}}) {
        Player().m_info.m_level = c.level;
        ActivityManager::instance().openServerTime =
            static_cast<std::int32_t>(kNow - c.daysSinceOpen * 86400 - 60);
        messages.clear();
        page->ChangeFuc(nullptr);
        Frames(10);
        auto* boss = UIManager::instance().GetUI<UIWorldBoss>();
        EXPECT_EQ(boss != nullptr, *c.told == '\0') << c.level << " " << c.daysSinceOpen;
        if (boss) {
            auto* tabs = boss->sceneObject()->GetComponentInChildren<BossCollectionPanel>(true);
            ASSERT_TRUE(tabs && tabs->tianFubossSelect);
            EXPECT_TRUE(tabs->tianFubossSelect->activeInHierarchy()) << "on the talent-boss tab";
            EXPECT_FALSE(tabs->worldbossSelect->activeInHierarchy());
        }
        if (*c.told) {
            ASSERT_EQ(messages.size(), 1u) << c.level;
            EXPECT_EQ(messages[0], c.told);
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

// The summary was first drawn shorter (no chains yet, as when the page starts before the role's
// career is known); once the chains are there, every row it lists is shown, the first one too.
TEST_F(UITianFuWindowTest, SummaryDrawnShorterFirst_ShowsEveryRowOnceTheChainsArrive) {
    Player().m_info.m_career = 0;
    UITianFuWindow* page = Open(0, 0, 0);
    ASSERT_NE(page, nullptr);
    Player().m_info.m_career = 1;
    TianFuManager::instance().Destroy();
    page->InitAllAttributeType();
    page->Show();
    ASSERT_GE(page->m_myHaveAttributeDic.size(), 2u);
    ASSERT_EQ(page->m_attributesList.size(), page->m_myHaveAttributeDic.size());
    for (const auto& row : page->m_attributesList) {
        ASSERT_TRUE(row && row->m_nameLabel);
        EXPECT_TRUE(row->sceneObject()->activeInHierarchy()) << row->m_nameLabel->text();
        EXPECT_FALSE(row->m_nameLabel->text().empty());
    }
}

}  // namespace
