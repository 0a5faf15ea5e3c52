#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class CreditShopPanel;
class InventoryPanel;
class LotteryPanel;
namespace Engine::UI {
class Label;
class Toggle;
}  // namespace Engine::UI

// The treasure lottery window's tabs: the draw page, the warehouse and the credit shop, with the
// red dots of the warehouse and of keys in the bag.
class NewLottery : public Engine::Behaviour {
public:
    static constexpr int kCreditShop = 7;

    enum class Tab { Lottery, Inventory, CreditShop };

    Engine::Ref<Engine::UI::Toggle> m_lotteryTab;
    Engine::Ref<Engine::UI::Label> m_lotteryLabel;
    Engine::Ref<Engine::UI::Toggle> m_inventoryTab;
    Engine::Ref<Engine::UI::Label> m_inventoryLabel;
    Engine::Ref<Engine::SceneObject> m_inventoryreminder;
    Engine::Ref<Engine::SceneObject> m_keyreminder;
    Engine::Ref<Engine::UI::Toggle> m_CreditShopTab;
    Engine::Ref<Engine::UI::Label> m_CreditShopLabel;
    Engine::Ref<InventoryPanel> m_inventory;
    Engine::Ref<LotteryPanel> m_lottery;
    Engine::Ref<CreditShopPanel> m_CreditShopPanel;
    // The window opens on its credit-shop tab.
    inline static bool IsCreditShopPanel = false;
    bool isGettedShop = false;

    void OnClickLottery();
    void OnClickInventory();
    void OnClickCreditShop();
    void OnCreditLotteryUpdate();
    void close();
    Tab selected() const { return m_selected; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ClearTabs();
    void Select(Tab tab);
    void BindTabs();
    Tab m_selected = Tab::Lottery;
    bool m_bound = false;
    static const Engine::ClassInfo<NewLottery> s_class;
};
