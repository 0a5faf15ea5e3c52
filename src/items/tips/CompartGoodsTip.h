#pragma once

#include "items/tips/TipsControl.h"

// The compare view: the worn item beside a bag item, marked as worn.
class CompartGoodsTip : public TipsControl {
public:
    void OnInit() override;
    void ShowTips(const ItemPtr& item, bool isright);

    // The worn item on show; none while the view is hidden. The wear button replaces it.
    inline static ItemPtr m_CurrentItem;
    bool isRight = false;

private:
    static const Engine::ClassInfo<CompartGoodsTip> s_class;
};
