// Rebuilding the geometry of 1,000 sprites for each of the game's fill types (mirrored tiles at
// 1, 10 and 100 tiles a row), against the toolkit's own sliced fill in the same run: time per
// vertex and allocations per warm rebuild (the buffers already have their size).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/widgets/UIBasicSprite.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

constexpr int kSprites = 1000;

// The 12-unit borders leave "frame" a 40 by 40 centre (64 - 2 * 12), while "tile" has no border
// and is used by the mirrored cases alone.
constexpr const char* kAtlas = R"({"texture": "Common", "width": 512, "height": 512, "sprites": [
  {"name": "frame", "x": 0, "y": 0, "width": 64, "height": 64, "border": [12, 12, 12, 12]},
  {"name": "tile", "x": 64, "y": 0, "width": 32, "height": 32}]})";

// A kind is a benchmark case, not a fill type: the three Mirrored kinds share one type and differ
// in width, and the two SlicedAlphaed kinds differ in how their alpha is set.
enum class Kind {
    ToolkitSliced,
    Alphaed,
    Mirrored1,
    Mirrored10,
    Mirrored100,
    Cuted,
    SlicedAlphaed,
    SlicedAlphaedSide,
    Polygon,
    Quarter,
    Half,
    SliceFilled,
};

// Returns the common base so that Rebuild can drive the toolkit's Sprite and the game's UISprite
// through the same calls. Apart from the mirrored cases, all use the same sprite at 200 by 100,
// which keeps the times comparable.
BasicSprite* Make(SceneObject* parent, Kind kind) {
    auto* o = SceneObject::Create("s");
    o->transform()->SetParent(parent->transform(), false);
    if (kind == Kind::ToolkitSliced) {
        auto* s = o->AddComponent<Sprite>();
        s->set_atlas("UIAtlas/Common");
        s->set_spriteName("frame");
        s->set_type(BasicSprite::Type::Sliced);
        s->SetDimensions(200, 100);
        return s;
    }
    auto* s = o->AddComponent<UISprite>();
    using T = UIBasicSprite::Type;
    s->set_atlas("UIAtlas/Common");
    s->set_spriteName("frame");
    s->SetDimensions(200, 100);
    switch (kind) {
        case Kind::Alphaed:
            s->set_type(T::Alphaed);
            s->SetCutData(1, 1, 0, 0);
            break;
        case Kind::Mirrored1:
        case Kind::Mirrored10:
        case Kind::Mirrored100: {
            // A step of exactly one 32-unit tile, one row.
            int tiles = kind == Kind::Mirrored1 ? 1 : kind == Kind::Mirrored10 ? 10 : 100;
            s->set_spriteName("tile");
            s->set_type(T::Mirrored);
            s->mTiledOffset = {0.5f, 0.5f};
            // Replaces the 200 by 100 set above, so width alone sets the tile count: 100 tiles
            // make a sprite 3200 by 32.
            s->SetDimensions(32 * tiles, 32);
            break;
        }
        case Kind::Cuted:
            s->set_type(T::Cuted);
            s->SetCutData(0.5f, 1, 0.75f, 1);
            break;
        case Kind::SlicedAlphaed:
            s->set_type(T::SlicedAlphaed);
            s->SetCutData(1, 1, 0, 0);
            break;
        case Kind::SlicedAlphaedSide:
            s->set_type(T::SlicedAlphaed);
            s->set_slicedAlphaSide(true);
            s->mSlicedLeftAlpha = 0;
            s->mSlicedRightAlpha = 0;
            break;
        case Kind::Polygon:
            s->set_type(T::Polygon);
            s->set_polygonWidth(10);
            break;
        case Kind::Quarter:
            s->set_type(T::Quarter);
            break;
        case Kind::Half:
            s->set_type(T::Half);
            break;
        case Kind::SliceFilled:
            s->set_type(T::Filled);
            s->set_slicedFilled(true);
            s->set_fillDirection(BasicSprite::FillDirection::Horizontal);
            s->set_fillAmount(0.6f);
            break;
        // No named kind gets here, as ToolkitSliced has returned and the others have their own
        // case. A new kind without a case would be timed with whatever type the component starts
        // with.
        default:
            break;
    }
    return s;
}

struct Result {
    double allocationsPerRebuild = 0;
};
// Carries allocation figures from Rebuild to PrintRatio, keyed by case name. The library may run a
// case several times, and the last run to finish overwrites the earlier ones.
std::map<std::string, Result> g_results;

