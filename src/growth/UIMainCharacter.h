#pragma once

#include "ui/framework/UIPanelBase.h"

// The character window: it loads its layout "UIMainCharacter" (in store-review mode the review layout) when
// started. Its subsystem fills it.
class UIMainCharacter : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UIMainCharacter";

    // Shows the attribute tab, now or once the tab bar exists.
    void ShowAttribute() { m_showAttribute = true; }
    bool m_showAttribute = false;
    // The wing entry leads to the wing window itself, so returning from it picks no tab.
    void ShowWing() {}

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIMainCharacter> s_class;
};
