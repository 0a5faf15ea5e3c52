// 100,000 realistic requests (moves, skill use, chat, item use) built and framed through the game
// connection's real send path, against the library's bare serialisation of the same messages, in
// the same run. Repetitions interleave and the medians are compared. Allocations inside the
// measured loops are counted: a warm send path makes none.
#include <benchmark/benchmark.h>
#include <google/protobuf/message.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "core/DebugHelper.h"
#include "net/MapServerConnection.h"
#include "platform/TcpSocket.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"

namespace {

using google::protobuf::Message;
using namespace ProtoNetWorkMessage;

// Both variants run this same list once per iteration, so the count divides the timings and the
// allocation figures. SendPath's warm-up indexes the first 1000 entries, so it must not fall below
// that.
constexpr int kRequests = 100000;

// Owns its message, while Send is handed only the raw pointer. The list therefore has to outlive
// every send, which the static in TheRequests ensures.
struct Request {
    std::unique_ptr<Message> message;
    std::int16_t id;
};

// Built once, on the first call, which main makes before any benchmark starts, so construction
// stays out of the timings. The fixed seed gives both variants the same mix on every run. The list
// is const but the messages behind its pointers are not: serialising updates their cached sizes.
const std::vector<Request>& TheRequests() {
    static const std::vector<Request> requests = [] {
        std::mt19937 rng(20241227);
        std::vector<Request> out;
        out.reserve(kRequests);
        for (int i = 0; i < kRequests; ++i) {
            // Uniform over 0 to 99, so the thresholds below are cumulative percentages: 50 %
            // moves, 30 % skills, 10 % chat and 10 % item use. A pick of 83, for example, becomes
            // a chat.
            const int pick = static_cast<int>(rng() % 100);
            if (pick < 50) {
                auto move = std::make_unique<c2gs_player_move>();
                move->set_map_data_id(1001 + static_cast<int>(rng() % 20));
                move->set_pos_x(static_cast<int>(rng() % 30000000));
                move->set_pos_y(static_cast<int>(rng() % 30000000));
                // The product stays within int (at most 99,999 * 33 = 3,299,967), and the LL
                // constant makes the sum 64-bit.
                move->set_time(1717000000000LL + i * 33);
                auto* next = move->mutable_pos_infos();
                next->set_x(static_cast<int>(rng() % 30000000));
                next->set_y(static_cast<int>(rng() % 30000000));
                out.push_back({std::move(move), static_cast<std::int16_t>(GameCode::cmd_c2gs_player_move)});
            } else if (pick < 80) {
                auto skill = std::make_unique<c2gs_use_skill>();
                skill->set_skill_id(100 + static_cast<int>(rng() % 60));
                skill->set_targetid(0x0000200000000000LL + rng() % 20000);
                skill->set_time(1717000000000LL + i * 33);
                out.push_back({std::move(skill), static_cast<std::int16_t>(GameCode::cmd_c2gs_use_skill)});
            } else if (pick < 90) {
                auto chat = std::make_unique<c2gs_chat>();
                chat->set_channel_id(1 + static_cast<int>(rng() % 6));
                chat->set_msg("组队打boss，来人 " + std::to_string(rng() % 1000));
                out.push_back({std::move(chat), static_cast<std::int16_t>(GameCode::cmd_c2gs_chat)});
            } else {
                auto use = std::make_unique<c2gs_use_item>();
                use->set_index(static_cast<int>(rng() % 100));
                use->set_type(1);
                use->set_num(1 + static_cast<int>(rng() % 5));
                use->set_item_data_id(10000000 + static_cast<int>(rng() % 900000));
                out.push_back({std::move(use), static_cast<std::int16_t>(GameCode::cmd_c2gs_use_item)});
            }
        }
        return out;
    }();
    return requests;
}

// The game connection with its socket writes discarded: what is measured is building the frames,
// not the loopback's kernel path.
class BenchConnection : public MapServerConnection {
protected:
    // Reports the full length as written, so the caller sees a complete write and has no remainder
    // to keep for a later attempt.
    Engine::SocketResult WriteSocket(Engine::TcpSocket&, const std::uint8_t*, std::size_t length) override {
        Engine::SocketResult r;
        r.bytes = length;
        return r;
    }
};

// A loopback listener the connection really connects to, so its sends take the connected path.
class Listener {
public:
    Listener() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so sin_port is 0 and bind lets the kernel pick a free port; getsockname below
        // reads back which one. Nothing calls accept: the kernel completes the handshake from the
        // listen backlog, which is enough for Connect.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_fd, 1);
        socklen_t len = sizeof addr;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
    }
    ~Listener() { ::close(m_fd); }
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

// Highest allocation count of any single call of each benchmark, kept outside the benchmark state
// so that the reporter can print it in Finalize.
std::map<std::string, long long> g_allocationsSeen;

// Called after the loop, when iterations() is final. For example, 50 allocations over 2 iterations
// give 50 / 200,000 = 0.00025 per request. The library may call a benchmark several times to
// settle its iteration count, and those calls enter the maximum too.
void Report(benchmark::State& state, const char* name, long long allocations) {
    state.SetItemsProcessed(state.iterations() * kRequests);
    g_allocationsSeen[name] = std::max(g_allocationsSeen[name], allocations);
    state.counters["allocs/request"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * kRequests);
}

void BareSerialise(benchmark::State& state) {
    const auto& requests = TheRequests();
    // Allocated before the counter is first read, so the buffer itself is not counted.
    std::vector<std::uint8_t> out(SocketClientConnection::kSendBufferSize);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load();
        std::size_t at = 0;
        for (const Request& r : requests) {
            // Every request here is far below 512 bytes; the library sizes it once, inside.
            if (out.size() - at < 512)
                at = 0;
            r.message->SerializeToArray(out.data() + at, static_cast<int>(out.size() - at));
            // The cached size is the one SerializeToArray has just computed, so advancing the
            // cursor does not walk the message a second time.
            at += static_cast<std::size_t>(r.message->GetCachedSize());
        }
        benchmark::DoNotOptimize(out.data());
        allocations += g_allocations.load() - before;
    }
    Report(state, "BareSerialise", allocations);
}

