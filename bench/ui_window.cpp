// Opening and closing a window of 200 widgets: cold (its XML layout read and parsed from the file
// each time), warm (from the prefab already loaded) and the same tree built in code, in the same
// run. Opening is making the tree, one frame (components start, the grid lays out) and drawing
// every widget once; closing destroys it at once (and, cold, lets the layout go again).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/Loop.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Root.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

constexpr float kDelta = 1.0f / 30.0f;
// Each cell adds a frame, an icon, a count and a name, so 49 * 4 + 4 = 200. The footer text "49
// items" is written out by hand in both the layout and BuildInCode, so a change here has to reach
// both.
constexpr int kCells = 49;  // 4 widgets each, with the window's own 4: 200

class BenchWindow : public Behaviour {
public:
    Ref<Label> m_title;
    Ref<Grid> m_grid;
    int clicks = 0;
    void OnClickCell() { ++clicks; }
};
// These strings are what the layout refers to: the element BenchWindow, its m_title and m_grid
// attributes, and the method name in each cell's onClick. Renaming one means changing LayoutXml
// too, and for the method also the string in BuildInCode.
ORRIN_CLASS(BenchWindow, "BenchWindow")
    .Field("m_title", &BenchWindow::m_title)
    .Field("m_grid", &BenchWindow::m_grid)
    .Method("OnClickCell", &BenchWindow::OnClickCell);

constexpr const char* kAtlas = R"({"texture": "Common", "width": 512, "height": 512, "sprites": [
  {"name": "frame", "x": 0, "y": 0, "width": 64, "height": 64, "border": [12, 12, 12, 12]},
  {"name": "icon", "x": 64, "y": 0, "width": 48, "height": 48},
  {"name": "close", "x": 112, "y": 0, "width": 32, "height": 32}]})";

// This tree and the one in BuildInCode must stay equal in objects, components and values, or the
// ratios compare different work.
std::string LayoutXml() {
    // The literal leaves three objects open, UIBench, List and Grid, so that the cells appended
    // below become children of Grid. The last append closes all three.
    std::string x = R"(<Object name="UIBench" layer="5">
  <Panel depth="10"/>
  <Sprite atlas="UIAtlas/Common" sprite="frame" type="Sliced" width="900" height="600" depth="0"/>
  <BenchWindow m_title="Title" m_grid="List/Grid"/>
  <Object name="Title"><Transform position="0,270,0"/><Label text="[ffd700]Bag[-]" fontSize="28" overflow="ResizeFreely" depth="2"/></Object>
  <Object name="Close"><Transform position="420,270,0"/>
    <Sprite atlas="UIAtlas/Common" sprite="close" width="32" height="32" depth="3"/><BoxCollider size="32,32,0"/><Button/></Object>
  <Object name="Footer"><Transform position="0,-280,0"/><Label text="49 items" width="300" height="24" depth="2"/></Object>
  <Object name="List">
    <Panel depth="11" clipping="SoftClip" clipRegion="0,0,860,500"/>
    <ScrollView movement="Vertical"/>
    <Object name="Grid"><Transform position="-380,220,0"/><Grid cellWidth="110" cellHeight="110" maxPerLine="7"/>
)";
    for (int i = 0; i < kCells; ++i) {
        std::string n = std::to_string(i);
        x += "      <Object name=\"Cell" + n + "\">\n";
        x += "        <Sprite atlas=\"UIAtlas/Common\" sprite=\"frame\" type=\"Sliced\" width=\"100\" "
             "height=\"100\" depth=\"1\"/>\n";
        x += "        <BoxCollider size=\"100,100,0\"/><Button onClick=\":OnClickCell\"/>\n";
        x += "        <Object name=\"Icon\"><Sprite atlas=\"UIAtlas/Common\" sprite=\"icon\" width=\"48\" "
             "height=\"48\" depth=\"2\"/></Object>\n";
        x += "        <Object name=\"Count\"><Transform position=\"30,-35,0\"/><Label text=\"x" + n +
             "\" fontSize=\"16\" overflow=\"ResizeFreely\" depth=\"3\"/></Object>\n";
        x += "        <Object name=\"Name\"><Transform position=\"0,40,0\"/><Label text=\"Item " + n +
             "\" width=\"100\" height=\"20\" fontSize=\"16\" alignment=\"Center\" depth=\"3\"/></Object>\n";
        x += "      </Object>\n";
    }
    x += "    </Object>\n  </Object>\n</Object>\n";
    return x;
}

// The layer is set on every object here, while the layout names it on its root alone. The local
// position is written after parenting, so it is the offset from the parent that remains.
SceneObject* Child(SceneObject* parent, std::string name, Vector3 at = {}) {
    SceneObject* o = SceneObject::Create(std::move(name));
    o->set_layer(5);
    o->transform()->SetParent(parent->transform(), false);
    o->transform()->set_localPosition(at);
    return o;
}

