#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "config/LanguageManager.h"
#include "core/CONST.h"
#include "core/GameGlobalData.h"
#include "guild/GuildInfo.h"
#include "platform/Prefab.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "social/SMSManager.h"
#include "social/TeamManager.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/MainCharacterHead.h"
#include "world/player/PlayerData.h"
#include "world/player/UIMainCharacterBind.h"
#include "world/units/FloatLabels.h"
#include "world/units/GameCharacterInfo.h"

namespace {

class MainCharacterBindTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string file = std::string(ORRIN_SOURCE_DIR) + "/data/UI/MainCharacterBind.xml";
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        prefab = Engine::Prefab::Parse("UI/MainCharacterBind", file, text.str(), error);
        ASSERT_TRUE(prefab) << error;
        LanguageManager::instance().m_language.InsertOrAssign(300002001, "EXP+{0}");
        LanguageManager::instance().m_language.InsertOrAssign(1013249, "(Castle)");
        info.m_ID = 7;
        info.m_name = "Hero";
        info.m_leagueName = "Wolves";
        info.m_nameoffset = 0.5f;
        GameGlobalData::instance().playerData().m_info.m_ID = 7;
        unit = Engine::SceneObject::Create("own");
        bind = Engine::SceneObject::Create("bind")->AddComponent<UIMainCharacterBind>();
        bind->transform()->SetParent(unit->transform(), false);
        // What the bind's start leaves once the layout has loaded.
        Engine::SceneObject* root = prefab->Instantiate(bind->transform());
        ASSERT_TRUE(root);
        bind->m_clone = root->transform();
        bind->m_up = root->transform()->Find("Up");
        bind->m_down = root->transform()->Find("Down")->sceneObject();
        bind->m_head =
            root->transform()->Find("Up/MainCharacterHead")->sceneObject()->GetComponent<MainCharacterHead>();
        ASSERT_TRUE(bind->Head());
        bind->m_meshIsOver = true;
        bind->SetHead(&info);
        bind->Init();
    }
    MainCharacterHead& head() { return *bind->Head(); }
    Engine::UI::Label* Guild() { return head().m_facName.Get(); }

    Engine::TestWorld world;
    std::shared_ptr<Engine::Prefab> prefab;
    GameCharacterInfo info;
    Engine::SceneObject* unit = nullptr;
    UIMainCharacterBind* bind = nullptr;
};

TEST_F(MainCharacterBindTest, SetUp_PlacesTheBindOverTheHeadAndTheGroundPieceFlatUnderTheUnit) {
    EXPECT_EQ(bind->transform()->localPosition(), (Engine::Vector3{0, 3.0f, 0}));
    Engine::SceneObject* down = bind->m_down.Get();
    ASSERT_TRUE(down);
    EXPECT_EQ(down->transform()->parent(), unit->transform());
    EXPECT_LT(
        Engine::Quaternion::Angle(down->transform()->localRotation(), Engine::Quaternion::Euler(-90, 0, 0)),
        0.01f);
    EXPECT_EQ(head().m_bind.Get(), bind->sceneObject());
    EXPECT_EQ(head().m_name.Get()->text(), "Hero");
    EXPECT_EQ(Guild()->text(), "<Wolves>");

    bind->Clear();
    EXPECT_EQ(head().m_name.Get()->text(), "");
    EXPECT_FALSE(down->active());
}

TEST_F(MainCharacterBindTest, ExpFromTenOhOne_HealingFromOne) {
    FloatLabels* exp = head().m_EXP.Get();
    FloatLabels* hp = head().m_Hp.Get();
    ASSERT_TRUE(exp && hp);
    bind->AddExp(1000);
    EXPECT_TRUE(exp->mList.empty());
    bind->AddExp(1001);
    ASSERT_EQ(exp->mList.size(), 1u);
    EXPECT_EQ(exp->mList[0].label.Get()->text(), "EXP+1001");
    bind->AddHp(1);
    ASSERT_EQ(hp->mList.size(), 1u);
    EXPECT_EQ(hp->mList[0].label.Get()->text(), "+1");
}

TEST_F(MainCharacterBindTest, ChatBubble_OwnLinesOnlyColouredByChannel) {
    Engine::UI::Label* label = head().m_SMSLabel.Get();
    ASSERT_TRUE(label);
    UIEM::instance().OnEvent(UIEventEnum::ChatQiPao, std::int32_t{4}, std::string("not mine"),
                             std::int64_t{8});
    EXPECT_EQ(label->text(), "");
    EXPECT_FALSE(head().m_SMS.Get()->active());
    struct Row {
        ChatChannel_Type channel;
        Engine::Color colour;
    };
    for (const Row& row :
         {Row{ChatChannel_Type::Faction, CONST::CFaction}, Row{ChatChannel_Type::Team, CONST::CTeam},
          Row{ChatChannel_Type::World, Engine::Color{1, 1, 1, 1}}}) {
        SCOPED_TRACE(static_cast<int>(row.channel));
        UIEM::instance().OnEvent(UIEventEnum::ChatQiPao, static_cast<std::int32_t>(row.channel),
                                 std::string("[ff0000]hi[-]"), std::int64_t{7});
        EXPECT_TRUE(head().m_SMS.Get()->active());
        EXPECT_EQ(label->color(), row.colour);
        EXPECT_EQ(label->text().find("[ff0000]hi"), std::string::npos);  // shown as written
    }
}

TEST_F(MainCharacterBindTest, CastleTitle_ShownForTheHolder_FallsBackWhenTheCastleChangesHands) {
    PlayerData& player = GameGlobalData::instance().playerData();
    player.m_isShBake = 1;
    GameGlobalData::instance().m_curshabakeId = 0;
    GuildInfo::instance().Leagueid = 55;
    head().SetName("Hero");
    EXPECT_EQ(Guild()->text(), "<Wolves(Castle)>");
    GameGlobalData::instance().m_curshabakeId = 55;
    UIEM::instance().OnEvent(UIEventEnum::RefreshSabakeId);
    EXPECT_EQ(Guild()->text(), "<Wolves(Castle)>");
    GameGlobalData::instance().m_curshabakeId = 66;
    UIEM::instance().OnEvent(UIEventEnum::RefreshSabakeId);
    EXPECT_EQ(Guild()->text(), "<Wolves>");
    EXPECT_EQ(player.m_isShBake, 0);
}

TEST_F(MainCharacterBindTest, Follow_StopsAtTheFirstFixedStepOfAFrameCountDividingByNinety) {
    TeamManager::instance().m_teamId = 3;
    UIEM::instance().OnEvent(UIEventEnum::Refresh_TeamInfo);
    EXPECT_TRUE(head().m_team.Get()->active());
    EXPECT_TRUE(head().NeedReset);
    int steps = 0;
    while (head().NeedReset && steps < 200) {
        world.Step(1, Engine::Time::fixedStep());
        ++steps;
    }
    EXPECT_FALSE(head().NeedReset);
    EXPECT_EQ(Engine::Time::frameCount() % 90, 0);
    // A change makes it follow again.
    UIEM::instance().OnEvent(UIEventEnum::Refresh_TeamInfo);
    EXPECT_TRUE(head().NeedReset);
    TeamManager::instance().m_teamId = 0;
}

}  // namespace
