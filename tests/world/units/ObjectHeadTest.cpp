#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/TableWriter.h"
#include "config/TitleDefManager.h"
#include "core/CONST.h"
#include "core/GameEventManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "platform/Camera.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "social/FriendManager.h"
#include "social/TeamManager.h"
#include "social/TeamTestSupport.h"
#include "support/ShippedWindow.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UISystemSettingBroadcastEvent.h"
#include "world/units/GameCharacterInfo.h"
#include "world/units/GamePlayerInfo.h"
#include "world/units/MineItem.h"
#include "world/units/ObjectHead.h"
#include "world/units/UnitBinds.h"

namespace {

// Another player's head from the shipped bind layout over the sample data pack.
class ObjectHeadTest : public ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/OtherPlayerBind");
        ASSERT_TRUE(prefab);
        Engine::SceneObject* copy = prefab->Instantiate();
        ASSERT_NE(copy, nullptr);
        head = copy->GetComponentInChildren<OtherPlayerHead>(true);
        ASSERT_NE(head, nullptr);
        world.Step(1);
        Engine::SceneObject* eye = Engine::SceneObject::Create("world camera");
        eye->transform()->set_position({0, 0, -10});
        world3d = eye->AddComponent<Engine::Camera>();
        ui = Engine::SceneObject::Create("ui camera")->AddComponent<Engine::Camera>();
        ui->set_orthographic(true);
        head->gameCamera = world3d;
        head->uiCamera = ui;
        bind = Engine::SceneObject::Create("bind");
        head->m_bind = bind;
        info.m_objType = eObjectType::NTYPE_PLAYER;
        head->SetHead(&info);
    }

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

// The follow runs in each frame's last fixed step only: the steps before it leave the head where
// it was, and the last one places it by the record as it then stands.
TEST_F(ObjectHeadTest, FollowsInTheFramesLastFixedStepOnly) {
    // Walked after the head: sees where the head's step left it, then moves the record between in
    // front of the camera and behind it.
    class Mover : public Engine::Behaviour {
    public:
        struct Seen {
            bool last;
            bool recordBehind;
            Engine::Vector3 head;
        };
        ObjectHead* head = nullptr;
        GameCharacterInfo* info = nullptr;
        std::vector<Seen> seen;

    protected:
        void OnFixedUpdate() override {
            const bool behind = info->m_pos.z < -10;
            seen.push_back({Engine::Time::lastFixedStep(), behind, head->transform()->localPosition()});
            info->m_pos = behind ? Engine::Vector3{0, 0, 0} : Engine::Vector3{0, 0, -20};
        }
    };
    auto* mover = Engine::SceneObject::Create("mover")->AddComponent<Mover>();
    mover->head = head;
    mover->info = &info;
    Engine::Time::set_fixedStep(0.02f);
    world.Step(9, 1.0f / 30.0f);
    int earlier = 0, last = 0;
    for (std::size_t i = 1; i < mover->seen.size(); ++i) {
        const Mover::Seen& s = mover->seen[i];
        if (!s.last) {
            ++earlier;
            EXPECT_EQ(s.head, mover->seen[i - 1].head) << i;
        } else {
            ++last;
            EXPECT_EQ(s.head == ObjectHead::vectOff, s.recordBehind) << i;
        }
    }
    EXPECT_GE(earlier, 3);
    EXPECT_GE(last, 6);
}

