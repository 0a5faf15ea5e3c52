// The player's target search among many units: the nearest in attack order and the selection by
// target type, each against a plain walk of the same registries; and the player's move fixed step
// against an empty one.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "app/WinMain.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableWriter.h"
#include "core/GameDefaultSet.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "helpers/GameEnums.h"
#include "helpers/GameHelpers.h"
#include "platform/Log.h"
#include "platform/NavMesh.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "protocol/block_14xxx.pb.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/MainCharacterMoveState.h"
#include "world/player/PlayerData.h"
#include "world/units/MonsterManager.h"
#include "world/units/PlayerManager.h"

namespace {

// Each benchmark here builds its own World, which pins the server clock, loads one monster row,
// installs a navigation mesh and places the player at the middle of the field. The search
// benchmarks then fill the monster and player registries through Populate and time repeated
// searches over units that are not stepped in between. The fixed-step pair skips Populate and
// times world frames instead. Much of the state lives in singletons and statics, so World must be
// constructed before anything else is touched.
constexpr float kStep = 0.02f;

struct World {
    World() {
        Engine::Log::SetEcho(false);
        WinMain::PinServerTime(1'000'000);
        Engine::Time::set_fixedStep(kStep);
        TableWriter w;
        MonsterPropertyDef row;
        row.m_id = 100;
        row.m_monster_type = 2;
        row.m_name = "Guard";
        // The row goes through the writer and LoadBytes, and its id of 100 is the one Populate
        // puts into every monster, so it must be loaded before Populate runs.
        row.SavePublicData(w);
        MonsterPropertyDefManagerInstance::instance().LoadBytes(w.Take());
        Engine::NavBuildInput in;
        in.AddRectangle({50, 0, 50}, 100, 100);
        Engine::NavMesh::SetCurrent(Engine::NavMesh::Build(in));
        GameDefaultSet::s_controlKeyRotoation = Engine::Quaternion::Identity();
        PlayerData& player = GameGlobalData::instance().playerData();
        player.m_info.m_pos = {50, 0, 50};
        player.m_info.m_speed = 5;
        GameHelpers::playerInfo().m_pkState = static_cast<int>(PK_Model::All_Model);
        Engine::SceneObject* object = Engine::SceneObject::Create("own");
        auto* holder = object->AddComponent<MainCharacter>();
        unit = object->AddComponent<MainCharacterController>();
        // The two components sit on one object, and the link from holder to controller is set by
        // hand before the first frame runs.
        holder->m_control = unit;
        world.Step(1, kStep);
    }
    ~World() {
        // The pinned clock and the current mesh are static state that outlives this object, so
        // both are given back here.
        WinMain::PinServerTime(std::nullopt);
        Engine::NavMesh::Reset();
    }

    // `units` around the player on a 100 x 100 field: nine monsters to each player.
    void Populate(int units) {
        for (int i = 0; i < units; ++i) {
            // 37 and 61 share no factor with 100, so each axis takes every value from 0 to 99 once
            // per hundred units: i = 1 lands on (37, 61). The pattern repeats after that, so 1000
            // units stack ten deep on the same 100 spots.
            const Engine::Vector3 pos{static_cast<float>((i * 37) % 100), 0,
                                      static_cast<float>((i * 61) % 100)};
            // Ids are i + 1 across both kinds, so players get 10, 20, 30 and so on, and no id
            // occurs in both registries.
            if (i % 10 == 9) {
                ProtoNetWorkMessage::gs2c_look_info_player look;
                look.set_id(i + 1);
                look.set_move_speed(500);
                PlayerManager::instance().Create(i + 1, look)->transform()->set_position(pos);
            } else {
                ProtoNetWorkMessage::gs2c_look_info_monster look;
                look.set_id(i + 1);
                look.set_monster_data_id(100);
                look.set_hp(100);
                look.set_hpmax(100);
                MonsterManager::instance().Create(i + 1, look, nullptr)->transform()->set_position(pos);
            }
        }
        world.Step(1, kStep);
    }

