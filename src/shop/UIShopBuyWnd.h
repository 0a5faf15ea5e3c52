/*
 * Declares a dialog that keeps references to its widgets, a pool of attribute rows and one count
 * picker. OnCreate fills the references, ItemBeCallBack loads an item, and the button and input
 * callbacks then work on the picker and redraw through Refresh.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "shop/ShopLists.h"

namespace Engine::UI {
class Grid;
class InputField;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI
class Item;
class ShopItemPre;

// A stand-alone buy dialog for one NPC-shop good, limited by the mall's count limit; it closes
// itself after a purchase.
class UIShopBuyWnd : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_close;
    Engine::Ref<Engine::UI::Sprite> m_ItemIcon;
    Engine::Ref<Engine::UI::Sprite> m_qua;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_Lv;
    Engine::Ref<Engine::UI::Label> m_Fight;
    Engine::Ref<Engine::UI::Label> m_strenLv;
    Engine::Ref<Engine::UI::Label> m_TotleConsumeNum;
    Engine::Ref<Engine::UI::Sprite> m_ConsumeIcon;
    Engine::Ref<Engine::UI::Label> m_SinglePrice;
    Engine::Ref<Engine::UI::Sprite> m_SinglePriceIcon;
    // Read as the typed count only when m_Input is missing.
    Engine::Ref<Engine::UI::Label> m_NeedNum;
    Engine::Ref<Engine::SceneObject> m_add;
    Engine::Ref<Engine::SceneObject> m_sub;
    Engine::Ref<Engine::SceneObject> m_Max;
    Engine::Ref<Engine::UI::InputField> m_Input;
    Engine::Ref<Engine::SceneObject> m_BuyBtn;
    Engine::Ref<Engine::UI::Label> m_ItemName;
    Engine::Ref<Engine::UI::Label> m_occ;
    Engine::Ref<Engine::UI::Label> m_Info;
    Engine::Ref<Engine::UI::ScrollView> m_buyPanelSV;
    Engine::Ref<Engine::UI::Grid> m_BaseAttributeGrid;
    // The template from which the rows in m_Attributes are cloned.
    Engine::Ref<Engine::SceneObject> m_AttributeInfos;
    // Grows to the largest number of attributes shown so far; surplus rows are hidden, not
    // destroyed.
    std::vector<Engine::Ref<Engine::SceneObject>> m_Attributes;
    ShopLists::Picker m_picker;

    void ItemBeCallBack(ShopItemPre* cell);
    void AddCallBack();
    void SubCallBack();
    void MaxCallBack();
    void InputChange();
    void BuyBtnOnClick();
    void CloseCallBack();
    void Refresh();

protected:
    void OnCreate() override;

private:
    // SetInfos and ShopBuy expect a cell that has an item.
    void SetInfos(ShopItemPre* cell);
    void ShopBuy(ShopItemPre* cell);
    static const Item* Shown();
    static std::int32_t Limit();

    // Handed to the picker when it redraws; while true, InputChange ignores the field.
    bool m_updating = false;
    static const Engine::ClassInfo<UIShopBuyWnd> s_class;
};