// An unsliced sprite keeps the component's default type, just as the layout leaves the type
// attribute out for the icon and the close button.
Sprite* AddSprite(SceneObject* o, const char* name, int w, int h, int depth, bool sliced) {
    auto* s = o->AddComponent<Sprite>();
    s->set_atlas("UIAtlas/Common");
    s->set_spriteName(name);
    if (sliced)
        s->set_type(BasicSprite::Type::Sliced);
    s->SetDimensions(w, h);
    s->set_depth(depth);
    return s;
}

// Overflow, alignment and size are left to the caller, because the labels differ in them: title
// and counts resize freely, footer and names have a fixed size.
Label* AddLabel(SceneObject* o, std::string text, int fontSize, int depth) {
    auto* l = o->AddComponent<Label>();
    l->set_fontSize(fontSize);
    l->set_depth(depth);
    l->set_text(std::move(text));
    return l;
}

// The layout's tree, made with the components' own operations.
SceneObject* BuildInCode(Transform* parent) {
    SceneObject* root = SceneObject::Create("UIBench");
    root->set_layer(5);
    root->transform()->SetParent(parent, false);
    root->AddComponent<Panel>()->set_depth(10);
    AddSprite(root, "frame", 900, 600, 0, true);
    // The window component is made before the children because the title, the grid and every
    // cell's button are tied to this pointer below. The layout expresses the first two as the
    // paths "Title" and "List/Grid".
    auto* window = root->AddComponent<BenchWindow>();
    auto* title = AddLabel(Child(root, "Title", {0, 270, 0}), "[ffd700]Bag[-]", 28, 2);
    title->set_overflow(Label::Overflow::ResizeFreely);
    window->m_title = title;
    SceneObject* close = Child(root, "Close", {420, 270, 0});
    AddSprite(close, "close", 32, 32, 3, false);
    close->AddComponent<BoxCollider>()->set_size({32, 32, 0});
    close->AddComponent<Button>();
    auto* footer = AddLabel(Child(root, "Footer", {0, -280, 0}), "49 items", 20, 2);
    footer->SetDimensions(300, 24);
    SceneObject* list = Child(root, "List");
    auto* clip = list->AddComponent<Panel>();
    clip->set_depth(11);
    clip->set_clipping(Clipping::SoftClip);
    clip->set_baseClipRegion({0, 0, 860, 500});
    list->AddComponent<ScrollView>()->set_movement(ScrollView::Movement::Vertical);
    SceneObject* gridObj = Child(list, "Grid", {-380, 220, 0});
    auto* grid = gridObj->AddComponent<Grid>();
    grid->set_cellWidth(110);
    grid->set_cellHeight(110);
    // 49 cells at 7 a line make 7 rows, 7 * 110 = 770 high, which is more than the 500 of the clip
    // region.
    grid->set_maxPerLine(7);
    window->m_grid = grid;
    for (int i = 0; i < kCells; ++i) {
        std::string n = std::to_string(i);
        SceneObject* cell = Child(gridObj, "Cell" + n);
        AddSprite(cell, "frame", 100, 100, 1, true);
        cell->AddComponent<BoxCollider>()->set_size({100, 100, 0});
        cell->AddComponent<Button>()->m_onClick.push_back({window, "OnClickCell"});
        AddSprite(Child(cell, "Icon"), "icon", 48, 48, 2, false);
        AddLabel(Child(cell, "Count", {30, -35, 0}), "x" + n, 16, 3)
            ->set_overflow(Label::Overflow::ResizeFreely);
        auto* name = AddLabel(Child(cell, "Name", {0, 40, 0}), "Item " + n, 16, 3);
        name->SetDimensions(100, 20);
        name->set_alignment(Label::Alignment::Center);
    }
    return root;
}

// Asks every widget under the root for its geometry and sums the vertices. The sum also goes out
// as a counter, where a difference between the three ways of opening would show.
std::size_t DrawAll(SceneObject* root) {
    std::size_t verts = 0;
    for (Widget* w : root->GetComponentsInChildren<Widget>())
        verts += w->geometry().vertexCount();
    return verts;
}

// Members are destroyed in reverse order, so the prefab reference is dropped before the world
// goes. Keep world declared first.
struct Setup {
    TestWorld world;
    SceneObject* uiRoot = nullptr;
    std::shared_ptr<Prefab> prefab;

    Setup() {
        // Both files must be written before the load below. Resources are asked for without their
        // extension: "UI/UIBench" is read from UI/UIBench.xml.
        world.WriteResource("UIAtlas/Common.atlas", kAtlas);
        world.WriteResource("UI/UIBench.xml", LayoutXml());
        uiRoot = SceneObject::Create("UI Root");
        uiRoot->AddComponent<Root>();
        prefab = Resources::Load<Prefab>("UI/UIBench");
        // One frame runs here, outside the timing, so that the root's own start is not charged to
        // the first window.
        Loop::RunFrame(kDelta);
    }
};

