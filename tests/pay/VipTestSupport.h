#pragma once

#include <memory>
#include <vector>

#include "config/TableWriter.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelpersTestSupport.h"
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
