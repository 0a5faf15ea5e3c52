#pragma once

#include <string>

#include "ui/framework/UIPanelBase.h"

// The bag window: the bag grid and its top bar, from the layout "UIBagPanel" (in store-review
// mode the review layout). Showing it makes the bag grid the bag's own again.
class UIBag : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

    std::string ResName = "UIBagPanel";

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIBag> s_class;
};
