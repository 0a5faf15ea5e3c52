/*
 * Gives tests their tables and messages without a server. The load functions write rows through a
 * TableWriter and hand the bytes to the table singletons, while DeliverCopy runs a handler on a
 * serialized message. A test fills its tables first, then delivers messages, keeping an
 * EventCounter alive across the deliveries it wants counted.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../helpers/HelpersTestSupport.h"
#include "config/TableWriter.h"
#include "config/tables/Instances.h"
#include "config/tables/MapsWorld.h"
#include "core/MessageBase.h"
#include "instance/CopyMapManager.h"
#include "ui/framework/UIEventManager.h"
#include "world/scene/SceneHelper.h"

// Runs one handler on a decoded copy of the message, as the dispatcher would.
template <class H, class M>
void DeliverCopy(const M& message) {
    // The body must outlive the handler's use of it, since Create gets a pointer into this string.
    // If Create refuses it, ASSERT_TRUE returns from this function only, and the calling test goes
    // on.
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// The cases name only the columns they need, by designated initializers.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// One copy row as the tests write it.
struct CopyRow {
    int id = 0;
    int mapId = 0;
    int listType = 1;
    int cdId = 0;
    std::string vip;
    std::string price;
    std::string cost;
    std::string boss;
    std::string lucky;
    std::string items;
    int freeCd = 0;
    int type = 1;
};

inline void LoadCopies(const std::vector<CopyRow>& rows) {
    TableWriter w;
    for (const CopyRow& r : rows) {
        Copy_infoDef def;
        def.m_id = r.id;
        def.m_mapID = r.mapId;
        def.m_mapType = r.listType;
        def.m_cd_Id = r.cdId;
        def.m_type = r.type;
        def.m_vip_BuyCount = r.vip;
        def.m_buy_price = r.price;
        def.m_cost = r.cost;
        def.m_boss_id = r.boss;
        def.m_lucky_items = r.lucky;
        def.m_items = r.items;
        def.m_free_cd = r.freeCd;
        // Derived from the id, so copy 601 carries name 1601 and rows stay distinguishable.
        def.m_name = 1000 + r.id;
        def.m_duration = 600000;
        def.m_double_reward_cost = 50;
        def.SavePublicData(w);
    }
    Copy_infoDefManagerInstance::instance().LoadBytes(w.Take());
}

// Maps by id and kind.
inline void LoadMaps(const std::vector<std::pair<int, Map_Type>>& maps) {
    TableWriter w;
    for (const auto& [id, type] : maps) {
        MapDef def;
        def.m_id = id;
        def.m_type = static_cast<int>(type);
        def.SavePublicData(w);
    }
    MapDefManagerInstance::instance().LoadBytes(w.Take());
}

// Counts the raises of UI events while it lives.
class EventCounter {
public:
    explicit EventCounter(std::vector<UIEventEnum> keys) : m_keys(std::move(keys)) {
        // The callbacks hold this, so the counter must stay where it was built until the
        // destructor removes them with the same owner and tag.
        for (UIEventEnum key : m_keys)
            UIEM::instance().AddEvent(key, this, &m_keys, [this, key] { ++m_counts[static_cast<int>(key)]; });
    }
    ~EventCounter() {
        // With the manager already gone there is nothing to unregister from, and instance() is not
        // called.
        if (UIEM::HasInstance())
            for (UIEventEnum key : m_keys)
                UIEM::instance().RemoveEvent(key, this, &m_keys);
    }
    int operator[](UIEventEnum key) const {
        // Looking up with find keeps the method const; a key that was not raised reads 0.
        const auto it = m_counts.find(static_cast<int>(key));
        return it == m_counts.end() ? 0 : it->second;
    }

private:
    std::vector<UIEventEnum> m_keys;
    std::map<int, int> m_counts;
};
