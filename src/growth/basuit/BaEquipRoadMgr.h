#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/SingleInstance.h"

class BaRoadDef;
namespace ProtoNetWorkMessage {
class gs2c_ba_road_info;
class ba_road_info;
}  // namespace ProtoNetWorkMessage

// The 'ba' road: the activity maps where suit pieces drop. Holds the server's last report of the
// roads (live counts, and the road the player has entered) and asks for it.
class BaEquipRoadMgr : public SingleInstance::SingleInstance<BaEquipRoadMgr> {
public:
    BaEquipRoadMgr();
    ~BaEquipRoadMgr();

    bool isOpen() const;
    // Asks only once the road's merges and days are reached.
    void ReqBaEquipRoadInfo();
    void RecBaEquipRoadInfo(const ProtoNetWorkMessage::gs2c_ba_road_info& rec);
    // The report's entry of the map; null without one.
    const ProtoNetWorkMessage::ba_road_info* GetServerRoadInfoByMapId(std::int32_t mapId) const;
    // The player goes into a road map: that road is the entered one until the next report.
    void UpdateBaEquipRoad(std::int32_t mapId);
    // Every road row, by map id.
    const std::vector<const BaRoadDef*>& GetCgList();

    // The last report; null until the first.
    std::unique_ptr<ProtoNetWorkMessage::gs2c_ba_road_info> _info;
    std::vector<const BaRoadDef*> m_roadCgList;
};
