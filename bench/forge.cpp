// The forge's equipment list and its red dots.
//
// A strengthen-tab list build over N carried pieces and the 15 worn ones: gathered (worn first,
// then the bag), filtered by use level and ordered heavier first, against a plain stable sort of
// the same pieces by a key computed beforehand (the least any ordering costs).
//
// 100 equipment pieces entering the bag in one frame with the forge tab's red dots registered
// (strengthen, runes, gilding, four images, god-cast, magic weapon; the additions re-evaluate
// god-cast and the forge parent at the frame's end), against the same additions with no dot
// registered. One world for all iterations: the pieces are taken out again, untimed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Enhancement.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "equip/ZRedDotEquipReminders.h"
#include "equip/forge/ForgeEquipmentList.h"
#include "growth/ZRedDotGrowthReminders.h"
#include "growth/runes/ZRedDotRunestone.h"
#include "items/model/Item.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/TestWorld.h"
#include "protocol/records.pb.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace {

constexpr int kFirstId = 5000;
constexpr int kKinds = 84;  // 6 qualities x 14 parts

void Tables() {
    TableWriter items;
    TableWriter godCast;
    for (int i = 0; i < kKinds; ++i) {
        ItemDef def;
        def.m_id = kFirstId + i;
        def.m_type = 3;
        def.m_quality = 1 + i % 6;
        def.m_equipment = 1 + i / 6;
        def.m_uselevel = 10 + (i % 5) * 10;
        def.m_usesex = 2;
        def.m_overlaycnt = 1;
        def.m_godCast = 1;
        def.SavePublicData(items);
        GodCastDef row;
        row.m_itemID = def.m_id;
        row.m_cost = "8308056,5;8308056,10;8308056,20";
        row.SavePublicData(godCast);
    }
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
    GodCastDefManagerInstance::instance().LoadBytes(godCast.Take());
}

std::shared_ptr<Item> Piece(std::int64_t uid, int kind, int slot) {
    ProtoNetWorkMessage::item_info r;
    r.set_id(uid);
    r.set_item_id(kFirstId + kind % kKinds);
    r.set_count(1);
    r.set_index(slot);
    return std::make_shared<Item>(r);
}

PlayerData& Player() {
    return GameGlobalData::instance().playerData();
}

void Fill(int carried) {
    for (std::size_t part = 0; part < EquipMents::SlotCount; ++part)
        Player().m_equips.m_equips[part].m_Item =
            Piece(static_cast<std::int64_t>(part) + 1, static_cast<int>(part) * 7, 0);
    Player().m_items.set_CurGridNum(carried + 10);
    for (int i = 0; i < carried; ++i)
        Player().m_items.AddItem(Piece(1000 + i, i * 13, i));
}

void BM_ForgeListBuild(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::TestWorld world;
    Tables();
    Fill(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto items = ForgeEquipmentList::Candidates(Player(), ForgeEquipmentList::KeepByUseLevel,
                                                    ForgeEquipmentList::KeepByUseLevel);
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ForgeListBuild)->Arg(200);

void BM_PlainStableSort(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::TestWorld world;
    Tables();
    Fill(static_cast<int>(state.range(0)));
    std::vector<std::pair<int, std::shared_ptr<Item>>> keyed;
    for (const auto& [slot, item] : Player().m_items.PackageItems())
        keyed.emplace_back(item->Quality() * 1000 + (10 - item->Equipment()) * 100, item);
    for (auto _ : state) {
        auto copy = keyed;
        std::stable_sort(copy.begin(), copy.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainStableSort)->Arg(200);

// One world for the whole run: the additions without dots take microseconds, and a world, its
// tables and its dots made for every iteration (untimed, but run as often as the timed part needs
// to fill the run's time) kept the run from ending. Between iterations the pieces leave the bag
// again, untimed.
void BagAdditions(benchmark::State& state, bool dots) {
    Engine::Log::SetEcho(false);
    Engine::TestWorld world;
    Tables();
    Fill(0);
    Player().m_items.set_CurGridNum(200);
    if (dots) {
        using namespace RedDot;
        auto none = [](bool) {};
        ZRedDotMgr& mgr = ZRedDotMgr::instance();
        mgr.InitRedDot(std::make_shared<ZRedDotForge>(ZRedDotEnum::EquipIntensify, none));
        mgr.InitRedDot(std::make_shared<ZRedDotRunestone>(ZRedDotEnum::RuneStone, none));
        mgr.InitRedDot(std::make_shared<ZRedDotTurnIntoGold>(ZRedDotEnum::TurnIntoGold, none));
        mgr.InitRedDot(std::make_shared<ZRedDotFourInages>(ZRedDotEnum::FourInages, none));
        mgr.InitRedDot(std::make_shared<ZredDotGodCast>(ZRedDotEnum::GodCast, none));
        mgr.InitRedDot(std::make_shared<ZredDotHuanWuDevelop>(ZRedDotEnum::HuanWuDevelop, none));
    }
    std::vector<std::shared_ptr<Item>> pieces;
    for (int i = 0; i < 100; ++i)
        pieces.push_back(Piece(5000 + i, i * 11, i));
    for (auto _ : state) {
        for (auto& piece : pieces)
            Player().m_items.AddItem(piece);
        Engine::Loop::RunFrame(1.0f / 30);
        state.PauseTiming();
        for (int i = 0; i < 100; ++i)
            Player().m_items.RemoveItem(i);
        Engine::Loop::RunFrame(1.0f / 30);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}

void BM_BagAdditionsForgeDots(benchmark::State& state) {
    BagAdditions(state, true);
}
void BM_BagAdditionsNoDots(benchmark::State& state) {
    BagAdditions(state, false);
}
BENCHMARK(BM_BagAdditionsForgeDots);
BENCHMARK(BM_BagAdditionsNoDots);

}  // namespace

BENCHMARK_MAIN();
