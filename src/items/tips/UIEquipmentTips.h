#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "items/model/Item.h"
#include "ui/framework/UIPanelBase.h"

class UIEquipmentTipsControl;

// The new-item prompt in the bottom-right corner. Its controller holds the queue; calls made
// before the layout has loaded wait here and are handed over, in order, once it has.
class UIEquipmentTips : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIEquipmentTips";

    struct Prompt {
        std::shared_ptr<Item> oldItem;
        std::shared_ptr<Item> item;
        std::int32_t skillId = 0;
        // A skill book's prompt rather than equipment's.
        bool skill = false;
    };

    // Queues item n against the worn item o (none when nothing is worn to compare with); with
    // both items none, a prompt to slot the skill.
    void SetItem(std::shared_ptr<Item> o, std::shared_ptr<Item> n, std::int32_t skillId);
    // Queues the skills a book can teach (the queue lets only the first through).
    void SetSkill(std::shared_ptr<Item> item);

    void Show() override;
    void Hide() override;
    eAnchorType SetAnchor() override { return eAnchorType::BottomRight; }
    bool misJoinDepthManage() override { return true; }
    bool IsIgnoreClose() override { return true; }

    UIEquipmentTipsControl* control() const;

    std::vector<Prompt> m_queue;

protected:
    void OnStart() override;

private:
    void Forward(const Prompt& prompt);

    Engine::Ref<UIEquipmentTipsControl> m_control;
};
