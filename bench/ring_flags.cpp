// Special-ring reminders on money, VIP and bag changes.
//
// 100 changes (gold through the money-change reply, a VIP level as the own unit's property change
// stores it, the ring material 50040006 arriving in the bag), each judging every ring again: once
// with the career's ten rings registered (a list event and a red-dot update per ring), once with no
// ring rows, in the same run. The figure is the cost per change.

#include <benchmark/benchmark.h>

#include <string>

#include "config/SkillDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "core/GameGlobalData.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "items/store/BagProcessers.h"
#include "platform/Log.h"
#include "platform/Singletons.h"
#include "platform/TestWorld.h"
#include "protocol/block_16xxx.pb.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerProcessers.h"

namespace {

constexpr int kChanges = 100;
constexpr int kRings = 10;

void Rings(int count) {
    TableWriter rings;
    for (int id = 1; id <= count; ++id) {
        SpecialRingDef row;
        row.m_id = id;
        row.m_type = id % 3 + 1;
        row.m_unlock = id % 2 ? "2,7;3,5" : "4,500";
        row.m_skill = "901;902;903";
        row.SavePublicData(rings);
    }
    SpecialRingDefManagerInstance::instance().LoadBytes(rings.Take());
    TableWriter skills;
    for (int id = 901; id <= 903; ++id) {
        SkillDef s;
        s.m_id = id;
        s.m_level = id - 900;
        s.m_level_up = "2,0,100;7,50040001,3";
        s.SavePublicData(skills);
    }
    SkillDefManagerInstance::instance().LoadBytes(skills.Take());
}

template <class H, class M>
void Deliver(const M& message, const std::string& body) {
    (void)message;
    MessageBase* h = H::GetBuilder()->Create();
    h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr);
    h->process();
    h->Release();
}

void Changes(benchmark::State& state, int rings) {
    Engine::ResetSingletons();
    Engine::Log::SetEcho(false);
    Engine::TestWorld world;
    Rings(rings);
    GameGlobalData::instance().playerData().m_info.m_career = 1;
    UISpecialRingDataMgr::instance().InitSpecialRingDef();
    ProtoNetWorkMessage::gs2c_money_changed money;
    money.set_money_type(2);
    ProtoNetWorkMessage::gs2c_bag_add_item add;
    add.set_type(1);
    add.mutable_add_item()->set_item_id(50040006);
    add.mutable_add_item()->set_count(1);
    std::string moneyBodies[2];
    for (int i = 0; i < 2; ++i) {
        money.set_money_value(400 + 200 * i);
        moneyBodies[i] = money.SerializeAsString();
    }
    PlayerData& player = GameGlobalData::instance().playerData();
    for (auto _ : state) {
        for (int i = 0; i < kChanges; ++i) {
            switch (i % 3) {
                case 0:
                    Deliver<NetWorkMessage::Processergs2c_money_changed>(money, moneyBodies[i % 2]);
                    break;
                case 1:
                    // What the own unit's VIP property change does for the rings.
                    player.SetVip(i % 7);
                    UISpecialRingDataMgr::instance().SetSpecialRingRed();
                    break;
                default:
                    add.mutable_add_item()->set_index(i % 40);
                    Deliver<NetWorkMessage::Processergs2c_bag_add_item>(add, add.SerializeAsString());
                    break;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kChanges);
    state.counters["per change"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kChanges),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["rings"] = rings;
}

void BM_RingFlags_TenRings(benchmark::State& state) {
    Changes(state, kRings);
}
void BM_RingFlags_NoRings(benchmark::State& state) {
    Changes(state, 0);
}
BENCHMARK(BM_RingFlags_NoRings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RingFlags_TenRings)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
