// Brave-trial ranking pushes for 500 players at 50 pushes a second: each push decoded, stored,
// the ranking sorted and the window's refresh (top rows and the own place) run, against decoding
// the same pushes alone, in the same process.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/GameGlobalData.h"
#include "instance/BraveTrailManager.h"
#include "protocol/Decode.h"
#include "protocol/block_31xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

using namespace ProtoNetWorkMessage;

constexpr int kPlayers = 500;
constexpr int kPushesPerSecond = 50;
// One minute of the trial.
constexpr int kPushes = kPushesPerSecond * 60;

// The full list that the ranking starts from, and the serialized single-player updates that follow
// it in order.
struct Stream {
    gs2c_brave_damage_infos start;
    std::vector<std::string> pushes;
};

// Built once, on the first call, which both benchmarks make before their timed loops. The fixed
// seed and the shared object give both the same bytes, so their times can be compared.
const Stream& Pushes() {
    static const Stream s = [] {
        Stream out;
        std::mt19937 rng(7);
        std::vector<int> damage(kPlayers);
        for (int i = 0; i < kPlayers; ++i) {
            damage[i] = static_cast<int>(rng() % 100000);
            auto* d = out.start.add_brave_damage_infos();
            d->set_player_id(100000 + i);
            d->set_player_name("player" + std::to_string(i));
            d->set_damage(damage[i]);
        }
        for (int k = 0; k < kPushes; ++k) {
            const int i = static_cast<int>(rng() % kPlayers);
            // A push carries the player's new total and not the increase, so totals never fall.
            // Even if one player got all 3,000 pushes, the total would stay below 15.1 million,
            // well inside an int.
            damage[i] += static_cast<int>(rng() % 5000);
            gs2c_brave_update_damage push;
            auto* d = push.mutable_brave_damage_info();
            d->set_player_id(100000 + i);
            d->set_player_name("player" + std::to_string(i));
            d->set_damage(damage[i]);
            out.pushes.push_back(push.SerializeAsString());
        }
        return out;
    }();
    return s;
}

void DecodeOnly(benchmark::State& state) {
    const Stream& s = Pushes();
    gs2c_brave_update_damage push;
    std::string error;
    for (auto _ : state) {
        for (const std::string& body : s.pushes) {
            // One message object serves all pushes, so it is cleared to keep the fields of the
            // previous push out of the next.
            push.Clear();
            benchmark::DoNotOptimize(Decode(push, body.data(), body.size(), &error));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.pushes.size()));
}

void DecodeSortRefresh(benchmark::State& state) {
    const Stream& s = Pushes();
    // Picks id 100250, which is among the 500 players of the stream, so the own place is looked up
    // for someone who is in the ranking.
    GameGlobalData::instance().playerData().m_info.m_ID = 100000 + kPlayers / 2;
    BraveTrailManager& ranking = BraveTrailManager::instance();
    // The window's refresh on each ranking event: the top three rows and the own place.
    std::int64_t shown = 0;
    // Only the address matters: it identifies the subscription for AddEvent and for the matching
    // RemoveEvent.
    int owner = 0;
    UIEM::instance().AddEvent(UIEventEnum::UpdateBraveTrailRanking, &owner, nullptr, [&] {
        const auto& list = ranking.OrderedList();
        for (std::size_t i = 0; i < list.size() && i < 3; ++i)
            shown += list[i]->damage();
        shown += ranking.GetMyRanking();
    });
    gs2c_brave_update_damage push;
    std::string error;
    for (auto _ : state) {
        // The pushes leave the totals grown, so each iteration first restores the starting list.
        // This is setup and stays off the clock.
        state.PauseTiming();
        ranking.InitInfo(&s.start);
        state.ResumeTiming();
        for (const std::string& body : s.pushes) {
            push.Clear();
            if (Decode(push, body.data(), body.size(), &error))
                ranking.UpdateInfo(push.brave_damage_info());
        }
    }
    benchmark::DoNotOptimize(shown);
    // The callback refers to locals of this function, so it has to be gone before they are.
    UIEM::instance().RemoveEvent(UIEventEnum::UpdateBraveTrailRanking, &owner, nullptr);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.pushes.size()));
}

BENCHMARK(DecodeOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->MinTime(0.2);
BENCHMARK(DecodeSortRefresh)->Unit(benchmark::kMillisecond)->Repetitions(5)->MinTime(0.2);

// Keeps the fastest repetition of each run and prints the cost per push at the end.
class PushReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // With repetitions the library also reports mean, median and deviation. These must not
            // enter the minimum, since a deviation is usually far smaller than any real time.
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            // The reported name carries its settings after a slash, as in
            // "DecodeOnly/min_time:0.200/repeats:5". Cutting there leaves the plain name that
            // Print looks up.
            std::string name = r.benchmark_name();
            if (auto cut = name.find('/'); cut != std::string::npos)
                name.resize(cut);
            const double t = r.GetAdjustedRealTime();
            // emplace leaves an existing entry alone, so a repeated name falls through to the
            // comparison and the smaller time wins.
            auto [it, fresh] = times_.emplace(name, t);
            if (!fresh && t < it->second)
                it->second = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Prints nothing unless both benchmarks ran, for instance when a filter on the command line
    // selected only one.
    void Print() const {
        const auto decode = times_.find("DecodeOnly");
        const auto full = times_.find("DecodeSortRefresh");
        if (decode == times_.end() || full == times_.end())
            return;
        // Times are milliseconds per run of kPushes pushes.
        const double perPushDecode = decode->second * 1e6 / kPushes;
        // Milliseconds times 1e6 are nanoseconds: a run of 3 ms gives 1,000 ns per push. At 50
        // pushes a second that is 50,000 ns, or 0.005 % of the second.
        const double perPushFull = full->second * 1e6 / kPushes;
        const double busy = (perPushFull * kPushesPerSecond) / 1e9 * 100;
        std::printf(
            "%d players, %d pushes a second: %.0f ns per push (decode, store, sort, refresh) against %.0f ns "
            "to decode alone (%.1fx); %.3f %% of each second spent on the ranking\n",
            kPlayers, kPushesPerSecond, perPushFull, perPushDecode,
            perPushDecode > 0 ? perPushFull / perPushDecode : 0.0, busy);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

// Written out in place of BENCHMARK_MAIN because the runs need the custom reporter, and its
// summary can only be printed once all of them are done.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    PushReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Print();
    benchmark::Shutdown();
    return 0;
}
