/*
 * Declares a window whose Show() and layout callback share the private Shown() step, so both leave
 * it in the same state.
 */
#pragma once

#include "shop/UIShopData.h"
#include "ui/framework/UIPanelBase.h"

// The equipment resolve window.
class UIResolveShop : public UIPanelBase<UIPanelControl, UIShopData> {
public:
    static constexpr const char* Name = "UIResolveShop";

    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    void Shown();
};
