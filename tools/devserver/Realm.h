#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "AccountStore.h"
#include "AchievementServer.h"
#include "ActivityServer.h"
#include "AuctionServer.h"
#include "AutoPlayServer.h"
#include "BaSuitServer.h"
#include "Combat.h"
#include "DailyTaskServer.h"
#include "EliteChallengeServer.h"
#include "ForecastServer.h"
#include "ForgeServer.h"
#include "FourImagesServer.h"
#include "GemComposeServer.h"
#include "GhostServer.h"
#include "GuideServer.h"
#include "HeroDragonServer.h"
#include "ItemStore.h"
#include "ItemUse.h"
#include "MagicRefineServer.h"
#include "MapEntry.h"
#include "ReforgeServer.h"
#include "RuneServer.h"
#include "SamsaraServer.h"
#include "SoulServer.h"
#include "StarSmritiServer.h"
#include "TaskServer.h"
#include "TitleFashionServer.h"
#include "TransmigrationRounds.h"
#include "TreasureRingServer.h"
#include "VipServer.h"
#include "WingServer.h"
#include "WorldData.h"

namespace DevServer {

// One game server as the login server lists it; every listed server is served by this program's
// one game server, which tells them apart by the sign.
struct ListedServer {
    int id = 0;
    std::string name;
    std::string region;  // a decimal number, as the client parses it
    int status = 1;
};

// What the login server and the game server share: the account store, the game's rules, the
// servers on the list and the key of the server-choice signs (made afresh by each run unless set).
struct Realm {
    AccountStore store;
    WorldData data;
    CombatData combat;
    AutoPlayData autoPlay;
    // Each role's packages and worn equipment.
    ItemStore items;
    // The transmigration copy's rounds of each role.
    TransmigrationRounds transmigration;
    // Item use by kind, and the quick keys.
    ItemUse itemUse;
    ForgeData forge;
    StarSmritiData starSmriti;
    ReforgeData reforge;
    GemComposeData gems;
    WingData wings;
    RuneData runes;
    FourImagesData fourImages;
    TitleFashionData titleFashion;
    HeroDragonData heroDragon;
    BaSuitData baSuit;
    MapEntryData mapEntry;
    SamsaraData samsara;
    SoulData souls;
    GhostData ghosts;
    TaskServer tasks;
    DailyTaskServer dailyTasks;
    GuideServer guides;
    AchievementServer achievements;
    ForecastServer forecasts;
    EliteChallengeServer elite;
    TreasureRingData treasureRings;
    MagicRefineData magicRefine;
    ActivityData activities;
    AuctionData auction;
    VipData vip;
    std::string signKey;
    // The level new roles start at.
    int startLevel = 1;
    // The VIP level new roles start at, as if recharged to it.
    int startVip = 0;
    std::vector<ListedServer> servers{{1, "本地一服", "1", 1}, {2, "本地二服", "11", 1}};

    const ListedServer* Server(int id) const {
        for (const auto& s : servers)
            if (s.id == id)
                return &s;
        return nullptr;
    }
};

// Loads every rule table beside the world's (which Realm::data loads first, and without which
// nothing runs): a table that cannot be read leaves its feature refusing, with a line to
// `warnings`. The program and the fuzz target of the handlers share it.
void LoadRealmRules(Realm& realm, const std::string& resources, std::ostream& warnings);

}  // namespace DevServer
