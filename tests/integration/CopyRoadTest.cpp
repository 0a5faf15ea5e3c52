#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "DevServerProcess.h"
#include "ScriptedClient.h"
#include "app/net/NetTestSupport.h"
#include "config/DefaultSkillDefManager.h"
#include "config/LanguageManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/SkillDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/Instances.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "core/resources/ResourceSystem.h"
#include "instance/CopyMapManager.h"
#include "instance/EndlessPurgatoryManager.h"
#include "instance/UICopyInfoFace.h"
#include "instance/UICopyMapMode.h"
#include "instance/UIEndlessPurgatory.h"
#include "instance/UIPurgatorySuccess.h"
#include "items/store/ItemManager.h"
#include "login/ChoiceRoleData.h"
#include "net/MapServer.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/hud/TopRightButtons.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/auto/ClickCheck.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneGroup.h"
#include "world/scene/SceneHelper.h"
#include "world/units/MonsterManager.h"

namespace {

constexpr int kTown = 1001;
constexpr int kCopyMap = 2001;
constexpr int kCopy = 5001;
constexpr int kTowerMap = 2002;
// The first floor's rewards: strengthening stones and a star stone.
constexpr int kStone = 10001, kStarStone = 40000019;

std::string Packed(const std::string& table) {
    std::ifstream in(std::string(ORRIN_BINARY_DIR) + "/resources/ConfigFiles/" + table, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string DataFile(const std::string& relative) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The client in this process plays a copy on the local server: the entry records arrive after
// entering the world, the copy is entered as its entry window does, the in-copy window counts the
// boss kill the server reports, shows the end-of-copy buttons when the server ends the copy, and
// taking the reward leaves back to the town.
class CopyRoadTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ASSERT_GT(server.gamePort(), 0);
        login = DevServer::ScriptedClient::LoginRoad(server.loginPort(), "copier", "secret");
        ASSERT_EQ(login.retCode, 0);
        roleId = DevServer::ScriptedClient::FirstRole(server.gamePort(), login, "Delver", 1, 1);
        ASSERT_NE(roleId, 0);
        for (const char* table : {"MapDef", "Copy_infoDef", "Kilo_towerDef"})
            ASSERT_FALSE(Packed(table).empty()) << table;
        MapDefManagerInstance::instance().LoadBytes(Packed("MapDef"));
        Copy_infoDefManagerInstance::instance().LoadBytes(Packed("Copy_infoDef"));
        Kilo_towerDefManagerInstance::instance().LoadBytes(Packed("Kilo_towerDef"));
        // The tower opens at level 1 here.
        UnlockDef unlock;
        unlock.m_id = static_cast<int>(Function_Type::Tower_Fun);
        unlock.m_unlockType = 2;
        unlock.m_level = 1;
        TableWriter unlocks;
        unlock.SavePublicData(unlocks);
        UnlockDefManagerInstance::instance().LoadBytes(unlocks.Take());
        SkillDefManagerInstance::instance().LoadBytes(Packed("SkillDef"));
        DefaultSkillDefManagerInstance::instance().LoadBytes(Packed("DefaultSkillDef"));
        MonsterPropertyDefManagerInstance::instance().LoadBytes(Packed("MonsterPropertyDef"));
        BuffDefManagerInstance::instance().LoadBytes(Packed("BuffDef"));
        LanguageManager::instance().m_language.InsertOrAssign(304505036, "{0}{1}");
        SceneGroupInstance::instance().Load(
            "<scenes><scene mapID=\"1001\" sceneName=\"Map_Town\"/><scene mapID=\"2001\" "
            "sceneName=\"Map_Escort\"/><scene mapID=\"2002\" sceneName=\"Map_Escort\"/></scenes>");
        for (const char* scene : {"Map_Town", "Map_Escort"})
            world.WriteResource(
                std::string("Scenes/") + scene + ".xml",
                "<Scene><Object name=\"Main Camera\"><Camera main=\"true\"/></Object></Scene>");
        std::string list = "<root>";
        for (const char* name : {"UICopyInterFace", "UICommonHint", "Loading", "UIEndlessPurgatory",
                                 "UIPurgatorySuccess", "UIMain"}) {
            world.WriteResource(std::string("UI/") + name + ".xml",
                                DataFile(std::string("UI/") + name + ".xml"));
            list += std::string("<e head=\"") + name + "\" value=\"UI/" + name + "\" type=\"1\"/>";
        }
        world.WriteResource("ResourcePathList.xml", list + "</root>");
        world.WriteResource("Common.atlas", DataFile("Common.atlas"));
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        world.WriteResource("UI/UIRoot.xml", DataFile("UI/UIRoot.xml"));
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIRoot");
        ASSERT_TRUE(prefab);
        prefab->InstantiateScene();
        ClickCheck::set_NeedCheck(true);
    }

    // Whether the HUD's copy-mode switch shows its team tab; none without the HUD.
    static std::optional<bool> TeamTabShown() {
        UIRootInstrance* root = UIRootInstrance::instance();
        UICopyMapMode* mode =
            root ? root->sceneObject()->GetComponentInChildren<UICopyMapMode>(true) : nullptr;
        if (!mode || !mode->m_party)
            return std::nullopt;
        return mode->m_party->active();
    }
    bool Arrived(int mapId, int times = 1) {
        return Engine::Log::Count("arrived on map " + std::to_string(mapId)) >=
                   static_cast<std::size_t>(times) &&
               !SceneHelper::IsPreLoadingMap();
    }
    void EnterTheWorld() {
        NetworkHelper::GameServiceConnection("127.0.0.1", server.gamePort());
        ASSERT_TRUE(FrameUntil([] { return MapServer::instance().IsConnected(); }));
        ProtoNetWorkMessage::c2gs_login gameLogin;
        gameLogin.set_account_id(login.userId);
        gameLogin.set_sign(login.sign);
        MapServer::instance().Send(&gameLogin, ProtoNetWorkMessage::GameCode::cmd_c2gs_login);
        ChoiceRoleData::instance().LoginPlayer(roleId);
        ASSERT_TRUE(FrameUntil([this] { return Arrived(kTown); }, 600));
    }
    // The copy's boss, which the server brought out beside the arrival, struck until `over` holds.
    template <class Over>
    void StrikeTheBoss(Over over) {
        MainCharacterController* own = MainCharacter::instance()->m_control.Get();
        ASSERT_NE(own, nullptr);
        ASSERT_TRUE(FrameUntil(
            [own] { return MonsterManager::instance().GetNear(own->transform()->position(), 8) != nullptr; },
            300))
            << "the copy holds its boss";
        ASSERT_TRUE(FrameUntil(
            [own, &over] {
                if (own->m_fsmMachine.IsState(CharacterStateType::HIT_STATE))
                    own->OnEvent("HitOver");
                UIEM::instance().OnEvent(UIEventEnum::SkillButton, std::int32_t{0});
                return over();
            },
            3000));
    }
    // The first shown component of type T under the UI root.
    template <class T>
    static T* Shown() {
        UIRootInstrance* root = UIRootInstrance::instance();
        auto parts = root ? root->sceneObject()->GetComponentsInChildren<T>(false) : std::vector<T*>{};
        return parts.empty() ? nullptr : parts.front();
    }
    // Whether the grid of the main view's top-right buttons shows.
    static bool TopRightButtonsShown() {
        UIRootInstrance* root = UIRootInstrance::instance();
        TopRightButtons* corner =
            root ? root->sceneObject()->GetComponentInChildren<TopRightButtons>(true) : nullptr;
        Engine::UI::Grid* grid = corner ? corner->m_grid.Get() : nullptr;
        return grid && grid->sceneObject()->activeInHierarchy();
    }
    static UICopyInfoInterFace* Panel() {
        auto* window = UIManager::instance().GetUI<UICopyInfoFace>();
        return window ? window->m_face.Get() : nullptr;
    }
    static std::string KillText() {
        UICopyInfoInterFace* panel = Panel();
        Engine::UI::Label* label = panel ? panel->copy_insLabel.Get() : nullptr;
        return label ? label->text() : std::string();
    }

    DevServerProcess server;
    DevServer::ScriptedClient::Choice login;
    std::int64_t roleId = 0;
};

TEST_F(CopyRoadTest, EnterTheCopy_CountTheBossKill_EndIt_AndLeaveBackToTown) {
    EnterTheWorld();
    ASSERT_FALSE(HasFatalFailure());

    // The entry records after entering the world.
    CopyMapManager& copies = CopyMapManager::instance();
    ASSERT_TRUE(FrameUntil([&] { return copies.Get(kCopy) != nullptr; }, 300));
    EXPECT_EQ(copies.Get(kCopy)->m_remainCount, 2);
    EXPECT_EQ(copies.Get(kCopy)->m_enterCount, 0);

    // The entry, as the copy's entry window sends it.
    copies.m_curItem = copies.Get(kCopy);
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map enter;
    enter.set_copy_id(kCopy);
    enter.set_enter_type(static_cast<int>(Map_Type::Copy_Map));
    MapServer::instance().Send(&enter, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
    ASSERT_TRUE(FrameUntil([this] { return Arrived(kCopyMap); }, 600));
    EXPECT_EQ(SceneHelper::s_currentMapType, Map_Type::Copy_Map);
    ASSERT_TRUE(
        FrameUntil([] { return Panel() != nullptr && Panel()->sceneObject()->activeInHierarchy(); }, 300));
    ASSERT_TRUE(FrameUntil([] { return KillText() == "[ff0000]0/1"; }, 300)) << KillText();
    EXPECT_TRUE(FrameUntil([&] { return copies.Get(kCopy)->m_enterCount == 1; }, 300));
    EXPECT_TRUE(Panel()->leavebutton->activeInHierarchy());
    EXPECT_FALSE(Panel()->onebutton->activeInHierarchy());
    // The HUD's team tab goes while the player is in the copy.
    EXPECT_TRUE(FrameUntil([] { return TeamTabShown() == false; }, 60));

    // The copy's boss stands beside the arrival; struck until it dies.
    StrikeTheBoss([] { return KillText() == "[00ff00]1/1"; });
    ASSERT_FALSE(HasFatalFailure()) << KillText();
    EXPECT_EQ(copies.m_NumberNow, (std::vector<std::int32_t>{1}));

    // The copy's end: the reward buttons take the leave button's place; taking the single reward
    // leaves, and the window goes with the copy.
    ASSERT_TRUE(FrameUntil([] { return Panel() && Panel()->onebutton->activeInHierarchy(); }, 300));
    EXPECT_FALSE(Panel()->leavebutton->activeInHierarchy());
    Panel()->oneBtnClick();
    ASSERT_TRUE(FrameUntil([this] { return Arrived(kTown, 2); }, 600));
    EXPECT_EQ(SceneHelper::s_currentMapType,
              static_cast<Map_Type>(MapDefManagerInstance::instance().GetDataByID(kTown)->m_type));
    EXPECT_TRUE(FrameUntil([] { return UIManager::instance().GetUI<UICopyInfoFace>() == nullptr; }, 60));
    EXPECT_TRUE(FrameUntil([] { return TeamTabShown() == true; }, 60)) << "back in the world";
}

// The tower on the sample data: the floor arrives after entering the world, the tower window's
// challenge enters the first floor's map (of the tower's kind), the server ends the copy once its
// boss dies, the cleared-floor window shows, and leaving from it returns to the town; the server
// then reports the next floor.
TEST_F(CopyRoadTest, TowerChallenge_ClearTheFloor_SeeTheSuccessWindow_AndReturn) {
    EnterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    EndlessPurgatoryManager& tower = EndlessPurgatoryManager::instance();
    ASSERT_TRUE(FrameUntil([&] { return tower.m_isInit; }, 300));
    EXPECT_EQ(tower.currentLayer(), 1);
    EXPECT_EQ(tower.layers(), 2) << "the sample's two floors";

    ASSERT_NE(UIManager::instance().OpenUI<UIEndlessPurgatory>(ePanelShowStyle::Nomal, EUICameraType::Normal),
              nullptr);
    ASSERT_TRUE(FrameUntil([] { return Shown<EndlessPurgatory>() != nullptr; }, 120));
    Shown<EndlessPurgatory>()->ChallengeOnClick();
    ASSERT_TRUE(FrameUntil([this] { return Arrived(kTowerMap); }, 600));
    EXPECT_EQ(SceneHelper::s_currentMapType, Map_Type::Tower);

    const ItemManager& bag = GameGlobalData::instance().playerData().m_items;
    const std::int64_t stones = bag.GetPackageIDItemNum(kStone), stars = bag.GetPackageIDItemNum(kStarStone);
    StrikeTheBoss([] { return UIManager::instance().GetUI<UIPurgatorySuccess>() != nullptr; });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(tower.currentLayer(), 2) << "the win offers the next floor";
    // The floor's rewards, as its row shows them, are the server's to hand over: they reach the bag.
    EXPECT_TRUE(FrameUntil(
        [&] {
            return bag.GetPackageIDItemNum(kStone) == stones + 5 &&
                   bag.GetPackageIDItemNum(kStarStone) == stars + 1;
        },
        300))
        << bag.GetPackageIDItemNum(kStone) << " " << bag.GetPackageIDItemNum(kStarStone);

    ASSERT_TRUE(FrameUntil([] { return Shown<PurgatorySuccess>() != nullptr; }, 120));
    Shown<PurgatorySuccess>()->LeaveOnClick();
    ASSERT_TRUE(FrameUntil([this] { return Arrived(kTown, 2); }, 600));
    // Back in the town the tower window stands over it, the main view's corners hidden behind it;
    // once it is closed the top-right buttons are back.
    ASSERT_TRUE(FrameUntil([] { return Shown<EndlessPurgatory>() != nullptr; }, 120));
    EXPECT_FALSE(TopRightButtonsShown());
    Shown<EndlessPurgatory>()->ExitOnClick();
    EXPECT_TRUE(FrameUntil([] { return TopRightButtonsShown(); }, 120));
    // The server moved its floor on with the win.
    const ProtoNetWorkMessage::c2gs_tower_info again;
    MapServer::instance().Send(&again, ProtoNetWorkMessage::GameCode::cmd_c2gs_tower_info);
    int settled = 0;
    ASSERT_TRUE(FrameUntil([&] { return server.CountSeen("recv game 13024") >= 2 && ++settled > 30; }, 400));
    EXPECT_EQ(tower.currentLayer(), 2) << "the server's floor after the win";
}

}  // namespace
