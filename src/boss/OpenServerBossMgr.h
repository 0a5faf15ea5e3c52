#pragma once

#include <cstdint>
#include <string>

#include "core/SingleInstance.h"
#include "helpers/DateTime.h"

class Open_server_bossDef;

// The open-server boss: one boss copy a day during the first days after the server opened, or
// after it was merged, open for a window of hours. Today's row is found again on every call.
class OpenServerBossMgr : public SingleInstance::SingleInstance<OpenServerBossMgr> {
public:
    // Today's row (the last one of today in table order), or null.
    const Open_server_bossDef* GetCurrentOSBossDef();
    // Today's row exists, the server hour is inside its window and its boss is not waiting to
    // come back.
    bool CheckIsOpen();
    // The start and end hour of a row's window; false when the cell does not hold both.
    static bool OpenHours(const Open_server_bossDef& def, int& start, int& end);
    // The boss of a row (the first monster of its copy map) waits for its refresh.
    static bool BossKilled(const Open_server_bossDef& def);
    // The name of a row's boss (the first monster of its copy map); empty when the map has none.
    static std::string BossName(const Open_server_bossDef& def);

    const Open_server_bossDef* _currDef = nullptr;
    std::int32_t open_days = 0;
    DateTime dt;
    bool isLastDay = false;
};
