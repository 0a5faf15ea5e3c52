#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Label;
}
}  // namespace Engine

// The attribute rows of the god-dragon page and its description panel. Each finds its labels under
// its own object; a single value passes -1 as its top.
namespace GodDragonRowText {

// "bottom" or "bottom-top"; in percent the values are hundredths of a percent, cut to whole ones.
std::string Value(int bottomVal, int topVal, bool isPercent = false);

}  // namespace GodDragonRowText

// A ball-view row: name and value.
class GodDragActiveAttr : public Engine::Behaviour {
public:
    void InitAttr(const std::string& name, int bottomVal, int topVal);
    Engine::Ref<Engine::UI::Label> m_name, m_val;

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<GodDragActiveAttr> s_class;
};

// A dragon-view row: name, value and the next row's value ("MAX" at the top).
class GodDragonDevelopAttr : public Engine::Behaviour {
public:
    void SetAttr(const std::string& name, int bottomVal, int topVal, int nextbottomVal, int nexttopVal,
                 bool isMax);
    Engine::Ref<Engine::UI::Label> m_name, m_val, m_next;

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<GodDragonDevelopAttr> s_class;
};

// A ball-combo row: active once the balls reach the combo's count.
class GodDragonGMAttr : public Engine::Behaviour {
public:
    int m_count = 0;
    Engine::Color m_noAct{0.6f, 0.6f, 0.6f, 1};
    Engine::Color m_Act{0.39f, 0.91f, 0.3f, 1};
    void InitAttr(const std::string& name, int botVal, int topVal, int count);
    Engine::Ref<Engine::UI::Label> m_state, m_name, m_val;

private:
    void Find();
    static const Engine::ClassInfo<GodDragonGMAttr> s_class;
};

// A skill row of the description panel: current and next values, optionally in percent.
class GodDragonSkillAttr : public Engine::Behaviour {
public:
    void SetAttr(const std::string& name, int bottomVal, int topVal, int nextbottomVal, int nexttopVal,
                 bool isPercent, bool isMax);
    Engine::Ref<Engine::UI::Label> m_name, m_val, m_next;

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<GodDragonSkillAttr> s_class;
};
