#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Instances.h"
#include "core/MessageBase.h"
#include "helpers/GameHelpers.h"
#include "instance/InstanceTestSupport.h"
#include "items/model/Item.h"
#include "protocol/block_16xxx.pb.h"
#include "ui/hud/HudTestSupport.h"
#include "world/player/PlayerData.h"

// Runs one handler on a decoded copy of the message, as the dispatcher would.
template <class H, class M>
void Deliver(const M& message) {
    DeliverCopy<H>(message);
}

// The arena's three tunables.
inline void LoadArenaTunables(const std::string& prices, const std::string& vipCounts,
                              const std::string& rewards = "80000001;80000002") {
    GlobalVariableDef global;
    global.m_id = 1;
    global.m_arena_buyprice = prices;
    global.m_arena_vipbuycount = vipCounts;
    global.m_arenaReward = rewards;
    TableWriter w;
    global.SavePublicData(w);
    GlobalVariableDefManagerInstance::instance().LoadBytes(w.Take());
}

// Row 1 of the castle war's statue table.
inline void LoadStatues(const std::string& statues, const std::string& positions) {
    ShabakeDef row;
    row.m_id = 1;
    row.m_statues = statues;
    row.m_pos = positions;
    TableWriter w;
    row.SavePublicData(w);
    ShabakeDefManagerInstance::instance().LoadBytes(w.Take());
}

// The bag holds `count` of item `id` and nothing else (an empty bag for a count below 1).
inline void BagHolds(int id, int count) {
    ProtoNetWorkMessage::gs2c_bag_items none;
    none.set_type(1);
    ItemManager& bag = GameHelpers::playerData().m_items;
    bag.PackageListInit(none);
    if (count < 1)
        return;
    auto item = std::make_shared<Item>();
    item->m_ItemID = id;
    item->m_count = std::make_shared<Counter>(count);
    item->m_packagePos = 1;
    bag.AddItem(item);
}

// The frames of one id sent so far, parsed.
template <class M>
std::vector<M> SentOf(const SentFrames& sent, int id) {
    std::vector<M> out;
    for (const auto& f : sent.Frames())
        if (f.id == id) {
            M m;
            m.ParseFromString(f.body);
            out.push_back(m);
        }
    return out;
}
