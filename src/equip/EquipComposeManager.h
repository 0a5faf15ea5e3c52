#pragma once

#include <memory>
#include <vector>

#include "config/tables/Enhancement.h"
#include "items/model/Item.h"

#include "core/SingleInstance.h"

// Equipment compose. Only the request for the server's compose entries is here so far; the
// compose window follows the answer.
class EquipComposeManager : public SingleInstance::SingleInstance<EquipComposeManager> {
public:
    void RequestEquipComposeData();
    // Asks for the compose of the entry with the chosen items (the item tips choose none).
    void SendGetComposeItem(const Equip_composeDef& def, const std::vector<std::shared_ptr<Item>>& items,
                            int count);
};
