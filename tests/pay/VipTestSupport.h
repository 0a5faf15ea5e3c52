#pragma once

#include <memory>
#include <vector>

#include "activity/hub/VariantFanOut.h"
#include "config/TableWriter.h"
#include "config/tables/PaymentShops.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelpersTestSupport.h"
#include "protocol/block_20xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIVipPrepaidBroadcastEvent.h"
#include "world/player/PlayerData.h"

// Fresh singletons, tables written in code, and counters of the UI and VIP channel raises.
class VipTest : public HelpersTest {
protected:
    template <class Manager, class Row>
    static void Load(Manager& table, const std::vector<Row>& rows) {
        TableWriter writer;
        for (const Row& row : rows)
            row.SavePublicData(writer);
        table.LoadBytes(writer.Take());
    }
    static PlayerData& Player() { return GameHelpers::playerData(); }

    // Counts the raises of a key, whatever its arguments.
    template <class... A>
    int& Count(UIEventEnum key) {
        auto counter = Counter();
        UIEM::instance().AddEvent<A...>(key, this, counter.get(), [counter](const A&...) { ++*counter; });
        return *counter;
    }
    template <class... A>
    int& Count(VIPBroadcast key) {
        auto counter = Counter();
        UIVIPBE::instance().AddEvent<A...>(key, this, counter.get(), [counter](const A&...) { ++*counter; });
        return *counter;
    }

private:
    std::shared_ptr<int> Counter() {
        auto counter = std::make_shared<int>(0);
        m_counters.push_back(counter);
        return counter;
    }
    std::vector<std::shared_ptr<int>> m_counters;
};

// VIP levels 0 to 15, level L keyed by L * 100 and named "VIPL", each with a one-item gift.
inline std::vector<VipDef> VipLevelRows(const std::string& privileges = "") {
    std::vector<VipDef> rows;
    for (int level = 0; level < 16; ++level) {
        VipDef row;
        row.m_money = level * 100;
        row.m_viplevel = level;
        row.m_vipName = "VIP" + std::to_string(level);
        row.m_vipIntorduce = privileges;
        row.m_awardItems = "101,1,0";
        rows.push_back(row);
    }
    return rows;
}

// One player variant as the server pushes it.
inline void PushPlayerVariant(int index, std::int32_t value) {
    ProtoNetWorkMessage::gs2c_variant_data_set msg;
    msg.set_variant_type(VariantFanOut::kPlayer);
    auto* entry = msg.add_variant_list();
    entry->set_index(index);
    entry->set_value(value);
    VariantFanOut::Dispatch(msg);
}