    Engine::TestWorld world;
    MainCharacterController* unit = nullptr;
};

void Counters(benchmark::State& state, int units) {
    state.counters["units"] = units;
    // The library multiplies 1e-6 by the iterations, divides by the time and inverts the result,
    // which gives microseconds per iteration. For 2000 iterations in 0.01 s that is 0.002 / 0.01 =
    // 0.2, inverted to 5.
    state.counters["us_per_call"] =
        benchmark::Counter(1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The baseline: every unit of both registries visited once, the nearest kept.
void BM_WalkRegistries(benchmark::State& state) {
    World w;
    const int units = static_cast<int>(state.range(0));
    w.Populate(units);
    const Engine::Vector3 p = w.unit->transform()->position();
    for (auto _ : state) {
        // Starting from the largest float lets the first living unit win. The strict comparison
        // keeps the earlier unit on a tie, so a monster beats a player at the same distance.
        float best = std::numeric_limits<float>::max();
        const MessageCharacterController* nearest = nullptr;
        for (const auto& [id, ref] : MonsterManager::instance().dic())
            if (const MonsterBase* m = ref.Get(); m && !m->m_bDead) {
                const float d = Engine::Vector3::Distance(m->transform()->position(), p);
                if (d < best) {
                    best = d;
                    nearest = m;
                }
            }
        for (const auto& [id, ref] : PlayerManager::instance().players())
            if (const PlayerBase* q = ref.Get(); q && !q->m_bDead) {
                const float d = Engine::Vector3::Distance(q->transform()->position(), p);
                if (d < best) {
                    best = d;
                    nearest = q;
                }
            }
        benchmark::DoNotOptimize(nearest);
    }
    Counters(state, units);
}
BENCHMARK(BM_WalkRegistries)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_GetNearest(benchmark::State& state) {
    World w;
    const int units = static_cast<int>(state.range(0));
    w.Populate(units);
    // GetNearest is given no unit type, so the type is set on the AutoRealize singleton before the
    // timed loop.
    AutoRealize::instance().set_AutoFightType(eObjectType::NTYPE_ALL);
    for (auto _ : state)
        benchmark::DoNotOptimize(w.unit->GetNearest(15));
    Counters(state, units);
}
BENCHMARK(BM_GetNearest)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_SelectTargetByType(benchmark::State& state) {
    World w;
    const int units = static_cast<int>(state.range(0));
    w.Populate(units);
    // Nothing resets the player between calls, so from the second iteration on each call starts
    // from the state the previous one left.
    for (auto _ : state)
        w.unit->SelectTargetByType(eObjectType::NTYPE_ALL);
    Counters(state, units);
}
BENCHMARK(BM_SelectTargetByType)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The player's fixed step while idle, then while walking on the mesh with its reports.
void RunFixedStep(benchmark::State& state, bool moving) {
    World w;
    if (moving) {
        // The walk is started and stepped once before timing, so the loop measures a player
        // already under way.
        w.unit->Move({1, 0, 0});
        w.world.Step(1, kStep);
    }
    bool back = false;
    int steps = 0;
    for (auto _ : state) {
        // Back and forth, so the walk never leaves the field.
        if (moving && ++steps % 200 == 0) {
            back = !back;
            w.unit->Move({back ? -1.0f : 1.0f, 0, 0});
        }
        w.world.Step(1, kStep);
        // Timed tasks run inside the measured loop, so their cost is part of us_per_step in both
        // variants.
        TimeTaskManager::instance().Update();
    }
    state.counters["us_per_step"] =
        benchmark::Counter(1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FixedStep_Idle(benchmark::State& state) {
    RunFixedStep(state, false);
}
BENCHMARK(BM_FixedStep_Idle)->Unit(benchmark::kMicrosecond);

void BM_FixedStep_Move(benchmark::State& state) {
    RunFixedStep(state, true);
}
BENCHMARK(BM_FixedStep_Move)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
