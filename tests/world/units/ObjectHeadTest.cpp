#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "world/units/GameCharacterInfo.h"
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

}  // namespace
