#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "../helpers/HelpersTestSupport.h"
#include "config/TableWriter.h"
#include "config/tables/Bosses.h"
#include "core/MessageBase.h"
#include "ui/framework/UIEventManager.h"

// Runs one handler on a decoded copy of the message, as the dispatcher would.
template <class H, class M>
void DeliverBoss(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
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
class BossEvents {
public:
    explicit BossEvents(std::vector<UIEventEnum> keys) : m_keys(std::move(keys)) {
        for (UIEventEnum key : m_keys)
            UIEM::instance().AddEvent(key, this, &m_keys, [this, key] { ++m_counts[static_cast<int>(key)]; });
    }
    ~BossEvents() {
        if (UIEM::HasInstance())
            for (UIEventEnum key : m_keys)
                UIEM::instance().RemoveEvent(key, this, &m_keys);
    }
    int operator[](UIEventEnum key) const {
        const auto it = m_counts.find(static_cast<int>(key));
        return it == m_counts.end() ? 0 : it->second;
    }

private:
    std::vector<UIEventEnum> m_keys;
    std::map<int, int> m_counts;
};
