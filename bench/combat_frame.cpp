// Casts in one world: many monsters in view, each casting every 2 s (the cast, then its effect
// list on three targets, applied through the cast records, each target showing a pooled hit
// effect), against the same world without casts in the same run; allocations per frame and per
// cast are counted. The player's own unit stands in the world, as it always does when casts
// arrive: without it no cast record is opened.
//
// Release tree, CPU us per unit and frame while casting, best and median of four interleaved runs
// at load 30: 100 units 0.17 / 0.29, 1,000 0.28 / 0.34, 5,000 0.89 / 1.12. Per unit and frame
// about 1,350 instructions and 27 to 31 first-level data cache misses at every size (callgrind);
// at 5,000 units 25 of them miss a 1 MB second level too. The timers (about four per unit) are
// stepped from the first cache line of each, the walks skip the effects' renderers, and the
// effect components' own steps are what is left.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "app/WinMain.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/SkillDefManager.h"
#include "config/TableWriter.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "core/resources/ResourceSystem.h"
#include "net/MessageCreater.h"
#include "net/MessageProcesser.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/TestWorld.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "world/combat/CombatProcessers.h"
#include "world/combat/effects/EffectManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/units/CharacterManager.h"
#include "world/units/MessageCharacterController.h"
#include "world/units/PlayerMeshControl.h"
#include "world/units/UnitProcessers.h"

namespace {

using namespace NetWorkMessage;
constexpr float kDelta = 1.0f / 30.0f;
constexpr int kFramesPerCast = 60;  // every 2 s at 30 frames a second
constexpr std::int64_t kOwnId = 9'000'000;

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

struct World {
    World() {
        Engine::Log::SetEcho(false);
        WinMain::PinServerTime(1'000'000);
        MessageCreater::CreateMsgBuilder();
        world.WriteResource(
            "Effect/hit_flash.xml",
            "<Object name=\"hit_flash\"><Object name=\"Spark\"><ParticleSystem duration=\"0.4\" "
            "startLifetime=\"0.3\" rateOverTime=\"0\"/></Object></Object>");
        world.WriteResource("ResourcePathList.xml",
                            "<root><e head=\"hit_flash\" value=\"Effect/hit_flash\" type=\"1\"/></root>");
        OrrinCommon::ResLoader::ResourceSystem::Init(nullptr);
        TableWriter monsters;
        MonsterPropertyDef row;
        row.m_id = 100;
        row.m_monster_type = 1;
        row.m_scale = 1;
        row.SavePublicData(monsters);
        MonsterPropertyDefManagerInstance::instance().LoadBytes(monsters.Take());
        TableWriter skills;
        SkillDef skill;
        skill.m_id = 90001;
        skill.m_type = 1;
        skill.m_animationID = 1;
        skill.m_animatingCD = 800;
        skill.m_recipientRes = "hit_flash";
        skill.SavePublicData(skills);
        SkillDefManagerInstance::instance().LoadBytes(skills.Take());
    }
    ~World() { WinMain::PinServerTime(std::nullopt); }

    void AddOwnUnit() {
        Engine::SceneObject* o = Engine::SceneObject::Create("own");
        auto* holder = o->AddComponent<MainCharacter>();
        auto* unit = o->AddComponent<MainCharacterController>();
        holder->m_control = unit;
        world.Step(1, kDelta);
        unit->Info().m_ID = kOwnId;
        unit->transform()->set_position({50, 0, 50});
    }

    void Populate(int units, bool casting) {
        for (int i = 0; i < units; ++i) {
            ProtoNetWorkMessage::gs2c_look_info_monster look;
            look.set_id(i + 1);
            look.set_monster_data_id(100);
            look.set_hp(1'000'000);
            look.set_hpmax(1'000'000);
            look.set_x((i % 100) * 100000);
            look.set_y((i / 100) * 100000);
            Queue<Processergs2c_look_info_monster>(look.SerializeAsString());
        }
        MessageProcesser::instance().Update();
        // Each unit has a body, which is what a hit effect is shown on.
        for (int i = 0; i < units; ++i)
            if (auto* unit = dynamic_cast<MessageCharacterController*>(
                    CharacterManager::instance().GetCharacter(i + 1))) {
                Engine::SceneObject* body = Engine::SceneObject::Create("Body");
                body->transform()->SetParent(unit->transform(), false);
                unit->set_MeshController(body->AddComponent<PlayerMeshControl>());
            }
        Engine::Loop::RunFrame(kDelta);
        count = casting ? units : 0;
    }

    [[gnu::noinline]] void Frame() {
        ++frame;
        casts += (count + kFramesPerCast - 1 - static_cast<int>(frame % kFramesPerCast)) / kFramesPerCast;
        const std::int64_t now = 1'000'000 + frame * 33;
        WinMain::PinServerTime(now);
        // The units whose turn it is this frame cast at their three neighbours.
        for (int i = static_cast<int>(frame % kFramesPerCast); i < count; i += kFramesPerCast) {
            cast.set_casterid(i + 1);
            cast.set_skillid(90001);
            cast.set_targetid((i + 1) % count + 1);
            cast.set_time(now);
            cast.SerializeToString(&body);
            Queue<Processergs2c_use_skill>(body);
            effect.Clear();
            effect.set_casterid(i + 1);
            effect.set_time(now);
            effect.set_skillid(90001);
            for (int t = 1; t <= 3; ++t) {
                auto* entry = effect.add_effectlist();
                entry->set_targetid((i + t) % count + 1);
                auto* hit = entry->add_effects();
                hit->set_effect_type(2);
                hit->set_data(7);
                entry->add_effects()->set_effect_type(3);
            }
            effect.SerializeToString(&body);
            Queue<Processergs2c_skill_effect>(body);
        }
        MessageProcesser::instance().Update();
        Engine::Loop::RunFrame(kDelta);
        TimeTaskManager::instance().Update();
    }

    Engine::TestWorld world;
    ProtoNetWorkMessage::gs2c_use_skill cast;
    ProtoNetWorkMessage::gs2c_skill_effect effect;
    std::string body;
    int count = 0;
    long long frame = 0;
    long long casts = 0;
};

void Run(benchmark::State& state, bool casting) {
    World w;
    const int units = static_cast<int>(state.range(0));
    w.AddOwnUnit();
    w.Populate(units, casting);
    // Warm-up: every unit casts once and the re-checks of the first casts have run.
    for (int i = 0; i < 4 * kFramesPerCast; ++i)
        w.Frame();
    const long long before = g_allocations.load();
    const long long castsBefore = w.casts;
    long long frames = 0;
    for (auto _ : state) {
        w.Frame();
        ++frames;
    }
    const double allocations = static_cast<double>(g_allocations.load() - before);
    const long long casts = w.casts - castsBefore;
    state.counters["units"] = units;
    state.counters["live_effects"] = static_cast<double>(ParticleSystemManager::instance().m_set.size());
    state.counters["allocs_per_frame"] = frames ? allocations / static_cast<double>(frames) : 0.0;
    if (casts > 0)
        state.counters["allocs_per_cast"] = allocations / static_cast<double>(casts);
}

void BM_CombatFrame_NoCasts(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_CombatFrame_NoCasts)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_CombatFrame_Casting(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_CombatFrame_Casting)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