TEST_F(ObjectHeadTest, PeerTexts_ShowLiterallyNotAsMarkup) {
    Engine::UI::Label* name = head->m_name.Get();
    Engine::UI::Label* guild = head->m_facName.Get();
    Engine::UI::Label* bubble = head->m_SMSLabel.Get();
    ASSERT_TRUE(name && guild && bubble);
    // Mark-up on, as a label that shows the client's own colours has it; the bubble on one line.
    for (auto* l : {name, guild, bubble})
        l->set_supportEncoding(true);
    bubble->set_overflow(Engine::UI::Label::Overflow::ResizeFreely);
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
    Engine::UI::Label* name = head->m_name.Get();
    Engine::SceneObject* team = head->m_teamObj.Get();
    ASSERT_TRUE(name && team);
    EXPECT_FALSE(team->active());
    GameHelpers::instance().mPkValueInterval = {{100, 299}, {200, 999}};
    GamePlayerInfo& own = GameHelpers::playerInfo();
    own.m_ID = 1;
    own.m_leagueName = "Oak";
    SetTeamMembers({7});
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

// The team feature raises the member map; the head and the HUD's team panel both hear it.
TEST_F(ObjectHeadTest, TeamInfo_TakesTheMemberMapAndRecolours) {
    Engine::UI::Label* name = head->m_name.Get();
    Engine::SceneObject* team = head->m_teamObj.Get();
    ASSERT_TRUE(name && team);
    EXPECT_FALSE(team->active());
    struct Panel {
        int heard = 0;
        void OnTeamInfo(const TeamMembers& members, std::int64_t) {
            heard += static_cast<int>(members.size());
        }
    } panel;
    auto& game = GEM::instance();
    EXPECT_NO_THROW(game.AddEvent(GameSpace::GameEventEnum::Team_Info, &panel, &Panel::OnTeamInfo));
    GameHelpers::instance().mPkValueInterval = {{100, 299}, {200, 999}};
    info.m_ID = 7;
    SetTeamMembers({7});
    game.OnEvent(GameSpace::GameEventEnum::Team_Info, MembersOf({{7, "Ash"}}), std::int64_t{7});
    EXPECT_EQ(panel.heard, 1);
    EXPECT_TRUE(team->active()) << "the member's head recoloured on the raise";
    game.RemoveEvent(GameSpace::GameEventEnum::Team_Info, &panel, &Panel::OnTeamInfo);
    SetTeamMembers({});
}

// Title rows: found (a still sprite, 80 high, width by the sprite's own ratio) with the guild
// row shown or not, and not found (hidden, the mine row drops to 40). Other players' titles
// follow the title switch; the player's own always shows.
TEST_F(ObjectHeadTest, Title_SizedAndPlacedByTheGuildRow) {
    TableWriter w;
    TitleDef row;
    row.m_id = 5;
    row.m_icon = "title_gold,0";
    row.SavePublicData(w);
    TitleDefManagerInstance::instance().LoadBytes(w.Take());
    LocallySaveFile::instance().GetAcc("head").m_bShowTitle = true;
    Engine::UI::Sprite* title = head->m_title.Get();
    Engine::UI::Label* guild = head->m_facName.Get();
    Engine::SceneObject* mines = head->m_mineGrid.Get();
    ASSERT_TRUE(title && guild && mines);
    ASSERT_EQ(guild->transform()->localPosition(), (Engine::Vector3{0, 24, 0}));
    info.m_ID = 4;
    head->SetFactionName("Oak");
    head->SetTitle(5);
    EXPECT_TRUE(title->sceneObject()->active());
    EXPECT_EQ(title->height(), 80);
    EXPECT_EQ(title->spriteName(), "title_gold");
    EXPECT_EQ(title->transform()->localPosition(), (Engine::Vector3{0, 29, 0}));
    EXPECT_EQ(mines->transform()->localPosition(), (Engine::Vector3{0, 104, 0}));
    head->SetFactionName("");
    head->SetTitle(5);
    EXPECT_EQ(title->transform()->localPosition(), (Engine::Vector3{0, 5, 0}));
    EXPECT_EQ(mines->transform()->localPosition(), (Engine::Vector3{0, 80, 0}));
    // The switch, through its broadcast and at the next naming.
    UISSBE::instance().OnEvent(SettingBroadcast::SetHeadBindTitle, false);
    EXPECT_FALSE(title->sceneObject()->active());
    LocallySaveFile::instance().GetAcc("head").m_bShowTitle = false;
    head->SetTitle(5);
    EXPECT_FALSE(title->sceneObject()->active());
    info.m_ID = GameHelpers::playerInfo().m_ID;
    head->SetTitle(5);
    EXPECT_TRUE(title->sceneObject()->active()) << "the player's own title ignores the switch";
    head->SetTitle(99);
    EXPECT_FALSE(title->sceneObject()->active());
    EXPECT_EQ(title->spriteName(), "");
    EXPECT_EQ(mines->transform()->localPosition(), (Engine::Vector3{0, 40, 0}));
}

// 13 special mines show 12 icons, cloned from the template; fewer clear the rest.
TEST_F(ObjectHeadTest, Mines_AtMostTwelveIcons) {
    Engine::SceneObject* grid = head->m_mineGrid.Get();
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->active());
    ASSERT_EQ(head->mineItemList.size(), 1u) << "the layout's template icon";
    std::vector<ProtoNetWorkMessage::mine> list(13);
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i].set_item_id(static_cast<std::int64_t>(100 + i));
    info.m_ID = 4;
    head->SetMine(&list);
    EXPECT_TRUE(grid->active());
    ASSERT_EQ(head->mineItemList.size(), 13u);
    int shown = 0;
    for (const auto& item : head->mineItemList)
        shown += item.Get()->sceneObject()->active() ? 1 : 0;
    EXPECT_EQ(shown, 12);
    EXPECT_EQ(head->mineItemList[12].Get()->minedata->item_id(), 112);
    list.resize(2);
    head->SetMine(&list);
    EXPECT_TRUE(head->mineItemList[1].Get()->sceneObject()->active());
    EXPECT_FALSE(head->mineItemList[2].Get()->sceneObject()->active());
    EXPECT_FALSE(head->mineItemList[2].Get()->minedata);
    head->SetMine(nullptr);
    EXPECT_FALSE(grid->active());
}

