// Server-driven units in one world: the frame cost of many monsters, each with a model and an
// overhead head, moving and stopping through the message dispatcher; and a burst of player looks
// handled in one frame. Both against an empty world's frame in the same run.
//
// Release tree, CPU us per unit and frame, best and median of four interleaved runs on a 15-core
// machine at load 30 (other builds running):
//                 100 units   1,000    5,000
//   best          0.21        0.22     0.94
//   median        0.28        0.37     1.39
// The work is linear: per unit and frame about 2,500 instructions and 37 first-level data cache
// misses at 100 units as at 5,000 (callgrind). What grows is where those misses are served: at
// 5,000 units nearly all of them (34) also miss a 1 MB second level, at 100 units none do, as each
// unit's state lies in some ten scattered objects. Engine components that override no walk stay
// out of the walks (left open, not final, so that their class can be probed), the flags the walks
// read sit beside each component's vtable pointer, and a unit is found by id in one index. At
// 5,000 units that look-up takes a fifth of the frame, nearly all of it two misses: the index's
// slot and the handle's generation. Keeping the unit's pointer in the slot, so that the unit is
// reached while its handle is checked, did not change the frame. The message queue now starts
// each unit's look-up (its slot, then its handle) four and two messages ahead, and a unit with no
// pending action reads no list node: at 5,000 units the look-up fell from 17 % of the frame's
// samples to 6 % and the unit's own step from 7 % to 3 %. Side by side with the build before, one
// core each, load 3 to 4, ms per frame, best / median of 8 to 10 runs: 100 units 0.023 / 0.024
// both; 5,000 units 1.97 / 2.33 against 2.39 / 3.04 in one pass and 2.74 / 3.45 against 2.58 /
// 4.77 in another: within the machine's noise. The burst of looks, us per look
// at 100 / 1,000 / 5,000 looks, medians of five interleaved runs at load 26 to 35: 1.31 / 2.47 /
// 6.80. Instructions per look stay flat (about 7,600); the misses on cold heap blocks grow.
// A monster's walks and stops now take its kept move and idle states (no new objects per stop
// and walk). Side by side with the build before, one core, load 7 to 9, ms per frame, best /
// median of six passes' medians: 100 units 0.022 / 0.023 against 0.022 / 0.024; 1,000 units
// 0.261 / 0.280 against 0.274 / 0.289; 5,000 units 1.86 / 1.99 against 1.80 / 1.97: within the
// noise, and per unit 5,000 still cost 1.6 to 1.7 times 100. Simulated (callgrind, a 4 MB last
// level), a unit's frame reads some 18 lines at 5,000 units that it finds in the cache at 100: the
// walks' components, the unit's record, its state, its head, the handle slots of its references,
// each a miss of its own. A hook that let each component start fetching its own reads a few
// components ahead in the walks moved the stalls into the hook at the distances tried (4/2 and
// 10/5) and cost 15 to 35 % at 100 units: taken out again.
// Per symbol, ns per unit and frame at 100 / 5,000 units (perf, load 3): the head's check of its
// bind's handle 7.6 / 30, the machine's call into its state 6.9 / 25, the driven unit's cast 10 /
// 27, the unit's step reading its action node 3.6 / 17; the message, fixed and per-frame parts
// keep their shares of the frame at both sizes, so what grows is spread over all of them. Two
// more tries, side by side with the build before, one core, best of four to six passes: a walk
// list of one line per component with up to seven lines each component named at its last call,
// fetched 6, 12 or 16 entries ahead, and the message queue's look-ups deepened to the unit and
// its named lines, cost 4 to 16 % at 100 units and gained nothing at 5,000 (load 5 to 10; with
// casts, 0.25 against 0.15 us per unit at 100 and 0.79 against 0.56 at 5,000). A component
// keeping its object's transform beside its flags (one scene object line less per step) was
// within the noise at load 15. Random 64-byte reads in 19 MB with 13 ns of work each take 27 ns
// a read, 18 ns fetched 8 ahead and 13 ns fetched 16 ahead: a fetch needs some 200 ns to land,
// more than a few units' turns. What is left is fewer lines per unit, not earlier ones.
// Fewer pages and lines: scene objects and components now come from one arena in huge pages, a
// spawn's objects side by side (platform/ObjectArena.h); a unit takes its action queue's nodes
// again instead of the heap's, whose free lists, one cold node per unit, were walked and merged
// every frame at 5,000 units; a component keeps its object's transform beside the object's pointer,
// and a head the transform of its bind, so that neither reads a scene object per step. The heap in
// huge pages alone (the C library's own switch, same binary) took 5,000 units from 0.68 to 0.46 us
// per unit (best of eight) in one window at load 3 and changed nothing in another at load 10: some
// of what grows is the address cache's misses, some the lines. Side by side with the build before,
// one core, us per unit and frame, best / median of eight passes, load 6: 100 units 0.212 / 0.221
// against 0.219 / 0.239; 1,000 units 0.254 / 0.292 against 0.268 / 0.282; 5,000 units 0.334 / 0.409
// against 0.405 / 0.552. In two earlier windows at load 10 to 19 (the arena still locking): 5,000
// units 0.355 / 0.403 against 0.406 / 0.454 and 0.421 / 0.779 against 0.598 / 0.938. Per unit,
// 5,000 now cost 1.6 times 100 (best) in each window, against 1.8 to 2.5 before; the casts' frame
// is unchanged (1,000 units 0.232 / 0.272 ms against 0.232 / 0.241). What still grows (perf, ns per
// unit at 100 / 5,000): the head's follow 7.5 / 25 (its bind's slot and transform, its unit's
// position), the machine's step into its state 6.9 / 18, the move's handler 8.6 / 19 and its
// look-ahead 10 / 19, and the animator's look-ups on each stop and start 6 / 32 (the mesh
// controller, its animator, their handle slots, the parameter list): each a line or two of its own
// object.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
#include "platform/Prefab.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "protocol/block_14xxx.pb.h"
#include "world/units/CharacterManager.h"
#include "world/units/MonsterManager.h"
#include "world/units/ObjectHead.h"
#include "world/units/PlayerManager.h"
#include "world/units/UnitProcessers.h"

