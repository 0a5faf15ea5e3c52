#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "growth/character/LiveModelCopy.h"
#include "items/model/Item.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class BaAttrItem;
class showEquipCanEquip;
class SamsaraEquipCompouseWnd;
class SamsaraEquipDecompouseWnd;
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Table;
}  // namespace Engine::UI

// The samsara suit tab: ten slots around a copy of the player's model, the worn attributes with
// the suit bonus merged in, the current and next suit bonus, a chooser that puts a bag piece into
// an empty slot, and the compose and decompose windows.
class SamsaraEquip : public Engine::Behaviour {
public:
    static constexpr int kSlots = 10;

    void Show();
    void InitData();
    void FreshData() { InitData(); }
    void EquipCallBack(Engine::SceneObject* sender);
    void ShowCanEquipList(int slot);
    void SetSelectItem(showEquipCanEquip* row);
    void Equip();
    void FreshModelChange();
    void OnClickCompouseBtn();
    void OnClickDecompouseBtn();
    // The piece kind a slot takes: the right-hand slots of the two pairs take the left's pieces.
    static int SlotKind(int slot) { return slot == 9 ? 8 : slot == 10 ? 4 : slot; }

    std::vector<Engine::Ref<Engine::SceneObject>> m_Goods;
    std::vector<Engine::Ref<BaAttrItem>> m_allAttrList, m_curCommboAttrList, m_nextCommboAttrList;
    Engine::Ref<Engine::SceneObject> m_kong, m_curCombo, m_arrow, m_nextCombo;
    Engine::Ref<Engine::UI::Label> m_curLevel, m_nextLevel, m_NameValue;
    Engine::Ref<Engine::UI::Table> m_attrTable;
    Engine::Ref<Engine::SceneObject> m_ObjShowEquipPanel, m_closeBtn, m_equipBtn;
    Engine::Ref<Engine::UI::ScrollView> m_scroll;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<showEquipCanEquip>> m_ObjShowEquipObjList;
    Engine::Ref<Engine::SceneObject> m_ModelTran;
    Engine::Ref<SamsaraEquipCompouseWnd> m_compouse;
    Engine::Ref<SamsaraEquipDecompouseWnd> m_decompouse;

    std::vector<std::int32_t> m_defaultAttrId;
    OrderedMap<std::int32_t, std::int32_t> m_allAttrDic, m_curGMAttrDic, m_nextGMAttrDic;
    std::vector<std::int32_t> m_NoContainsIds;
    bool isRight = false;
    int m_clickSlot = 0;
    std::shared_ptr<Item> m_selectItem;
    showEquipCanEquip* m_selectRow = nullptr;
    LiveModelCopy m_character;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitSamsaraEquip();
    void SetCurGMState(bool show);
    void SetNextGMState(bool show);
    void InitAttrByType(int type);
    void HideChooser();
    Engine::Transform* ModelParent() const;

    static const Engine::ClassInfo<SamsaraEquip> s_class;
};
