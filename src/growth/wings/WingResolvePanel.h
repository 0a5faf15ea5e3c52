/*
 * Declares a cell and a panel for picking wing pieces and turning them into strength experience.
 * One cell type serves both the bag and the selection, told apart by isInBag. A cell takes its
 * record by shared pointer, and the panel's two record lists hold the same pointer type, so a
 * record can stand in several places without being copied. PutInEquip, RemoveEquip and Selected
 * all refer to a piece by position.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Vector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

class Item;
class WingEquipmentDef;
class WingEquipmentStrengthDef;
class UIWingClothRight;
namespace Engine {
class SceneObject;
namespace UI {
class Grid;
class Label;
class ScrollView;
class Slider;
class Sprite;
}  // namespace UI
}  // namespace Engine

// Pairs a shared item with a plain pointer to its equipment row. The row is not owned here and is
// null until assigned, so test it before use.
struct WingSuitItemData {
    std::shared_ptr<Item> m_item;
    const WingEquipmentDef* _def = nullptr;
};

// A wing piece cell of the resolve panel: a bag cell or a selection cell.
class WingSuitItem : public Engine::Behaviour {
public:
    void InitData(const std::shared_ptr<WingSuitItemData>& data);
    void ResetData();
    void OnClickItem();

    bool isInBag = true;
    Engine::Ref<Engine::SceneObject> m_up;
    Engine::Ref<Engine::UI::Sprite> m_icon, m_qua;
    Engine::Ref<Engine::SceneObject> m_mask;
    // Starts null, so a cell may exist before it has a record to show.
    std::shared_ptr<WingSuitItemData> m_data;

private:
    static const Engine::ClassInfo<WingSuitItem> s_class;
};

// Turns chosen bag pieces (at most 12) into strength experience, with a preview of the level reached.
class WingResolvePanel : public Engine::Behaviour {
public:
    // Typed as size_t so that it compares with vector sizes without mixing signed and unsigned
    // values.
    static constexpr std::size_t kMaxSelect = 12;

    void FreshData();
    void FreshExp();
    void PutInEquip(std::int32_t pos);
    void RemoveEquip(std::int32_t pos);
    void DeCompouseBack();
    void OnClickCheck();
    void OnClickCompouse();
    void OnClickClose();

    Engine::Ref<UIWingClothRight> m_right;
    Engine::Ref<Engine::UI::Label> m_exp, m_level, m_progress;
    Engine::Ref<Engine::UI::Slider> m_slider;
    Engine::Ref<Engine::SceneObject> m_check;
    // Said in the bag's place when it holds no piece left to choose.
    Engine::Ref<Engine::SceneObject> m_none;
    std::vector<Engine::Ref<WingSuitItem>> m_BagEquips;
    Engine::Ref<Engine::UI::ScrollView> m_BagSV;
    Engine::Ref<Engine::UI::Grid> m_BagGrid;
    std::vector<Engine::Ref<WingSuitItem>> m_SelectEquips;
    std::vector<std::shared_ptr<WingSuitItemData>> m_wingSuitDataList;
    std::vector<std::shared_ptr<WingSuitItemData>> m_wingSuitSelectDataList;
    Engine::Vector3 _depth{0, 0, -1100};
    std::vector<std::int32_t> _indexs;
    std::int32_t allExp = 0;
    bool isMax = false;
    std::int32_t preStrongId = 0;
    // Points to a strength row, unlike the _def of WingSuitItemData, which points to an equipment
    // row; null until assigned.
    const WingEquipmentStrengthDef* _def = nullptr;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ClearData();
    WingSuitItem* FreeSelectCell();
    bool Selected(std::int32_t pos) const;

    static const Engine::ClassInfo<WingResolvePanel> s_class;
};