void SendPath(benchmark::State& state) {
    const auto& requests = TheRequests();
    Listener listener;
    BenchConnection connection;
    // After SkipWithError the function has to return without entering the loop. The reporter drops
    // failed runs, so Finalize then finds no send time and prints no ratio.
    if (!connection.Connect("127.0.0.1", listener.port())) {
        state.SkipWithError("no loopback connection");
        return;
    }
    // Flushed every so many requests, as the worker's periodic step would: the largest request
    // here is under 80 bytes, so 256 of them always fit the send buffer.
    constexpr std::size_t kFlushEvery = 256;
    // Warms the connection before the counter is read, so that allocations made only on first use
    // are not charged to the measured passes.
    for (int i = 0; i < 1000; ++i)
        connection.Send(requests[static_cast<std::size_t>(i)].message.get(),
                        requests[static_cast<std::size_t>(i)].id);
    connection.SendData();
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load();
        std::size_t sinceFlush = 0;
        for (const Request& r : requests) {
            connection.Send(r.message.get(), r.id);
            if (++sinceFlush == kFlushEvery) {
                connection.SendData();
                sinceFlush = 0;
            }
        }
        // 100,000 requests are 390 full groups of 256 plus 160, so this flushes the last 160.
        // Without it they would carry over into the next pass and break the bound of 256 requests
        // between flushes.
        connection.SendData();
        allocations += g_allocations.load() - before;
    }
    Report(state, "SendPath", allocations);
    connection.UnInit();
}

// The millisecond unit matters: Finalize divides the adjusted times by 1000 to get seconds.
BENCHMARK(BareSerialise)->Unit(benchmark::kMillisecond)->Repetitions(15)->MinTime(0.1);
BENCHMARK(SendPath)->Unit(benchmark::kMillisecond)->Repetitions(15)->MinTime(0.1);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // With repetitions the library also reports aggregates such as mean and standard
            // deviation, which must not be mixed into the samples.
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            std::string name = r.benchmark_name();
            // The reported name carries the settings after a slash; cutting there gathers all
            // repetitions under the plain function name that Finalize looks up.
            m_times[name.substr(0, name.find('/'))].push_back(r.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // A variant left out by a command-line filter has a median of 0, and the summary is then
        // skipped rather than dividing by zero.
        const double bare = Median("BareSerialise"), send = Median("SendPath");
        if (bare <= 0 || send <= 0)
            return;
        // A median of 20 ms gives 100,000 / 0.02 = 5,000,000 requests/s; a send path at 24 ms
        // would then show +20.0 %.
        std::printf("bare serialisation: %.0f requests/s\n", kRequests / (bare / 1000.0));
        std::printf("send path:          %.0f requests/s\n", kRequests / (send / 1000.0));
        std::printf(
            "send path overhead over the bare serialisation (medians): %+.1f %% (target at most +25 %%)\n",
            (send / bare - 1.0) * 100.0);
        std::printf("allocations in the measured loops, most in one repetition: send path %lld, bare %lld\n",
                    g_allocationsSeen["SendPath"], g_allocationsSeen["BareSerialise"]);
    }

private:
    // Sorts the stored times in place. Fifteen samples yield index 7, the true middle; an even
    // number yields the upper of the two middle values.
    double Median(const std::string& name) {
        auto found = m_times.find(name);
        if (found == m_times.end() || found->second.empty())
            return 0;
        std::vector<double>& t = found->second;
        std::sort(t.begin(), t.end());
        return t[t.size() / 2];
    }
    std::map<std::string, std::vector<double>> m_times;
};

}  // namespace

int main(int argc, char** argv) {
    DebugHelper::m_debug = false;
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Placed right after the program name, ahead of the user's flags, so a later flag of the same
    // name overrides it. The argument list points into this string, which must live until
    // Initialize has parsed it.
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    // Enforces the size that SendPath's flush interval relies on: 256 requests of at most 80 bytes
    // come to 20,480. With the 4 added, a body of 76 bytes passes and one of 77 ends the program
    // before anything is measured.
    for (const Request& r : TheRequests()) {
        if (r.message->ByteSizeLong() + 4 > 80) {
            std::fprintf(stderr, "a request is longer than the flush interval allows\n");
            return 1;
        }
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
