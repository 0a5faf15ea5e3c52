/*
 * Declares the scene component that shows one shop item and acts on it. The public references are
 * widgets that the handlers fill and toggle, while the picker holds the count between clicks. The
 * mode and the selected cell are not kept here: the methods read them from UIShopData, so a change
 * made elsewhere in the shop takes effect on the next click. Event subscriptions last from
 * OnCreate to OnDestroy.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "shop/ShopLists.h"

namespace Engine::UI {
class InputField;
class Label;
class ScrollView;
class Sprite;
class Toggle;
class Grid;
}  // namespace Engine::UI
class Item;
class ShopItemPre;

// The detail side of the NPC shop: the chosen cell's item, its price and a count picker, the
// buy and sell tabs, and the buy, sell, decompose and one-key buttons of the mode.
class ShopRight : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Toggle> m_gBtn;
    Engine::Ref<Engine::UI::Toggle> m_cBtn;
    Engine::Ref<Engine::UI::Label> m_gLab;
    Engine::Ref<Engine::UI::Label> m_cLab;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_occ;
    Engine::Ref<Engine::UI::Label> m_currency;
    // Price of a single piece; the total for the picked count goes to m_CurrencyValue.
    Engine::Ref<Engine::UI::Label> m_currencyValue;
    // Fixed rows, reused for each item. Their number limits how many attributes can be shown.
    std::vector<Engine::Ref<Engine::SceneObject>> m_Attributes;
    std::vector<Engine::Ref<Engine::SceneObject>> m_RandAttributes;
    Engine::Ref<Engine::SceneObject> m_gem;
    Engine::Ref<Engine::SceneObject> m_Bottom;
    Engine::Ref<Engine::UI::Label> m_GoldNum;
    Engine::Ref<Engine::UI::Label> m_CurrencyValue;
    // Read for the typed count only when NumInput is not set.
    Engine::Ref<Engine::UI::Label> m_numpicker;
    Engine::Ref<Engine::SceneObject> m_Add;
    Engine::Ref<Engine::SceneObject> m_Sub;
    Engine::Ref<Engine::SceneObject> m_OneKeyBtn;
    Engine::Ref<Engine::SceneObject> m_NormalBtn;
    Engine::Ref<Engine::SceneObject> m_BuyBtn;
    Engine::Ref<Engine::UI::InputField> NumInput;
    // The item detail panel. Hidden at start, on a tab change, and after a purchase or sale is
    // sent.
    Engine::Ref<Engine::SceneObject> m_surepanel;
    Engine::Ref<Engine::SceneObject> m_filtrate;
    Engine::Ref<Engine::SceneObject> m_MaxBtn;
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Sprite> m_qua;
    Engine::Ref<Engine::UI::Label> m_nameR;
    Engine::Ref<Engine::UI::Label> m_level;
    Engine::Ref<Engine::UI::Label> m_strenLv;
    Engine::Ref<Engine::UI::Sprite> m_strenbg;
    Engine::Ref<Engine::UI::Label> m_fight;
    Engine::Ref<Engine::UI::Label> m_introduce;
    Engine::Ref<Engine::UI::Label> m_title;
    Engine::Ref<Engine::SceneObject> m_recaverTitle;
    Engine::Ref<Engine::SceneObject> m_Price;
    Engine::Ref<Engine::SceneObject> m_Gold;
    Engine::Ref<Engine::UI::Sprite> m_PriceType;
    Engine::Ref<Engine::UI::Sprite> m_GoldType;
    Engine::Ref<Engine::UI::ScrollView> m_buyPanelSV;
    Engine::Ref<Engine::UI::Grid> m_buyPanelT;
    // Text ids of the decompose warnings, indexed by quality minus 1, so the order matters.
    static constexpr std::array<std::int32_t, 5> TipLanguage{750001, 750002, 750003, 750004, 750005};

    // The count, its unit price and its bound.
    ShopLists::Picker m_picker;

    void ItemBeCallBack(ShopItemPre* cell);
    void SetToggle(Engine::UI::Toggle* tab);
    void Recaver();
    void AddCallBack();
    void SubCallBack();
    void MaxCallBack();
    void NumChangeValue();
    void BuyCallBack();
    void NormalBtnCallBack();
    void OneKeyCallBack();
    void closeBtnOnClick();
    void UpdateNumPicker();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    // Borrowed pointer, null without a selected item.
    Item* Selected() const;
    void FillDetail(const Item& item);
    void SetAttribute(const Item& item);
    void SetCurrency(std::int32_t type);
    void SureSell();
    void DecomposeAsk(ShopItemPre* cell);

    // True between OnCreate and OnDestroy, while the two event handlers are registered.
    bool m_subscribed = false;
    // Set while the picker writes the input field, so that NumChangeValue ignores the change it
    // causes.
    bool m_updating = false;
    static const Engine::ClassInfo<ShopRight> s_class;
};