// The enemy mark follows the enemy list: the whole list (0) or this player's id re-checks it,
// another id does not.
TEST_F(ObjectHeadTest, EnemyMark_FollowsTheEnemyList) {
    const auto Enemy = [](std::int64_t id) {
        auto e = std::make_shared<EnemyData>();
        e->m_friendId = id;
        return e;
    };
    Engine::UI::Sprite* mark = head->m_Enemy.Get();
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->sceneObject()->active());
    info.m_ID = 4;
    FriendManager::instance().m_enemydata = {Enemy(9), Enemy(4)};
    UIEM::instance().OnEvent(UIEventEnum::BindEnemy, std::int64_t{7});
    EXPECT_FALSE(mark->sceneObject()->active());
    UIEM::instance().OnEvent(UIEventEnum::BindEnemy, std::int64_t{4});
    EXPECT_TRUE(mark->sceneObject()->active());
    FriendManager::instance().m_enemydata = {Enemy(9)};
    UIEM::instance().OnEvent(UIEventEnum::BindEnemy, std::int64_t{0});
    EXPECT_FALSE(mark->sceneObject()->active());
    // Naming hides the mark before the check shows it again.
    FriendManager::instance().m_enemydata = {Enemy(4)};
    head->SetName("Rook");
    EXPECT_TRUE(mark->sceneObject()->active());
}

// A head back in the pool still hears the enemy list: it must not read the record of the unit it
// left, whose memory may hold anything by then.
TEST_F(ObjectHeadTest, PooledHead_ForgetsTheRecordOfItsUnit) {
    auto* owner = Engine::SceneObject::Create("pooled bind")->AddComponent<UIOtherPlayerBind>();
    owner->m_head = head;
    owner->Remove();
    EXPECT_EQ(head->HeadInfo(), nullptr);
    UIEM::instance().OnEvent(UIEventEnum::BindEnemy, std::int64_t{0});
    EXPECT_FALSE(head->m_Enemy->sceneObject()->active());
}

// Bubbles: only over the sender, coloured by channel, a second line restarts the fade, the
// fade's end hides and empties it. The head heeds the hubs until it is destroyed.
TEST_F(ObjectHeadTest, ChatBubble_ColourFadeAndSubscriptions) {
    Engine::SceneObject* bubble = head->m_SMS.Get();
    Engine::UI::Label* text = head->m_SMSLabel.Get();
    Engine::UI::TweenAlpha* fade = head->m_SMSAni.Get();
    ASSERT_TRUE(bubble && text && fade);
    EXPECT_FALSE(bubble->active());
    info.m_ID = 4;
    auto say = [](int channel, const char* line, std::int64_t sender) {
        UIEM::instance().OnEvent(UIEventEnum::ChatQiPao, std::int32_t{channel}, std::string(line), sender);
    };
    say(2, "not mine", 5);
    EXPECT_FALSE(bubble->active());
    say(4, "guild line", 4);
    EXPECT_TRUE(bubble->active());
    EXPECT_EQ(text->text(), "guild line");
    EXPECT_EQ(text->color(), CONST::CFaction);
    world.Step(45);
    EXPECT_LT(fade->tweenFactor(), 1.0f);
    EXPECT_GT(fade->tweenFactor(), 0.2f);
    say(16, "team line", 4);
    EXPECT_EQ(text->color(), CONST::CTeam);
    EXPECT_LT(fade->tweenFactor(), 0.1f) << "the fade starts again";
    say(2, "world line", 4);
    EXPECT_EQ(text->color(), (Engine::Color{1, 1, 1, 1}));
    // The fade's end, as the layout binds it, hides and empties the bubble.
    world.Step(static_cast<int>(fade->duration() * 60) + 10);
    EXPECT_FALSE(bubble->active());
    EXPECT_EQ(text->text(), "");
    // The show switch hides the whole head; after destruction nothing reaches it.
    UISSBE::instance().OnEvent(SettingBroadcast::BindShowHide, false);
    EXPECT_FALSE(head->sceneObject()->active());
    UISSBE::instance().OnEvent(SettingBroadcast::BindShowHide, true);
    EXPECT_TRUE(head->sceneObject()->active());
    Engine::DestroyNow(head->sceneObject());
    head = nullptr;
    say(4, "after", 4);
    UISSBE::instance().OnEvent(SettingBroadcast::BindShowHide, false);
}

// The pet-head switch reaches other players' pets and masterless monsters, never the player's own.
TEST_F(ObjectHeadTest, PetHeads_FollowTheSwitchUnlessThePlayersOwn) {
    auto* mine = Engine::SceneObject::Create("own pet")->AddComponent<MonsterHead>();
    auto* theirs = Engine::SceneObject::Create("their pet")->AddComponent<MonsterHead>();
    auto* wild = Engine::SceneObject::Create("wild")->AddComponent<MonsterHead>();
    GameHelpers::playerInfo().m_ID = 1;
    GameCharacterInfo a, b, c;
    a.m_MasterID = 1;
    b.m_MasterID = 77;
    mine->SetHead(&a);
    theirs->SetHead(&b);
    wild->SetHead(&c);
    UISSBE::instance().OnEvent(SettingBroadcast::PetBindShowHide, false);
    EXPECT_TRUE(mine->sceneObject()->active());
    EXPECT_FALSE(theirs->sceneObject()->active());
    EXPECT_FALSE(wild->sceneObject()->active());
    UISSBE::instance().OnEvent(SettingBroadcast::PetBindShowHide, true);
    EXPECT_TRUE(theirs->sceneObject()->active());
}

}  // namespace
