// The item tips and the new-item prompt.
//
// Opening the equipment tips of an item with every section filled (eight base attributes, three
// god-cast lines, four baptize placeholders, the star section, four obtain ways, four buttons):
// first on a view made from the loaded layout (the whole window copied, its widgets found, its base
// rows cloned), later on the same view (rows reused), and on the same window's widget tree built in
// code (made, found, cloned). Each open ends with one frame; destroying the window is not timed.
//
// Queueing N mixed prompts into the new-item prompt (distinct equipment, rings, potions, gold
// bars), per SetItem: a repeat check walks the queue, so the cost grows with its length.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/Enhancement.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "equip/forge/ForgeDataMgr.h"
#include "items/model/Item.h"
#include "items/tips/EquipGoodsTip.h"
#include "items/tips/EuqipSourceAttributePanel.h"
#include "items/tips/GoodsTipsControl.h"
#include "items/tips/UIEquipmentTipsControl.h"
#include "platform/BoxCollider.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Root.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/records.pb.h"
#include "world/player/PlayerData.h"

namespace {

constexpr float kDelta = 1.0f / 30.0f;
// The first of 64 consecutive item ids. It is also the only id Tables gives a god-cast row and a
// wash row, so a tips benchmark that uses another sword would lose the data for those sections.
constexpr int kSword = 10010001;

// Reads the whole file under the source tree's data folder. A file that can't be opened gives an
// empty string instead of an error, so a bad path only shows up later, for example when OpenTips
// finds no prefab.
std::string DataFile(const std::string& relative) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Fills the item, god-cast and wash tables in memory, each through its own writer whose bytes go
// to a global manager. The managers and the two flags at the end outlive a single benchmark, so
// every Setup writes the same values again and the benchmarks don't depend on their order.
void Tables() {
    TableWriter items;
    for (int i = 0; i < 64; ++i) {
        ItemDef row;
        row.m_id = kSword + i;
        row.m_type = 3;
        row.m_quality = 4;
        // Every fourth sword gets 9, the rest cycle through 1 to 3: i = 0 gives 9, i = 1 gives 2,
        // i = 2 gives 3, i = 3 gives 1, i = 4 gives 9 again. The prompt benchmark relies on this
        // when it asks for kSword + 4.
        row.m_equipment = i % 4 == 0 ? 9 : 1 + i % 3;
        row.m_uselevel = 60;
        row.m_usesex = 2;
        row.m_godCast = 1;
        row.m_btnShowType = "2,3,4,5";
        row.m_preview = "1;16;19;24";
        row.m_name = "sword" + std::to_string(i);
        row.SavePublicData(items);
    }
    for (int id : {50000000, 50000001, 80000015}) {
        ItemDef row;
        row.m_id = id;
        row.m_type = id == 80000015 ? 8 : 5;
        row.m_drink_medicine = id == 80000015 ? 0 : 1;
        row.m_uselevel = id - 50000000;
        row.m_usesex = 2;
        row.SavePublicData(items);
    }
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
    TableWriter god;
    GodCastDef cast;
    cast.m_itemID = kSword;
    // Three pairs separated by semicolons, one for each god-cast line the tips are meant to show.
    cast.m_attribute = "1,10;2,20;3,30";
    cast.SavePublicData(god);
    GodCastDefManagerInstance::instance().LoadBytes(god.Take());
    TableWriter xilian;
    XilianDef wash;
    wash.m_id = kSword;
    wash.m_fix_num = 4;
    wash.SavePublicData(xilian);
    XilianDefManagerInstance::instance().LoadBytes(xilian.Take());
    ForgeDataMgr::instance().StarUpIsOpen = true;
    ForgeDataMgr::instance().EquipBaptizeIsOpen = true;
}

std::shared_ptr<Item> FullSword() {
    ProtoNetWorkMessage::item_info r;
    r.set_id(1);
    r.set_item_id(kSword);
    r.set_count(1);
    auto item = std::make_shared<Item>(r);
    item->SetStrongLevel(7);
    item->set_GodCastLevel(2);
    item->m_equipQuality = 2;
    item->m_equipStart = 4;
    // Drops whatever the constructor put there, so exactly the eight attributes set next remain
    // and the row count stays known.
    item->m_baseAttribute.Clear();
    // The values follow the keys: attribute 1 gets 101, attribute 14 gets 114. The keys are
    // distinct, so none overwrites another.
    for (int a : {1, 2, 3, 4, 5, 12, 13, 14})
        item->m_baseAttribute.Set(a, 100 + a);
    item->m_baseStrongAttribute.Set(1, 20);
    return item;
}

// The recorded shape of a view: what building it in code has to make.
struct NodeSpec {
    // Index of the parent in the same list, or -1 for the root. A parent stands before its
    // children, which lets BuildInCode create the nodes in one forward pass.
    int parent = -1;
    std::string name;
    bool active = true;
    Engine::Vector3 position;
    enum Kind { None, Label, Sprite } kind = None;
    // Width and height are filled for sprites only and the font size for labels only; on other
    // nodes they stay 0 and are not read.
    int width = 0, height = 0, fontSize = 0;
    bool collider = false, panel = false, scroll = false, table = false, grid = false;
};

// Walks the tree depth first and appends one entry per object; the outermost call passes -1 as
// parent. Only what NodeSpec holds is kept, so label texts, sprite names and scripts are not
// carried over to the tree built in code.
void Record(Engine::Transform* t, int parent, std::vector<NodeSpec>& out) {
    NodeSpec n;
    n.parent = parent;
    Engine::SceneObject* o = t->sceneObject();
    n.name = o->name();
    n.active = o->active();
    n.position = t->localPosition();
    // A node that has both widgets is recorded as a label, since the sprite is only looked for
    // when there is no label.
    if (auto* l = o->GetComponent<Engine::UI::Label>()) {
        n.kind = NodeSpec::Label;
        n.fontSize = l->fontSize();
    } else if (auto* s = o->GetComponent<Engine::UI::Sprite>()) {
        n.kind = NodeSpec::Sprite;
        n.width = s->width();
        n.height = s->height();
    }
    n.collider = o->GetComponent<Engine::BoxCollider>() != nullptr;
    n.panel = o->GetComponent<Engine::UI::Panel>() != nullptr;
    n.scroll = o->GetComponent<Engine::UI::ScrollView>() != nullptr;
    n.table = o->GetComponent<Engine::UI::Table>() != nullptr;
    n.grid = o->GetComponent<Engine::UI::Grid>() != nullptr;
    out.push_back(n);
    // Taken before the recursion, because the children append to the same list. With a root at 0,
    // its first child at 1 and a grandchild at 2, the root's second child lands at 3 and still
    // gets parent 0.
    const int self = static_cast<int>(out.size()) - 1;
    for (int i = 0; i < t->childCount(); ++i)
        Record(t->GetChild(i), self, out);
}

// Creates the objects in list order, then attaches the scripts the record does not hold. The list
// must not be empty and must contain the equipment view with its source section, as the lookups
// below are used unchecked. OnInit is left to the caller.
Engine::SceneObject* BuildInCode(const std::vector<NodeSpec>& spec, Engine::Transform* parent) {
    std::vector<Engine::SceneObject*> made;
    made.reserve(spec.size());
    for (const NodeSpec& n : spec) {
        Engine::SceneObject* o = Engine::SceneObject::Create(n.name);
        // The list order guarantees that the parent has already been made; made runs parallel to
        // spec, so the recorded index fits both.
        o->transform()->SetParent(
            n.parent < 0 ? parent : made[static_cast<std::size_t>(n.parent)]->transform(), false);
        o->transform()->set_localPosition(n.position);
        if (n.panel)
            o->AddComponent<Engine::UI::Panel>();
        if (n.scroll)
            o->AddComponent<Engine::UI::ScrollView>();
        if (n.table)
            o->AddComponent<Engine::UI::Table>();
        if (n.grid)
            o->AddComponent<Engine::UI::Grid>();
        if (n.kind == NodeSpec::Label) {
            o->AddComponent<Engine::UI::Label>()->set_fontSize(n.fontSize);
        } else if (n.kind == NodeSpec::Sprite) {
            auto* s = o->AddComponent<Engine::UI::Sprite>();
            s->set_width(n.width);
            s->set_height(n.height);
        }
        if (n.collider)
            o->AddComponent<Engine::BoxCollider>();
        o->set_active(n.active);
        made.push_back(o);
    }
    Engine::SceneObject* window = made.front();
    // The list may start at the window or at the view itself. Find searches below the object it is
    // called on, so a root that is already the view has to be recognised by its name.
    Engine::SceneObject* view = spec.front().name == "EquipGoodsTips"
                                    ? window
                                    : window->transform()->Find("EquipGoodsTips")->sceneObject();
    Engine::SceneObject* source =
        view->transform()->Find("ScrollView/Table/EquipSourceAttribute")->sceneObject();
    // This panel's two references are wired by hand, since the record knows only widgets and
    // names.
    auto* panel = source->AddComponent<EuqipSourceAttributePanel>();
    panel->m_SourceBtnObj = source->transform()->Find("Template")->sceneObject();
    panel->m_grid = source->transform()->Find("Grid")->sceneObject()->GetComponent<Engine::UI::Grid>();
    view->AddComponent<EquipGoodsTip>();
    return window;
}

// The world is declared first, so it is constructed before the prefab pointer and destroyed after
// it.
struct Setup {
    Engine::TestWorld world;
    Engine::SceneObject* uiRoot = nullptr;
    std::shared_ptr<Engine::Prefab> prefab;