void Rebuild(benchmark::State& state, Kind kind, const char* name) {
    TestWorld world;
    world.WriteResource("UIAtlas/Common.atlas", kAtlas);
    auto* panel = SceneObject::Create("Panel");
    panel->AddComponent<Panel>();
    std::vector<BasicSprite*> sprites;
    sprites.reserve(kSprites);
    for (int i = 0; i < kSprites; ++i)
        sprites.push_back(Make(panel, kind));
    // The first build sizes the buffers; every timed one is warm.
    std::size_t verts = 0;
    // The sum covers all sprites, so it is also the number of vertices one timed iteration
    // produces.
    for (BasicSprite* s : sprites)
        verts += s->geometry().vertexCount();
    // An empty fill would make the per-vertex figures meaningless, so the case is reported as an
    // error and returns before the timing loop.
    if (verts == 0) {
        state.SkipWithError("the sprites drew nothing");
        return;
    }
    long long before = g_allocations.load();
    for (auto _ : state) {
        std::size_t n = 0;
        for (BasicSprite* s : sprites) {
            // Marking the sprite is what makes the next geometry() call a rebuild; without it the
            // loop could time reads of geometry that is already built.
            s->MarkAsChanged();
            n += s->geometry().vertexCount();
        }
        benchmark::DoNotOptimize(n);
    }
    long long allocations = g_allocations.load() - before;
    // One iteration rebuilds every sprite, so 5 iterations are 5,000 rebuilds, and 10,000
    // allocations over them would be 2 per rebuild.
    double rebuilds = static_cast<double>(state.iterations()) * kSprites;
    // A plain counter, neither a rate nor averaged: ReportRuns reads it back as the vertices of
    // one iteration.
    state.counters["vertices"] = static_cast<double>(verts);
    state.counters["allocs/rebuild"] = static_cast<double>(allocations) / rebuilds;
    state.counters["per_vertex"] =
        benchmark::Counter(static_cast<double>(verts) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    g_results[name].allocationsPerRebuild = static_cast<double>(allocations) / rebuilds;
}

struct Case {
    const char* name;
    Kind kind;
};
// The name links everything: it is the registered benchmark name and the key in g_results and in
// the reporter's maps. PrintRatio looks up "ToolkitSliced" literally, so renaming that entry would
// silence the whole ratio table.
constexpr Case kCases[] = {
    {"ToolkitSliced", Kind::ToolkitSliced},
    {"Alphaed", Kind::Alphaed},
    {"Mirrored1", Kind::Mirrored1},
    {"Mirrored10", Kind::Mirrored10},
    {"Mirrored100", Kind::Mirrored100},
    {"Cuted", Kind::Cuted},
    {"SlicedAlphaed", Kind::SlicedAlphaed},
    {"SlicedAlphaedSide", Kind::SlicedAlphaedSide},
    {"Polygon", Kind::Polygon},
    {"Quarter", Kind::Quarter},
    {"Half", Kind::Half},
    {"SliceFilled", Kind::SliceFilled},
};

// The fastest repetition of each, per vertex, against the toolkit's sliced fill.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // With repetitions the library also reports aggregates such as the standard deviation,
            // which could be far smaller than a real time and would win as the fastest.
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            std::string name = r.benchmark_name();
            // Repetitions add a suffix to the name, so "Alphaed/repeats:3" is cut back to
            // "Alphaed" to match kCases.
            if (auto cut = name.find('/'); cut != std::string::npos)
                name.resize(cut);
            auto v = r.counters.find("vertices");
            if (v == r.counters.end() || v->second.value <= 0)
                continue;
            // Adjusted time is in the benchmark's unit (microseconds) per iteration.
            double ns = r.GetAdjustedRealTime() * 1000.0 / v->second.value;
            // For example, 2,000 microseconds over 16,000 vertices is 125 ns. emplace stores the
            // first repetition only; later ones replace it below if they are faster.
            auto [it, fresh] = m_nsPerVertex.emplace(name, ns);
            if (!fresh && ns < it->second)
                it->second = ns;
            m_verticesPerSprite[name] = v->second.value / kSprites;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Needs the runs to be over. Prints nothing when the baseline has no time, for instance when a
    // command-line filter left it out.
    void PrintRatio() const {
        auto base = m_nsPerVertex.find("ToolkitSliced");
        if (base == m_nsPerVertex.end() || base->second <= 0)
            return;
        std::printf("per vertex, against the toolkit's sliced fill (%.2f ns):\n", base->second);
        // Walking kCases keeps the declared order, where the map would give an alphabetical one;
        // cases that did not run are skipped.
        for (const Case& c : kCases) {
            auto t = m_nsPerVertex.find(c.name);
            auto r = g_results.find(c.name);
            if (t == m_nsPerVertex.end())
                continue;
            // at() cannot throw here, because ReportRuns fills both maps for a name in the same
            // pass.
            double vertices = m_verticesPerSprite.at(c.name);
            std::printf(
                "  %-18s %6.2f ns, ratio %.2f (%4.0f vertices, %6.0f ns a sprite), %.3f allocations per "
                "warm rebuild\n",
                c.name, t->second, t->second / base->second, vertices, t->second * vertices,
                r != g_results.end() ? r->second.allocationsPerRebuild : 0.0);
        }
    }

private:
    std::map<std::string, double> m_nsPerVertex;
    std::map<std::string, double> m_verticesPerSprite;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken the library's own flags out of argv, so anything left is a
    // mistyped or unknown option and ends the program with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The lambda copies the case, whose name points to a string literal, so it stays valid until
    // the run. The microsecond unit must stay in step with the factor of 1000 in ReportRuns.
    for (const Case& c : kCases)
        benchmark::RegisterBenchmark(c.name, [c](benchmark::State& state) { Rebuild(state, c.kind, c.name); })
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(3);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The reporter has its times only once the call above has returned, so the table comes after
    // the normal console output.
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
