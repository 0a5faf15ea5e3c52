#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Item;
class ItemDef;
namespace Engine::UI {
class Label;
class Button;
}  // namespace Engine::UI

// The panel on which a player without a guild founds one: it shows what founding costs, checks the
// typed name and the costs, and sends the request. It sits inside the guild window's layout.
class CreateInterFace : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_itemName;
    Engine::Ref<Engine::UI::Label> m_gold;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Button> m_createButton;

    // The cost setting's parts (item id, count, gold) and the gold it asks.
    std::vector<std::string> needItem;
    std::int32_t m_needGoldNumber = 0;
    const ItemDef* itemConst = nullptr;
    std::vector<std::shared_ptr<Item>> listConst;

    // The two cost labels.
    void Refresh();
    // The create button.
    void Create();
    // The close button.
    void Cancal();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::int32_t CostItemId() const;
    bool m_subscribed = false;

    static const Engine::ClassInfo<CreateInterFace> s_class;
};
