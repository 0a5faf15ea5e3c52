// 100,000 realistic server frames (moves, property updates, chat, bag items) pushed through the
// connection's framing, decode and queueing for the main thread, against the library's bare parse
// of the same bodies into reused message objects, in the same run. Repetitions interleave and the
// medians are compared, so neither run order nor a burst of load elsewhere decides the ratio.
#include <benchmark/benchmark.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/net/MessageCreater.h"
#include "app/net/MessageProcesser.h"
#include "app/net/ProcesserBase.h"
#include "core/DebugHelper.h"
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
    std::string body;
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
            Frame f{google::protobuf::MessageFactory::generated_factory()->GetPrototype(m->GetDescriptor()),
                    m->SerializeAsString()};
            const auto bytes = MessageCreater::Frame(static_cast<int>(code), f.body.data(), f.body.size());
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

// The baseline: the library's parse of each body into one reused object of its type, as the
// pipeline's pooled handlers reuse theirs.
void BareParse(benchmark::State& state) {
    const Stream& s = TheStream();
    for (auto _ : state) {
        for (const Frame& f : s.frames) {
            bool ok = f.reused->ParseFromArray(f.body.data(), static_cast<int>(f.body.size()));
            benchmark::DoNotOptimize(ok);
        }
    }
    Report(state);
}

// The one decode function alone on the same bodies and reused objects: what the pipeline pays
// before framing, pools and the queue.
void DecodeOnly(benchmark::State& state) {
    const Stream& s = TheStream();
    for (auto _ : state) {
        for (const Frame& f : s.frames) {
            bool ok = ProtoNetWorkMessage::Decode(*f.reused, f.body.data(), f.body.size());
            benchmark::DoNotOptimize(ok);
        }
    }
    Report(state);
}

// The worker's road: reads of at most one chunk appended to the frame buffer, frames cut, looked
// up, decoded into pooled handlers and queued; the main thread's drain returns them to the pools
// once per simulated frame.
void FramePipeline(benchmark::State& state) {
    Prepare();
    const Stream& s = TheStream();
    auto queue = std::make_shared<MessageProcesser>();
    MessageCreater creater(
        queue, [](int id) { return !MessageCreater::IsLoginServerId(id); }, "bench");
    creater.Init();
    for (auto _ : state) {
        for (std::size_t p = 0; p < s.wire.size();) {
            // The socket's receive copies into the frame buffer; the copy stands in for it.
            std::size_t room = 0;
            std::uint8_t* to = creater.WriteSpace(room);
            const std::size_t n = std::min({kReadChunk, s.wire.size() - p, room});
            std::memcpy(to, s.wire.data() + p, n);
            creater.Commit(n);
            creater.Work();
            queue->Update();
            p += n;
        }
    }
    Report(state);
}

BENCHMARK(BareParse)->Unit(benchmark::kMillisecond)->Repetitions(15)->MinTime(0.1);
BENCHMARK(DecodeOnly)->Unit(benchmark::kMillisecond)->Repetitions(15)->MinTime(0.1);
BENCHMARK(FramePipeline)->Unit(benchmark::kMillisecond)->Repetitions(15)->MinTime(0.1);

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
                     decode = Median("DecodeOnly");
        if (bare <= 0 || pipe <= 0)
            return;
        // Times are in milliseconds per 100,000 frames.
        std::printf("bare parse (reused objects): %.0f frames/s\n", kFrames / (bare / 1000.0));
        if (decode > 0)
            std::printf("decode alone:                %.0f frames/s (%+.1f %%)\n",
                        kFrames / (decode / 1000.0), (decode / bare - 1.0) * 100.0);
        std::printf("frame pipeline:              %.0f frames/s\n", kFrames / (pipe / 1000.0));
        std::printf("pipeline overhead over the bare parse (medians): %+.1f %% (target at most +25 %%)\n",
                    (pipe / bare - 1.0) * 100.0);
    }

private:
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
