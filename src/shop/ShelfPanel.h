/*
 * Declares the shelf tab and the row it repeats. ShelfGoodItem holds the widgets of one listing
 * next to the numbers behind them, which arrive together through SetData. ShelfPanel owns the list
 * of rows and a reference to a current one, so its take-down callback needs no argument to tell it
 * which listing is meant.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "ui/framework/PanelBase.h"

namespace Engine::UI {
// Forward declarations are enough because the members hold these types only through Ref; code that
// calls into a widget has to include its full header.
class Grid;
class Label;
class Sprite;
}  // namespace Engine::UI
class Item;

// One own listing on the shelf, with its take-down button.
class ShelfGoodItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_Icon;
    Engine::Ref<Engine::UI::Sprite> m_Que;
    Engine::Ref<Engine::UI::Label> m_Num;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_Total;
    Engine::Ref<Engine::UI::Label> m_Time;
    Engine::Ref<Engine::SceneObject> m_UnderCarriage;
    Engine::Ref<Engine::UI::Sprite> m_CostType;
    Engine::Ref<Engine::UI::Label> m_StrengthLevel;
    Engine::Ref<Engine::UI::Sprite> m_StrengthLevelBg;
    // Shared ownership keeps the item alive for as long as the row refers to it, even if its other
    // owners let go.
    std::shared_ptr<Item> m_CurrentItem;

    // The setters below only store the value; no label is redrawn by them.
    std::int32_t Unit() const { return m_unit; }
    void set_Unit(std::int32_t v) { m_unit = v; }
    std::int32_t Total() const { return m_total; }
    void set_Total(std::int32_t v) { m_total = v; }
    // The id is 64 bits wide throughout; passing it through a 32-bit variable would cut large ids.
    std::int64_t ID() const { return m_id; }
    void set_ID(std::int64_t v) { m_id = v; }

    void SetData(std::shared_ptr<Item> item, std::int32_t unit, std::int32_t total, std::int64_t id,
                 std::int32_t time, std::int32_t costtype);
    void UnderCarriageCallBack(Engine::SceneObject* go);
    void GoodIconCallBack(Engine::SceneObject* go);
    // A banded remaining time, by whole hours.
    static std::string TimeShow(std::int32_t time);

protected:
    void OnStart() override;

private:
    std::int32_t m_unit = 0;
    std::int32_t m_total = 0;
    std::int64_t m_id = 0;
    static const Engine::ClassInfo<ShelfGoodItem> s_class;
};

// The shelf tab of the auction window: the role's own listings, one row each, and the listings
// against the role's slots.
class ShelfPanel : public PanelBase {
public:
    Engine::Ref<Engine::UI::Grid> m_GoodItemsGrid;
    Engine::Ref<Engine::UI::Label> m_GoodNum;
    Engine::Ref<ShelfGoodItem> GoodItem;
    Engine::Ref<Engine::SceneObject> NoItem;
    Engine::Ref<Engine::SceneObject> UpVipBtn;
    Engine::Vector3 GoodItemsPanelPos{0, -39, 0};
    std::vector<Engine::Ref<ShelfGoodItem>> GoodItemsList;
    Engine::Ref<ShelfGoodItem> CurrentGoodItem;
    // Stands at 4 until other code assigns it.
    std::int32_t maxCount = 4;

    void Show() override;
    void Hide() override;
    void InitGoodsItem();
    void Recaver();
    void DownShelfCallBack();
    void UpVipCallBack(Engine::SceneObject* go);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<ShelfPanel> s_class;
};
