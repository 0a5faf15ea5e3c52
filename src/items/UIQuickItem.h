#pragma once

#include <cstdint>

#include "ui/framework/UIPanelBase.h"

// The quick-slot chooser window: which slot (quick index 5, 6 or 9) is being chosen.
class UIQuickItem : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    void SetQuickType(std::int32_t index);
    std::int32_t m_quickType = 0;

private:
    static const Engine::ClassInfo<UIQuickItem> s_class;
};
