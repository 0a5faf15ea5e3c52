#pragma once

#include <memory>
#include <vector>

#include "items/tips/TipsControl.h"

// The tips view of equipment and the other wearable kinds, with the buttons of its show type.
class EquipGoodsTip : public TipsControl {
public:
    static constexpr int kGridSlots = 6;

    void OnInit() override;
    void ShowTips(const std::shared_ptr<Item>& item, const std::vector<GoodsTipsBtn>* extraBtn);
    void ShowGem(bool) {}

    Engine::Ref<Engine::UI::Label> m_Type;
    std::shared_ptr<Item> m_CurrentItem;

private:
    // One button of the view's own on "Btn3"; the action ends by closing the tips.
    void OwnButton(std::int32_t label, std::function<void(const std::shared_ptr<Item>&)> action);

    static const Engine::ClassInfo<EquipGoodsTip> s_class;
};
