#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "../helpers/HelpersTestSupport.h"
#include "../instance/InstanceTestSupport.h"
#include "config/TableWriter.h"
#include "config/tables/Bosses.h"
#include "core/MessageBase.h"
#include "ui/framework/UIEventManager.h"

// Runs one handler on a decoded copy of the message, as the dispatcher would.
template <class H, class M>
void DeliverBoss(const M& message) {
    DeliverCopy<H>(message);
}

template <class Manager, class Def>
void LoadRows(Manager& manager, const std::vector<Def>& rows) {
    TableWriter w;
    for (const Def& row : rows)
        row.SavePublicData(w);
    manager.LoadBytes(w.Take());
}

inline WorldBossDef BossRow(int id, int group, int levelShow = 0, int mapId = 0, int x = 0, int y = 0) {
    WorldBossDef row;
    row.m_id = id;
    row.m_groupid = group;
    row.m_name = 5000 + id;
    row.m_bosslevelshow = levelShow;
    row.m_mapID = mapId;
    row.m_tranmapID = mapId;
    row.m_posX = x;
    row.m_posY = y;
    return row;
}

// Counts the raises of argument-less UI events while it lives.
using BossEvents = EventCounter;
