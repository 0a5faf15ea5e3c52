#pragma once

#include "ui/framework/UIPanelBase.h"

// The forge window: it loads its layout "UIForge" (in store-review mode the review layout) when started. Its
// subsystem fills it.
class UIForge : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UIForge";

    // Shows tab `index`; remembered until the window's content exists.
    void ShowThisPanel(int index) { m_showIndex = index; }
    int m_showIndex = 0;
    // The tab named by number (1 when the text is none); tabs the window does not have are ignored.
    void SetCommand(const std::string& Command) override;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIForge> s_class;
};
