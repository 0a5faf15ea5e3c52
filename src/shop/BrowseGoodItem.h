/*
 * Declares the row widget that displays one auction listing. BrowsePanel fills it through SetData
 * and then switches it on. Rows are reused: turning a page or filtering anew writes another
 * listing into the same row, so its item, prices and id belong to the latest SetData.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "shop/MallData.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI
class Item;
class WingEquipmentDef;

// One listing row of the auction browse tab. A click hands the listing to the mall's purchase
// panel as goods of mall type -1.
class BrowseGoodItem : public Engine::Behaviour {
public:
    static constexpr const char* kUpArrow = "ui_common_arrow_01";
    static constexpr const char* kDownArrow = "Common_Down";

    Engine::Ref<Engine::UI::Sprite> m_Icon;
    Engine::Ref<Engine::UI::Sprite> m_Que;
    Engine::Ref<Engine::UI::Label> m_Num;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_Level;
    Engine::Ref<Engine::UI::Label> m_Unit;
    Engine::Ref<Engine::UI::Label> m_Time;
    Engine::Ref<Engine::UI::Sprite> m_CostType;
    Engine::Ref<Engine::UI::Label> m_StrengthLevel;
    Engine::Ref<Engine::UI::Sprite> m_StrengthLevelBg;
    Engine::Ref<Engine::UI::Sprite> m_up;
    Engine::Ref<Engine::SceneObject> m_mask;
    MallData m_MallData;
    Engine::Ref<Engine::SceneObject> buyPanel;
    // Shared ownership keeps the item alive while the row refers to it, even if the auction list
    // lets go of it.
    std::shared_ptr<Item> m_CurrentItem;
    // A plain pointer: the row does not own the definition, and it is null until one is set.
    const WingEquipmentDef* _placeDef = nullptr;

    std::int32_t Unit() const { return m_unit; }
    void set_Unit(std::int32_t v) { m_unit = v; }
    std::int32_t Total() const { return m_total; }
    void set_Total(std::int32_t v) { m_total = v; }
    std::int64_t ID() const { return m_id; }
    void set_ID(std::int64_t v) { m_id = v; }
    const std::shared_ptr<Item>& CurrentITem() const { return m_CurrentItem; }

    // Four of these arguments share one integer type, so the compiler accepts them in a wrong
    // order. BrowsePanel passes price, total price, id, expiry and currency.
    void SetData(std::shared_ptr<Item> item, std::int32_t unit, std::int32_t total, std::int64_t id,
                 std::int32_t time, std::int32_t costtype);
    void SetEquipUp(const Item& item);
    void SetNum(std::int32_t number);
    void SetWingEquipState(std::int32_t place);
    void GoodItemCallBack(Engine::SceneObject* go);
    void GoodIconCallBack(Engine::SceneObject* go);

protected:
    void OnStart() override;

private:
    std::int32_t m_unit = 0;
    std::int32_t m_total = 0;
    std::int64_t m_id = 0;
    static const Engine::ClassInfo<BrowseGoodItem> s_class;
};
