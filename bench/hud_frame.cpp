// The main HUD's frame cost: the world with 0, 100 and 1,000 monsters near the player, with and
// without the main view of the data pack (its layout and every part in it). With the main view:
// the target list open (refreshed from the units near every 3 s), 30 buffs with their details
// open, 20 tracker lines with about 100 progress changes a second, and the HP/MP and experience
// displays taking about 100 changes a second. Reported in microseconds per frame, with the
// allocations per frame; the world without the main view is the baseline, also measured inside
// each HUD run.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "AllocationCounter.h"
#include "BenchResources.h"
#include "app/WinMain.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "core/resources/ResourceSystem.h"
#include "net/MessageCreater.h"
#include "net/MessageProcesser.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_19xxx.pb.h"
#include "tasks/MissionInterFace.h"
#include "tasks/TaskManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/MinMissionParty.h"
#include "ui/hud/RightButton.h"
#include "ui/hud/UIMain.h"
#include "world/combat/MainCharacterBuffs.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/units/UnitProcessers.h"

namespace {

using namespace NetWorkMessage;
constexpr float kDelta = 1.0f / 30.0f;
constexpr int kTasks = 20;
constexpr int kBuffs = 30;

void Queue(const std::string& body) {
    MessageBase* h = Processergs2c_look_info_monster::GetBuilder()->Create();
    h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr);
    MessageProcesser::instance().AddMessage(h);
}

struct Hud {
    Hud(int units, bool withHud) {
        Engine::Log::SetEcho(false);
        WinMain::PinServerTime(1'000'000);
        MessageCreater::CreateMsgBuilder();
        if (!Layouts())
            return;
        Tables();
        MakePlayer();
        for (int i = 0; i < units; ++i) {
            ProtoNetWorkMessage::gs2c_look_info_monster look;
            look.set_id(i + 1);
            look.set_monster_data_id(100);
            look.set_hp(100);
            look.set_hpmax(100);
            look.set_x((i % 40) * 50000);
            look.set_y((i / 40) * 50000);
            Queue(look.SerializeAsString());
        }
        MessageProcesser::instance().Update();
        if (withHud && !BuildHud())
            return;
        for (int i = 0; i < 3; ++i)
            Engine::Loop::RunFrame(kDelta);
        ready = true;
    }
    ~Hud() { WinMain::PinServerTime(std::nullopt); }

    bool Layouts() { return BenchResources::BuildUi(world, {"UIRoot", "UIMain", "SkillButton"}); }

    static void Tables() {
        TableWriter w;
        MonsterPropertyDef row;
        row.m_id = 100;
        row.m_name = "Guard";
        row.m_scale = 1;
        row.SavePublicData(w);
        MonsterPropertyDefManagerInstance::instance().LoadBytes(w.Take());
        TableWriter b;
        for (int i = 0; i < kBuffs; ++i) {
            BuffDef buff;
            buff.m_id = 1000 + i;
            buff.m_icon = "buff" + std::to_string(i);
            buff.m_name = "Buff";
            buff.m_desc = "A buff of the benchmark.";
            buff.SavePublicData(b);
        }
        BuffDefManagerInstance::instance().LoadBytes(b.Take());
        TableWriter t;
        for (int i = 0; i < kTasks; ++i) {
            TaskDef task;
            task.m_id = 5000 + i;
            task.m_type = i == 0 ? 1 : 2;
            task.m_detailType = 2;
            task.m_taskName = 9001;
            task.m_simpleDes = 9002;
            task.m_target = "5001,1000";
            task.SavePublicData(t);
        }
        TaskDefManagerInstance::instance().LoadBytes(t.Take());
    }

    static void MakePlayer() {
        GamePlayerInfo& info = GameGlobalData::instance().playerData().m_info;
        info.m_ID = 1001;
        info.m_name = "Hero";
        info.m_level = 12;
        info.m_career = 1;
        info.m_sex = 1;
        info.m_objType = eObjectType::NTYPE_PLAYER;
        Engine::SceneObject* o = Engine::SceneObject::Create("Player");
        auto* player = o->AddComponent<MainCharacterController>();
        o->AddComponent<MainCharacter>()->m_control = player;
        player->Info().SetInfo(info);
        player->mMainCharacter = true;
    }

