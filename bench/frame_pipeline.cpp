// 100,000 realistic server frames (moves, property updates, chat, bag items) pushed through the
// connection's framing, decode and queueing for the main thread, against the library's bare parse
// of the same bodies into reused message objects, in the same run. Repetitions interleave and the
// medians are compared, so neither run order nor a burst of load elsewhere decides the ratio;
// PairedRounds also times the three rounds back to back on the thread's own processor clock and
// reports the median of each triple's ratio, the steadier figure on a loaded machine.
//
// Last measured (release tree, 15-core machine, load average 17 to 19 from other builds, pinned to
// one core, median of five runs): paired median +23.9 % without the socket stand-in, +25.8 % with
// it; runs spread over about 1.5 points. Instructions per frame (callgrind): bare parse 719,
// pipeline 887, of which the stand-in's copy is 37. What the pipeline adds is the work of the road
// itself: the cut loop with the take from the pool (55), the main thread's drain and return (32,
// and its call of the handler, a second branch on the message type that the bare parse does not
// have), the handler's decode call (about 25) and the unknown-field walk of messages that hold
// records (19).
// Then the typed decode spelt out the library's flat-array parse for its class (direct clear
// and parse instead of the entry point's two virtual calls, the second mispredicted on a mixed
// stream): bare parse 719, pipeline 848 with the stand-in's 32. Paired median, same machine
// (load 9 to 13), before +33 to +38 % without the stand-in and +35 to +40 % with it; after
// +20 to +23 % without and +22 to +26 % with it (medians of the interleaved repetitions +17.8 %
// and +18.5 %).
#include <benchmark/benchmark.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/DebugHelper.h"
#include "net/MessageCreater.h"
#include "net/MessageProcesser.h"
#include "net/ProcesserBase.h"
#include "protocol/Decode.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/records.pb.h"

