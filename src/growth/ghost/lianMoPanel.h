#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "growth/ghost/GhostAttrFilter.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class BaAttrItem;
class GhostComboDef;
class GhostStrengthenDef;
class Prop;
class lianmoCommboPanel;
namespace Engine::UI {
class Grid;
class Label;
class Sprite;
class Table;
}  // namespace Engine::UI

// One part slot of the strengthen page; its index (1 to 10) is the part and comes with the layout.
class lianmoSoltIemCell : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_sp;
    Engine::Ref<Engine::UI::Label> m_up, m_name;
    Engine::Ref<Engine::SceneObject> m_select;
    std::int32_t index = 0;
    Engine::Ref<Engine::SceneObject> Reminder;
    const GhostStrengthenDef* m_curDef = nullptr;
    std::int32_t m_nextId = 0;
    bool isShow = false;
    const GhostStrengthenDef* m_lhStrengthDef = nullptr;

    void InitData(const GhostStrengthenDef* def);
    void ShowRed(std::int32_t key);
    void OnClickItem();

private:
    static const Engine::ClassInfo<lianmoSoltIemCell> s_class;
};

// The ghost strengthen page: ten part slots, the selected part's current and next level with the
// share of the worn ghost it adds, the next level's materials, and the totals of all parts with
// the combo bonus.
class lianMoPanel : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<BaAttrItem>> m_attrs;
    std::vector<Engine::Ref<lianmoSoltIemCell>> m_solts;
    Engine::Ref<Engine::UI::Table> m_table;
    Engine::Ref<Engine::UI::Label> m_curTitle, m_curAttr1, m_curAttr2;
    Engine::Ref<Engine::UI::Label> m_curPercent, m_curPercentAttr1, m_curPercentAttr2;
    Engine::Ref<Engine::SceneObject> m_nextTitle;
    Engine::Ref<Engine::UI::Label> m_nextAttr1, m_nextAttr2, m_nextPercent;
    Engine::Ref<Engine::SceneObject> m_bottom;
    Engine::Ref<Engine::UI::Grid> m_awardGrid;
    std::vector<Engine::Ref<Prop>> m_costItems;
    Engine::Ref<Engine::SceneObject> m_max;
    Engine::Ref<lianmoCommboPanel> m_commboPanel;
    std::string noCol = "[999999]{0}[-]";
    std::string canCol = "[63e74d]{0}[-]";
    std::string attrcanCol = "[c8b68c]{0}[-][d5d5d5]{1}[-]";
    std::string attrcanKuoHaoCol = "[63e74d]({0})[-]";
    std::string attrKuoHaoNoCol = "[999999]({0})[-]";
    std::string attrpercanCol = "[c8b68c]{0}[-][63e74d]{1}[-]";
    std::string redCol = "[ff8080]{0}[-]";
    GhostAttrFilter::AttrMap m_curAttrDic;
    std::vector<std::string> m_curAttrStrs;
    std::vector<int> m_defaultAttrId;
    const GhostStrengthenDef* m_gsSDef = nullptr;
    GhostAttrFilter::AttrMap m_nextPartAttrDic;
    std::vector<std::string> m_nextPartAttrStrs;
    GhostAttrFilter::AttrMap m_curPartAttrDic;
    std::vector<std::string> m_curPartAttrStrs;
    std::vector<int> m_partdefaultAttrId;
    const GhostStrengthenDef* m_curGhostStrengthenDef = nullptr;
    const GhostStrengthenDef* m_nextGhostStrengthenDef = nullptr;
    bool isActive = false;
    bool isMax = false;
    Engine::Ref<lianmoSoltIemCell> m_curSelectCell;
    std::string dstr;
    GhostAttrFilter::AttrMap m_curPartRatioAttrDic;
    std::vector<std::string> m_curPartRatioAttrStrs;
    std::vector<int> m_partRatiodefaultAttrId;
    bool isEnough = false;
    std::vector<const GhostComboDef*> m_list;

    void InitShow();
    void FreshData();
    void ChangeRightShow(lianmoSoltIemCell* cell);
    void OnClickLevelUp();
    void OnClickWanMoPower();
    // The combo row with the smallest id among those with a bonus; 0 without one.
    std::int32_t GetNoActiveCommbo();
    // ⌈value × percentage / 10000⌉: the product in 32 bits, the division in single precision.
    static std::int32_t RatioValue(std::int32_t value, std::int32_t percentage);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void InitPartAttr();
    void InitPartRatioAttr();
    void InitNextPartAttr();
    void ShowCosts();
    static const Engine::ClassInfo<lianMoPanel> s_class;
};
