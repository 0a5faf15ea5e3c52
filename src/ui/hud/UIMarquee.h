#pragma once

#include "ui/framework/UIPanelBase.h"

// The window of the scrolling notice strip; the strip takes its texts from MarqueeData when the
// marquee flush event comes.
class UIMarquee : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
private:
    static const Engine::ClassInfo<UIMarquee> s_class;
};
