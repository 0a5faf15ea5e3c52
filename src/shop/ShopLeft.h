#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/model/Item_Quality.h"
#include "items/model/eItemType.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Vector.h"

namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Toggle;
}  // namespace Engine::UI
class Item;
class ShopItemData;

// One cell of the shop list: a good of the NPC or an item of the bag.
class ShopItemPre : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Sprite> m_quality;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_level;
    Engine::Ref<Engine::UI::Label> m_currencyValue;
    Engine::Ref<Engine::UI::Label> m_numValue;
    Engine::Ref<Engine::UI::Label> m_strenLv;
    Engine::Ref<Engine::UI::Sprite> m_strenbg;
    Engine::Ref<Engine::SceneObject> m_lock;
    Engine::Ref<Engine::UI::Sprite> m_GoldType;
    Engine::Ref<Engine::UI::Toggle> m_Toggle;
    std::shared_ptr<Item> m_Item;

    bool Toggle() const;
    void set_Toggle(bool value);
    // Shows or hides the tick box itself.
    void SetToggle(bool shown);
    void SetData(const ShopItemData& good);
    void SetData(const std::shared_ptr<Item>& item);

protected:
    void OnStart() override;

private:
    void Fill(const std::shared_ptr<Item>& item, bool good);
    static const Engine::ClassInfo<ShopItemPre> s_class;
};

// The list side of the NPC shop: goods, sellable bag items or equipment by the mode, with the
// batch sale and the one-key sale or decomposition by quality.
class ShopLeft : public Engine::Behaviour {
public:
    Engine::Ref<ShopItemPre> m_shopItem;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::SceneObject> m_cheak;
    Engine::Ref<Engine::SceneObject> m_oneKeySellPanel;
    std::vector<Engine::Ref<Engine::UI::Toggle>> m_oneKeyToggle;
    Engine::Ref<Engine::UI::ScrollView> scrollView;
    Engine::Ref<Engine::UI::Label> m_oneKeySellBtnLabel;
    Engine::Ref<Engine::SceneObject> m_batchSellBtn;
    std::vector<Engine::Ref<ShopItemPre>> m_list;
    std::vector<std::shared_ptr<Item>> resolve;
    Engine::Vector3 m_panelStart{};
    // Quality to chosen, walked White, Green, Blue, Golden, Violet.
    std::vector<std::pair<Item_Quality, bool>> Onkey;
    std::vector<std::shared_ptr<Item>> SellList;

    void SetShowData(std::uint8_t mode);
    void SetShowData(eItemType type);
    void Recaver();
    void ItemBeCallBack(ShopItemPre* cell);
    void OneKeyPanelCallBack(bool open);
    void OneKeyBtnCallBack(Engine::SceneObject* sender);
    void OneKeySellBtnCallBack();
    void BatchSellBtnCallBack();
    void CloseOneKeySellPanel(Engine::SceneObject* sender);
    void SellItemVoid();
    void DecomposeItemVoid();
    // The same requests run over frames; no control of the shop starts them.
    Engine::Routine SellItem();
    Engine::Routine DecomposeItem();
    bool Chosen(std::int32_t quality) const;
    bool Chosen(Item_Quality quality) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    ShopItemPre* Cell(std::size_t i);
    void QualityRun(bool sell);
    void Confirm(std::int32_t textId, const std::string& warning, bool sell);
    void SetOnkey(Item_Quality quality, bool value);
    void dragStart();
    void dragFinish();

    bool m_subscribed = false;
    static const Engine::ClassInfo<ShopLeft> s_class;
};
