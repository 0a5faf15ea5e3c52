#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "items/model/Item.h"
#include "ui/framework/UIPanelBase.h"

// The new-item prompt. Only its queue of prompts is here so far; the tips subsystem completes it.
class UIEquipmentTips : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    struct Prompt {
        std::shared_ptr<Item> oldItem;
        std::shared_ptr<Item> item;
        std::int32_t skillId = 0;
        // A skill book's prompt rather than equipment's.
        bool skill = false;
    };

    // Queues equipment (or a gold gain) to offer, with the worn piece it beats (or none).
    void SetItem(std::shared_ptr<Item> oldItem, std::shared_ptr<Item> item, std::int32_t skillId) {
        m_queue.push_back({std::move(oldItem), std::move(item), skillId, false});
    }
    // Queues a skill book to offer.
    void SetSkill(std::shared_ptr<Item> item) { m_queue.push_back({nullptr, std::move(item), 0, true}); }

    std::vector<Prompt> m_queue;
};