namespace {

using namespace NetWorkMessage;
constexpr float kDelta = 1.0f / 30.0f;

// A message body decoded into a pooled handler and queued, as the connection's cutter does: it
// takes the builder's returned handlers at once and hands them out from its own cache.
template <class H>
void Queue(const std::string& body) {
    static MessageBase* cache = nullptr;
    if (!cache)
        cache = H::GetBuilder()->TakeReturned();
    MessageBase* h = cache;
    if (h) {
        cache = h->m_nextFree;
        h->m_nextFree = nullptr;
        h->m_pooled = false;
    } else {
        h = H::GetBuilder()->Create();
    }
    h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr);
    MessageProcesser::instance().AddMessage(h);
}

void Tables() {
    TableWriter w;
    MonsterPropertyDef row;
    row.m_id = 100;
    row.m_monster_type = 1;
    row.m_name = "Guard";
    row.m_radius = 0.7f;
    row.m_hight = 2.5f;
    row.m_scale = 1;
    row.SavePublicData(w);
    MonsterPropertyDefManagerInstance::instance().LoadBytes(w.Take());
}

struct World {
    World() {
        Engine::Log::SetEcho(false);
        WinMain::PinServerTime(1'000'000);
        MessageCreater::CreateMsgBuilder();
        Tables();
        Engine::SceneObject* eye = Engine::SceneObject::Create("camera");
        eye->transform()->set_position({0, 30, -30});
        auto* camera = eye->AddComponent<Engine::Camera>();
        camera->set_isMain(true);
        std::string error;
        model = Engine::Prefab::Parse("Models/Body", "Models/Body.xml",
                                      "<Object name=\"Body\"><Animator parameters=\"idle:bool;move:bool\" "
                                      "clips=\"idle:1:loop;move:0.8:loop\"/><PlayerMeshControl/></Object>",
                                      error);
    }
    ~World() { WinMain::PinServerTime(std::nullopt); }

