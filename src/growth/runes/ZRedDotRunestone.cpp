/*
 * Decides whether the rune page's red dot is lit: it is when at least one open slot has a lowest
 * rune whose next level the player can pay for. CheckDotState asks the four slot checks in turn,
 * and each combines the level gate with CheckSlot on the rune that RuneStoneManager keeps as that
 * slot's lowest. Nothing is cached here, so each call reads the current stock.
 */
#include "growth/runes/ZRedDotRunestone.h"

#include <charconv>
#include <cstdint>
#include <unordered_map>

#include "config/TableHelper.h"
#include "config/tables/FourImagesRefining.h"
#include "growth/runes/RuneStoneManager.h"
#include "helpers/GameHelpers.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace RedDot {

ORRIN_REGISTER {
    ZRedDotMgr::RegisterReminder<ZRedDotRunestone>(ZRedDotEnum::RuneStone);
}

ZRedDotRunestone::ZRedDotRunestone(std::function<void(bool)> back)
    : ZRedDotSingle(ZRedDotEnum::RuneStone, std::move(back)) {}

ZRedDotRunestone::ZRedDotRunestone(ZRedDotEnum edot, std::function<void(bool)> showhideDot)
    : ZRedDotSingle(edot, std::move(showhideDot)) {}

bool ZRedDotRunestone::CheckDotState() {
    // Stops at the first slot that can be upgraded.
    return CheckWeaponSlot() || CheckNecklaceSlot() || CheckRingSlot() || CheckBraceletSlot();
}

namespace {

// A slot below its level cannot be acted on: nothing on it waits for the player.
bool SlotOpen(std::int32_t slot) {
    const Soul_unlockDef* unlock = Soul_unlockDefManagerInstance::instance().GetDataByID(slot);
    // A slot without an unlock row has no level gate and counts as open.
    return !unlock || GameHelpers::level() >= unlock->m_level;
}

}  // namespace

bool ZRedDotRunestone::CheckWeaponSlot() {
    return SlotOpen(1) && CheckSlot(RuneStoneManager::instance().LowestWeapon);
}
bool ZRedDotRunestone::CheckNecklaceSlot() {
    return SlotOpen(2) && CheckSlot(RuneStoneManager::instance().LowestNeckLace);
}
bool ZRedDotRunestone::CheckRingSlot() {
    return SlotOpen(3) && CheckSlot(RuneStoneManager::instance().LowestRing);
}
bool ZRedDotRunestone::CheckBraceletSlot() {
    return SlotOpen(4) && CheckSlot(RuneStoneManager::instance().LowestBracelet);
}

bool ZRedDotRunestone::CheckSlot(const Soul_infoDef* row) {
    if (!row || row->m_consume.empty() || row->m_next_id == 0)
        return false;
    // The price is read from the next level's row; this row's own m_consume is only tested for
    // being empty.
    const Soul_infoDef* next = Soul_infoDefManagerInstance::instance().GetDataByID(row->m_next_id);
    if (!next)
        return false;
    // Counts are 64-bit: essence costs run past 2^31.
    std::unordered_map<std::int32_t, std::int64_t> cost;
    for (const std::string& entry : TableHelper::NormalDecode(next->m_consume)) {
        const auto comma = entry.find(',');
        if (comma == std::string::npos)
            continue;
        std::int32_t id = 0;
        std::int64_t count = 0;
        const std::string_view number = std::string_view(entry).substr(comma + 1);
        if (!TableHelper::TryParseInt32(std::string_view(entry).substr(0, comma), id) ||
            std::from_chars(number.data(), number.data() + number.size(), count).ec != std::errc())
            continue;
        // An entry "80000021,500" stores 500 under 80000021. If an id occurs twice, the later
        // count replaces the earlier one.
        cost[id] = count;
    }
    const auto need = [&cost](std::int32_t id) {
        const auto it = cost.find(id);
        return it == cost.end() ? std::int64_t{0} : it->second;
    };
    const PlayerData& player = GameHelpers::playerData();
    // Holding exactly the price is enough: with 500 needed, 500 passes and 499 does not.
    if (need(kNormalEssence) > player.m_normalEssence || need(kSuperiorEssence) > player.m_superiorEssence)
        return false;
    return static_cast<std::int64_t>(player.m_bindCoin) >= need(kBindCoin);
}

}  // namespace RedDot
