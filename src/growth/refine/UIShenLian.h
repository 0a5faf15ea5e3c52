#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "items/model/Item.h"
#include "items/store/EquipPart.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

#include "growth/refine/UIShenLianMgr.h"

class GodRefineDef;
namespace Engine {
class ParticleSystem;
}
namespace Engine::UI {
class Grid;
class Label;
class Sprite;
}  // namespace Engine::UI

class UIShenLian;

// One cell of the refine page: a part's level badge and red mark, or (cell 0) the display of the
// selected part's icon.
class UIShenLianItem : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;

    EquipPart m_BuWei = EquipPart::Head;
    std::int32_t m_ID = 0, m_Lv = 0;
    // The part's state as last loaded (a copy: the manager's entries go at a refine or a re-entry);
    // none when unrefined.
    std::optional<UIShenLianItemData> m_Data;
    ObjRef m_LvObj;
    Engine::Ref<Engine::UI::Label> m_LvText;
    Engine::Ref<Engine::UI::Sprite> m_Good;
    ObjRef m_Selected, m_Red;
    bool isShow = false;
    bool isActive = false;

    void UpdateItem();
    void CheckCanRed();
    bool UpdateHondDian() const;
    void OnClick();
    void Clear();
    void OnLevelUp(EquipPart pPart);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIShenLianItem> s_class;
};

// The refine page: part cells, totals, the selected part's bonus and the cost of its next level.
class UIShenLian : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;
    using LabelRef = Engine::Ref<Engine::UI::Label>;
    // Taps within this many frames of the last request are ignored.
    static constexpr std::int64_t kTapFrames = 10;

    // The live page, for the manager's success effect.
    inline static Engine::Ref<UIShenLian> m_Ins;

    ObjRef m_Rule;
    std::vector<Engine::Ref<UIShenLianItem>> m_ShenLians;
    LabelRef m_HP, m_WLAttack, m_FSAttack, m_DSAttack, m_WLDef, m_MFDef;
    ObjRef m_WLAtkObj, m_FSAtkObj, m_DSAtkObj;
    ObjRef m_SLMax, m_DoShenLian;
    LabelRef m_SucLv, m_LuckItemCountMax, m_ItemName, m_ItemCount, m_LuckItemName, m_CurrentUsedMax;
    LabelRef m_InfoCAdd, m_InfoNAdd;
    ObjRef m_InfoAttr;
    Engine::Ref<Engine::UI::Grid> m_InfoGrid;
    LabelRef m_InfoHP, m_InfoWLAttack, m_InfoFSAttack, m_InfoDSAttack, m_InfoWLDef, m_InfoMFDef;
    ObjRef m_InfoWLAtkObj, m_InfoFSAtkObj, m_InfoDSAtkObj;
    ObjRef m_Effectobj;
    Engine::Ref<Engine::ParticleSystem> m_Effect;

    EquipPart m_SelectedPart = EquipPart::Head;
    AttrMap mEquipAttrList{3};
    // The frame of the last refine request; far back so that the first tap counts.
    std::int64_t lastcalltime = -kTapFrames;
    std::int32_t m_QHBaseSucLv = 0, m_QHAddSucLv = 0;
    std::int32_t m_LuckItemID = 0, m_LuckCount = 0, m_LuckMaxCount = 0, m_LuckUsedCount = 0;
    std::int32_t m_QHItemCount = 0, m_QHItemNeedCount = 0, m_QHItemID = 0;

    // The bonus of value v at rate r (ten-thousandths), rounded up as the totals show it.
    static std::int64_t Bonus(std::int32_t v, std::int32_t r);

    void OnClickShenLian(EquipPart pPart, const UIShenLianItemData* pData);
    void UpdateLeveUp(const GodRefineDef& row);
    void OnClickQiangHua();
    void OnClickJian();
    void OnClickJia();
    void OnClickRule();
    void OnClickCloseRule();
    void DoEffect();
    Engine::Routine UpdateAllAdd();
    // Starts the totals routine, stopping one still running.
    void StartTotals();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LuckText();
    Engine::RoutineHandle m_totals;
    static const Engine::ClassInfo<UIShenLian> s_class;
};
