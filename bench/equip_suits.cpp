// The suit handbook's suit list.
//
// A gs2c_equip_suit_infos of 50, 100 and 200 suits taken by its handler (every record stored, the
// visible suits' attributes summed, display lines and the red dot), against the bare parse of the
// same message body in the same run. Items processed are suits, so the cost per suit is read off
// directly: it must stay flat as the list grows.

#include <benchmark/benchmark.h>

#include <string>

#include "config/TableWriter.h"
#include "config/tables/Enhancement.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "equip/ZRedDotEquipReminders.h"
#include "equip/suits/SuitProcessers.h"
#include "equip/suits/UIEquipHandbookDataMgr.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "protocol/block_320xx.pb.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace {

void Tables(int suits) {
    TableWriter w;
    for (int id = 1; id <= suits; ++id) {
        EquipCollectionDef row;
        row.m_id = id;
        row.m_minlevle = 1;
        row.m_totalnum = 6;
        // Every suit adds hit points and an attack pair, and one attribute of its own.
        row.m_attributes_points = "2,100;6,5;7,9;" + std::to_string(20 + id % 30) + ",3";
        row.SavePublicData(w);
    }
    EquipCollectionDefManagerInstance::instance().LoadBytes(w.Take());
}

std::string Body(int suits) {
    ProtoNetWorkMessage::gs2c_equip_suit_infos msg;
    for (int id = 1; id <= suits; ++id) {
        auto* suit = msg.add_data();
        suit->set_id(id);
        suit->set_state(id % 3);
        for (int piece = 0; piece < 6; ++piece) {
            auto* p = suit->add_data();
            p->set_id(10000 + id * 10 + piece);
            p->set_have_select(piece % 2);
        }
    }
    return msg.SerializeAsString();
}

void BM_SuitInfosHandled(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::TestWorld world;
    const int suits = static_cast<int>(state.range(0));
    Tables(suits);
    GameGlobalData::instance().playerData().m_info.m_level = 10;
    RedDot::ZRedDotMgr::instance().InitRedDot(
        std::make_shared<RedDot::ZRedEquipHandbook>(RedDot::ZRedDotEnum::EquipHandbookFun, [](bool) {}));
    const std::string body = Body(suits);
    for (auto _ : state) {
        MessageBase* h = NetWorkMessage::Processergs2c_equip_suit_infos::GetBuilder()->Create();
        h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr);
        h->process();
        h->Release();
        benchmark::DoNotOptimize(UIEquipHandbookDataMgr::instance().AllShowAttribute().data());
    }
    state.SetItemsProcessed(state.iterations() * suits);
}
BENCHMARK(BM_SuitInfosHandled)->Arg(50)->Arg(100)->Arg(200);

void BM_SuitInfosBareParse(benchmark::State& state) {
    const int suits = static_cast<int>(state.range(0));
    const std::string body = Body(suits);
    for (auto _ : state) {
        ProtoNetWorkMessage::gs2c_equip_suit_infos msg;
        benchmark::DoNotOptimize(msg.ParseFromString(body));
    }
    state.SetItemsProcessed(state.iterations() * suits);
}
BENCHMARK(BM_SuitInfosBareParse)->Arg(50)->Arg(100)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
