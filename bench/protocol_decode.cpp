// Decoding a realistic stream of server bodies through the one decode function, against the
// library's bare parse of the same bodies, in the same process.
#include <benchmark/benchmark.h>
#include <google/protobuf/message.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "protocol/Decode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/records.pb.h"

namespace {

using google::protobuf::Message;
using namespace ProtoNetWorkMessage;

// MakeStream builds two streams of serialized bodies from a fixed seed, one of them with an extra
// field in some bodies. Three benchmark functions walk a stream in the same way, with a new
// message per body, and differ only in how the bytes become fields. RatioReporter keeps the
// fastest time of each function and stream pair under a name such as "BareParse/known". The main
// function builds both streams first, runs everything through that reporter and prints the ratios
// last, once all times are in.
constexpr int kBodies = 100000;

struct Body {
    // Not owned: the generated message factory keeps the prototype for the life of the process,
    // and New() on it yields an empty message of the same type.
    const Message* prototype;
    std::string bytes;
};

struct Stream {
    std::vector<Body> bodies;
    // Summed while the stream is built, so that Report can give a byte rate without walking the
    // bodies again.
    std::size_t totalBytes = 0;
};

// Every value comes from the one generator passed in, so adding, removing or reordering a draw
// changes all bodies after it and makes timings incomparable with earlier runs.
void FillItem(item_info& item, std::mt19937& rng) {
    std::uniform_int_distribution<int> small(0, 9);
    item.set_id(0x0000800000000000LL + rng());
    item.set_item_id(10000000 + static_cast<int>(rng() % 900000));
    item.set_type(1 + small(rng) % 5);
    item.set_count(1 + small(rng));
    item.set_index(static_cast<int>(rng() % 100));
    item.set_bind(small(rng) % 2);
    // Types run evenly from 1 to 5, so about one item in five takes this branch and carries three
    // nested lists, which makes it much larger than the others.
    if (item.type() == 3) {
        item.set_strong_level(small(rng));
        for (int i = 0; i < 3; ++i) {
            auto* p = item.add_based();
            p->set_id(1 + small(rng));
            p->set_value(100 + static_cast<int>(rng() % 5000));
        }
        for (int i = 0; i < 2; ++i) {
            auto* p = item.add_rand();
            p->set_id(10 + small(rng));
            p->set_value(static_cast<int>(rng() % 300));
        }
        auto* stone = item.add_stones();
        stone->set_hole_id(1);
        stone->set_type(2);
        stone->set_stone_data_id(20000000 + small(rng));
        item.set_rise_star(static_cast<int64_t>(item.item_id()) * 10);
        item.set_stars_limit(small(rng));
    }
    if (small(rng) == 0)
        item.set_expire_time(1700000000 + static_cast<int>(rng() % 86400));
}

// A unit's position: world coordinate × 100000, now and then below zero (ten-byte varints).
int Coordinate(std::mt19937& rng) {
    // One value in eight is shifted down by 15000000, and about half of those end below zero, so
    // roughly one coordinate in sixteen is negative. A draw of 12500000 stays 125 in world units,
    // or becomes -25 when shifted.
    return static_cast<int>(rng() % 30000000) - (rng() % 8 == 0 ? 15000000 : 0);
}

Stream MakeStream(bool withUnknownFields) {
    // The fixed seed repeats the same stream on every run with the same standard library; the
    // distribution in FillItem may give other values under a different one. Both streams start
    // from this seed but soon diverge, because the unknown-field test draws one more number per
    // body. Times are therefore compared within a stream, not across the two.
    std::mt19937 rng(20240607);
    Stream stream;
    stream.bodies.reserve(kBodies);
    const char* chatTexts[] = {"组队打boss，来人", "[ff0000]收购[-] 高级强化石", "anyone for the tower?",
                               "好"};
    for (int i = 0; i < kBodies; ++i) {
        int pick = static_cast<int>(rng() % 100);
        std::unique_ptr<Message> m;
        // The limits are cumulative percentages: 25 player moves, 20 monster moves, 20 and 10 of
        // the two property messages, 10 chats, 12 single items and 3 whole bags. A pick of 84
        // fails the first four tests and becomes a chat.
        if (pick < 25) {
            auto move = std::make_unique<gs2c_player_move>();
            move->set_player_id(0x0000100000000000LL + rng() % 5000);
            move->set_pos_x(Coordinate(rng));
            move->set_pos_y(Coordinate(rng));
            move->set_time(1717000000000LL + i * 33);
            auto* next = move->mutable_pos_infos();
            next->set_x(Coordinate(rng));
            next->set_y(Coordinate(rng));
            next->set_time(move->time() + 500);
            m = std::move(move);
        } else if (pick < 45) {
            auto move = std::make_unique<gs2c_monster_move_info>();
            move->set_id(0x0000200000000000LL + rng() % 20000);
            move->set_pos_x(Coordinate(rng));
            move->set_pos_y(Coordinate(rng));
            auto* to = move->mutable_pos_infos();
            to->set_x(Coordinate(rng));
            to->set_y(Coordinate(rng));
            m = std::move(move);
        } else if (pick < 65) {
            auto prop = std::make_unique<gs2c_player_single_property_sync>();
            prop->set_player_id(0x0000100000000000LL + rng() % 5000);
            prop->set_type(static_cast<int>(rng() % 47));
            prop->set_value(static_cast<int64_t>(rng() % 2000000));
            m = std::move(prop);
        } else if (pick < 75) {
            auto prop = std::make_unique<gs2c_player_single_property>();
            prop->set_type(static_cast<int>(rng() % 47));
            // The cast comes before the multiplication because the product can reach about 4.3e12,
            // which needs 64 bits.
            prop->set_value(static_cast<int64_t>(rng()) * 1000);
            m = std::move(prop);
        } else if (pick < 85) {
            auto chat = std::make_unique<gs2c_chat>();
            chat->set_channel_id(1 + static_cast<int>(rng() % 6));
            chat->set_sender_id(0x0000100000000000LL + rng() % 5000);
            chat->set_sender_name("玩家" + std::to_string(rng() % 10000));
            chat->set_level(static_cast<int>(rng() % 100));
            chat->set_career(1 + static_cast<int>(rng() % 3));
            chat->set_msg(chatTexts[rng() % 4]);
            m = std::move(chat);
        } else if (pick < 97) {
            auto add = std::make_unique<gs2c_bag_add_item>();
            FillItem(*add->mutable_add_item(), rng);
            add->set_type(1);
            m = std::move(add);
        } else {
            auto bag = std::make_unique<gs2c_bag_items>();
            // A bag holds 20 to 79 items. Though only 3 bodies in 100 are bags, they bring about
            // 150000 items to the stream against some 12000 from the single-item bodies, so they
            // weigh heavily in the timings.
            int n = 20 + static_cast<int>(rng() % 60);
            for (int k = 0; k < n; ++k)
                FillItem(*bag->add_items(), rng);
            bag->set_type(1);
            m = std::move(bag);
        }
        // The message is serialized here and dies at the end of the iteration; the body keeps only
        // its bytes and the factory's prototype.
        Body body{google::protobuf::MessageFactory::generated_factory()->GetPrototype(m->GetDescriptor()),
                  m->SerializeAsString()};
        // A newer server adds a field the client does not know to one body in ten.
        if (withUnknownFields && rng() % 10 == 0)
            body.bytes += std::string("\xf8\x06\x2a", 3);  // field 111 = 42
        // Counted after the append, so an extended body includes its three extra bytes. The key is
        // 111 * 8 + 0 = 888, which as a varint is f8 06, followed by the value 2a. Protobuf
        // accepts fields in any order, so the body stays well formed.
        stream.totalBytes += body.bytes.size();
        stream.bodies.push_back(std::move(body));
    }
    return stream;
}

const Stream& Known() {
    // Built on the first call and kept until the process ends, so the returned reference and the
    // bodies behind it stay valid for every benchmark.
    static const Stream s = MakeStream(false);
    return s;
}
const Stream& WithUnknown() {
    static const Stream s = MakeStream(true);
    return s;
}

void Report(benchmark::State& state, const Stream& s) {
    // One iteration walks the whole stream, so the iteration count is multiplied by the stream's
    // bodies, and by its bytes below, to give rates per body and per byte.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.bodies.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.totalBytes));
}

// The library alone: a new object per body, as the dispatch makes one per received body.
void BareParse(benchmark::State& state, const Stream& (*stream)()) {
    const Stream& s = stream();
    for (auto _ : state) {
        for (const Body& b : s.bodies) {
            // New() passes ownership to the caller. Creating and freeing the message falls inside
            // the timed loop in all three variants, so it adds the same work to each side of the
            // ratios.
            std::unique_ptr<Message> m(b.prototype->New());
            bool ok = m->ParseFromArray(b.bytes.data(), static_cast<int>(b.bytes.size()));
            benchmark::DoNotOptimize(ok);
        }
    }
    Report(state, s);
}

// What the library offers for dropping unknown fields: its reflection walk after the same parse.
void LibraryDiscard(benchmark::State& state, const Stream& (*stream)()) {
    const Stream& s = stream();
    for (auto _ : state) {
        for (const Body& b : s.bodies) {
            std::unique_ptr<Message> m(b.prototype->New());
            bool ok = m->ParseFromArray(b.bytes.data(), static_cast<int>(b.bytes.size()));
            // The walk visits nested messages too and runs even when a body has nothing to drop,
            // so the known stream shows the cost of the walk itself.
            m->DiscardUnknownFields();
            benchmark::DoNotOptimize(ok);
        }
    }
    Report(state, s);
}

// The loop has the same shape as BareParse, with Decode in place of the parse, so the difference
// in time is what Decode adds. The error string is declared outside the loop and shared by all
// calls.
void DecodeFunction(benchmark::State& state, const Stream& (*stream)()) {
    const Stream& s = stream();
    std::string error;
    for (auto _ : state) {
        for (const Body& b : s.bodies) {
            std::unique_ptr<Message> m(b.prototype->New());
            bool ok = Decode(*m, b.bytes.data(), b.bytes.size(), &error);
            benchmark::DoNotOptimize(ok);
        }
    }
    Report(state, s);
}

// The capture name gives "BareParse/known", the key PrintRatios looks up, so renaming a function
// or a capture silently drops its ratio line. The stream is passed as a function pointer, which
// keeps registration at program start from building it.
BENCHMARK_CAPTURE(BareParse, known, &Known)->Unit(benchmark::kMillisecond)->Repetitions(9)->MinTime(0.2);
BENCHMARK_CAPTURE(LibraryDiscard, known, &Known)->Unit(benchmark::kMillisecond)->Repetitions(9)->MinTime(0.2);
BENCHMARK_CAPTURE(DecodeFunction, known, &Known)->Unit(benchmark::kMillisecond)->Repetitions(9)->MinTime(0.2);
BENCHMARK_CAPTURE(BareParse, unknown, &WithUnknown)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->MinTime(0.2);
BENCHMARK_CAPTURE(LibraryDiscard, unknown, &WithUnknown)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->MinTime(0.2);
BENCHMARK_CAPTURE(DecodeFunction, unknown, &WithUnknown)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->MinTime(0.2);

// Keeps each run's time so that the ratios against the bare parse are printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // Repetitions also produce summary rows such as mean and standard deviation. They must
            // stay out of the minimum kept below, since a deviation is usually far smaller than
            // any real time.
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            // "DecodeFunction/known", without the run settings that follow it.
            std::string name = r.benchmark_name();
            // Searching from just past the first slash finds the second one, so
            // "BareParse/known/min_time:0.200/repeats:9" is cut to "BareParse/known". A name
            // without a second slash is kept whole.
            if (auto cut = name.find('/', name.find('/') + 1); cut != std::string::npos)
                name.resize(cut);
            // The fastest repetition counts: a shared machine only ever adds time.
            double t = r.GetAdjustedRealTime();
            // emplace leaves an existing entry alone and returns it, so a later repetition
            // replaces the time only when it is faster.
            auto [it, fresh] = times_.emplace(name, t);
            if (!fresh && t < it->second)
                it->second = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        for (const char* stream : {"known", "unknown"}) {
            double bare = Time("BareParse/", stream), library = Time("LibraryDiscard/", stream),
                   decode = Time("DecodeFunction/", stream);
            // Time gives 0 for a benchmark that was filtered out or failed. The stream's line is
            // then skipped, which also avoids a division by zero. With 40 for the bare parse and
            // 46 for decode, the line shows +15.0 %.
            if (bare <= 0 || library <= 0 || decode <= 0)
                continue;
            // Past the bare parse the decode function only checks the size and drops unknown fields.
            std::printf(
                "%-8s stream: decode function %+.1f %% over the bare parse (target at most +25 %%); "
                "the library's own drop of unknown fields would cost %+.1f %%\n",
                stream, (decode / bare - 1) * 100, (library / bare - 1) * 100);
        }
    }

private:
    double Time(const std::string& name, const char* stream) const {
        // find is used because operator[] would insert missing names and cannot be called in a
        // const method.
        auto it = times_.find(name + stream);
        return it == times_.end() ? 0 : it->second;
    }
    // Fastest time per "function/stream" name. All benchmarks are registered in milliseconds, so
    // the values can be divided by each other directly.
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    // Repetitions of the variants interleave, so that a burst of load elsewhere on the machine does
    // not land on one variant only; flags given on the command line still win.
    std::vector<char*> args(argv, argv + argc);
    // args stores a pointer into this string, so it must live as long as args is used.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Placed right after the program name and before the user's flags, because a later flag
    // overrides an earlier one.
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    // Initialize removes the flags it knows and lowers count, so what remains is unrecognized and
    // is reported below, before any stream is built.
    benchmark::Initialize(&count, args.data());
    argc = count;
    argv = args.data();
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // These two calls fill the statics before any benchmark starts; otherwise whichever variant
    // ran first would build its stream during its own setup.
    Known();
    WithUnknown();
    std::printf("stream: %d bodies, %.1f MB\n", kBodies, static_cast<double>(Known().totalBytes) / 1e6);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
