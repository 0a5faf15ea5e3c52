#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/ItemDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/NpcDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/GuildTeamChat.h"
#include "config/tables/Instances.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "core/GameDefaultSet.h"
#include "growth/basuit/BaEquipRoadMgr.h"
#include "growth/refine/UIShenLianMgr.h"
#include "guild/GuildCopyProcessers.h"
#include "guild/GuildInfo.h"
#include "helpers/GameHelpers.h"
#include "helpers/Vector3SCChange.h"
#include "instance/TransManager.h"
#include "items/model/Item.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "protocol/block_31xxx.pb.h"
#include "protocol/block_323xx.pb.h"
#include "tasks/model/Task.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/RightButton.h"
#include "ui/hud/UIMain.h"
#include "world/auto/AutoPick.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/scene/MapChangeTestSupport.h"
#include "world/units/MonsterManager.h"
#include "world/units/MonsterModelPos.h"

namespace {

using namespace MapChangeTesting;
using Scene::ChangeMapTypeEnum;

// --- the changing-map flag ---

// Read on unscaled time, so a paused game (time scale 0) still lets it expire: true up to and
// including 3.0 s after the write, false after; a write of false reads false at once, a new write
// of true renews the 3 s.
TEST(MapDataFlag, ExpiresAfterThreeSecondsOfUnscaledTime) {
    Engine::TestWorld world;
    Engine::Time::set_scale(0);
    MapData map;
    map.set_m_isChangingMap(true);
    world.Step(12, 0.25f);
    EXPECT_TRUE(map.m_isChangingMap()) << "at t + 3.0";
    world.Step(1, 0.01f);
    EXPECT_FALSE(map.m_isChangingMap()) << "at t + 3.01";

    map.set_m_isChangingMap(true);
    world.Step(8, 0.25f);
    map.set_m_isChangingMap(true);  // renewed at t + 2
    world.Step(8, 0.25f);
    EXPECT_TRUE(map.m_isChangingMap()) << "2 s after the renewal";
    map.set_m_isChangingMap(false);
    EXPECT_FALSE(map.m_isChangingMap());
    Engine::Time::set_scale(1);
}

// --- the gate ---

// While a change pre-loads, each entry is refused: one log line of its text and the flag, none for
// the enter-game entry, and no second change object.
TEST_F(MapChangeTest, EntriesRefusedWhilePreLoading) {
    SceneHelper::ChangeScene();
    ASSERT_TRUE(SceneHelper::IsPreLoadingMap());
    ASSERT_EQ(Scene::ChangeMap::Running().size(), 1u);
    struct Case {
        void (*entry)();
        const char* text;
    };
    const Case cases[] = {
        {&SceneHelper::ChangeScene, nullptr},
        {&SceneHelper::ChangeSceneByPort, "ChangeSceneByPort :True"},
        {&SceneHelper::ChangeSceneByLine, "ChangeSceneByLine :True"},
        {&SceneHelper::ChangeSceneByEnterCopyMap, "ChangeSceneByEnterCopyMap :True"},
        {&SceneHelper::ChangeSceneByEnterNpc, "ChangeSceneByEnterNpc :True"},
        {&SceneHelper::ChangeSceneByShoes, "ChangeSceneByShoes :True"},
        {&SceneHelper::ChangeSceneByReel, "ChangeSceneByReel :True"},
        {&SceneHelper::ChangeSceneByLeaveCopy, "ChangeSceneByLeaveCopy :True"},
        {&SceneHelper::ChangeSceneByArena, "ChangeSceneByArena :True"},
        {&SceneHelper::ChangeSceneByEnterActivityMap, "ChangeSceneByEnterActivityMap :True"},
        {&SceneHelper::ChangeSceneByGuillCopy, "ChangeSceneByGuillCopy :True"},
    };
    for (const Case& c : cases) {
        Engine::Log::Clear();
        c.entry();
        const auto lines = Engine::Log::Lines();
        if (c.text) {
            ASSERT_EQ(lines.size(), 1u) << c.text;
            EXPECT_NE(lines[0].text.find(c.text), std::string::npos) << lines[0].text;
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
    EXPECT_EQ(Scene::ChangeMap::Running().size(), 1u);
    EXPECT_EQ(SceneHelper::CurrentChangeMapType, ChangeMapTypeEnum::Enter_Game);
}

// The kind reaches the change object after its creation work raised SceneChange.
TEST_F(MapChangeTest, KindRecordedAfterTheCreationWork) {
    std::vector<ChangeMapTypeEnum> seen;
    SEM::instance().AddEvent(Scene::SceneEventEnum::SceneChange, this, nullptr,
                             [&seen] { seen.push_back(SceneHelper::CurrentChangeMapType); });
    SceneHelper::CurrentChangeMapType = ChangeMapTypeEnum::None;
    SceneHelper::ChangeSceneByLine();
    EXPECT_EQ(seen, std::vector<ChangeMapTypeEnum>{ChangeMapTypeEnum::None});
    EXPECT_EQ(SceneHelper::CurrentChangeMapType, ChangeMapTypeEnum::Line_Map);
    EXPECT_EQ(Scene::ChangeMap::Running().back()->m_data->m_changeMapType, ChangeMapTypeEnum::Line_Map);
}

// --- the steps ---

// A change to another scene: one step per frame, the scene loaded over frames, the player's unit
// at the reply's point, the progress 0.1 to 1.0 in order, the commit 13004, and after the
// confirmation the arrival; the change object goes at the next fixed step.
TEST_F(MapChangeTest, PortalChange_StepsProgressCommitAndArrival) {
    Engine::Scenes::set_loadFrames(3);
    Map().m_mapID = kTown;
    ProtoNetWorkMessage::gs2c_pre_changemap_at_transport reply;
    reply.set_ret(1);
    reply.set_map_data_id(kField);
    reply.set_x(500000);
    reply.set_y(700000);
    Deliver<NetWorkMessage::Processergs2c_pre_changemap_at_transport>(reply);
    EXPECT_TRUE(Map().m_isChangingMap());
    EXPECT_EQ(Map().m_mapID, kField);

    std::vector<std::string> steps;
    auto name = [] {
        if (In<Scene::OpenLoading>())
            return "open";
        if (In<Scene::ClearSceneStep>())
            return "clear";
        if (In<Scene::LoadMap>())
            return "load";
        if (In<Scene::CreatMainCharacter>())
            return "unit";
        if (In<Scene::CreatFollowCamera>())
            return "camera";
        if (In<Scene::CreateMapThing>())
            return "things";
        if (In<Scene::MapChangeOverSendMessage>())
            return "commit";
        return "?";
    };
    for (int i = 0; i < 20 && !In<Scene::MapChangeOverSendMessage>(); ++i) {
        world.Step();
        steps.push_back(name());
    }
    // The load takes its three frames, and the loader sees it done one frame later.
    EXPECT_EQ(steps, (std::vector<std::string>{"open", "clear", "load", "load", "load", "load", "load",
                                               "unit", "camera", "things", "commit"}));
    EXPECT_EQ(loads, std::vector<std::string>{"Map_Field"});
    EXPECT_EQ(loadingOpened, 1);
    const auto commit = sent->Only<ProtoNetWorkMessage::c2gs_changemap_at_transport>(13004);
    EXPECT_EQ(commit.map_data_id(), kField);
    sent->Clear();
    ASSERT_NE(MainCharacter::instance(), nullptr);
    EXPECT_EQ(MainCharacter::instance()->transform()->position(), (Engine::Vector3{5, 0, 7}));
    EXPECT_EQ(Map().m_nextPos, Engine::Vector3{});

    world.Step(5);
    EXPECT_TRUE(In<Scene::MapChangeOverSendMessage>()) << "waits for the confirmation";
    Confirm(kField);
    EXPECT_FALSE(SceneHelper::IsPreLoadingMap());
    world.Step();
    EXPECT_EQ(progress, (std::vector<float>{0.1f, 0.3f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}));
    EXPECT_FALSE(Map().m_isChangingMap()) << "cleared at the arrival";
    world.Step();
    EXPECT_TRUE(Scene::ChangeMap::Running().empty());
    EXPECT_EQ(Map().m_mapServerID, kField);
}

// Same scene (a line change): no load, the map step hands over in the next frame.
TEST_F(MapChangeTest, LineChange_SameSceneWithoutReload) {
    Map().m_mapID = kTown;
    SceneHelper::ChangeScene();
    ASSERT_TRUE(StepToCommit());
    Confirm(kTown);
    world.Step(20);
    loads.clear();
    sent->Clear();

    GameHelpers::instance().NextLines = 3;
    SceneHelper::ChangeSceneByLine();
    world.Step(3);
    ASSERT_TRUE(In<Scene::LoadMap>());
    EXPECT_TRUE(std::dynamic_pointer_cast<Scene::LoadMap>(Step())->isOver);
    world.Step();
    EXPECT_TRUE(In<Scene::CreatMainCharacter>());
    ASSERT_TRUE(StepToCommit());
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(sent->Only<ProtoNetWorkMessage::c2gs_change_line>(13007).line_id(), 3);
}

// Kind -> commit: the request id and its fields, and the extra work of the kind.
TEST_F(MapChangeTest, EachKindSendsItsCommit) {
    Map().m_mapID = kTown;
    SceneHelper::ChangeScene();
    ASSERT_TRUE(StepToCommit());
    EXPECT_EQ(SentIds(), std::vector<int>{25007});
    Confirm(kTown);
    world.Step(20);
    GameHelpers& helpers = GameHelpers::instance();

    struct Case {
        const char* name;
        std::function<void()> prepare;
        void (*entry)();
        std::vector<int> ids;
        std::function<void(const SentFrames&)> check;
    };
    const Case cases[] = {
        {"port in activity PK mode",
         [] { Player().m_info.m_pkState = 6; },
         &SceneHelper::ChangeSceneByPort,
         {13004, 12035},
         [](const SentFrames& s) {
             ProtoNetWorkMessage::c2gs_change_pk_state pk;
             ASSERT_TRUE(pk.ParseFromString(s.Frames()[1].body));
             EXPECT_EQ(pk.pk_state(), 1);
         }},
        {"copy",
         [] { Map().m_copyMapConfigID = 77; },
         &SceneHelper::ChangeSceneByEnterCopyMap,
         {13009},
         [](const SentFrames& s) {
             ProtoNetWorkMessage::c2gs_enter_copy_map m;
             ASSERT_TRUE(m.ParseFromString(s.Frames()[0].body));
             EXPECT_EQ(m.copy_id(), 77);
         }},
        {"npc",
         [&helpers] { helpers.NpcMapID = 301; },
         &SceneHelper::ChangeSceneByEnterNpc,
         {13018},
         [](const SentFrames& s) {
             ProtoNetWorkMessage::c2gs_transport_by_npc m;
             ASSERT_TRUE(m.ParseFromString(s.Frames()[0].body));
             EXPECT_EQ(m.to_npc_data_id(), 301);
         }},
        {"shoes across the cloud arrow",
         [&helpers] {
             helpers.NextLines = 4;
             AutoRealize::instance().m_useType = eShoesUseType::AccrossCloudArrow;
             AutoRealize::instance().m_useId = 9;
             Player().m_info.m_pos = {1, 2, 3};
         },
         &SceneHelper::ChangeSceneByShoes,
         {12041},
         [&helpers](const SentFrames& s) {
             ProtoNetWorkMessage::c2gs_transfer_shoes m;
             ASSERT_TRUE(m.ParseFromString(s.Frames()[0].body));
             EXPECT_EQ(m.map_data_id(), kTown);
             EXPECT_EQ(m.line_id(), 4);
             EXPECT_EQ(m.use_type(), 7);
             EXPECT_EQ(m.use_id(), 9);
             EXPECT_EQ(m.x(), 100000);
             EXPECT_EQ(m.y(), 300000);
             EXPECT_EQ(m.z(), 200000);
             EXPECT_EQ(helpers.NextLines, 0);
             EXPECT_EQ(AutoRealize::instance().m_useType, eShoesUseType::None);
         }},
        {"shoes to an enemy's line",
         [&helpers] {
             helpers.EnemyLines = 6;
             AutoRealize::instance().m_useType = eShoesUseType::EnemyLines;
         },
         &SceneHelper::ChangeSceneByShoes,
         {12041},
         [&helpers](const SentFrames& s) {
             ProtoNetWorkMessage::c2gs_transfer_shoes m;
             ASSERT_TRUE(m.ParseFromString(s.Frames()[0].body));
             EXPECT_EQ(m.line_id(), 6);
             EXPECT_EQ(helpers.EnemyLines, 6);
         }},
        {"leave copy",
         [] { Player().m_info.m_pkState = 1; },
         &SceneHelper::ChangeSceneByLeaveCopy,
         {13012},
         {}},
        {"reel",
         [] {
             ItemDef reel;
             reel.m_id = 5;
             TableWriter w;
             reel.SavePublicData(w);
             ItemDefManagerInstance::instance().LoadBytes(w.Take());
             auto item = std::make_shared<Item>();
             item->m_ItemID = 5;
             item->m_packagePos = 12;
             Scene::SceneServices::instance().reelItem = [item] { return item; };
         },
         &SceneHelper::ChangeSceneByReel,
         {16009},
         [](const SentFrames& s) {
             ProtoNetWorkMessage::c2gs_use_item m;
             ASSERT_TRUE(m.ParseFromString(s.Frames()[0].body));
             EXPECT_EQ(m.index(), 12);
             EXPECT_EQ(m.type(), 1);
             EXPECT_EQ(m.num(), 1);
             EXPECT_EQ(m.item_data_id(), 5);
         }},
        {"arena", {}, &SceneHelper::ChangeSceneByArena, {30005}, {}},
        {"activity", {}, &SceneHelper::ChangeSceneByEnterActivityMap, {31003}, {}},
        {"guild copy", {}, &SceneHelper::ChangeSceneByGuillCopy, {29029}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent->Clear();
        if (c.prepare)
            c.prepare();
        c.entry();
        ASSERT_TRUE(StepToCommit());
        EXPECT_EQ(SentIds(), c.ids);
        if (c.check)
            c.check(*sent);
        Confirm(kTown);
        world.Step(20);
        Player().m_info.m_pkState = 0;
    }
}

// A transfer-shoes trip for a task makes the arrival resume the task.
TEST_F(MapChangeTest, ShoesForATask_ArrivalResumesTheTask) {
    int keeps = 0;
    Scene::SceneServices::instance().tasks.keep = [&keeps] { ++keeps; };
    Map().m_mapID = kTown;
    AutoRealize::instance().m_useType = eShoesUseType::Task;
    SceneHelper::ChangeSceneByShoes();
    ASSERT_TRUE(StepToCommit());
    EXPECT_TRUE(Scene::ChangeMap::Running().back()->m_data->m_needTaskKeep);
    Confirm(kTown);
    world.Step(20);
    EXPECT_EQ(keeps, 1);
}

// A confirmation that arrives inside the commit's own frame, right after the request left (here:
// raised from the commit step's own event), is seen: the step subscribed before it sent.
TEST_F(MapChangeTest, ConfirmationInTheCommitsFrameIsSeen) {
    Map().m_mapID = kTown;
    bool confirmed = false;
    UIEM::instance().AddEvent(UIEventEnum::MainPlayerCloseStateChoice, this, nullptr, [this, &confirmed] {
        if (confirmed || SentIds() != std::vector<int>{25007})
            return;
        confirmed = true;
        Confirm(kTown);
    });
    SceneHelper::ChangeScene();
    ASSERT_TRUE(StepToCommit());
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(progress.back(), 0.9f);
    world.Step();
    EXPECT_EQ(progress.back(), 1.0f) << "the arrival in the next frame";
    EXPECT_FALSE(SceneHelper::IsPreLoadingMap());
}

// The arrival timeline: at once the flag cleared; SceneChangeOver at 0.25 s; MinMapChange one
// frame later; the loading window closed one frame after that.
TEST_F(MapChangeTest, ArrivalTimeline) {
    Map().m_mapID = kTown;
    SceneHelper::ChangeScene();
    ASSERT_TRUE(StepToCommit());
    Confirm(kTown);
    world.Step(1, 0.05f);  // the arrival step is entered
    const std::int64_t entered = Engine::Time::frameCount();
    EXPECT_FALSE(Map().m_isChangingMap());
    EXPECT_TRUE(changeOver.empty());
    world.Step(4, 0.05f);  // 0.2 s
    EXPECT_TRUE(changeOver.empty());
    world.Step(1, 0.05f);  // 0.25 s
    ASSERT_EQ(changeOver.size(), 1u);
    EXPECT_EQ(changeOver[0], entered + 5);
    EXPECT_TRUE(minMap.empty());
    EXPECT_EQ(loadingClosed, 0);
    world.Step(1, 0.05f);
    EXPECT_EQ(minMap, std::vector<std::int64_t>{entered + 6});
    EXPECT_EQ(loadingClosed, 0);
    world.Step(1, 0.05f);
    EXPECT_EQ(loadingClosed, 1);
    EXPECT_TRUE(Engine::Log::Contains("arrived on map 1001 (Map_Town)"));
}

// No confirmation: after more than 8 s of real time the time-out hint, the change object goes,
// and (mended) the gate is open again, so the next change is accepted.
TEST_F(MapChangeTest, CommitTimeOut_HintAndTheNextChangeAccepted) {
    Map().m_mapID = kTown;
    SceneHelper::ChangeScene();
    ASSERT_TRUE(StepToCommit());
    world.Step(79, 0.1f);
    EXPECT_TRUE(hints.empty());
    EXPECT_EQ(Scene::ChangeMap::Running().size(), 1u);
    world.Step(2, 0.1f);
    EXPECT_EQ(hints, std::vector<int>{902411});
    EXPECT_FALSE(SceneHelper::IsPreLoadingMap());
    world.Step();
    EXPECT_TRUE(Scene::ChangeMap::Running().empty());
    EXPECT_EQ(loadingClosed, 0) << "the loading window stays under the hint";

    sent->Clear();
    SceneHelper::ChangeScene();
    EXPECT_EQ(Scene::ChangeMap::Running().size(), 1u);
    ASSERT_TRUE(StepToCommit());
    EXPECT_EQ(SentIds(), std::vector<int>{25007});
}

// A map without map-table row (mended): the change ends at the map step, its window closes, the
// gate and the flag clear, the main view opens again; nothing is committed.
TEST_F(MapChangeTest, MapWithoutRow_EndsTheChange) {
    Map().m_mapID = 999;
    Map().set_m_isChangingMap(true);
    SceneHelper::ChangeScene();
    world.Step(4);
    EXPECT_TRUE(Engine::Log::Contains("map id 999 is not find in mapdef"));
    EXPECT_TRUE(Scene::ChangeMap::Running().empty());
    EXPECT_EQ(loadingClosed, 1);
    EXPECT_FALSE(SceneHelper::IsPreLoadingMap());
    EXPECT_FALSE(Map().m_isChangingMap());
    EXPECT_NE(UIManager::instance().GetUI<UIMain>(), nullptr) << "the main view is back";
    world.Step(5);
    EXPECT_TRUE(sent->Frames().empty());
}

// A map the scene list does not name loads the fallback scene, and the change goes on.
TEST_F(MapChangeTest, UnlistedMap_LoadsTheFallbackScene) {
    Map().m_mapID = kUnlisted;
    SceneHelper::ChangeScene();
    ASSERT_TRUE(StepToCommit());
    EXPECT_EQ(loads, std::vector<std::string>{"LYC-100301"});
    EXPECT_TRUE(Engine::Log::Contains("mapID = 4001"));
}

// --- replies ---

// A reply whose entry is refused (another change pre-loads) leaves the map, the position and the
// pending arrival point of the running change alone (mended); the flag is still set.
TEST_F(MapChangeTest, RefusedReply_LeavesTheRunningChangeAlone) {
    Map().m_mapID = kField;
    Player().m_info.m_pos = {1, 0, 1};
    SceneHelper::ChangeScene();
    ProtoNetWorkMessage::gs2c_pre_transport_by_npc reply;
    reply.set_ret(1);
    reply.set_map_data_id(kTown);
    reply.set_x(900000);
    Deliver<NetWorkMessage::Processergs2c_pre_transport_by_npc>(reply);
    EXPECT_EQ(Map().m_mapID, kField);
    EXPECT_EQ(Player().m_info.m_pos, (Engine::Vector3{1, 0, 1}));
    EXPECT_EQ(Map().m_nextPos, Engine::Vector3{});
    EXPECT_TRUE(Map().m_isChangingMap());
    EXPECT_EQ(Scene::ChangeMap::Running().size(), 1u);
}

// The answer to an activity entry: the 'ba' road maps record their road before the change starts,
// other maps leave the road alone; a second answer while the first change pre-loads starts none.
TEST_F(MapChangeTest, ActivityMapAnswer_RecordsTheRoadAndStartsTheChange) {
    TableWriter w;
    for (auto [map, activity] : {std::pair{808082, 62}, {kField, 99}}) {
        BaRoadDef row;
        row.m_mapId = map;
        row.m_activityId = activity;
        row.SavePublicData(w);
    }
    BaRoadDefManagerInstance::instance().LoadBytes(w.Take());
    BaEquipRoadMgr& road = BaEquipRoadMgr::instance();
    road.RecBaEquipRoadInfo(ProtoNetWorkMessage::gs2c_ba_road_info());
    int closed = 0;
    UIEM::instance().AddEvent(UIEventEnum::MainPlayerCloseStateChoice, this, nullptr,
                              [&closed] { ++closed; });

    ProtoNetWorkMessage::gs2c_pre_enter_map_activity other;
    other.set_map_data_id(kField);
    Deliver<NetWorkMessage::Processergs2c_pre_enter_map_activity>(other);
    EXPECT_EQ(road._info->activity_id(), 0) << "not a road map";
    Scene::ChangeMap::EndAll();
    SceneHelper::LeaveWorld();

    ProtoNetWorkMessage::gs2c_pre_enter_map_activity reply;
    reply.set_map_data_id(808082);
    reply.set_x(500);
    reply.set_z(700);
    Deliver<NetWorkMessage::Processergs2c_pre_enter_map_activity>(reply);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(road._info->activity_id(), 62);
    EXPECT_EQ(Map().m_mapID, 808082);
    EXPECT_EQ(Map().m_nextPos, Vector3SCChange::S2C(500, 0, 700));
    EXPECT_EQ(Player().m_info.m_pos, Map().m_nextPos);
    EXPECT_TRUE(Map().m_isChangingMap());
    ASSERT_EQ(Scene::ChangeMap::Running().size(), 1u);
    EXPECT_EQ(SceneHelper::CurrentChangeMapType, ChangeMapTypeEnum::Activity_Map);

    reply.set_map_data_id(kField);
    Deliver<NetWorkMessage::Processergs2c_pre_enter_map_activity>(reply);
    EXPECT_EQ(Scene::ChangeMap::Running().size(), 1u);
    EXPECT_EQ(Map().m_mapID, 808082) << "the running change keeps its target";
    UIEM::instance().RemoveEvent(UIEventEnum::MainPlayerCloseStateChoice, this, nullptr);
}

// The guild copy's first step: the selected copy becomes the entered one, the target is written
// and a guild-copy change starts; while another change pre-loads, the values are still written
// but no second change starts.
TEST_F(MapChangeTest, GuildCopyEntry_WritesTheTargetAndStartsTheGuildCopyChange) {
    GuildInfo& guild = GuildInfo::instance();
    LeagueDef def;
    guild.m_currentDef = &def;
    guild.m_currentSelectDef = nullptr;
    ProtoNetWorkMessage::gs2c_pre_enter_league reply;
    reply.set_map_data_id(kField);
    reply.set_x(1500000);
    reply.set_y(2500000);
    reply.set_z(300000);
    Deliver<NetWorkMessage::Processergs2c_pre_enter_league>(reply);
    EXPECT_EQ(guild.m_currentSelectDef, &def);
    EXPECT_EQ(Map().m_mapID, kField);
    EXPECT_EQ(Map().m_nextPos, Vector3SCChange::S2C(1500000, 2500000, 300000));
    EXPECT_EQ(Player().m_info.m_pos, Map().m_nextPos);
    EXPECT_TRUE(Map().m_isChangingMap());
    ASSERT_EQ(Scene::ChangeMap::Running().size(), 1u);
    EXPECT_EQ(SceneHelper::CurrentChangeMapType, ChangeMapTypeEnum::Guild_Copy_Map);

    reply.set_map_data_id(kTown);
    reply.set_x(100000);
    Deliver<NetWorkMessage::Processergs2c_pre_enter_league>(reply);
    EXPECT_EQ(Scene::ChangeMap::Running().size(), 1u);
    EXPECT_EQ(Map().m_mapID, kTown);
    EXPECT_EQ(Map().m_nextPos, Vector3SCChange::S2C(100000, 2500000, 300000));
    guild.m_currentDef = nullptr;
    guild.m_currentSelectDef = nullptr;
}

// A refusing transport or transfer-shoes reply clears the flag at once and starts nothing.
TEST_F(MapChangeTest, RefusingReplies_ClearTheFlag) {
    Map().set_m_isChangingMap(true);
    ProtoNetWorkMessage::gs2c_pre_changemap_at_transport port;
    port.set_ret(0);
    Deliver<NetWorkMessage::Processergs2c_pre_changemap_at_transport>(port);
    EXPECT_FALSE(Map().m_isChangingMap());
    Map().set_m_isChangingMap(true);
    ProtoNetWorkMessage::gs2c_pre_transfer_shoes shoes;
    shoes.set_ret_code(3);
    Deliver<NetWorkMessage::Processergs2c_pre_transfer_shoes>(shoes);
    EXPECT_FALSE(Map().m_isChangingMap());
    EXPECT_TRUE(Scene::ChangeMap::Running().empty());
}

// The reel's go-ahead: with the reel the bag or a quick slot kept, the target is written and a reel
// change starts; without one, or towards a fight land, nothing starts and the player stays
// recorded where it was, the changing flag cleared.
TEST_F(MapChangeTest, ReelReply_StartsTheReelChange_RefusedLeavesThePlayerWhereItWas) {
    struct Case {
        const char* name;
        bool kept;
        std::int32_t target;
        bool starts;
    };
    const Case cases[] = {
        {"kept reel", true, kField, true},
        {"no reel kept", false, kField, false},
        {"fight land", true, kFightLand, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene::ChangeMap::EndAll();
        SceneHelper::ReSetPreLoading();
        auto reel = std::make_shared<Item>();
        reel->m_ItemID = 5;
        RightButton::m_packageItem = c.kept ? reel : nullptr;
        Map().m_mapID = kTown;
        Map().m_nextPos = {};
        Player().m_info.m_pos = {1, 0, 2};
        Map().set_m_isChangingMap(true);
        ProtoNetWorkMessage::gs2c_pre_transfer_item reply;
        reply.set_map_data_id(c.target);
        reply.set_x(800000);
        reply.set_y(900000);
        Deliver<NetWorkMessage::Processergs2c_pre_transfer_item>(reply);
        EXPECT_EQ(SceneHelper::IsPreLoadingMap(), c.starts);
        EXPECT_EQ(Scene::ChangeMap::Running().size(), c.starts ? 1u : 0u);
        EXPECT_EQ(Map().m_isChangingMap(), c.starts);
        EXPECT_EQ(Map().m_mapID, c.starts ? c.target : kTown);
        EXPECT_EQ(Player().m_info.m_pos, c.starts ? Engine::Vector3(8, 0, 9) : Engine::Vector3(1, 0, 2));
        if (c.starts)
            EXPECT_EQ(SceneHelper::CurrentChangeMapType, ChangeMapTypeEnum::Reel_Map);
    }
    RightButton::m_packageItem.reset();
}

// A confirmation of the same map keeps the known line count, another map's zeroes it; one without
// a change waiting still records the map and the line.
TEST_F(MapChangeTest, Confirmation_LinesRule) {
    GameHelpers& helpers = GameHelpers::instance();
    struct Case {
        std::int64_t mapId;
        std::int32_t line;
        std::int32_t linesMax;
    };
    Map().m_mapServerID = kTown;
    const Case cases[] = {{kTown, 2, 5}, {kField, 3, 0}, {(std::int64_t{7} << 32) | kField, 1, 5}};
    for (const Case& c : cases) {
        helpers.LinesMax = 5;
        Confirm(c.mapId, c.line);
        EXPECT_EQ(helpers.LinesMax, c.linesMax) << c.mapId;
        EXPECT_EQ(helpers.CurrentLines, c.line);
    }
    EXPECT_EQ(Map().m_mapServerID, kField) << "the low 32 bits";
}

// The map load, with the client's own hooks: the monster owners are forgotten when the loading
// window opens, the map's NPC bodies start loading under the hidden warm-up holder, and its
// monsters' body models get their pools sized by the spawns.
TEST_F(MapChangeTest, MapLoad_ForgetsOwners_WarmsNpcBodies_PoolsMonsterModels) {
    TableWriter npcs;
    NpcDef npc;
    npc.m_id = 301;
    npc.m_body_id = "Npc_Body";
    npc.SavePublicData(npcs);
    NpcDefManagerInstance::instance().LoadBytes(npcs.Take());
    TableWriter monsters;
    MonsterPropertyDef monster;
    monster.m_id = 100;
    monster.m_body_id = "Monster_Body";
    monster.SavePublicData(monsters);
    MonsterPropertyDefManagerInstance::instance().LoadBytes(monsters.Take());
    world.WriteResource("Xml/1002.xml",
                        "<map><sections><npcdef class=\"NpcDef\"><npc><id value=\"301\"/></npc></npcdef>"
                        "<monsterdef class=\"MonsterDef\"><monster><id value=\"100\"/><number "
                        "value=\"3\"/></monster></monsterdef></sections></map>");
    WinMain::PinServerTime(1'000'000);
    MonsterManager& mm = MonsterManager::instance();
    mm.UpdateMonsterOwner(5, "Owner", 1'000);
    ASSERT_NE(mm.GetMonsterOwnerName(5), nullptr);

    Map().m_mapID = kTown;
    ProtoNetWorkMessage::gs2c_pre_transfer_shoes reply;
    reply.set_map_data_id(kField);
    Deliver<NetWorkMessage::Processergs2c_pre_transfer_shoes>(reply);
    ASSERT_TRUE(StepToCommit(60));
    EXPECT_EQ(mm.GetMonsterOwnerName(5), nullptr);
    Engine::SceneObject* temp = nullptr;
    for (Engine::SceneObject* root : Engine::SceneObject::Roots())
        if (root->name() == "temp")
            temp = root;
    ASSERT_NE(temp, nullptr);
    EXPECT_FALSE(temp->active());
    ASSERT_NE(temp->GetComponent<MonsterModelPos>(), nullptr);
    EXPECT_EQ(temp->GetComponent<MonsterModelPos>()->WarmCount(), 1u);
    EXPECT_EQ(mm.MonsterCount, 1);
    EXPECT_EQ(mm.LoadMonsterCount, 1);
    EXPECT_EQ(mm.monsterPoolCount["Monster_Body"], 3);
    WinMain::PinServerTime(std::nullopt);
}

// The arrival with the client's own hooks: arriving dead greys the view in the arrival's frame;
// gathering stops; the personal-boss cool-downs are asked for; leaving the refining copy clears
// its mark; a reward NPC that is not on the new map keeps its id.
TEST_F(MapChangeTest, Arrival_DeadGrey_GatheringStopped_BossCdAsked_RewardNpcKept) {
    AutoPick::instance().Start();
    UIShenLianMgr::instance().InFuben = true;
    TransManager::instance().RewardNpcID = 301;
    TransManager::instance().IsSuccess = true;
    int grey = 0;
    SEM::instance().AddEvent<bool>(Scene::SceneEventEnum::Camera_Gray, this, nullptr,
                                   [&grey](bool on) { grey += on ? 1 : 0; });
    Map().m_mapID = kTown;
    SceneHelper::ChangeScene();
    ASSERT_TRUE(StepToCommit());
    // The new unit of a player that died while the map loaded.
    ASSERT_NE(MainCharacter::instance(), nullptr);
    MainCharacter::instance()->m_control->SwitchStateWhenStart(GameDefaultSet::DEAD_STATE);
    world.Step();
    grey = 0;
    sent->Clear();
    Confirm(kTown);
    world.Step();
    EXPECT_EQ(grey, 1) << "raised by the arrival itself";
    EXPECT_FALSE(UIShenLianMgr::instance().InFuben);
    world.Step(20);
    EXPECT_FALSE(AutoPick::instance().enabled());
    const std::vector<int> ids = SentIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 13056), 1);
    EXPECT_EQ(TransManager::instance().RewardNpcID, 301);
    SEM::instance().RemoveEvent(Scene::SceneEventEnum::Camera_Gray, this, nullptr);
    TransManager::instance().RewardNpcID = 0;
}

// Auto fight survives an arrival on a world map only for a current daily or resident-daily kill
// task.
TEST_F(MapChangeTest, CurrentDailyKill_OnlyKillTasksOfTheTwoDailyKinds) {
    struct Case {
        Task_Type main;
        Task_Detai_Type detail;
        bool keeps;
    };
    const Case cases[] = {
        {Task_Type::Daily, Task_Detai_Type::Kill, true},
        {Task_Type::ResidentDaily, Task_Detai_Type::Kill, true},
        {Task_Type::Main, Task_Detai_Type::Kill, false},
        {Task_Type::Daily, Task_Detai_Type::Talk, false},
    };
    const auto& dailyKill = Scene::SceneServices::instance().tasks.currentIsDailyKill;
    ASSERT_TRUE(dailyKill);
    Task::g_data.reset();
    EXPECT_FALSE(dailyKill());
    for (const Case& c : cases) {
        auto task = std::make_shared<Task>();
        task->m_taskMainType = c.main;
        task->m_taskType = c.detail;
        Task::g_data = task;
        EXPECT_EQ(dailyKill(), c.keeps) << static_cast<int>(c.main) << " " << static_cast<int>(c.detail);
    }
    Task::g_data.reset();
}

// A reel that leads to a fight land cannot be used there (mended): no change starts.
TEST_F(MapChangeTest, ReelToAFightLand_StartsNoChange) {
    auto reel = std::make_shared<Item>();
    reel->m_ItemID = 5;
    Scene::SceneServices::instance().reelItem = [reel] { return reel; };
    Map().m_mapID = kFightLand;
    SceneHelper::ChangeSceneByReel();
    EXPECT_TRUE(Scene::ChangeMap::Running().empty());
    EXPECT_FALSE(SceneHelper::IsPreLoadingMap());
    Map().m_mapID = kField;
    SceneHelper::ChangeSceneByReel();
    EXPECT_EQ(Scene::ChangeMap::Running().size(), 1u);
}

// --- leaving the world ---

// Leaving mid-load or mid-arrival: the change ends, nothing of it runs later (no SceneChangeOver,
// no main view, no map name), the loading window closes, the gate and the flag clear.
TEST_F(MapChangeTest, LeavingTheWorld_EndsTheChangeAndItsArrival) {
    int traps = 0;
    Scene::SceneServices::instance().mapThings.clearTraps = [&traps] { ++traps; };
    for (bool midArrival : {false, true}) {
        SCOPED_TRACE(midArrival ? "mid-arrival" : "mid-load");
        changeOver.clear();
        minMap.clear();
        loadingClosed = 0;
        Map().m_mapID = midArrival ? kTown : kField;
        Map().set_m_isChangingMap(true);
        Engine::Scenes::set_loadFrames(5);
        SceneHelper::ChangeScene();
        if (midArrival) {
            ASSERT_TRUE(StepToCommit());
            Confirm(kTown);
            world.Step(2);
        } else {
            world.Step(4);
            ASSERT_TRUE(In<Scene::LoadMap>());
        }
        const int trapsBefore = traps;
        SceneHelper::LeaveWorld();
        EXPECT_EQ(traps, trapsBefore + 1);
        EXPECT_TRUE(Scene::ChangeMap::Running().empty());
        EXPECT_FALSE(SceneHelper::IsPreLoadingMap());
        EXPECT_FALSE(Map().m_isChangingMap());
        EXPECT_EQ(loadingClosed, 1);
        UIManager::instance().DelAllUI();
        world.Step(30);
        EXPECT_TRUE(changeOver.empty());
        EXPECT_TRUE(minMap.empty());
        EXPECT_EQ(loadingClosed, 1);
        EXPECT_EQ(UIManager::instance().GetUI<UIMain>(), nullptr);
        EXPECT_TRUE(sent->Frames().empty() || midArrival);
        sent->Clear();
    }
}

}  // namespace
