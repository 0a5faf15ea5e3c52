#pragma once

#include "ui/framework/UIPanelBase.h"

// The bag window: it loads its layout "UIBag" (in store-review mode the review layout) when started. Its
// subsystem fills it.
class UIBag : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UIBag";

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIBag> s_class;
};