    bool BuildHud() {
        ProtoNetWorkMessage::gs2c_init_task_list tasks;
        for (int i = 0; i < kTasks; ++i) {
            auto* a = tasks.add_accepted_list();
            a->set_task_data_id(5000 + i);
            a->mutable_progress_list()->set_cur_count(0);
        }
        TaskManager::instance().Init(tasks);
        UIMain* view = UIManager::instance().OpenUI<UIMain>();
        for (int i = 0; i < 8; ++i)
            Engine::Loop::RunFrame(kDelta);
        if (!view || !view->m_minMissionParty || !view->m_rightButton)
            return false;
        if (Engine::Transform* list = view->m_minMissionParty->transform()->Find("Task"))
            tracker = list->sceneObject()->GetComponent<MissionInterFace>();
        if (!tracker)
            return false;
        for (int i = 0; i < kBuffs; ++i)
            MainCharacterBuffs::instance().Add(1000 + i, 600.0f + static_cast<float>(i), 3600);
        Engine::Loop::RunFrame(kDelta);
        UIEM::instance().OnEvent(UIEventEnum::Buff_OnClick);
        view->m_rightButton->BtnClickCallBack();
        hud = true;
        return true;
    }

    void Frame() {
        ++frame;
        WinMain::PinServerTime(1'000'000 + frame * 33);
        if (hud && changes) {
            // About 100 changes a second of each kind: three or four a frame.
            const auto accepted = TaskManager::instance().getList();
            for (int i = 0; i < 3 + (frame % 3 == 0); ++i) {
                UIEM::instance().OnEvent(UIEventEnum::MainHeadHpInfoChange,
                                         static_cast<std::int32_t>(500 + frame % 400), std::int32_t{900});
                UIEM::instance().OnEvent(UIEventEnum::MainPlayerExpChange,
                                         static_cast<std::int64_t>(frame * 4 + i));
                if (!accepted.empty()) {
                    const auto& task = accepted[static_cast<std::size_t>(frame * 4 + i) % accepted.size()];
                    task->ProgressUpdate(static_cast<std::int32_t>(frame % 1000), false);
                    tracker->TargetNumberChange(task);
                }
            }
        }
        MessageProcesser::instance().Update();
        Engine::Loop::RunFrame(kDelta);
        TimeTaskManager::instance().Update();
    }

    Engine::TestWorld world;
    MissionInterFace* tracker = nullptr;
    bool ready = false;
    bool hud = false;
    bool changes = true;
    long long frame = 0;
};

// CPU time of this thread: a loaded machine stretches wall time, not the work a frame does.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Measured {
    double secondsPerFrame = 0;
    double allocationsPerFrame = 0;
};

Measured Frames(Hud& h, long long n) {
    const long long allocations = g_allocations.load();
    const double start = ThreadSeconds();
    for (long long i = 0; i < n; ++i)
        h.Frame();
    const double seconds = ThreadSeconds() - start;
    return {seconds / static_cast<double>(n),
            static_cast<double>(g_allocations.load() - allocations) / static_cast<double>(n)};
}

void Run(benchmark::State& state, bool withHud, bool changes = true) {
    const int units = static_cast<int>(state.range(0));
    Measured measured;
    long long frames = 0;
    {
        Hud h(units, withHud);
        h.changes = changes;
        if (!h.ready) {
            state.SkipWithError("the data pack's layouts did not load (build the release tree's resources)");
            return;
        }
        const long long allocations = g_allocations.load();
        const double start = ThreadSeconds();
        for (auto _ : state)
            h.Frame();
        frames = static_cast<long long>(state.iterations());
        if (frames > 0)
            measured = {
                (ThreadSeconds() - start) / static_cast<double>(frames),
                static_cast<double>(g_allocations.load() - allocations) / static_cast<double>(frames)};
    }
    state.counters["units"] = units;
    state.counters["allocs_per_frame"] = measured.allocationsPerFrame;
    if (!withHud || frames == 0)
        return;
    // The baseline in the same process: the same world and frames without the main view.
    Hud world(units, false);
    if (!world.ready)
        return;
    const Measured baseline = Frames(world, std::min<long long>(frames, 3000));
    state.counters["cpu_us"] = measured.secondsPerFrame * 1e6;
    state.counters["world_cpu_us"] = baseline.secondsPerFrame * 1e6;
    state.counters["hud_cpu_us"] = (measured.secondsPerFrame - baseline.secondsPerFrame) * 1e6;
    if (baseline.secondsPerFrame > 0)
        state.counters["vs_world"] = measured.secondsPerFrame / baseline.secondsPerFrame;
    state.counters["world_allocs_per_frame"] = baseline.allocationsPerFrame;
}

void BM_WorldFrame_NoMainView(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_WorldFrame_NoMainView)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Also reports the same world's frame without the main view, measured after it in the same run,
// the main view's share of the frame and the ratio of the two (thread CPU time).
void BM_HudFrame(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_HudFrame)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same main view while nothing it shows changes: what it costs a frame just to be there.
void BM_HudFrame_NoChanges(benchmark::State& state) {
    Run(state, true, false);
}
BENCHMARK(BM_HudFrame_NoChanges)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
