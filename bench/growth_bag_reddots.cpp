// 100 bag changes in one frame (four-images items added to the bag, then the frame that evaluates
// their red dots) with the red dots of the forge's growth features registered, against the same
// changes with none; the cost per change. The
// four-images rule walks 10 parts x 4 positions x the bag on every change; the rune rule checks
// the four slots' lowest runes against the essences and coin held; the magic rule walks the armour
// challenges and both next levels' costs; the refining rules check the fifteen parts' next rows.
// Compare the rows of one run.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "config/FourPowerUnLockDefManager.h"
#include "config/GodRefineDefManager.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/FourImagesRefining.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "growth/ZRedDotGrowthReminders.h"
#include "growth/fourimages/FourInagesMgr.h"
#include "growth/magic/MagicWuMgr.h"
#include "growth/runes/RuneStoneManager.h"
#include "growth/runes/ZRedDotRunestone.h"
#include "items/model/Item.h"
#include "items/store/ItemManager.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/TestWorld.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/records.pb.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/reddot/ZRedDotSingleQuery.h"
#include "world/player/PlayerData.h"

namespace {

constexpr int kChanges = 100;
// Four types of 25 levels each: the bag holds ids 1000 * type + level.
constexpr int kLevels = 25;

using Shown = std::function<void(bool)>;
// One line per feature whose red dots a bag change evaluates.
const std::vector<std::function<void(const Shown&)>> kFeatureDots = {
    [](const Shown& s) {
        RedDot::ZRedDotMgr::instance().InitRedDot(
            std::make_shared<RedDot::ZRedDotRunestone>(RedDot::ZRedDotEnum::RuneStone, s));
    },
    [](const Shown& s) {
        RedDot::ZRedDotMgr::instance().InitRedDot(
            std::make_shared<RedDot::ZRedDotFourInages>(RedDot::ZRedDotEnum::FourInages, s));
    },
    [](const Shown& s) {
        RedDot::ZRedDotMgr::instance().InitRedDot(
            std::make_shared<RedDot::ZredDotHuanWuDevelop>(RedDot::ZRedDotEnum::HuanWuDevelop, s));
    },
    [](const Shown& s) {
        RedDot::ZRedDotMgr::instance().InitRedDot(
            std::make_shared<RedDot::ZRedDotShenLian>(RedDot::ZRedDotEnum::ShenLian, s));
    },
    [](const Shown& s) {
        RedDot::ZRedDotMgr::instance().InitRedDot(
            std::make_shared<RedDot::ZRedDotShenLianSL>(RedDot::ZRedDotEnum::ShenLianSL, s));
    },
    [](const Shown& s) {
        RedDot::ZRedDotMgr::instance().InitRedDot(
            std::make_shared<RedDot::ZRedDotShenLianQH>(RedDot::ZRedDotEnum::ShenLianQH, s));
    },
};

void Tables() {
    TableWriter consts;
    ConstDefineDef open;
    open.m_id = 131;
    open.m_value_int = 1;
    open.SavePublicData(consts);
    ConstDefineDefManagerInstance::instance().LoadBytes(consts.Take());
    TableWriter items, four;
    for (int type = 1; type <= 4; ++type)
        for (int level = 1; level <= kLevels; ++level) {
            ItemDef item;
            item.m_id = 1000 * type + level;
            item.m_type = 1;
            item.m_detailtype = 7;
            item.m_overlaycnt = 1;
            item.m_name = "four";
            item.SavePublicData(items);
            FourPowerDef row;
            row.m_itemID = item.m_id;
            row.m_tpye = type;
            row.m_level = level;
            row.m_if_sublimation = 1;
            row.SavePublicData(four);
        }
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
    FourPowerDefManagerInstance::instance().LoadBytes(four.Take());
    TableWriter unlocks;
    for (int part = 1; part <= 10; ++part)
        for (int position = 1; position <= 4; ++position) {
            FourPowerUnLockDef row;
            row.m_iD = part * 10 + position;
            row.m_part = part;
            row.m_position = position;
            row.m_unlockLevel = 1;
            row.SavePublicData(unlocks);
        }
    FourPowerUnLockDefManagerInstance::instance().LoadBytes(unlocks.Take());
    TableWriter runes;
    for (int slot = 1; slot <= 4; ++slot)
        for (int type = 1; type <= 5; ++type) {
            Soul_infoDef row;
            row.m_id = slot * 100 + type;
            row.m_position = type;
            row.m_level = 1;
            row.m_next_id = row.m_id;
            // More than is ever held: every slot is checked to its end.
            row.m_consume = "80000021,100000000";
            row.SavePublicData(runes);
        }
    Soul_infoDefManagerInstance::instance().LoadBytes(runes.Take());
    // Costs never met, so each rule reads to its end.
    TableWriter magic, challenges, refine;
    for (int id : {1001, 1002, 2001, 2002}) {
        MagicalWeaponDef row;
        row.m_iD = id;
        row.m_consume = "80000031,100000000";
        row.SavePublicData(magic);
    }
    MagicalWeaponDefManagerInstance::instance().LoadBytes(magic.Take());
    for (int boss = 1; boss <= 6; ++boss) {
        MagicalWeaponChallengeDef row;
        row.m_monsterid = 9000 + boss;
        row.m_level = 999;
        row.SavePublicData(challenges);
    }
    MagicalWeaponChallengeDefManagerInstance::instance().LoadBytes(challenges.Take());
    for (int part = 0; part <= 20; ++part) {
        GodRefineDef row;
        row.m_iD = part * 1000 + 1;
        row.m_place = part;
        row.m_level = 1;
        row.m_consume = "80000032,100000000";
        row.SavePublicData(refine);
    }
    GodRefineDefManagerInstance::instance().LoadBytes(refine.Take());
}

// Every position holds the top level of its part's type, so no bag item improves a part and the
// rule walks every part, position and bag id.
void Held() {
    FourInagesMgr& four = FourInagesMgr::instance();
    four.SetDefineFourPart();
    ProtoNetWorkMessage::gs2c_four_power_info info;
    for (int part = 1; part <= 10; ++part) {
        auto* p = info.add_infos();
        p->set_part(part);
        for (int position = 1; position <= 4; ++position) {
            auto* s = p->add_infos();
            s->set_position(position);
            s->set_four_power_id(1000 * position + kLevels);
        }
    }
    four.GetServerFourInagesPartInfo(info);
    ProtoNetWorkMessage::gs2c_get_all_runes all;
    for (int slot = 1; slot <= 4; ++slot) {
        auto* s = all.add_runes();
        s->set_slot(slot);
        for (int type = 1; type <= 5; ++type) {
            auto* r = s->add_data();
            r->set_type(type);
            r->set_runeid(slot * 100 + type);
        }
    }
    RuneStoneManager::instance().GetAllRunes(all);
    RuneStoneManager::instance().GetLowestRune();
    // Five of six armour bosses beaten: the rule goes on to the challenge rows.
    auto magic = std::make_shared<ProtoNetWorkMessage::gs2c_magic_info>();
    magic->set_weapon_id(1001);
    magic->set_armor_id(2001);
    for (int boss = 1; boss <= 5; ++boss) {
        auto* b = magic->add_armor_boss_info();
        b->set_state(1);
    }
    MagicWuMgr::instance().GetMagicInfo(magic);
}

void Changes(benchmark::State& state, bool withDots) {
    Engine::Log::SetEcho(false);
    Engine::TestWorld world;
    ActivityManager::instance().openServerTime = 1700000000;
    WinMain::PinServerTime(std::int64_t{1700000000000} + 3 * 86400000LL);
    Tables();
    GameGlobalData::instance().playerData().m_info.m_level = 80;
    Held();
    long long shown = 0;
    if (withDots)
        for (const auto& add : kFeatureDots)
            add([&shown](bool b) { shown += b; });
    ItemManager& bag = GameGlobalData::instance().playerData().m_items;
    bag.set_CurGridNum(kChanges);
    for (auto _ : state) {
        for (int slot = 0; slot < kChanges; ++slot) {
            ProtoNetWorkMessage::item_info r;
            r.set_id(slot + 1);
            // Levels below the held ones: no arrow, so the rule walks them all.
            r.set_item_id(1000 * (slot % 4 + 1) + slot / 4 % (kLevels - 1) + 1);
            r.set_count(1);
            r.set_index(slot);
            bag.AddItem(std::make_shared<Item>(r));
        }
        Engine::Loop::RunFrame(1.0f / 30);
        state.PauseTiming();
        for (int slot = 0; slot < kChanges; ++slot)
            bag.RemoveItem(slot);
        Engine::Loop::RunFrame(1.0f / 30);
        state.ResumeTiming();
    }
    state.counters["ns_per_change"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kChanges,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["features"] = withDots ? static_cast<double>(kFeatureDots.size()) : 0;
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(shown);
    WinMain::PinServerTime(std::nullopt);
}

void BagChangesWithGrowthDots(benchmark::State& state) {
    Changes(state, true);
}
BENCHMARK(BagChangesWithGrowthDots);

void BagChangesWithoutDots(benchmark::State& state) {
    Changes(state, false);
}
BENCHMARK(BagChangesWithoutDots);

}  // namespace

BENCHMARK_MAIN();