namespace {

using google::protobuf::Message;
using namespace ProtoNetWorkMessage;

constexpr int kFrames = 100000;
constexpr std::size_t kReadChunk = 20480;

// A handler that only decodes: the measured path ends where the main thread's process begins.
template <class M, GameCode Code>
class BenchProcesser : public NetWorkMessage::ProcesserBase<M, BenchProcesser<M, Code>> {
public:
    static constexpr int ID = static_cast<int>(Code);
    void process() override {}
    const char* ClassName() const override { return "BenchProcesser"; }
};

template <class M, GameCode Code>
void Register() {
    MessageCreater::m_MessageClassNameTable[static_cast<int>(Code)] = BenchProcesser<M, Code>::GetBuilder();
}

struct Frame {
    const Message* prototype;
    std::size_t body = 0;  // offset of the body in the stream's wire
    std::size_t size = 0;
    Message* reused = nullptr;  // the baseline's object of this message type
};

struct Stream {
    std::vector<Frame> frames;
    std::vector<std::uint8_t> wire;  // every frame back to back
    std::map<const Message*, std::unique_ptr<Message>> objects;
};

void FillItem(item_info& item, std::mt19937& rng) {
    item.set_id(0x0000800000000000LL + rng());
    item.set_item_id(10000000 + static_cast<int>(rng() % 900000));
    item.set_type(1 + static_cast<int>(rng() % 5));
    item.set_count(1 + static_cast<int>(rng() % 10));
    item.set_index(static_cast<int>(rng() % 100));
    if (item.type() == 3) {
        item.set_strong_level(static_cast<int>(rng() % 10));
        for (int i = 0; i < 3; ++i) {
            auto* p = item.add_based();
            p->set_id(1 + static_cast<int>(rng() % 10));
            p->set_value(100 + static_cast<int>(rng() % 5000));
        }
    }
}

int Coordinate(std::mt19937& rng) {
    return static_cast<int>(rng() % 30000000) - (rng() % 8 == 0 ? 15000000 : 0);
}

const Stream& TheStream() {
    static const Stream stream = [] {
        std::mt19937 rng(20241226);
        Stream s;
        s.frames.reserve(kFrames);
        for (int i = 0; i < kFrames; ++i) {
            const int pick = static_cast<int>(rng() % 100);
            std::unique_ptr<Message> m;
            GameCode code;
            if (pick < 30) {
                auto move = std::make_unique<gs2c_player_move>();
                move->set_player_id(0x0000100000000000LL + rng() % 5000);
                move->set_pos_x(Coordinate(rng));
                move->set_pos_y(Coordinate(rng));
                move->set_time(1717000000000LL + i * 33);
                auto* next = move->mutable_pos_infos();
                next->set_x(Coordinate(rng));
                next->set_y(Coordinate(rng));
                m = std::move(move);
                code = GameCode::cmd_gs2c_player_move;
            } else if (pick < 50) {
                auto move = std::make_unique<gs2c_monster_move_info>();
                move->set_id(0x0000200000000000LL + rng() % 20000);
                move->set_pos_x(Coordinate(rng));
                move->set_pos_y(Coordinate(rng));
                m = std::move(move);
                code = GameCode::cmd_gs2c_monster_move_info;
            } else if (pick < 75) {
                auto prop = std::make_unique<gs2c_player_single_property_sync>();
                prop->set_player_id(0x0000100000000000LL + rng() % 5000);
                prop->set_type(static_cast<int>(rng() % 47));
                prop->set_value(static_cast<int64_t>(rng() % 2000000));
                m = std::move(prop);
                code = GameCode::cmd_gs2c_player_single_property_sync;
            } else if (pick < 85) {
                auto chat = std::make_unique<gs2c_chat>();
                chat->set_channel_id(1 + static_cast<int>(rng() % 6));
                chat->set_sender_id(0x0000100000000000LL + rng() % 5000);
                chat->set_sender_name("玩家" + std::to_string(rng() % 10000));
                chat->set_msg("组队打boss，来人");
                m = std::move(chat);
                code = GameCode::cmd_gs2c_chat;
            } else {
                auto add = std::make_unique<gs2c_bag_add_item>();
                FillItem(*add->mutable_add_item(), rng);
                add->set_type(1);
                m = std::move(add);
                code = GameCode::cmd_gs2c_bag_add_item;
            }
            const std::string body = m->SerializeAsString();
            Frame f{google::protobuf::MessageFactory::generated_factory()->GetPrototype(m->GetDescriptor()),
                    s.wire.size() + ProtoNetWorkMessage::FrameHeader::kSize, body.size()};
            const auto bytes = MessageCreater::Frame(static_cast<int>(code), body.data(), body.size());
            s.wire.insert(s.wire.end(), bytes.begin(), bytes.end());
            auto& object = s.objects[f.prototype];
            if (!object)
                object.reset(f.prototype->New());
            f.reused = object.get();
            s.frames.push_back(std::move(f));
        }
        return s;
    }();
    return stream;
}

void Prepare() {
    static const bool once = [] {
        DebugHelper::m_debug = false;
        Register<gs2c_player_move, GameCode::cmd_gs2c_player_move>();
        Register<gs2c_monster_move_info, GameCode::cmd_gs2c_monster_move_info>();
        Register<gs2c_player_single_property_sync, GameCode::cmd_gs2c_player_single_property_sync>();
        Register<gs2c_chat, GameCode::cmd_gs2c_chat>();
        Register<gs2c_bag_add_item, GameCode::cmd_gs2c_bag_add_item>();
        return true;
    }();
    (void)once;
}

void Report(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kFrames);
}

// One pass over the stream per variant, each in a function of its own so that an instruction
// count of it (callgrind --toggle-collect='*PipelineRound(*', Receive's share taken off) leaves
// out the set-up of the runs.

// The baseline: the library's parse of each body, read in place from the wire as the pipeline
// reads it from its frame buffer, into one reused object of its type, as the pipeline's pooled
// handlers reuse theirs.
[[gnu::noinline]] void BareRound(const Stream& s) {
    const std::uint8_t* wire = s.wire.data();
    for (const Frame& f : s.frames) {
        bool ok = f.reused->ParseFromArray(wire + f.body, static_cast<int>(f.size));
        benchmark::DoNotOptimize(ok);
    }
}

