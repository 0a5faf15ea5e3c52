// The guild boss map: 50 guilds and 1,000 players on the boss's lists, 30 damage pushes a frame,
// with the map's panel open (every push raises the panel's refresh, and the panel rebuilds itself
// every 34th frame) against the same pushes with the panel closed, in the same run. Reported in
// milliseconds per frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "BenchResources.h"
#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "guild/GuildActivityData.h"
#include "guild/GuildInfo.h"
#include "guild/UIGuildBossInfo.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "protocol/block_322xx.pb.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

namespace {

constexpr float kDelta = 1.0f / 30.0f;
constexpr int kGuilds = 50;
constexpr int kPlayers = 1000;
constexpr int kPushesPerFrame = 30;
// A whole number of periods puts the same count of rebuilds, three, in a pass wherever in its
// period the panel starts, so the mean per frame doesn't depend on the phase.
constexpr int kFrames = 102;  // three of the panel's own rebuild periods
// In seconds: the server clock is pinned to this value times 1000, while the activity's end time
// uses it unscaled.
constexpr std::int64_t kNow = 1'000'000;

void FillBoss() {
    ProtoNetWorkMessage::gs2c_server_boss_info info;
    for (int g = 0; g < kGuilds; ++g) {
        auto* league = info.add_league_infos();
        league->set_league_id(g + 1);
        league->set_league_name("Guild" + std::to_string(g + 1));
        league->set_rate(90 + g % 20);
    }
    for (int p = 0; p < kPlayers; ++p) {
        auto* player = info.add_player_infos();
        player->set_player_id(p + 1);
        player->set_player_name("Player" + std::to_string(p + 1));
        // Spreads the players evenly, 20 to a guild: p = 0, 50, 100 and so on all land in guild 1.
        player->set_league_id(p % kGuilds + 1);
        // The highest starting damage is 999 * 7 = 6993, far below the first pushed value of
        // 1,000,001, so a player's first push always raises their figure.
        player->set_damage(p * 7);
        player->set_rate(100);
    }
    GuildInfo::instance().ReceiveGuildBossInfo(info);
}

// Frames of pushes; milliseconds per frame.
double RunFrames(Engine::TestWorld& world, std::int32_t& damage) {
    ProtoNetWorkMessage::gs2c_server_boss_update_damage push;
    GuildInfo& guild = GuildInfo::instance();
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
        for (int k = 0; k < kPushesPerFrame; ++k) {
            // Walks the player ids in order and wraps: frame 33, push 10 gives 1000 % 1000 + 1,
            // player 1 again. A pass makes 3,060 pushes, about three per player.
            push.set_player_id((f * kPushesPerFrame + k) % kPlayers + 1);
            push.set_damage(++damage);
            guild.ReceiveUpdateServerBossDamage(push);
        }
        world.Step(1, kDelta);
        TimeTaskManager::instance().Update();
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kFrames;
}

void BM_GuildBossPushes(benchmark::State& state) {
    Engine::TestWorld world;
    Engine::Log::SetEcho(false);
    if (!BenchResources::BuildUi(world, {"UIRoot", "UIGuildBossInfo"})) {
        state.SkipWithError("layouts");
        return;
    }
    WinMain::PinServerTime(kNow * 1000);
    GuildInfo::instance().set_Leagueid(1);
    // Player 1 is in guild 1 in the lists FillBoss sends, which matches the league id set above.
    GameGlobalData::instance().playerData().m_info.m_ID = 1;
    auto activity = std::make_shared<GuildBossActivityData>();
    activity->m_endTime = kNow + 3600;
    ActivityManager::instance().data.push_back(activity);
    FillBoss();
    std::int32_t damage = 1'000'000;
    double closed = 0, open = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        closed += RunFrames(world, damage);
        state.PauseTiming();
        UIManager::instance().OpenUI<UIGuildBossInfo>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        // These frames let the panel get built outside both measurements; the check below then
        // makes sure the open pass really has a window to refresh.
        world.Step(8, kDelta);
        UIGuildBossInfo* shell = UIManager::instance().GetUI<UIGuildBossInfo>();
        if (!shell || !shell->sceneObject()->GetComponentInChildren<UIGuildBossWindow>(true)) {
            state.SkipWithError("panel");
            return;
        }
        state.ResumeTiming();
        open += RunFrames(world, damage);
        state.PauseTiming();
        // The panel must be gone before the next iteration, whose first pass is the closed one.
        UIManager::instance().DelUI<UIGuildBossInfo>();
        world.Step(2, kDelta);
        state.ResumeTiming();
        ++runs;
    }
    // The manager is a singleton and would otherwise keep the activity after this function
    // returns.
    ActivityManager::instance().data.clear();
    if (runs == 0)
        return;
    state.counters["closed_ms_per_frame"] = closed / static_cast<double>(runs);
    state.counters["open_ms_per_frame"] = open / static_cast<double>(runs);
    state.counters["open_over_closed"] = closed > 0 ? open / closed : 0;
}
// Each iteration times both passes together, 204 frames, so the comparison is in the counters and
// not in the library's own time column.
BENCHMARK(BM_GuildBossPushes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
