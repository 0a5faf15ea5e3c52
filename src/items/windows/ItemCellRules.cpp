#include "items/windows/ItemCellRules.h"

#include "core/GameGlobalData.h"
#include "items/model/Item.h"
#include "world/player/PlayerData.h"

namespace ItemCellRules {

namespace {

constexpr int kAcrossCloudArrow = 15;
constexpr int kGuildExchange = 29;

}  // namespace

bool NotForPlayer(const Item& item) {
    const GamePlayerInfo& info = GameGlobalData::instance().playerData().m_info;
    return (item.UseCareer() != 0 && item.UseCareer() != info.m_career) ||
           (item.UseSex() != 2 && item.UseSex() != info.m_sex);
}

bool CannotUse(const Item& item) {
    const PlayerData& player = GameGlobalData::instance().playerData();
    const GamePlayerInfo& info = player.m_info;
    if (info.m_level < item.UseLevel() || NotForPlayer(item) || player.m_zsLevel < item.ZsLevel())
        return true;
    return (item.UseType() == kAcrossCloudArrow || item.UseType() == kGuildExchange) &&
           info.m_leagueName.empty();
}

std::string CountText(int number) {
    return number < 2 ? std::string() : std::to_string(number);
}

}  // namespace ItemCellRules