void BareParse(benchmark::State& state) {
    const Stream& s = TheStream();
    for (auto _ : state)
        BareRound(s);
    Report(state);
}

// The one decode function alone on the same bodies and reused objects: what the pipeline pays
// before framing, pools and the queue.
[[gnu::noinline]] void DecodeRound(const Stream& s) {
    const std::uint8_t* wire = s.wire.data();
    for (const Frame& f : s.frames) {
        bool ok = ProtoNetWorkMessage::Decode(*f.reused, wire + f.body, f.size);
        benchmark::DoNotOptimize(ok);
    }
}

void DecodeOnly(benchmark::State& state) {
    const Stream& s = TheStream();
    for (auto _ : state)
        DecodeRound(s);
    Report(state);
}

// Stands in for the socket's receive, which writes straight into the frame buffer: the client
// itself copies nothing there, so this copy is the socket's cost, not the pipeline's. Measured
// on its own (SocketCopy) and left out of the pipeline's overhead.
[[gnu::noinline]] std::size_t Receive(MessageCreater& creater, const Stream& s, std::size_t p) {
    std::size_t room = 0;
    std::uint8_t* to = creater.WriteSpace(room);
    const std::size_t n = std::min({kReadChunk, s.wire.size() - p, room});
    std::memcpy(to, s.wire.data() + p, n);
    creater.Commit(n);
    return n;
}

// The worker's road: reads of at most one chunk into the frame buffer, frames cut, looked up,
// decoded into pooled handlers and queued; the main thread's drain returns them to the pools
// once per simulated frame.
[[gnu::noinline]] void PipelinePass(MessageCreater& creater, MessageProcesser& queue, const Stream& s) {
    for (std::size_t p = 0; p < s.wire.size();) {
        p += Receive(creater, s, p);
        creater.Work();
        queue.Update();
    }
}

[[gnu::noinline]] void PipelineRound(MessageCreater& creater, MessageProcesser& queue, const Stream& s) {
    PipelinePass(creater, queue, s);
}

void FramePipeline(benchmark::State& state) {
    Prepare();
    const Stream& s = TheStream();
    auto queue = std::make_shared<MessageProcesser>();
    MessageCreater creater(
        queue, [](int id) { return !MessageCreater::IsLoginServerId(id); }, "bench");
    creater.Init();
    // A new cutter fills its pools on the first pass; the steady state is what is measured.
    PipelinePass(creater, *queue, s);
    for (auto _ : state)
        PipelineRound(creater, *queue, s);
    Report(state);
}

// The socket stand-in alone: the same reads into a frame buffer, with nothing cut.
[[gnu::noinline]] void SocketCopyRound(MessageCreater& creater, const Stream& s) {
    for (std::size_t p = 0; p < s.wire.size();) {
        p += Receive(creater, s, p);
        creater.Init();
    }
}

void SocketCopy(benchmark::State& state) {
    const Stream& s = TheStream();
    MessageCreater creater(nullptr, nullptr, "bench");
    creater.Init();
    for (auto _ : state)
        SocketCopyRound(creater, s);
    Report(state);
}

// The three rounds back to back, in an order that turns each time, timed one by one: each
// triple's ratio is taken under one machine state, so a burst of load elsewhere moves a few
// triples, not the median of them all.
struct Triples {
    std::vector<double> bare, pipe, copy;
};

Triples& TheTriples() {
    static Triples triples;
    return triples;
}

// The thread's own processor time: on a loaded machine a round that loses its processor for a
// while is not charged for the wait.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class F>
double Seconds(F&& round) {
    const double start = ThreadSeconds();
    round();
    return ThreadSeconds() - start;
}