    // `units` monsters in view, each with its model and head.
    void Populate(int units) {
        for (int i = 0; i < units; ++i) {
            ProtoNetWorkMessage::gs2c_look_info_monster look;
            look.set_id(i + 1);
            look.set_monster_data_id(100);
            look.set_hp(100);
            look.set_hpmax(100);
            look.set_move_speed(5);
            look.set_x((i % 100) * 100000);
            look.set_y((i / 100) * 100000);
            Queue<Processergs2c_look_info_monster>(look.SerializeAsString());
        }
        MessageProcesser::instance().Update();
        Engine::Loop::RunFrame(kDelta);
        for (const auto& [id, ref] : MonsterManager::instance().m_dic) {
            MonsterBase* unit = ref.Get();
            if (model) {
                Engine::SceneObject* m = model->Instantiate();
                m->transform()->SetParent(unit->transform(), false);
                unit->set_MeshController(m->GetComponent<PlayerMeshControl>());
            }
            auto* head = Engine::SceneObject::Create("head")->AddComponent<ObjectHead>();
            head->SetHead(&unit->Info());
            head->m_bind = unit->sceneObject();
        }
        // Per unit and frame: a move; every eighth frame a stop instead, so states keep changing.
        for (int i = 0; i < units; ++i) {
            ProtoNetWorkMessage::gs2c_monster_move_info move;
            move.set_id(i + 1);
            move.set_pos_x((i % 100) * 100000);
            move.set_pos_y((i / 100) * 100000);
            move.mutable_pos_infos()->set_x((i % 100) * 100000 + 50000);
            move.mutable_pos_infos()->set_y((i / 100) * 100000);
            moves.push_back(move.SerializeAsString());
            ProtoNetWorkMessage::gs2c_monster_stop_move stop;
            stop.set_id(i + 1);
            stop.set_pos_x((i % 100) * 100000 + 50000);
            stop.set_pos_y((i / 100) * 100000);
            stops.push_back(stop.SerializeAsString());
        }
        Engine::Loop::RunFrame(kDelta);
    }

    [[gnu::noinline]] void Frame() {
        const bool stopping = ++frame % 8 == 0;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            if (stopping)
                Queue<Processergs2c_monster_stop_move>(stops[i]);
            else
                Queue<Processergs2c_monster_move_info>(moves[i]);
        }
        WinMain::PinServerTime(1'000'000 + frame * 33);
        MessageProcesser::instance().Update();
        Engine::Loop::RunFrame(kDelta);
        TimeTaskManager::instance().Update();
    }

    Engine::TestWorld world;
    std::shared_ptr<Engine::Prefab> model;
    std::vector<std::string> moves, stops;
    long long frame = 0;
};

void RunUnits(benchmark::State& state, int units) {
    World w;
    w.Populate(units);
    for (auto _ : state)
        w.Frame();
    state.counters["units"] = units;
    if (units > 0)
        state.counters["us_per_unit"] =
            benchmark::Counter(static_cast<double>(units) / 1e6,
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The baseline: an empty world's frame.
void BM_WorldFrame_Empty(benchmark::State& state) {
    RunUnits(state, 0);
}
BENCHMARK(BM_WorldFrame_Empty)->Unit(benchmark::kMillisecond);

void BM_WorldFrame_Units(benchmark::State& state) {
    RunUnits(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_WorldFrame_Units)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// A burst of player looks in one frame: creation, the shown set, then the world cleared.
void BM_PlayerLooks_OneFrame(benchmark::State& state) {
    World w;
    const int looks = static_cast<int>(state.range(0));
    GameGlobalData::instance().set_ShowPlayerType(SettingTogType::High);
    std::vector<std::string> bodies;
    for (int i = 0; i < looks; ++i) {
        ProtoNetWorkMessage::gs2c_look_info_player look;
        look.set_id(i + 1);
        look.set_name("Player" + std::to_string(i));
        look.set_move_speed(500);
        look.set_x(i * 10000);
        look.add_posinfos()->set_x(i * 10000 + 50000);
        bodies.push_back(look.SerializeAsString());
    }
    for (auto _ : state) {
        for (const std::string& body : bodies)
            Queue<Processergs2c_look_info_player>(body);
        MessageProcesser::instance().Update();
        Engine::Loop::RunFrame(kDelta);
        state.PauseTiming();
        CharacterManager::instance().Clear();
        Engine::Loop::RunFrame(kDelta);
        state.ResumeTiming();
    }
    state.counters["looks"] = looks;
    state.counters["us_per_look"] =
        benchmark::Counter(static_cast<double>(looks) / 1e6,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlayerLooks_OneFrame)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
