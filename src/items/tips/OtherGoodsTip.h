#pragma once

#include <memory>

#include "items/tips/TipsControl.h"

// The tips view of everything that is not shown as equipment: consumables, materials, chests,
// exp balls, currencies.
class OtherGoodsTip : public TipsControl {
public:
    static constexpr int kGridSlots = 4;

    void OnInit() override;
    void ShowTips(const std::shared_ptr<Item>& item);
    void SetShowData(const std::shared_ptr<Item>& item) override;

    Engine::Ref<Engine::UI::Label> m_desValue;
    Engine::Ref<Engine::UI::Label> m_Type;
    Engine::Ref<Engine::SceneObject> m_expItem;
    Engine::Ref<Engine::UI::Label> m_expValue;
    Engine::Ref<Engine::UI::Label> m_cost;
    Engine::Ref<Engine::UI::Label> m_useTips;
    std::shared_ptr<Item> m_CurrentItem;

private:
    static const Engine::ClassInfo<OtherGoodsTip> s_class;
};
