#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "DevServerProcess.h"
#include "InWorldRoad.h"
#include "SampleNames.h"
#include "activity/hub/ActivityManager.h"
#include "activity/hub/AllPlayActivity.h"
#include "activity/hub/DailyActivityTypes.h"
#include "activity/hub/DailyBoxes.h"
#include "activity/hub/DailyManager.h"
#include "activity/hub/Feast.h"
#include "activity/hub/LobbyActivity.h"
#include "activity/hub/UIAllPlayActivity.h"
#include "app/WinMain.h"
#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/tables/Activities.h"
#include "core/GameGlobalData.h"
#include "core/resources/ResourceSystem.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_31xxx.pb.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

namespace {

// 2026-12-21, a Monday, 12:05 in zone 0: the sample's all-day goals are on, the goal of
// 20:00-21:00 is not.
constexpr std::int64_t kPinned = 1'797'811'200'000 + (12 * 60 + 5) * 60'000;

// The client in this process against the local server on a pinned clock: the daily goals and
// liveness arrive after entry, the daily activity hall lists them in its order with their go
// buttons, a liveness box is claimed, and a map activity entered from the activity hall brings
// the feast's panel its figures and a countdown.
class DailyActivityRoadTest : public InWorldRoadTest {
protected:
    void SetUp() override {
        InWorldRoadTest::SetUp();
        LoadPacked(ActivityDefManagerInstance::instance());
        LoadPacked(ActivityPrizeDefManagerInstance::instance());
        LoadPacked(ItemDefManagerInstance::instance());
        LoadPacked(Daily_goalDefManagerInstance::instance());
        LoadPacked(Liveness_awardDefManagerInstance::instance());
        ASSERT_FALSE(HasFatalFailure());
        auto& language = LanguageManager::instance().m_language;
        language.InsertOrAssign(30088, "全天开放");
        language.InsertOrAssign(4016, "20:00-21:00");
        language.InsertOrAssign(742100, "{0}:{1}-{2}:{3}");
        EnterWorld(server, "daily", "Keeper");
        ASSERT_FALSE(HasFatalFailure());
    }

    static std::string DataFile(const std::string& relative) {
        std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void StartWindows() {
        world.WriteResource("UI/UIAllPlayActivity.xml", DataFile("UI/UIAllPlayActivity.xml"));
        world.WriteResource(
            "ResourcePathList.xml",
            "<root><e head=\"UIAllPlayActivity\" value=\"UI/UIAllPlayActivity\" type=\"1\"/></root>");
        world.WriteResource("Common.atlas", DataFile("Common.atlas"));
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        world.WriteResource("UI/UIRoot.xml", DataFile("UI/UIRoot.xml"));
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIRoot");
        ASSERT_TRUE(prefab);
        prefab->InstantiateScene();
    }

    DevServerProcess server{{"--clock", std::to_string(kPinned)}};
};

TEST_F(DailyActivityRoadTest, HallAtAPinnedTime_ClaimABox_EnterAMapActivity) {
    // The client takes the server's clock from the heartbeat's answer.
    ProtoNetWorkMessage::c2gs_heart_beat beat;
    MapServer::instance().Send(&beat, ProtoNetWorkMessage::GameCode::cmd_c2gs_heart_beat);
    // A new role has earned nothing today.
    ASSERT_TRUE(FrameUntil(
        [] {
            const std::int64_t t = WinMain::ServerTime();
            return t >= kPinned && t < kPinned + 600'000 && DailyManager::HasInstance() &&
                   DailyManager::instance().Find(5) && !DailyManager::instance().Find(5)->IsDone() &&
                   DailyManager::instance().m_livenessNow == 0;
        },
        600));
    // Goals 5 and 7 done to their most: 3 completions of 10 points each.
    server.Command("daily-goal 5 3");
    server.Command("daily-goal 7 3");
    ASSERT_TRUE(FrameUntil(
        [] {
            return DailyManager::instance().Find(5)->IsDone() && DailyManager::instance().Find(7)->IsDone() &&
                   DailyManager::instance().m_livenessNow == 60;
        },
        600));

    StartWindows();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(UIManager::instance().OpenUI<UIAllPlayActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal),
              nullptr);
    AllPlayActivity* hall = nullptr;
    ASSERT_TRUE(FrameUntil(
        [&hall] {
            UIAllPlayActivity* window = UIManager::instance().GetUI<UIAllPlayActivity>();
            hall = window ? window->sceneObject()->GetComponentInChildren<AllPlayActivity>(true) : nullptr;
            return hall && !DailyManager::instance().PlayActInfoList.empty();
        },
        120));

