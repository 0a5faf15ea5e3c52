/*
 * Turns two server messages into a damage ranking. Their process() methods call InitInfo or
 * UpdateInfo, which store entries by player id and then let Sort rebuild the ordered list and
 * raise the UI event. GetMyRanking searches that list on demand.
 */
#include "instance/BraveTrailManager.h"

#include <algorithm>

#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "instance/BraveTrailProcessers.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_brave_damage_infos);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_brave_update_damage);

void BraveTrailManager::InitInfo(const ProtoNetWorkMessage::gs2c_brave_damage_infos* msg) {
    if (msg) {
        m_ranking.Clear();
        for (const auto& info : msg->brave_damage_infos())
            m_ranking.Set(info.player_id(), std::make_shared<const ProtoNetWorkMessage::brave_damage>(info));
    }
    Sort();
}

// Stores a fresh immutable copy, so anyone still holding the player's old entry keeps the old
// values.
void BraveTrailManager::UpdateInfo(const ProtoNetWorkMessage::brave_damage& info) {
    m_ranking.Set(info.player_id(), std::make_shared<const ProtoNetWorkMessage::brave_damage>(info));
    Sort();
}

// Rebuilds the whole list from the map: damages stored as 300, 500, 500 come out as 500, 500, 300,
// the first-stored 500 leading. The event goes last so that listeners read the new order.
void BraveTrailManager::Sort() {
    m_orderedList.clear();
    m_orderedList.reserve(m_ranking.size());
    for (const auto& [id, entry] : m_ranking)
        m_orderedList.push_back(entry);
    // A stable sort on damage alone orders exactly as swapping only strictly smaller neighbours.
    std::stable_sort(m_orderedList.begin(), m_orderedList.end(),
                     [](const Entry& a, const Entry& b) { return a->damage() > b->damage(); });
    UIEM::instance().OnEvent(UIEventEnum::UpdateBraveTrailRanking);
}

// MyRanking() returns what the last call here found; Sort does not refresh it, so call this after
// a ranking change.
std::int32_t BraveTrailManager::GetMyRanking() {
    my_ranking = 0;
    const std::int64_t self = GameGlobalData::instance().playerData().m_info.m_ID;
    for (std::size_t i = 0; i < m_orderedList.size(); ++i)
        if (m_orderedList[i]->player_id() == self) {
            my_ranking = static_cast<std::int32_t>(i + 1);
            break;
        }
    return my_ranking;
}

namespace NetWorkMessage {

void Processergs2c_brave_damage_infos::process() {
    BraveTrailManager::instance().InitInfo(m_ProtoObj.get());
}

// Without this check an absent entry would read as protobuf's default one and be ranked under
// player id 0.
void Processergs2c_brave_update_damage::process() {
    if (!m_ProtoObj->has_brave_damage_info())
        return;
    BraveTrailManager::instance().UpdateInfo(m_ProtoObj->brave_damage_info());
}

}  // namespace NetWorkMessage
