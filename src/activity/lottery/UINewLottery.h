/*
 * Declares the lottery window, whose three component references are filled once its layout has
 * loaded, not at construction.
 */
#pragma once

#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

class InventoryPanel;
class LotteryPanel;
class NewLottery;

// The treasure lottery window: draw page, warehouse and credit shop.
class UINewLottery : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    // Passed as both arguments of LoadLayout; it differs from the registered class name,
    // UINewLottery, so the two are not interchangeable.
    static constexpr const char* Name = "UILottery";
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    void Show() override;

    Engine::Ref<LotteryPanel> m_lottery;
    Engine::Ref<InventoryPanel> m_inventory;
    Engine::Ref<NewLottery> m_newLottery;

protected:
    void OnStart() override;

private:
    void OnLoaded(Engine::SceneObject* layout);
    static const Engine::ClassInfo<UINewLottery> s_class;
};
