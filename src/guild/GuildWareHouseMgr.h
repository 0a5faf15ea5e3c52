#pragma once

#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "items/model/Item.h"

// The guild warehouse. Only its per-role clean-up is here so far; the guild subsystem completes it.
class GuildWareHouseMgr : public SingleInstance::SingleInstance<GuildWareHouseMgr> {
public:
    bool m_isLoaded = false;
    std::vector<std::shared_ptr<Item>> m_items;

    void OnDestroy() {
        m_isLoaded = false;
        m_items.clear();
        Destroy();
    }
};
