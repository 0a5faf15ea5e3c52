#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"
#include "protocol/block_31xxx.pb.h"

// The brave trial's damage ranking as the server reports it: every ranked player's latest entry
// and the same entries in ranking order.
class BraveTrailManager : public SingleInstance::SingleInstance<BraveTrailManager> {
public:
    using Entry = std::shared_ptr<const ProtoNetWorkMessage::brave_damage>;

    // A full list replaces the ranking (a missing message only sorts again).
    void InitInfo(const ProtoNetWorkMessage::gs2c_brave_damage_infos* msg);
    // One player's entry, replacing or adding.
    void UpdateInfo(const ProtoNetWorkMessage::brave_damage& info);
    // Orders the entries by damage, highest first; equal damages keep the order in which the
    // players were first stored. Raises UpdateBraveTrailRanking.
    void Sort();
    // The player's own place from 1; 0 when not ranked.
    std::int32_t GetMyRanking();

    const OrderedMap<std::int64_t, Entry>& Ranking() const { return m_ranking; }
    const std::vector<Entry>& OrderedList() const { return m_orderedList; }
    std::int32_t MyRanking() const { return my_ranking; }

private:
    OrderedMap<std::int64_t, Entry> m_ranking;
    std::vector<Entry> m_orderedList;
    std::int32_t my_ranking = 0;
};