enum class From { Code, CachedPrefab, LayoutFile };

void Open(benchmark::State& state, From from) {
    Setup s;
    if (!s.prefab) {
        state.SkipWithError("the layout did not load");
        return;
    }
    // Cold is the layout alone: the atlas the sprites share stays loaded.
    std::shared_ptr<Asset> atlas = Resources::Load("UIAtlas/Common");
    // The atlas reference is taken before this, so the unload cannot take the atlas with the
    // layout. Dropping Setup's prefab makes the first timed load read the file, like the later
    // ones.
    if (from == From::LayoutFile) {
        s.prefab.reset();
        Resources::UnloadUnused();
    }
    std::size_t widgets = 0, verts = 0;
    for (auto _ : state) {
        SceneObject* window = nullptr;
        if (from == From::Code) {
            window = BuildInCode(s.uiRoot->transform());
        } else if (from == From::CachedPrefab) {
            window = s.prefab->Instantiate(s.uiRoot->transform());
        } else {
            // This reference ends with the branch, before UnloadUnused is called below. Held any
            // longer, it would keep the layout loaded and the next pass would be a warm one.
            auto prefab = Resources::Load<Prefab>("UI/UIBench");
            if (!prefab) {
                state.SkipWithError("the layout did not load");
                return;
            }
            window = prefab->Instantiate(s.uiRoot->transform());
        }
        Loop::RunFrame(kDelta);
        // Both the drawing and the widget count need the live tree, so they come before
        // DestroyNow, after which the pointer must not be used. The count is inside the timing
        // too, equally for all three.
        verts = DrawAll(window);
        widgets = window->GetComponentsInChildren<Widget>().size();
        DestroyNow(window);
        // The test of the mode comes first, so only cold runs pay for the unload. A result of 0
        // means nothing was let go, and the run ends as an error instead of reporting cached loads
        // as cold.
        if (from == From::LayoutFile && Resources::UnloadUnused() == 0) {
            state.SkipWithError("the layout stayed loaded");
            return;
        }
    }
    // These are the values of the last pass, not sums or averages.
    state.counters["widgets"] = static_cast<double>(widgets);
    state.counters["vertices"] = static_cast<double>(verts);
}

void BM_WindowInCode(benchmark::State& state) {
    Open(state, From::Code);
}
void BM_WindowWarmFromPrefab(benchmark::State& state) {
    Open(state, From::CachedPrefab);
}
void BM_WindowColdFromLayoutFile(benchmark::State& state) {
    Open(state, From::LayoutFile);
}
// The function names double as the keys PrintRatio looks up, so rename them in both places. The
// unit must stay microseconds, as the printed lines say "us".
BENCHMARK(BM_WindowInCode)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_WindowWarmFromPrefab)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_WindowColdFromLayoutFile)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The fastest repetition of each, so that the ratio is printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // With repetitions the library also reports aggregates such as mean and standard
            // deviation. Without this test a small deviation would be taken for the fastest time.
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            std::string name = r.benchmark_name();
            // The repetition count is part of the reported name: "BM_WindowInCode/repeats:5" is
            // stored as "BM_WindowInCode".
            if (auto cut = name.find('/'); cut != std::string::npos)
                name.resize(cut);
            double t = r.GetAdjustedRealTime();
            // emplace leaves an existing entry alone, so a later repetition replaces it only if
            // faster: 410, 395, 402 keeps 395.
            auto [it, fresh] = m_times.emplace(name, t);
            if (!fresh && t < it->second)
                it->second = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio() const {
        auto code = m_times.find("BM_WindowInCode");
        auto warm = m_times.find("BM_WindowWarmFromPrefab");
        auto cold = m_times.find("BM_WindowColdFromLayoutFile");
        // The code run is the divisor of both ratios. If a filter left it out or it failed,
        // nothing is printed; a missing warm or cold run only loses its own line.
        if (code == m_times.end() || code->second <= 0)
            return;
        std::printf("open and close in code: %.0f us\n", code->second);
        // With 600 us warm and 400 us in code the ratio is 1.50. The target is only printed:
        // missing it does not change the exit code.
        if (warm != m_times.end())
            std::printf("  warm, from the loaded prefab: %.0f us, ratio %.2f (target within 1.5x)\n",
                        warm->second, warm->second / code->second);
        if (cold != m_times.end())
            std::printf("  cold, the layout parsed from its file: %.0f us, ratio %.2f (target within 2x)\n",
                        cold->second, cold->second / code->second);
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv, so anything left is a mistyped or
    // foreign argument and ends the program with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The times are gathered while the benchmarks report, so this has to follow the run.
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