void PairedRounds(benchmark::State& state) {
    Prepare();
    const Stream& s = TheStream();
    auto queue = std::make_shared<MessageProcesser>();
    MessageCreater creater(
        queue, [](int id) { return !MessageCreater::IsLoginServerId(id); }, "bench");
    creater.Init();
    PipelinePass(creater, *queue, s);
    MessageCreater copier(nullptr, nullptr, "bench");
    copier.Init();
    Triples& t = TheTriples();
    int turn = 0;
    for (auto _ : state) {
        double bare = 0, pipe = 0, copy = 0;
        for (int i = 0; i < 3; ++i) {
            switch ((turn + i) % 3) {
                case 0:
                    bare = Seconds([&] { BareRound(s); });
                    break;
                case 1:
                    pipe = Seconds([&] { PipelineRound(creater, *queue, s); });
                    break;
                default:
                    copy = Seconds([&] { SocketCopyRound(copier, s); });
                    break;
            }
        }
        ++turn;
        t.bare.push_back(bare);
        t.pipe.push_back(pipe);
        t.copy.push_back(copy);
    }
    state.SetItemsProcessed(state.iterations() * 3 * kFrames);
}

BENCHMARK(BareParse)->Unit(benchmark::kMillisecond)->Repetitions(15)->MinTime(0.1);
BENCHMARK(DecodeOnly)->Unit(benchmark::kMillisecond)->Repetitions(15)->MinTime(0.1);
BENCHMARK(FramePipeline)->Unit(benchmark::kMillisecond)->Repetitions(15)->MinTime(0.1);
BENCHMARK(SocketCopy)->Unit(benchmark::kMillisecond)->Repetitions(15)->MinTime(0.1);
BENCHMARK(PairedRounds)->Unit(benchmark::kMillisecond)->Iterations(150);

// Prints frames/s of each and the pipeline's overhead over the bare parse (medians of the
// interleaved repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            std::string name = r.benchmark_name();
            name = name.substr(0, name.find('/'));
            m_times[name].push_back(r.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double bare = Median("BareParse"), pipe = Median("FramePipeline"),
                     decode = Median("DecodeOnly"), copy = Median("SocketCopy");
        ReportTriples();
        if (bare <= 0 || pipe <= 0)
            return;
        // Times are in milliseconds per 100,000 frames.
        std::printf("bare parse (reused objects): %.0f frames/s\n", kFrames / (bare / 1000.0));
        if (decode > 0)
            std::printf("decode alone:                %.0f frames/s (%+.1f %%)\n",
                        kFrames / (decode / 1000.0), (decode / bare - 1.0) * 100.0);
        std::printf("frame pipeline:              %.0f frames/s\n", kFrames / (pipe / 1000.0));
        std::printf("pipeline overhead over the bare parse (medians): %+.1f %% with the socket stand-in\n",
                    (pipe / bare - 1.0) * 100.0);
        if (copy > 0 && copy < pipe)
            std::printf("                             without it:  %+.1f %% (target at most +25 %%)\n",
                        ((pipe - copy) / bare - 1.0) * 100.0);
    }

private:
    static void ReportTriples() {
        const Triples& t = TheTriples();
        if (t.bare.empty())
            return;
        std::vector<double> with, without;
        for (std::size_t i = 0; i < t.bare.size(); ++i) {
            with.push_back(t.pipe[i] / t.bare[i] - 1.0);
            without.push_back((t.pipe[i] - t.copy[i]) / t.bare[i] - 1.0);
        }
        std::printf(
            "paired rounds (%zu triples), median of each triple's overhead: %+.1f %% with the socket "
            "stand-in, %+.1f %% without it (quartiles %+.1f %% to %+.1f %%)\n",
            t.bare.size(), MedianOf(with) * 100.0, MedianOf(without) * 100.0, Quantile(without, 0.25) * 100.0,
            Quantile(without, 0.75) * 100.0);
    }
    static double Quantile(std::vector<double> v, double q) {
        std::sort(v.begin(), v.end());
        return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
    }
    static double MedianOf(const std::vector<double>& v) { return Quantile(v, 0.5); }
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
    // Repetitions of the variants interleave; flags given on the command line still win.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    TheStream();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
