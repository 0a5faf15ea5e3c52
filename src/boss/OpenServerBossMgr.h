#pragma once

#include <cstdint>

#include "core/SingleInstance.h"

class Open_server_bossDef;

// The open-server boss. Only what its reminders read is here so far.
class OpenServerBossMgr : public SingleInstance::SingleInstance<OpenServerBossMgr> {
public:
    // The row of the current open-server (or merge) day, or null.
    const Open_server_bossDef* m_curDef = nullptr;
    // Server seconds at which the boss comes back; 0 while it is alive.
    std::int64_t m_refreshTime = 0;

    const Open_server_bossDef* GetCurrentOSBossDef() const { return m_curDef; }
    // The current row exists, the server hour is one of its open hours and the boss is alive.
    bool CheckIsOpen() const;
};
