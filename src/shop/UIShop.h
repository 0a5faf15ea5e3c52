#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "items/model/eItemType.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "shop/UIShopData.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Label;
class Sprite;
class Toggle;
}  // namespace Engine::UI
class PlayerData;

// The NPC shop window: buy an NPC's goods, sell or decompose bag items. Its parts share
// UIShopData and talk through the shop keys of the UI event hub.
class UIShop : public UIPanelBase<UIPanelControl, UIShopData> {
public:
    static constexpr const char* Name = "UIShop";

    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    void InitMeshOver(bool success, Engine::SceneObject* obj);

    // The close buttons' steps: the window of the mode goes, the bag comes back when it opened
    // the shop.
    static void CloseShop();

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIShop> s_class;
};

// The top bar: the currencies, the title by the NPC service and the close button.
class ShopTop : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_Close;
    Engine::Ref<Engine::UI::Label> m_coin;
    Engine::Ref<Engine::UI::Label> m_gold;
    Engine::Ref<Engine::UI::Label> m_bindgold;
    Engine::Ref<Engine::UI::Label> m_title;
    Engine::Ref<Engine::SceneObject> BindGoldObj;
    // The sale list's opener, where the bound gold stands in buy mode: sell mode only.
    Engine::Ref<Engine::SceneObject> m_sellList;

    void InitData(PlayerData* player);
    void SetShowData(std::uint8_t mode);
    void CloseCallBack();
    void OpenSellList();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<ShopTop> s_class;
};

// The filter tabs of the sell list.
class ShopFlate : public Engine::Behaviour {
public:
    static constexpr const char* STRING_All = "icon_quanbu";
    static constexpr const char* STRING_All1 = "icon_quanbu1";
    static constexpr const char* STRING_Equip = "icon_zhuangbei";
    static constexpr const char* STRING_Equip1 = "icon_zhuangbei1";
    static constexpr const char* STRING_Prop = "icon_daoju";
    static constexpr const char* STRING_Prop1 = "icon_daoju1";
    static constexpr const char* STRING_Mater = "icon_cailiao";
    static constexpr const char* STRING_Mater1 = "icon_cailiao1";

    Engine::Ref<Engine::UI::Toggle> m_allItemBtn;
    Engine::Ref<Engine::UI::Toggle> m_materialItemBtn;
    Engine::Ref<Engine::UI::Toggle> m_propItemBtn;
    Engine::Ref<Engine::UI::Toggle> m_equipItemBtn;
    Engine::Ref<Engine::UI::Sprite> m_all;
    Engine::Ref<Engine::UI::Sprite> m_material;
    Engine::Ref<Engine::UI::Sprite> m_prop;
    Engine::Ref<Engine::UI::Sprite> m_equip;

    void SetToggleLabel(Engine::UI::Toggle* tab);
    void TabClick(Engine::UI::Toggle* tab);

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    struct Tab {
        Engine::UI::Toggle* toggle;
        Engine::UI::Sprite* icon;
        const char* on;
        const char* off;
        eItemType type;
    };
    std::array<Tab, 4> Tabs() const;
    static const Engine::ClassInfo<ShopFlate> s_class;
};

// The shop's sale list: the two-panel shell over the shop, on its sell panel (every sellable bag
// item with a tick, the totals, one sale of the ticked ones).
class UIShopSell : public UIPanelBase<UIPanelControl, UIShopData> {
public:
    static constexpr const char* Name = "UIShopSell";

    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIShopSell> s_class;
};

// A two-panel shell: the shop panel and the sell panel.
class UIShopWindow : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_CloseBtn;
    Engine::Ref<Engine::SceneObject> m_ShopPanel;
    Engine::Ref<Engine::SceneObject> m_SellPanel;

    void SetShowData(std::uint8_t mode);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    static const Engine::ClassInfo<UIShopWindow> s_class;
};
