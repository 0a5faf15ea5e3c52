/*
 * Answers whether the god-cast reminder should show. IsOpen compares the server's age with a
 * constants row, while CheckCanGodCast goes by the m_isOpen flag and looks for one piece whose
 * next cast the bag can pay for.
 */
#include "equip/GodCastMgr.h"

#include <memory>
#include <vector>

#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "config/tables/GlobalTunables.h"
#include "helpers/GameHelpers.h"
#include "world/player/PlayerData.h"

namespace {

// The material count the row asks at a god-cast level: the number after the comma of the
// level's ";"-entry; -1 when there is none.
std::int64_t CostAt(const GodCastDef& row, int level) {
    // For a cost of "a,5;a,10", level 0 gives 5, level 1 gives 10 and level 2 gives -1, because
    // there is no third entry.
    const std::vector<std::string> entries = TableHelper::NormalDecode(row.m_cost);
    if (level < 0 || static_cast<std::size_t>(level) >= entries.size())
        return -1;
    const auto comma = entries[level].find(',');
    std::int32_t count = 0;
    if (comma == std::string::npos ||
        !TableHelper::TryParseInt32(std::string_view(entries[level]).substr(comma + 1), count))
        return -1;
    return count;
}

}  // namespace

bool GodCastMgr::IsOpen() {
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(132);
    // A row value of 8 opens the feature once the server's open days reach 7; a missing row keeps
    // it closed.
    return row && GameHelpers::GetServerOpenDays() >= row->m_value_int - 1;
}

bool GodCastMgr::CheckCanGodCast() const {
    if (!m_isOpen)
        return false;
    const PlayerData& player = GameHelpers::playerData();
    // The raw pointers are borrowed from the player's slots and bag and are used only within this
    // call.
    std::vector<const Item*> pieces;
    for (const EquipMent& slot : player.m_equips.m_equips)
        if (slot.m_Item && slot.m_Item->GetItemType() != 9)
            pieces.push_back(slot.m_Item.get());
    for (const auto& [key, item] : player.m_items.PackageItems())
        if (item && item->GetItemType() == 3)
            pieces.push_back(item.get());
    // Read once, and each piece is compared with the full amount; the question is whether one can
    // be cast, not all of them.
    const std::int64_t held = player.m_items.GetPackageIDItemNum(kMaterialItem);
    for (const Item* piece : pieces) {
        if (piece->GodCastLevel() >= kMaxLevel)
            continue;
        const GodCastDef* row = GodCastDefManagerInstance::instance().GetDataByID(piece->ItemID());
        if (!row)
            continue;
        const std::int64_t need = CostAt(*row, piece->GodCastLevel());
        // The -1 for a missing cost must not pass as cheap, hence the first test; a cost of 0 does
        // pass.
        if (need >= 0 && held >= need)
            return true;
    }
    return false;
}
