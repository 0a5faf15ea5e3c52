// Server-driven units in one world: the frame cost of many monsters, each with a model and an
// overhead head, moving and stopping through the message dispatcher; and a burst of player looks
// handled in one frame. Both against an empty world's frame in the same run.
//
// What was measured and tried, oldest first (release tree, one core unless said, us per unit and
// frame unless said, best / median of interleaved passes, the load named):
// - At first (load 30): 100 units 0.21 / 0.28, 1,000 0.22 / 0.37, 5,000 0.94 / 1.39. The work is
//   linear, some 2,500 instructions and 37 first-level misses per unit and frame at either size
//   (callgrind); what grows is where the misses are served: at 5,000 nearly all also miss a 1 MB
//   second level, as each unit's state lies in some ten scattered objects. Components that
//   override no walk stay out of the walks, the flags the walks read sit beside each component's
//   vtable pointer, and a unit is found by id in one index.
// - The id look-up was a fifth of the frame at 5,000, two misses (the index's slot and the
//   handle's generation). The unit's pointer in the slot changed nothing. The message queue now
//   starts each unit's look-up four and two messages ahead, and a unit with no pending action
//   reads no list node (look-up 17 % of the samples to 6 %); within the noise side by side (ms per
//   frame at 5,000: 1.97 / 2.33 against 2.39 / 3.04, and 2.74 / 3.45 against 2.58 / 4.77).
// - A monster's walks and stops take its kept move and idle states: within the noise (5,000 units
//   1.86 / 1.99 ms against 1.80 / 1.97, load 7 to 9), 5,000 still 1.6 to 1.7 times 100 per unit.
// - Earlier fetches do not pay: a hook letting each component fetch its reads a few components
//   ahead (4/2, 10/5) moved the stalls into the hook and cost 15 to 35 % at 100; a walk list of one
//   line per component with up to seven named lines, fetched 6, 12 or 16 ahead, cost 4 to 16 % at
//   100 and gained nothing at 5,000; a component keeping its object's transform beside its flags
//   was within the noise at load 15. Random 64-byte reads in 19 MB with 13 ns of work each take
//   27 ns a read, 18 ns fetched 8 ahead, 13 ns 16 ahead: a fetch needs some 200 ns to land.
// - Fewer pages: scene objects and components come from one arena in huge pages, a spawn's
//   objects side by side (platform/ObjectArena.h); a unit takes its queue's nodes again; a
//   component keeps its object's transform beside its pointer, a head its bind's. The heap in
//   huge pages alone (the C library's switch) took 5,000 units from 0.68 to 0.46 in one window at
//   load 3 and changed nothing in another at load 10. Side by side (load 6): 100 units 0.212 /
//   0.221 against 0.219 / 0.239; 1,000 0.254 / 0.292 against 0.268 / 0.282; 5,000 0.334 / 0.409
//   against 0.405 / 0.552; 5,000 cost 1.6 times 100 per unit (best), against 1.8 to 2.5 before.
//   What grew then (perf, ns per unit at 100 / 5,000): the head's follow 7.5 / 25, the machine's
//   step into its state 6.9 / 18, the move's handler 8.6 / 19 and its look-ahead 10 / 19, the
//   animator's look-ups on each stop and start 6 / 32.
// - Fewer lines per unit (callgrind, 32 KB first level and a 512 KB second level as this machine's,
//   some forty frames at 5,000 units, per unit and frame): 37.0 second-level read misses and 3.6
//   write misses before, 32.5 and 3.1 after; 2,946 instructions before, 2,883 after. A moving
//   unit's path lies inside its move state (a move message and a step read one object less); a
//   component's places in the world's lists are 32 bits, which brings every component's own fields
//   24 bytes nearer its vtable; a transform's parent, position and rotation come first, one line
//   for a step that reads them instead of two; a head's follow reads its fields from one place (the
//   head's step 4.6 misses to 3.6), the unit its machine, queue and record pointer from another (a
//   monster's move 3.1 to 1.6); the record's position and speed share 16 aligned bytes; a clip
//   without events is stepped without reading its clip list; an idle's release and its wing set
//   their bool without asking the animator first whether it has it. Side by side with the build
//   before, one core (3), eight passes each, load 6 to 7 (other builds running): 100 units 0.200 /
//   0.201 against 0.209 / 0.211; 1,000 units 0.245 / 0.247 against 0.249 / 0.251; 5,000 units 0.270
//   / 0.285 against 0.279 / 0.286; at load 10 to 11, six passes: 100 units 0.200 / 0.200 against
//   0.209 / 0.211, 1,000 units 0.244 / 0.247 against 0.248 / 0.253, 5,000 units 0.305 / 0.329
//   against 0.286 / 0.319; at load 6 to 8, eight passes: 100 units 0.200 / 0.203 against 0.208 /
//   0.212, 1,000 units 0.246 / 0.247 against 0.251 / 0.256, 5,000 units 0.284 / 0.359 against 0.292
//   / 0.317, and twelve passes of 5,000 alone 0.279 / 0.307 against 0.264 / 0.309. The 100- and
//   1,000-unit frames are cheaper in every window; 5,000 is within the noise. Per unit, 5,000 cost
//   1.35 to 1.42 times 100 (best), as the build before did in the same windows (1.34 to 1.41): the
//   100-unit frame got cheaper too. The combat frame at 1,000 units with casts stays at 0.21 to
//   0.22 ms (0.21 to 0.27 before), the world frame at 0.25 ms. The unit's record and its kept
//   states taken from the object arena in huge pages instead of the heap: 5,000 units 0.313 / 0.362
//   against 0.300 / 0.338 (eight passes, load 8 to 10), not kept; the whole heap in huge pages (the
//   C library's switch, this build, five passes at load 9 to 10) 0.257 / 0.271 against 0.264 /
//   0.296. Objects in the arena on 64-byte boundaries (each object's first line holds its vtable
//   pointer and flags, its own fields start on the next): 30.8 read misses instead of 32.5
//   (callgrind), but 5,000 units 0.301 / 0.372 against 0.291 / 0.329 (eight passes, load 8 to 10),
//   not kept. What is left at 5,000 (misses per unit and frame): the update walk's 3.0 (each unit's
//   and animator's first line), the head's step 6 (1.8 steps a frame: its first line, its fields,
//   its bind's handle slot, the record, two transforms), the machine's step into its state 2.4, the
//   message's handler, payload and look-ups some 8, the animator's step 1.2. Each is a line of an
//   object of its own; fewer would take the objects themselves together, not their fields.
// - The heads and the animator (callgrind as above, 20 frames at 5,000 units after 16 to warm, per
//   unit and frame): 33.2 second-level read misses and 2.7 write misses before, 31.2 and 2.4 after;
//   2,527 instructions before, 2,417 after (100 units: 2,359 and 2,248). The head's 1.8 steps a
//   frame were the fixed steps, 50 a second in 30 frames: the follow only sets the head's place
//   from the record, the bind and the cameras, so a head now follows in the frame's last fixed step
//   only (the fixed walk and heads 6.0 misses to 4.7). A stop or start read the animator's
//   parameter list, its state links, its list of raised states, the clip list and its name strings;
//   a bool's state, its clip's figures and when it was raised now sit beside its value, the states
//   playing and faded from are places in the clip list (the unit's animator path 3.6 misses to
//   2.5). By where they are read: the heads and the fixed walk 1.3 fewer, the animator 1.4 fewer,
//   the update walk 0.75 more (the smaller animator lies otherwise across lines). These heads have
//   no UI camera: their follow ends at the camera check, after reading their fields and the bind's
//   handle slot, so the projection and placement a player's heads do are not measured. Side by side
//   with the build before, one core (6), twelve passes each at load 1.3 to 2.0 (best / median): 100
//   units 0.195 / 0.196 against 0.202 / 0.203, 5,000 units 0.257 / 0.270 against 0.270 / 0.286
//   (5,000 cost 1.32 / 1.38 times 100 per unit, against 1.34 / 1.41); twelve more in a noisier
//   window right after (load 1.2 to 1.4, 5,000 spread 0.30 to 0.52): 100 units 0.196 / 0.200
//   against 0.202 / 0.208, 5,000 0.304 / 0.377 against 0.322 / 0.376; eight at load 11 to 14 and
//   twelve at 6 to 7 together: 100 units 0.195 / 0.199 against 0.202 / 0.206, 5,000 0.265 / 0.310
//   against 0.298 / 0.328. Twelve at load 6.6 to 7.6: 100 units 0.195 / 0.203 against 0.205 /
//   0.218, 5,000 0.306 / 0.379 against 0.353 / 0.412. The 1,000-unit frame 0.24 ms against 0.27
//   (one run each). The lists declared by a layout taken out of the animator's first lines, and a
//   set whose state is found reading no clip declarations: 30.3 read misses instead of 31.2, but
//   the animator's own went up by 0.2 (its step and state change read other lines of it) and the
//   rest came from other objects placed elsewhere in the arena once the animator's size changed;
//   not kept.
//
// The burst of looks, us per look at 100 / 1,000 / 5,000 looks, medians of five interleaved runs
// at load 26 to 35: 1.31 / 2.47 / 6.80. Instructions per look stay flat (about 7,600); the misses
// on cold heap blocks grow.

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
