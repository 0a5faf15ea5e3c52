#pragma once

#include "items/tips/TipsControl.h"

// The tips view of equipment and the other wearable kinds.
class EquipGoodsTip : public TipsControl {
public:
    static constexpr int kGridSlots = 6;

    void OnInit() override;
    void ShowTips(const ItemPtr& item, const std::vector<GoodsTipsBtn>* extraBtn);

    ItemPtr m_CurrentItem;

private:
    static const Engine::ClassInfo<EquipGoodsTip> s_class;
};
