/*
 * Builds a small running client for map-change tests, plays the server's part, and records what
 * the change does. SetUp loads a map table, a scene list and scene resources, then hooks callbacks
 * that write into the fixture's own counters and vectors. A test can step frames with StepToCommit
 * until the change waits for its answer, give that answer through Confirm, and read the
 * recordings. Deliver passes messages as serialized bytes through the registered handler, so
 * parsing is exercised as well as processing.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/WinMain.h"
#include "config/TableWriter.h"
#include "config/tables/MapsWorld.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/states/GameState.h"
#include "core/states/GameStateMachine.h"
#include "helpers/HelpersTestSupport.h"
#include "net/MessageCreater.h"
#include "net/NetworkHelper.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Scenes.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"
#include "world/scene/ChangeMap.h"
#include "world/scene/MapChangeProcessers.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneGroup.h"
#include "world/scene/SceneHelper.h"
#include "world/scene/SceneServices.h"
#include "world/scene/SceneSteps.h"

namespace MapChangeTesting {

// A state that does nothing, so the entry object's own start-up does not run beside a test.
class IdleGameState : public GameState {
public:
    IdleGameState() : GameState(GameStateEnum::Login) {}
    void Enter(GameStateData&) override {}
    void Update(GameStateData&) override {}
    void Release(GameStateData&) override {}
};

// The switch to the idle state happens in OnStart, so it needs a frame to run; the world.Step() at
// the end of SetUp supplies it.
class HoldStartUp : public Engine::Behaviour {
protected:
    void OnStart() override { GameStateMachine::instance().NextState(std::make_shared<IdleGameState>()); }
};

// H is the handler type and M the protobuf message. Processing is synchronous: process() has
// returned before Deliver does. ASSERT_TRUE requires a void function and leaves only Deliver, so
// after a failed parse the calling test continues unless it checks for a fatal failure.
template <class H, class M>
void Deliver(const M& message) {
    // A named string keeps the bytes alive until the handler is released, whether or not Create
    // copies them.
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

inline void Confirm(std::int64_t mapId, std::int32_t line = 1) {
    ProtoNetWorkMessage::gs2c_change_map msg;
    msg.set_map_id(mapId);
    msg.set_line_id(line);
    Deliver<NetWorkMessage::Processergs2c_change_map>(msg);
}

// The default for leave lets a row be written as just {id, type}.
struct MapRow {
    std::int32_t id;
    Map_Type type;
    std::int32_t leave = 0;
};

// The sample maps: two world maps in their own scenes, a fight land, a map the scene list does not
// name, and the entry objects of a running client (entry object, game connection).
class MapChangeTest : public ::testing::Test {
protected:
    // The first three ids are repeated as text in the scene list in SetUp, so both places must
    // change together.
    static constexpr std::int32_t kTown = 1001;
    static constexpr std::int32_t kField = 1002;
    static constexpr std::int32_t kFightLand = 3001;
    // Has a row in the map table but no entry in the scene list.
    static constexpr std::int32_t kUnlisted = 4001;

    void SetUp() override {
        Game::ResetStatics();
        Engine::Log::SetEcho(false);
        DebugHelper::m_debugError = true;
        MessageCreater::CreateMsgBuilder();
        // A failed assertion here skips the test body, but TearDown still runs, with
        // loadedListener still 0.
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        WriteMaps({{kTown, Map_Type::World_Map},
                   {kField, Map_Type::World_Map},
                   {kFightLand, Map_Type::FightLand},
                   {kUnlisted, Map_Type::World_Map}});
        // 1002 and 3001 share Map_Field, so a change between them keeps the same scene name, while
        // 1001 to 1002 switches it.
        SceneGroupInstance::instance().Load(
            "<scenes><scene mapID=\"1001\" sceneName=\"Map_Town\"/><scene mapID=\"1002\" "
            "sceneName=\"Map_Field\"/><scene mapID=\"3001\" sceneName=\"Map_Field\"/></scenes>");
        for (const char* scene : {"Map_Town", "Map_Field", "LYC-100301"})
            world.WriteResource(std::string("Scenes/") + scene + ".xml",
                                "<Scene><Object name=\"Ground\"/><Object name=\"Main Camera\"><Camera "
                                "main=\"true\"/></Object></Scene>");
        // The callback captures this, so its id is kept for TearDown to remove it before the
        // fixture is destroyed.
        loadedListener =
            Engine::Scenes::AddLoadedListener([this](const std::string& name) { loads.push_back(name); });

        Scene::SceneServices& services = Scene::SceneServices::instance();
        services.loading.open = [this] { ++loadingOpened; };
        services.loading.setPer = [this](float per) { progress.push_back(per); };
        services.loading.close = [this] { ++loadingClosed; };
        NetworkHelper::bridge().openHint = [this](const NetworkHelper::Hint& hint) {
            hints.push_back(hint.textId);
        };

        // Storing frame numbers lets a test compare this event with MinMapChange by frame; the
        // vector's size gives the number of firings.
        SEM::instance().AddEvent(Scene::SceneEventEnum::SceneChangeOver, this, nullptr,
                                 [this] { changeOver.push_back(Engine::Time::frameCount()); });
        UIEM::instance().AddEvent<std::int32_t, std::string>(
            UIEventEnum::MinMapChange, this, nullptr,
            [this](std::int32_t, const std::string&) { minMap.push_back(Engine::Time::frameCount()); });

        WinMain::instance();
        Engine::SceneObject::Create("hold start-up")->AddComponent<HoldStartUp>();
        world.Step();
    }
    void TearDown() override {
        Engine::Scenes::RemoveLoadedListener(loadedListener);
        NetworkHelper::ResetStatics();
        Game::ResetStatics();
        DebugHelper::ResetSwitches();
    }

    // Rows are serialized and loaded as table bytes. SetUp leaves every m_leave at 0; a test
    // needing another value can call this with its own rows.
    static void WriteMaps(const std::vector<MapRow>& rows) {
        TableWriter w;
        for (const MapRow& r : rows) {
            MapDef def;
            def.m_id = r.id;
            def.m_type = static_cast<std::int32_t>(r.type);
            def.m_leave = r.leave;
            def.SavePublicData(w);
        }
        MapDefManagerInstance::instance().LoadBytes(w.Take());
    }

    static MapData& Map() { return GameGlobalData::instance().mapData(); }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }

    // The step the running change is in, or null.
    static std::shared_ptr<Scene::SceneState> Step() {
        // Looks at the last running change only. The empty check must come before back(), which is
        // undefined on an empty container.
        const auto running = Scene::ChangeMap::Running();
        return running.empty() || !running.back()->m_fsm ? nullptr : running.back()->m_fsm->GetState();
    }
    template <class S>
    static bool In() {
        // The dynamic cast also matches classes derived from S, and a null step gives false.
        return std::dynamic_pointer_cast<S>(Step()) != nullptr;
    }

    // Frames until the commit went out (the change waits for its confirmation); false on none.
    bool StepToCommit(int maxFrames = 30) {
        // Checks before stepping, so a change already waiting costs no frame. With 30 frames there
        // are up to 30 steps and 31 checks, the last one after the loop covering the final step.
        for (int i = 0; i < maxFrames; ++i) {
            if (In<Scene::MapChangeOverSendMessage>())
                return true;
            world.Step();
        }
        return In<Scene::MapChangeOverSendMessage>();
    }

    std::vector<int> SentIds() const {
        std::vector<int> ids;
        for (const auto& f : sent->Frames())
            ids.push_back(f.id);
        return ids;
    }

    // Declared first, so it is destroyed after the other members.
    Engine::TestWorld world;
    std::optional<SentFrames> sent;
    int loadedListener = 0;
    std::vector<std::string> loads;
    int loadingOpened = 0;
    int loadingClosed = 0;
    std::vector<float> progress;
    std::vector<int> hints;
    std::vector<std::int64_t> changeOver;
    std::vector<std::int64_t> minMap;
};

}  // namespace MapChangeTesting
