// 200 bag additions through the bag-add handler, with the 'ba' suit's and the samsara red dots
// registered (half the additions are the suit's compose materials, which re-evaluate its recipe
// check), against the same additions with no node registered: the cost per addition.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "growth/ZRedDotGrowthReminders.h"
#include "items/store/BagProcessers.h"
#include "platform/TestWorld.h"
#include "protocol/block_16xxx.pb.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace {

constexpr int kAdds = 200;
constexpr int kShard = 8080801, kEssence = 8080802, kStone = 40000006;

// Loads the tables that the handler and the red dots read, so it has to run before any node is
// registered or any addition is processed.
void Tables() {
    TableWriter items;
    for (int id : {kShard, kEssence, kStone}) {
        ItemDef row;
        row.m_id = id;
        row.m_type = 4;
        row.m_overlaycnt = 1;
        row.m_name = "item";
        row.SavePublicData(items);
    }
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
    TableWriter consts;
    ConstDefineDef open;
    open.m_id = 171;
    open.m_value_list = "0;0";
    open.SavePublicData(consts);
    ConstDefineDefManagerInstance::instance().LoadBytes(consts.Take());
    TableWriter recipes;
    for (int i = 1; i <= 12; ++i) {
        BaEquipComposeDef row;
        row.m_id = i;
        row.m_type = 1;
        row.m_subpageSign = 1 + i % 4;
        // Each recipe names both materials. For i = 3 the text is "8080801,30,0;8080802,3,0". The
        // ids come from the constants, so they stay equal to the item ids that Bodies sends.
        row.m_consume = std::to_string(kShard) + "," + std::to_string(10 * i) + ",0;" +
                        std::to_string(kEssence) + "," + std::to_string(i) + ",0";
        row.m_award = "8081003,1,1";
        row.SavePublicData(recipes);
    }
    BaEquipComposeDefManagerInstance::instance().LoadBytes(recipes.Take());
}

// Serializes the messages once, ahead of the timed loop, so that encoding them is not part of the
// measured cost.
std::vector<std::string> Bodies() {
    std::vector<std::string> bodies;
    for (int i = 0; i < kAdds; ++i) {
        ProtoNetWorkMessage::gs2c_bag_add_item add;
        add.set_type(1);
        auto* item = add.mutable_add_item();
        item->set_id(1000 + i);
        // Odd i gives the stone, which no recipe uses. Of the even ones, i = 2, 6, 10 give the
        // shard and i = 0, 4, 8 the essence: 100 stones, 50 shards and 50 essences in a pass.
        item->set_item_id(i % 2 ? kStone : (i % 4 ? kShard : kEssence));
        item->set_count(1);
        item->set_index(i);
        bodies.push_back(add.SerializeAsString());
    }
    return bodies;
}

void Adds(benchmark::State& state, bool withDots) {
    Engine::TestWorld world;
    Tables();
    PlayerData& player = GameGlobalData::instance().playerData();
    // The additions use the indices 0 to 199, so the grid needs at least kAdds places. Ten are
    // left over.
    player.m_items.set_CurGridNum(kAdds + 10);
    // Counts how often a node reports true. The callbacks hold it by reference, and reading it at
    // the end keeps their work from being optimized away.
    long long shown = 0;
    if (withDots) {
        auto& dots = RedDot::ZRedDotMgr::instance();
        dots.InitRedDot(std::make_shared<RedDot::ZRedDotBaEquip>(RedDot::ZRedDotEnum::BaEquip,
                                                                 [&shown](bool b) { shown += b; }));
        dots.InitRedDot(std::make_shared<RedDot::ZRedDotSamsara>(RedDot::ZRedDotEnum::Samsara,
                                                                 [&shown](bool b) { shown += b; }));
    }
    const std::vector<std::string> bodies = Bodies();
    auto* builder = NetWorkMessage::Processergs2c_bag_add_item::GetBuilder();
    for (auto _ : state) {
        // Each pass has to start from the same bag, so the indices filled by the pass before are
        // emptied with the clock stopped. On the first pass there is nothing to remove.
        state.PauseTiming();
        for (int i = 0; i < kAdds; ++i)
            player.m_items.RemoveItem(i);
        state.ResumeTiming();
        for (const std::string& body : bodies) {
            // Every addition takes its own handler from the builder and releases it after process.
            // The handler's creation and decoding are therefore part of the measured cost, in both
            // variants alike.
            MessageBase* h = builder->Create();
            h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr);
            h->process();
            h->Release();
        }
    }
    // As a rate this would be additions per second, and kInvert turns it into seconds per
    // addition. Ten passes in 1 ms are 2,000 additions, shown as 500 ns.
    state.counters["per addition"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kAdds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(shown);
}

void BM_BagAdds_BaAndSamsaraDots(benchmark::State& state) {
    Adds(state, true);
}
void BM_BagAdds_NoDots(benchmark::State& state) {
    Adds(state, false);
}
// The time column is for a whole pass of 200 additions. The cost of a single one is in the
// counter.
BENCHMARK(BM_BagAdds_BaAndSamsaraDots)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BagAdds_NoDots)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
