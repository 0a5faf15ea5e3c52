#pragma once

#include <memory>
#include <string>

#include "WorldData.h"

class Copy_infoDefManager;
class ActivityDefManager;
class SamsaraSecretDefManager;
class BaRoadDefManager;
class Convoy_rewardDefManager;
class Kilo_towerDefManager;
class MateriaCopyOpenDaysDefManager;
class LeagueDefManager;
class DonationDefManager;

namespace DevServer {

// The tables that say where a copy or a map activity is: the copy rows, and the activity rows
// with the realm and road rows that name an activity's map.
struct MapEntryData {
    MapEntryData();
    ~MapEntryData();
    // Each table that can be read is kept; false with the reasons when one cannot.
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<Copy_infoDefManager> copies;
    std::unique_ptr<ActivityDefManager> activities;
    std::unique_ptr<SamsaraSecretDefManager> realms;
    std::unique_ptr<BaRoadDefManager> roads;
    // The escort's prize by carriage kind.
    std::unique_ptr<Convoy_rewardDefManager> convoys;
    // The tower's floors: each floor's copy and the daily gift of its highest passed.
    std::unique_ptr<Kilo_towerDefManager> towers;
    // The material copies by server day: their page sells an entry before it asks for one.
    std::unique_ptr<MateriaCopyOpenDaysDefManager> materials;
    // The guild levels: each level's row is its guild copy, with the copy's map.
    std::unique_ptr<LeagueDefManager> leagues;
    // The guild donations: each type's price and what it gives.
    std::unique_ptr<DonationDefManager> donations;
    bool IsMaterialCopy(int copyId) const;
};

// Where an entry request leads: granted with the map and its arrival point (the map's born point),
// or refused with a code.
struct MapEntryAnswer {
    // kStageClosed: a refine-copy stage not open to the role; kNoEntries: the day's entries spent.
    static constexpr int kGranted = 0, kUnknownRow = 1, kUnknownMap = 2, kNoCard = 3, kStageClosed = 4,
                         kNoEntries = 5;
    int code = kUnknownRow;
    int mapId = 0;
    Ground at;
};

// A copy's row (c2gs_pre_enter_copy_map): its map.
MapEntryAnswer CopyMapEntry(const MapEntryData& data, const WorldData& world, int copyId);
// A map activity's row (c2gs_pre_enter_map_activity): the activity's map, else the map of the
// realm or road row of that activity.
MapEntryAnswer ActivityMapEntry(const MapEntryData& data, const WorldData& world, int activityId);
// A guild copy's row (c2gs_pre_enter_league): its map.
MapEntryAnswer GuildCopyEntry(const MapEntryData& data, const WorldData& world, int copyId);

}  // namespace DevServer
