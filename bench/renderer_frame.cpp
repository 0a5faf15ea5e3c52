// The drawn frame's cost: the painter drawing the town at 1280x720 (its walkable areas, 40 units
// about the player, the main view of the data pack open) against the headless frame of the same
// world, measured after it in the same run. A frame is 33 ms; the picture may take a quarter of
// it. Reported in microseconds of thread CPU time per frame, with the allocations per drawing.

#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdint>
#include <string>

#include "AllocationCounter.h"
#include "BenchResources.h"
#include "app/WinMain.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableWriter.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "net/MessageCreater.h"
#include "net/MessageProcesser.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/NavMesh.h"
#include "platform/Painter.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "protocol/block_14xxx.pb.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UIMain.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/units/UnitProcessers.h"

namespace {

using namespace NetWorkMessage;
// Town sets up the whole scene once: layouts, ground, camera, player, monsters and the main view,
// followed by some warm-up frames. Each benchmark iteration then runs one world frame and
// afterwards lets the painter draw the state that frame left, timing the two separately. The
// shared counter g_allocations is read around the drawing only. If any setup step fails, ready
// stays false and the benchmark is skipped.
constexpr float kDelta = 1.0f / 30.0f;
constexpr int kUnits = 40;
// A quarter of 0.033 s is 0.00825 s, reported as 8250 microseconds.
constexpr double kBudgetSeconds = 0.033 / 4;

// This clock advances only while the calling thread runs, so waiting and other processes do not
// inflate the figures. Work done on other threads would not be counted either.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Town {
    Town() {
        Engine::Log::SetEcho(false);
        WinMain::PinServerTime(1'000'000);
        MessageCreater::CreateMsgBuilder();
        // Returning early still leaves a fully constructed object, so the destructor runs and the
        // caller learns of the failure through ready.
        if (!BenchResources::BuildUi(world, {"UIRoot", "UIMain", "SkillButton"}))
            return;
        TableWriter w;
        MonsterPropertyDef row;
        row.m_id = 100;
        row.m_name = "守卫";
        row.m_scale = 1;
        row.SavePublicData(w);
        MonsterPropertyDefManagerInstance::instance().LoadBytes(w.Take());

        // The town's ground: one square with a few houses cut out of it.
        Engine::NavBuildInput ground;
        ground.AddRectangle({0, 0, 0}, 60, 40);
        for (int i = 0; i < 6; ++i)
            ground.AddBlockedBox({-20.f + 8.f * static_cast<float>(i), 0, 8}, {4, 4, 4});
        Engine::NavMesh::SetCurrent(Engine::NavMesh::Build(ground));

        auto* camObject = Engine::SceneObject::Create("Main Camera");
        camObject->transform()->set_position({0, 30, 0});
        // Tilted by 90 degrees at a height of 30, the camera looks straight down on the ground.
        camObject->transform()->set_rotation(Engine::Quaternion::Euler(90, 0, 0));
        camObject->AddComponent<Engine::Camera>()->set_isMain(true);

        GamePlayerInfo& info = GameGlobalData::instance().playerData().m_info;
        info.m_ID = 1001;
        info.m_name = "李无忌";
        info.m_level = 12;
        info.m_objType = eObjectType::NTYPE_PLAYER;
        Engine::SceneObject* o = Engine::SceneObject::Create("Player");
        auto* player = o->AddComponent<MainCharacterController>();
        o->AddComponent<MainCharacter>()->m_control = player;
        player->Info().SetInfo(info);
        player->mMainCharacter = true;
        for (int i = 0; i < kUnits; ++i) {
            ProtoNetWorkMessage::gs2c_look_info_monster look;
            look.set_id(i + 1);
            look.set_monster_data_id(100);
            look.set_hp(100 - i);
            look.set_hpmax(100);
            // The monsters form a grid of ten columns and four rows, 300000 wire units apart: i =
            // 27 gives x = 600000 and y = 0. Their hit points fall from 100 to 61, so no two are
            // alike.
            look.set_x((i % 10 - 5) * 300000);
            look.set_y((i / 10 - 2) * 300000);
            const std::string body = look.SerializeAsString();
            // Monsters enter as serialized bodies through the message builder and the queue, as
            // received messages would, and the Update after the loop processes them in one go.
            MessageBase* h = Processergs2c_look_info_monster::GetBuilder()->Create();
            h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr);
            MessageProcesser::instance().AddMessage(h);
        }
        MessageProcesser::instance().Update();
        if (!UIManager::instance().OpenUI<UIMain>())
            return;
        // Ten frames run before the town counts as ready, which keeps the work of opening the view
        // and creating the units out of the measurement.
        for (int i = 0; i < 10; ++i)
            Frame();
        ready = true;
    }
    ~Town() {
        WinMain::PinServerTime(std::nullopt);
        Engine::NavMesh::Reset();
    }

    void Frame() {
        ++frame;
        // The clock is moved on before messages, the loop and timed tasks run, so all three see
        // the same time within a frame. The tenth frame, for example, runs at 1000330.
        WinMain::PinServerTime(1'000'000 + frame * 33);
        MessageProcesser::instance().Update();
        Engine::Loop::RunFrame(kDelta);
        TimeTaskManager::instance().Update();
    }

    Engine::TestWorld world;
    bool ready = false;
    long long frame = 0;
};

void BM_RendererFrame_Town1280x720(benchmark::State& state) {
    Town town;
    if (!town.ready) {
        state.SkipWithError("the data pack's layouts did not load (build the resources)");
        return;
    }
    Engine::Painter painter(1280, 720);
    // One untimed drawing takes the one-off costs of a first picture, which would otherwise raise
    // both the time and the allocation count.
    painter.Draw();
    double drawing = 0, headless = 0;
    long long allocations = 0;
    for (auto _ : state) {
        double t = ThreadSeconds();
        town.Frame();
        headless += ThreadSeconds() - t;
        // Read after the world frame, so allocations made by game logic are not charged to the
        // painter.
        const long long before = g_allocations.load();
        t = ThreadSeconds();
        painter.Draw();
        drawing += ThreadSeconds() - t;
        allocations += g_allocations.load() - before;
    }
    // The lower bound of 1 avoids a division by zero if no iteration ran.
    const auto n = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["draw_cpu_us"] = drawing / n * 1e6;
    state.counters["headless_cpu_us"] = headless / n * 1e6;
    state.counters["draw_vs_headless"] = headless > 0 ? drawing / headless : 0;
    state.counters["budget_us"] = kBudgetSeconds * 1e6;
    // Counters hold numbers, so the verdict is 1 or 0. It judges the mean, and single drawings may
    // take longer.
    state.counters["within_budget"] = drawing / n <= kBudgetSeconds ? 1 : 0;
    state.counters["draw_allocs"] = static_cast<double>(allocations) / n;
}
// The library's own time column covers frame and drawing together, since both run inside the loop;
// the separate costs appear only in the counters.
BENCHMARK(BM_RendererFrame_Town1280x720)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