    Setup() {
        Engine::Log::SetEcho(false);
        // Both resources have to be written before the Load below asks for the layout.
        world.WriteResource("Common.atlas", DataFile("Common.atlas"));
        world.WriteResource("UI/UIGoodsTips.xml", DataFile("UI/UIGoodsTips.xml"));
        uiRoot = Engine::SceneObject::Create("UI Root");
        uiRoot->AddComponent<Engine::UI::Root>();
        prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIGoodsTips");
        Tables();
        GoodsTipsControl::m_CurrentStyle = eShowGoodTipsType::SHOW_PACKAGE;
        // Runs one frame up front, so first-frame work of the new root does not fall into a
        // measured open.
        Engine::Loop::RunFrame(kDelta);
    }
    // Hands the window back through the reference because the caller has to destroy it; the
    // returned view belongs to that window and must not be used afterwards.
    EquipGoodsTip* FreshView(Engine::SceneObject*& window) const {
        window = prefab->Instantiate(uiRoot->transform());
        auto* view = window->GetComponentInChildren<EquipGoodsTip>(true);
        view->OnInit();
        return view;
    }
};

// Code: the whole window built in code; CodeView: its equipment view alone (the baseline this
// benchmark used to compare with, a third of the window's objects).
enum class Open { First, Later, Code, CodeView };

void OpenTips(benchmark::State& state, Open how) {
    Setup s;
    if (!s.prefab) {
        state.SkipWithError("the layout did not load");
        return;
    }
    // Recorded in all four modes, since the "objects" counter reports its size even where nothing
    // is built from it.
    std::vector<NodeSpec> spec;
    {
        Engine::SceneObject* window = nullptr;
        s.FreshView(window);
        // The whole window, as the layout makes it: its other views too.
        if (how == Open::CodeView)
            Record(window->transform()->Find("EquipGoodsTips"), -1, spec);
        else
            Record(window->transform(), -1, spec);
        Engine::DestroyNow(window);
    }
    const std::shared_ptr<Item> item = FullSword();
    Engine::SceneObject* kept = nullptr;
    EquipGoodsTip* keptView = how == Open::Later ? s.FreshView(kept) : nullptr;
    // The first showing happens before the loop, so even the first timed iteration finds its rows
    // already made.
    if (keptView)
        keptView->ShowTips(item, nullptr);
    std::size_t rows = 0;
    for (auto _ : state) {
        // Stays null in the Later mode, which is how the end of the loop knows to leave the kept
        // window alone.
        Engine::SceneObject* window = nullptr;
        EquipGoodsTip* view = keptView;
        if (how == Open::First) {
            view = s.FreshView(window);
        } else if (how == Open::Code || how == Open::CodeView) {
            window = BuildInCode(spec, s.uiRoot->transform());
            Engine::Transform* at =
                how == Open::Code ? window->transform()->Find("EquipGoodsTips") : window->transform();
            view = at->sceneObject()->GetComponent<EquipGoodsTip>();
            view->OnInit();
        }
        view->ResetBtns();
        view->ShowTips(item, nullptr);
        Engine::Loop::RunFrame(kDelta);
        // Reported as a counter to check the timings against: a view that filled fewer rows did
        // less work.
        rows = view->m_baseAttribute.size();
        if (window) {
            // Destroying the window each time also keeps the tree under the root from growing with
            // the iterations.
            state.PauseTiming();
            Engine::DestroyNow(window);
            state.ResumeTiming();
        }
    }
    state.counters["base rows"] = static_cast<double>(rows);
    state.counters["objects"] = static_cast<double>(spec.size());
}

void BM_TipsOpenFirst(benchmark::State& state) {
    OpenTips(state, Open::First);
}
void BM_TipsOpenLater(benchmark::State& state) {
    OpenTips(state, Open::Later);
}
void BM_TipsOpenBuiltInCode(benchmark::State& state) {
    OpenTips(state, Open::Code);
}
BENCHMARK(BM_TipsOpenFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TipsOpenLater)->Unit(benchmark::kMicrosecond);
void BM_TipsViewBuiltInCode(benchmark::State& state) {
    OpenTips(state, Open::CodeView);
}
BENCHMARK(BM_TipsOpenBuiltInCode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TipsViewBuiltInCode)->Unit(benchmark::kMicrosecond);

// N mixed prompts into a fresh queue; the time is per SetItem.
void BM_PromptQueueSetItem(benchmark::State& state) {
    Setup s;
    const auto n = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 0; i < n; ++i) {
        ProtoNetWorkMessage::item_info r;
        // Each record gets its own id, so entries that share an item id are still separate items.
        r.set_id(i + 1);
        const int kind = i % 4;
        // 1 + i % 63 stays within 1 to 63, so it never leaves the table or hits kSword itself. i =
        // 0 gives kSword + 1, i = 4 gives kSword + 5, i = 64 gives kSword + 2. Ids of this kind
        // first repeat at i = 252, so up to N = 100 they are distinct; the other three kinds use
        // one fixed id each.
        r.set_item_id(kind == 0   ? kSword + 1 + i % 63
                      : kind == 1 ? kSword + 4
                      : kind == 2 ? 50000001
                                  : 80000015);
        r.set_count(1);
        items.push_back(std::make_shared<Item>(r));
    }
    Engine::SceneObject* host = Engine::SceneObject::Create("prompt");
    auto* control = host->AddComponent<UIEquipmentTipsControl>();
    for (auto _ : state) {
        // Every iteration starts from an empty queue, otherwise the walk would get longer from one
        // iteration to the next. The clearing itself is part of the measured time.
        control->Clear();
        for (const auto& item : items)
            control->SetData(nullptr, item, 0);
        benchmark::DoNotOptimize(control->Stack().size());
    }
    state.SetItemsProcessed(state.iterations() * n);
    // Nothing clears the queue after the last iteration, so this is its final length; compare it
    // with N to see how many prompts the control kept.
    state.counters["queued"] = static_cast<double>(control->Stack().size());
    // Seconds per SetItem (printed with its unit prefix, "u" for microseconds).
    state.counters["per SetItem"] =
        benchmark::Counter(static_cast<double>(state.iterations() * n),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The tenfold steps make the growth visible: once the walk dominates, the time per SetItem should
// rise with N instead of staying level.
BENCHMARK(BM_PromptQueueSetItem)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
