#pragma once

#include "items/tips/TipsControl.h"

// The tips view of every item not shown as equipment.
class OtherGoodsTip : public TipsControl {
public:
    static constexpr int kGridSlots = 4;

    void OnInit() override;
    void ShowTips(const ItemPtr& item);

    ItemPtr m_CurrentItem;

private:
    static const Engine::ClassInfo<OtherGoodsTip> s_class;
};
