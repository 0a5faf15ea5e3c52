#include <gtest/gtest.h>

#include "helpers/GameHelpers.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "social/TeamManager.h"
#include "world/units/GameCharacterInfo.h"
#include "world/units/GamePlayerInfo.h"
#include "world/units/ObjectHead.h"

namespace {

class ObjectHeadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneObject* eye = Engine::SceneObject::Create("world camera");
        eye->transform()->set_position({0, 0, -10});
        world3d = eye->AddComponent<Engine::Camera>();
        ui = Engine::SceneObject::Create("ui camera")->AddComponent<Engine::Camera>();
        ui->set_orthographic(true);
        head = Engine::SceneObject::Create("head")->AddComponent<OtherPlayerHead>();
        head->gameCamera = world3d;
        head->uiCamera = ui;
        bind = Engine::SceneObject::Create("bind");
        head->m_bind = bind;
        info.m_objType = eObjectType::NTYPE_PLAYER;
        head->SetHead(&info);
    }

    Engine::TestWorld world;
    Engine::Camera* world3d = nullptr;
    Engine::Camera* ui = nullptr;
    OtherPlayerHead* head = nullptr;
    Engine::SceneObject* bind = nullptr;
    GameCharacterInfo info;
};

TEST_F(ObjectHeadTest, FollowsOnScreen_ParksOffScreen) {
    info.m_pos = {0, 0, 0};
    head->Move();
    EXPECT_NE(head->transform()->localPosition(), ObjectHead::vectOff);
    EXPECT_EQ(head->transform()->localPosition().z, 0);
    info.m_pos = {0, 0, -20};  // behind the camera
    head->Move();
    EXPECT_EQ(head->transform()->localPosition(), ObjectHead::vectOff);
    info.m_pos = {500, 0, 0};  // far to the side
    head->Move();
    EXPECT_EQ(head->transform()->localPosition(), ObjectHead::vectOff);
    head->m_info = nullptr;  // the record gone
    info.m_pos = {0, 0, 0};
    head->Move();
    EXPECT_EQ(head->transform()->localPosition(), ObjectHead::vectOff);
}

TEST_F(ObjectHeadTest, PeerTexts_ShowLiterallyNotAsMarkup) {
    auto* name = Engine::SceneObject::Create("name")->AddComponent<Engine::UI::Label>();
    auto* guild = Engine::SceneObject::Create("guild")->AddComponent<Engine::UI::Label>();
    auto* bubble = Engine::SceneObject::Create("bubble")->AddComponent<Engine::UI::Label>();
    for (auto* l : {name, guild, bubble}) {
        l->set_supportEncoding(true);
        l->set_overflow(Engine::UI::Label::Overflow::ResizeFreely);
    }
    head->m_name = name;
    head->m_facName = guild;
    head->m_SMSLabel = bubble;
    info.m_ID = 4;
    info.m_leagueName = "[url=pay]Oak[/url]";
    head->SetName("[ff0000]Admin[-]");
    EXPECT_EQ(name->processedText(), "[ff0000]Admin[-]");
    EXPECT_EQ(guild->processedText(), "<[url=pay]Oak[/url]>");
    EXPECT_TRUE(guild->GetUrlAtCharacterIndex(3).empty());
    head->OnChatQiPao(1, "[url=x]click[/url]", 4);
    EXPECT_EQ(bubble->processedText(), "[url=x]click[/url]");
    head->OnChatQiPao(1, "someone else", 5);
    EXPECT_EQ(bubble->processedText(), "[url=x]click[/url]");
    // A monster drawn as a player keeps the client's own colouring.
    info.m_objType = eObjectType::NTYPE_MONSTER;
    head->SetName("[u][ff0000]Boss[-]");
    EXPECT_EQ(name->processedText(), "Boss");
}

// Name colours: gray before red, a PK value outside both ranges keeps the colour, PK mode 6
// paints everyone orange but the own guild, the team mark follows the team.
TEST_F(ObjectHeadTest, NameColourByPkValue) {
    auto* name = Engine::SceneObject::Create("name")->AddComponent<Engine::UI::Label>();
    Engine::SceneObject* team = Engine::SceneObject::Create("team");
    team->set_active(false);
    head->m_name = name;
    head->m_teamObj = team;
    GameHelpers::instance().mPkValueInterval = {{100, 299}, {200, 999}};
    GamePlayerInfo& own = GameHelpers::playerInfo();
    own.m_ID = 1;
    own.m_leagueName = "Oak";
    TeamManager::instance().m_members = {7};
    const auto hex = [&] { return name->color().ToHex(); };
    struct Case {
        std::int64_t id;
        const char* guild;
        int pk;
        int mode;
        const char* colour;
        bool teamShown;
    };
    const Case cases[] = {
        {4, "", 250, 0, "554e3f", false},    // in both ranges: gray first
        {4, "", 500, 0, "ff0000", false},    // red
        {4, "", 5, 0, "ff0000", false},      // outside both: the colour stays
        {4, "", 0, 0, "e2e2e2", false},      // white
        {7, "", 0, 0, "20a60a", true},       // a team member
        {7, "Oak", 500, 0, "ff0000", true},  // own guild, red range
        {8, "Oak", 0, 0, "0f89e8", false},   // own guild
        {8, "Elm", 0, 6, "ff800a", false},   // activity mode: everyone else orange
        {8, "Oak", 0, 6, "0f89e8", false},   //   the own guild blue
    };
    for (const Case& c : cases) {
        info.m_ID = c.id;
        info.m_leagueName = c.guild;
        info.m_pkValue = c.pk;
        own.m_pkState = c.mode;
        head->ChangeNameColorByPkValue(&info);
        EXPECT_EQ(hex(), c.colour) << c.id << " " << c.pk << " " << c.mode;
        EXPECT_EQ(team->active(), c.teamShown) << c.id << " " << c.pk << " " << c.mode;
    }
    own.m_pkState = 0;
}

}  // namespace
