// The daily activity hall's refresh over 150 goal rows (progress, red dots, done marks, the time
// rule on every row's objects), run once a tick as a shown hall would see its goals change;
// against the time-text test alone over the same rows' texts in the same run: the cost per tick.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "activity/hub/AllPlayActivity.h"
#include "activity/hub/DailyManager.h"
#include "app/WinMain.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/Activities.h"
#include "helpers/TimeUtility.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"

namespace {

// Bounds the goal table, the row objects and the ticking goal id together: ids run from 1 to 150,
// so the look-up by `1 + tick % kRows` stays within the rows written.
constexpr int kRows = 150;
// 2027-01-04 12:05 in zone 0.
constexpr std::int64_t kNoon = 1'799'020'800'000 + (12 * 60 + 5) * 60'000;

// At the pinned 12:05 the second window of the first text and the whole of the third cover the
// clock; the other two texts do not, so the time test meets both outcomes.
const char* const kTimes[] = {"10:00-10:30;12:00-12:30", "20:00-21:00", "00:00-23:59",
                              "9:00-9:30;19:00-19:30"};

void Setup() {
    Engine::Log::SetEcho(false);
    // Zone and clock are both pinned, since the windows are times of day: with a running clock the
    // set of open rows would depend on when the benchmark is started.
    TimeUtility::PinTimeZone(0);
    WinMain::PinServerTime(kNoon);
    auto& language = LanguageManager::instance().m_language;
    // The 4 here and the `i % 4` below both stand for the length of kTimes, so a text added there
    // needs both changed.
    language.InsertOrAssign(30088, "all day");
    for (int t = 0; t < 4; ++t)
        language.InsertOrAssign(9000 + t, kTimes[t]);
    TableWriter goals;
    for (int i = 0; i < kRows; ++i) {
        Daily_goalDef row;
        row.m_id = 1 + i;
        row.m_is_open = 1;
        row.m_goal_condition = 2;
        row.m_goal_max_cnt = 3;
        row.m_liveness = 10;
        // Every fifth row gets 0 instead of a text id: rows 0, 5 and 10 get 0, row 1 gets 9001,
        // row 6 gets 9002. Over 150 rows that makes 30 without a text id and 30 for each of the
        // four texts.
        row.m_time = i % 5 == 0 ? 0 : 9000 + i % 4;
        row.m_condition = "0;0";
        row.SavePublicData(goals);
    }
    Daily_goalDefManagerInstance::instance().LoadBytes(goals.Take());
}

Engine::SceneObject* RowObject(Engine::Transform* parent) {
    Engine::SceneObject* row = Engine::SceneObject::Create("Row");
    row->transform()->SetParent(parent, false);
    for (const char* name : {"progress", "activity", "time", "finish", "Finish"}) {
        Engine::SceneObject* child = Engine::SceneObject::Create(name);
        child->transform()->SetParent(row->transform(), false);
        child->AddComponent<Engine::UI::Label>();
    }
    // The dot hangs under "finish", not under the row, so the loop above must have made that child
    // first; "Finish" is a separate child that differs only in case.
    Engine::SceneObject* dot = Engine::SceneObject::Create("reddot");
    dot->transform()->SetParent(row->transform()->Find("finish"), false);
    return row;
}

// Copies the strings out of the list, so Hall must have filled it before.
std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& row : DailyManager::instance().PlayActInfoList)
        texts.push_back(row.Time);
    return texts;
}

AllPlayActivity* Hall() {
    Engine::SceneObject* page = Engine::SceneObject::Create("Hall");
    AllPlayActivity* hall = page->AddComponent<AllPlayActivity>();
    DailyManager& daily = DailyManager::instance();
    // The list belongs to a shared manager and the library may call a benchmark function more than
    // once, so rows from an earlier call must not pile up.
    daily.PlayActInfoList.clear();
    // A goal for which BuildRow yields nothing gets no entry, so the list can be shorter than the
    // goal map.
    for (const auto& [id, goal] : daily.m_dic)
        if (auto row = AllPlayActivity::BuildRow(goal))
            daily.PlayActInfoList.push_back(std::move(*row));
    hall->PlayActInfoObjList.clear();
    for (int i = 0; i < kRows; ++i)
        hall->PlayActInfoObjList.emplace_back(RowObject(page->transform()));
    return hall;
}

// Table, page and row objects are built before the loop, so the timing covers only the count's
// write and the refresh.
void BM_DailyHall_RefreshTick(benchmark::State& state) {
    Engine::TestWorld world;
    Setup();
    AllPlayActivity* hall = Hall();
    int tick = 0;
    for (auto _ : state) {
        // A goal's count moves each tick, as the server's updates would.
        DailyManager::instance().Find(1 + tick % kRows)->m_hasConditionNum = tick & 1;
        hall->Refresh();
        ++tick;
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_DailyHall_RefreshTick);

void BM_DailyHall_TimeTextsOnly(benchmark::State& state) {
    Engine::TestWorld world;
    Setup();
    // Called only for the list it fills, which Texts reads next; the page itself is not used.
    Hall();
    const std::vector<std::string> texts = Texts();
    for (auto _ : state) {
        // The sum is handed to DoNotOptimize so that the checks cannot be dropped as unused work.
        int open = 0;
        for (const std::string& text : texts)
            open += DailyManager::CheckActivityIsOpen(text) ? 1 : 0;
        benchmark::DoNotOptimize(open);
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_DailyHall_TimeTextsOnly);

}  // namespace

BENCHMARK_MAIN();
