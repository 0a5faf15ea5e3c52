/*
 * Declares the batch sell panel and the cell it repeats. The panel owns the flow: Fill() gives
 * items to the cells, Ticked() reads back the chosen ones, and InitMoney() turns those into
 * SellList and the totals. A cell knows nothing of the panel and reports its ticks by event.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "items/model/eItemType.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Toggle;
}  // namespace Engine::UI
class Item;

// One cell of the batch sell panel.
class SellItemPrefab : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Sprite> m_quality;
    Engine::Ref<Engine::SceneObject> m_lock;
    Engine::Ref<Engine::UI::Toggle> m_Toggle;
    Engine::Ref<Engine::SceneObject> m_mask;
    Engine::Ref<Engine::SceneObject> m_box;
    Engine::Ref<Engine::UI::Label> m_strenLv;
    Engine::Ref<Engine::UI::Label> m_num;
    // Null after SetData() was given no item; Ticked() skips such a cell.
    std::shared_ptr<Item> m_Item;
    std::map<std::int32_t, std::int32_t> m_resolveDic;

    bool Toggle() const;
    void set_Toggle(bool value);
    Engine::SceneObject* ToggleGo() const;
    // A null item empties the cell and takes away its click handler.
    void SetData(const std::shared_ptr<Item>& item);
    void SetToggle(bool flag) { set_Toggle(flag); }
    void ItemCallBack();

private:
    static const Engine::ClassInfo<SellItemPrefab> s_class;
};

// The batch sell panel: every sellable bag item with a tick, the coin and gold the ticked ones
// fetch, and one sale of all of them.
class UISellPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::ScrollView> m_ItemPanel;
    Engine::Ref<Engine::UI::Grid> m_Itemgrid;
    Engine::Ref<Engine::SceneObject> m_ItemPrefeb;
    // The pool of cells. It grows but does not shrink, so use iCount, not its size, for the number
    // of items shown.
    std::vector<Engine::Ref<SellItemPrefab>> m_ListItem;
    Engine::Ref<Engine::UI::Label> m_CoinLabel;
    Engine::Ref<Engine::UI::Label> m_GoldLabel;
    Engine::Ref<Engine::SceneObject> m_BatchSellBtn;
    // A snapshot of the ticked items; it shares ownership, so they stay valid even if the cells
    // are refilled.
    std::vector<std::shared_ptr<Item>> SellList;
    std::int32_t iCount = 0;

    void InitData();
    void InitMoney();
    void SetShowData(eItemType type);
    void BatchSellBtnCallBack();
    void SellItemVoid();
    // The totals last shown.
    std::int64_t m_coinTotal = 0;
    std::int64_t m_goldTotal = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Fill(const std::vector<std::shared_ptr<Item>>& items);
    void Reset();
    std::vector<std::shared_ptr<Item>> Ticked() const;

    // True between OnCreate() and OnDestroy(), while the event handlers are registered.
    bool m_subscribed = false;
    static const Engine::ClassInfo<UISellPanel> s_class;
};
