#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"

class DragonSkillDef;
class GodDragonSkillAttr;
namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Grid;
class Label;
}  // namespace UI
}  // namespace Engine

// The god-dragon description panel: the ball combos, or one dragon skill with its current and
// next level. Flat attributes are keyed by their id, percent ones by id + 10000.
class GodDragonDesPanel : public Engine::Behaviour {
public:
    static constexpr int kPercentKey = 10000;

    Engine::Color m_maxCol{1, 0.84f, 0, 1};
    Engine::Color m_canCol{0, 1, 0, 1};

    std::array<std::string, 6> m_skillNames;
    Engine::Ref<Engine::UI::Label> m_Title;
    Engine::Ref<Engine::SceneObject> m_Close, m_AttrTrans, m_SkillTrans;
    Engine::Ref<Engine::UI::Label> m_curLevel, m_nextLevel;
    const DragonSkillDef* _skilldef = nullptr;
    const DragonSkillDef* _nextskilldef = nullptr;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<GodDragonSkillAttr>> m_attrList;
    bool isMax = false;
    std::string fixattr, perattr, nextfixattr, nextperattr;
    OrderedMap<int, int> m_curAttrDic, m_nextAttrDic, m_curNoAttrDic;

    // type 1: the combo view; otherwise the skill of row skillId, shown at level 0 before
    // it is learnt.
    void ShowInfo(int type, int skillId, int skillType, bool isLearn);
    void InitAttr();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void FindWidgets();
    bool m_found = false;
    static const Engine::ClassInfo<GodDragonDesPanel> s_class;
};

// One of the six skill cells of the dragon view.
class GodDragonSkillItem : public Engine::Behaviour {
public:
    int type = 0;
    Engine::Color m_noCol{0.57f, 0.57f, 0.57f, 1};
    Engine::Color m_maxCol{1, 0.84f, 0, 1};
    Engine::Color m_canCol{0, 1, 0, 1};
    Engine::Ref<GodDragonDesPanel> m_godDragonDesPanel;
    Engine::Ref<Engine::SceneObject> m_effect;

    Engine::Ref<Engine::UI::Label> m_level, m_name;
    Engine::Ref<Engine::SceneObject> m_icon, m_mask;
    int skillId = 0;
    int m_preSkillId = 0;
    const DragonSkillDef* _def = nullptr;

    // 0 or a row the table lacks: no skill.
    void SetSkillData(int Id);
    void OnClickItem();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

private:
    void FindWidgets();
    bool m_firstFrame = true;
    static const Engine::ClassInfo<GodDragonSkillItem> s_class;
};