    // The daily list (its arena, tower and rune entries among it), then the worship list, the done goals
    // last.
    std::vector<std::int32_t> ids;
    for (const auto& row : DailyManager::instance().PlayActInfoList)
        ids.push_back(row.Id);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{4, 16, 32, 33, 34, 20, 9, 10, 11, 5, 7}));
    const auto go = [hall](std::size_t i) {
        Engine::Transform* button = hall->PlayActInfoObjList[i]->transform()->Find("finish");
        return button && button->sceneObject()->active();
    };
    EXPECT_TRUE(go(0)) << "all day";
    EXPECT_FALSE(go(1)) << "20:00-21:00 at 12:05";
    EXPECT_FALSE(go(7)) << "goal 10 never has one";
    EXPECT_TRUE(hall->PlayActInfoObjList[9]->transform()->Find("Finish")->sceneObject()->active());
    EXPECT_TRUE(hall->PlayActInfoObjList[10]->transform()->Find("Finish")->sceneObject()->active());
    EXPECT_EQ(hall->PlayActInfoObjList[0]
                  ->transform()
                  ->Find("progress")
                  ->sceneObject()
                  ->GetComponent<Engine::UI::Label>()
                  ->text(),
              "0/3")
        << "nothing done of it yet";

    // The second box (60) is within the day's liveness.
    UIDailyBoxList* boxes = hall->sceneObject()->GetComponentInChildren<UIDailyBoxList>(true);
    ASSERT_NE(boxes, nullptr);
    boxes->Ref(500);
    ASSERT_EQ(boxes->m_createNode.size(), 2u);
    UIDailyBoxNode* second = boxes->m_createNode[0].Get();
    ASSERT_TRUE(second && second->m_data);
    EXPECT_EQ(second->m_data->m_def->m_id, 2);
    EXPECT_FALSE(second->bOpen);
    PlayerData& player = GameGlobalData::instance().playerData();
    const std::int64_t coins = player.m_bindCoin;
    second->Click();
    ASSERT_TRUE(FrameUntil([] { return DailyManager::instance().IsBoxTaken(2); }, 600));
    boxes->Ref(500);
    EXPECT_TRUE(boxes->m_createNode[0]->bOpen);
    EXPECT_EQ(server.CountSeen("recv game 27015"), 1);
    EXPECT_TRUE(FrameUntil([&] { return player.m_bindCoin == coins + 3000; }, 300))
        << "the box's 3000 coins, the ones the bag shows";

    // The monster siege's go button of the activity hall asks to enter its map; the entry
    // brings the feast's figures to its panel, which counts down to the run's end.
    Engine::SceneObject* panelObject = Engine::SceneObject::Create("FeastPanel");
    Feast* feastPanel = panelObject->AddComponent<Feast>();
    Engine::SceneObject* countdown = Engine::SceneObject::Create("Countdown");
    countdown->transform()->SetParent(panelObject->transform(), false);
    feastPanel->m_countdown = Engine::Ref<Engine::UI::Label>(countdown->AddComponent<Engine::UI::Label>());
    Frame();
    feastPanel->TargetStart();
    auto* siege =
        ActivityManager::instance().GetActivityAs<DailyActivityDataBase>(eActivityType::MonsterSiege);
    ASSERT_TRUE(siege);
    ASSERT_TRUE(FrameUntil([siege] { return siege->state == eActivityStateType::Open; }, 300));
    LobbyActivity::ButtonOnClick(siege);
    ASSERT_TRUE(FrameUntil([this] { return server.CountSeen("recv game 31001") == 1; }, 600));
    // This road loads no scene: the entry that the map change sends once the map has loaded.
    ProtoNetWorkMessage::c2gs_enter_map_activity entered;
    MapServer::instance().Send(&entered, ProtoNetWorkMessage::GameCode::cmd_c2gs_enter_map_activity);
    ASSERT_TRUE(FrameUntil([feastPanel] { return feastPanel->m_data != nullptr; }, 900));
    EXPECT_EQ(feastPanel->m_data->exp(), 0) << "nothing earned in the feast yet";
    panelObject->set_active(true);
    ASSERT_TRUE(FrameUntil([feastPanel] { return !feastPanel->m_countdown->text().empty(); }, 300));
    const std::string first = feastPanel->m_countdown->text();
    // The server clock runs on real time; the panel's timer ticks on frame time.
    EXPECT_TRUE(FrameUntil(
        [feastPanel, &first] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return feastPanel->m_countdown->text() != first;
        },
        1500))
        << "counting down from " << first;
    auto* kungFu = ActivityManager::instance().GetActivityAs<KungFuActivityData>(eActivityType::KungFu);
    ASSERT_TRUE(kungFu);
    EXPECT_EQ(kungFu->m_score, 30) << "the contest figures pushed with the entry";
    EXPECT_EQ(kungFu->name, DevServer::SampleRankedName(5, 0)) << "a player's name, in the game's language";
}

}  // namespace
