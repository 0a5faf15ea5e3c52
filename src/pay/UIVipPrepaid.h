#pragma once

#include "ui/framework/UIPanelBase.h"

// The VIP window's pages.
enum class VIPShowType : int { Privilege = 0, Prepaid = 1, VipCard = 2 };

// The VIP window; its feature fills in the pages.
class UIVipPrepaid : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    void ShowVIPPanel(VIPShowType type) { m_showType = type; }
    VIPShowType showType() const { return m_showType; }

private:
    VIPShowType m_showType = VIPShowType::Privilege;
};
