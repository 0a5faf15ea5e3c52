// The leaderboards: all 41 boards refreshed with 60 entries each (a first page and two further
// pages), with the leaderboard window filling each shown board's rows one per frame, against the
// cache update alone, in the same run. Reported per board.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "core/resources/ResourceSystem.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "protocol/block_28xxx.pb.h"
#include "rank/RankingListDataManager.h"
#include "rank/UIRankingList.h"
#include "ui/framework/UIManager.h"

namespace {

// BM_AllBoards writes the window's layouts into a test world, opens the window and prepares three
// pages of entries for each board before timing starts. Every iteration then makes two passes over
// the boards: one that only updates the cache, and one that updates it again, draws the board and
// steps the world until its rows are filled. Draw reads the board from the cache singleton, so
// Refresh has to come first. The counters divide both passes by the number of boards.
constexpr float kDelta = 1.0f / 30.0f;
constexpr int kEntries = RankingListDataManager::MaxNumber;

// Paths start at the source directory fixed at build time, so the working directory does not
// matter. A file that cannot be opened gives an empty string rather than an error.
std::string DataFile(const std::string& relative) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Pages {
    // The opening page has its own message type, which also carries the total count and the
    // player's own rank; the further pages only state their page number.
    ProtoNetWorkMessage::gs2c_rank_open first;
    ProtoNetWorkMessage::gs2c_rank_flip second, third;
};

Pages MakePages(int type) {
    Pages p;
    p.first.set_type(type);
    p.first.set_all_rank_num(kEntries);
    p.first.set_my_rank(7);
    p.second.set_type(type);
    p.second.set_page(2);
    p.third.set_type(type);
    p.third.set_page(3);
    for (int at = 0; at < kEntries; ++at) {
        // Twenty entries go to each page while the rank runs on across them: at = 25 falls on the
        // second page with rank 26.
        ProtoNetWorkMessage::rank_info* r = at < 20   ? p.first.add_rank_list()
                                            : at < 40 ? p.second.add_rank_list()
                                                      : p.third.add_rank_list();
        r->set_rank(at + 1);
        r->set_player_id(1000000 + at);
        r->set_name("Player" + std::to_string(at + 1));
        r->set_career(at % 3 + 1);
        // Fight falls from 900000 to 841000 and level from 90 to 31, so the values agree with the
        // rank order.
        r->set_fight(900000 - at * 1000);
        r->set_level(90 - at);
        r->set_vip(at % 5);
        // Every other entry has no league, so rows are filled both with and without one.
        r->set_league_name(at % 2 ? "Lions" : "");
        r->set_coin(1234567 - at);
        r->set_num(20);
        r->set_max_num(30);
    }
    return p;
}

// Applies the opening page and then pages 2 and 3, in the order of their page numbers. The read at
// the end gives the compiler a result it must keep.
void Refresh(RankingListDataManager& cache, const Pages& p) {
    cache.Update(p.first);
    cache.Update(p.second);
    cache.Update(p.third);
    benchmark::DoNotOptimize(cache.NumberMax(static_cast<eRankingListType>(p.first.type())));
}

// The window's update of the board whose list `kind` is; false for PK, which it never draws.
bool Draw(RankingList& body, eRankingListType kind, RankingList::Board board) {
    const int value = static_cast<int>(kind);
    // Maps a list to the first of its group: values below 5 go to 1, 5 stands alone, and from 6 on
    // the groups have four members. For 13, (13 - 6) % 4 is 3, so the base is 10; 6 maps to
    // itself.
    const int base = value == 5 ? 5 : value < 5 ? 1 : value - (value - 6) % 4;
    switch (static_cast<eRankingListType>(base)) {
        case eRankingListType::Fighting:
            // The board is a by-value parameter, so this moves from Draw's own copy and leaves the
            // cached board intact.
            body.RankingListUpdate(std::move(board), true);
            return true;
        case eRankingListType::Faction:
            body.FactionRankingListUpdate(std::move(board), true);
            return true;
        case eRankingListType::Wing:
            body.WingRankingListUpdate(std::move(board), true);
            return true;
        case eRankingListType::Level:
            body.LevelRankingListUpdate(std::move(board), true);
            return true;
        case eRankingListType::Money:
            body.MoneyRankingListUpdate(std::move(board), true);
            return true;
        case eRankingListType::Purgatory:
            body.PurgaryRankingListUpdate(std::move(board), true);
            return true;
        case eRankingListType::Office:
            body.OfficeRankingListUpdate(std::move(board), true);
            return true;
        case eRankingListType::LongHun:
            body.LongHunRankingListUpdate(std::move(board), true);
            return true;
        case eRankingListType::Luck:
            body.LuckRankingListUpdate(std::move(board), true);
            return true;
        case eRankingListType::WarSoul:
            body.WarSoulListUpdate(std::move(board), true);
            return true;
        default:
            // Reached for value 5, and the result tells the caller not to spend frames on rows
            // that will not appear.
            return false;
    }
}

void BM_AllBoards(benchmark::State& state) {
    Engine::TestWorld world;
    Engine::Log::SetEcho(false);
    world.WriteResource("UI/UIRankingList.xml", DataFile("UI/UIRankingList.xml"));
    world.WriteResource("UI/UIRoot.xml", DataFile("UI/UIRoot.xml"));
    world.WriteResource("Common.atlas", DataFile("Common.atlas"));
    world.WriteResource("ResourcePathList.xml",
                        "<root><e head=\"UIRankingList\" value=\"UI/UIRankingList\" type=\"1\"/></root>");
    // The resource files, including the path list that names the window's layout, are written
    // before this call, and the window is opened only after it.
    if (!OrrinCommon::ResLoader::ResourceSystem::Init(nullptr)) {
        state.SkipWithError("resources");
        return;
    }
    Engine::Resources::Load<Engine::Prefab>("UI/UIRoot")->InstantiateScene();
    UIRankingList* window = UIManager::instance().OpenUI<UIRankingList>(ePanelShowStyle::Nomal);
    // A few frames run before the body is looked up, and the search below also covers inactive
    // children.
    world.Step(6, kDelta);
    RankingList* body = window ? window->sceneObject()->GetComponentInChildren<RankingList>(true) : nullptr;
    if (!body) {
        state.SkipWithError("window");
        return;
    }
    std::vector<Pages> pages;
    for (eRankingListType type : RankingListDataManager::BoardOrder())
        pages.push_back(MakePages(static_cast<int>(type)));
    RankingListDataManager& cache = RankingListDataManager::instance();

    using Clock = std::chrono::steady_clock;
    Clock::duration cacheOnly{}, withRows{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const Pages& p : pages)
            Refresh(cache, p);
        const auto t1 = Clock::now();
        for (const Pages& p : pages) {
            Refresh(cache, p);
            const auto kind = static_cast<eRankingListType>(p.first.type());
            // The lookup relies on Refresh having just filled this board. A drawn board gets 61
            // frames, one for each of its 60 rows and one more. A board that is not drawn adds
            // only its refresh to this pass.
            if (Draw(*body, kind, *cache.m_data.Find(kind)))
                world.Step(kEntries + 1, kDelta);
        }
        const auto t2 = Clock::now();
        cacheOnly += t1 - t0;
        withRows += t2 - t1;
        // The reported iteration time covers both passes together; only the counters below tell
        // them apart.
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    // Every board counts here, drawn or not: 10 iterations over 41 boards divide the totals by
    // 410.
    const double boards = static_cast<double>(state.iterations()) * RankingListDataManager::kBoardCount;
    const double cacheUs = std::chrono::duration<double, std::micro>(cacheOnly).count() / boards;
    const double rowsUs = std::chrono::duration<double, std::micro>(withRows).count() / boards;
    state.counters["cache_us_per_board"] = cacheUs;
    state.counters["with_rows_us_per_board"] = rowsUs;
    state.counters["ratio"] = cacheUs > 0 ? rowsUs / cacheUs : 0;
}
BENCHMARK(BM_AllBoards)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
