#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "growth/character/LiveModelCopy.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine {
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Label;
class ScrollView;
class Grid;
class Table;
}  // namespace Engine::UI
class BaAttrItem;
class BaEquipmentComboDef;
class Item;
class showEquipCanEquip;
class UiBaEquipCompouseWnd;
class UiBaEquipDecompouseWnd;

// The 'ba' suit page of the character window: the ten slots of one suit type, a copy of the
// player's model, the summed attributes with the bonus in force, the bonus in force and the next
// one, and a pick list of bag pieces for an empty slot. Keeps no server state; redraws on the
// manager's events, also while hidden.
class UIBaEquipWnd : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;
    using Rows = std::vector<Engine::Ref<BaAttrItem>>;
    static constexpr int kSlots = 10;

    ObjRef m_hcRed;
    Engine::Ref<Engine::UI::Label> m_NameValue;
    Engine::Ref<Engine::Transform> m_ModelTran;
    LiveModelCopy m_character;
    std::vector<Engine::Ref<Engine::Transform>> m_Goods;
    Engine::Ref<Engine::UI::Table> m_attrTable;
    Rows m_allAttrList;
    ObjRef m_kong, m_curCombo;
    Engine::Ref<Engine::UI::Label> m_curLevel;
    Rows m_curCommboAttrList;
    ObjRef m_arrow, m_nextCombo;
    Engine::Ref<Engine::UI::Label> m_nextLevel;
    Rows m_nextCommboAttrList;
    OrderedMap<std::int32_t, std::int32_t> m_allAttrDic;
    std::string m_allAttrStr;
    OrderedMap<std::int32_t, std::int32_t> m_curGMAttrDic;
    std::string m_curGmAttrStr;
    OrderedMap<std::int32_t, std::int32_t> m_nextGMAttrDic;
    std::string m_nextGmAttrStr;
    ObjRef m_ObjShowEquipPanel, m_ObjShowEquipCloseBtn, m_ObjShowEquipBtn;
    Engine::Ref<Engine::UI::ScrollView> m_ScrollViewShowEquip;
    Engine::Ref<Engine::UI::Grid> m_GridShowEquip;
    Engine::Ref<showEquipCanEquip> m_ObjShowEquipObj;
    std::vector<Engine::Ref<showEquipCanEquip>> m_ObjShowEquipObjList;
    std::shared_ptr<Item> m_ShowEquipSelectItme;
    Engine::Ref<UiBaEquipCompouseWnd> m_compouseWnd;
    Engine::Ref<UiBaEquipDecompouseWnd> m_decompouseWnd;
    // The suit-type tabs, each named by its type number.
    std::vector<ObjRef> m_tabs;
    std::int32_t m_curBaType = -1;
    std::vector<std::int32_t> m_NoContainsIds;
    std::vector<std::int32_t> m_defaultAttrId{6, 7, 8, 9, 10, 11, 2, 12, 13, 36, 37, 38};
    OrderedMap<std::int32_t, std::int32_t> typeValDic;
    const BaEquipmentComboDef* m_curBaComBo = nullptr;
    const BaEquipmentComboDef* m_nextBaComBo = nullptr;
    std::int32_t tempPart = 0;
    bool isRight = false;
    std::int32_t equipPos = 0;

    void Show();
    void InitData(std::int32_t type);
    void FreshData();
    void OnClickTaoZhuangItem(Engine::SceneObject* tab);
    void EquipCallBack(Engine::SceneObject* sender);
    void ShowCanEquipList(std::int32_t slot);
    void SetSelectItem(showEquipCanEquip* row);
    void Equip();
    void CloseShowEquip();
    void OnClickCompouseBtn();
    void OnClickDecompouseBtn();
    void FreshModelChange();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitBaEquip(std::int32_t type);
    void SumStr(std::int32_t type);
    void SetCurGMState(bool show);
    void SetNextGMState(bool show);
    void InitAttrByType(int kind);
    static const Engine::ClassInfo<UIBaEquipWnd> s_class;
};
