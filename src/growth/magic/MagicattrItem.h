#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Label;
}

// One attribute row of the development page: current and next value.
class MagicattrItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_attrName, m_attrCurValue, m_attrNextValue;

    // A top of -1 shows a single value; the next column stays empty before activation.
    void SetAttr(const std::string& name, int bottomVal, int topVal, int nextbottomVal, int nexttopVal,
                 bool isActive);

private:
    static const Engine::ClassInfo<MagicattrItem> s_class;
};

// One combo attribute row: a value, a range, or percentages of either.
class MagicattrPerItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_attrName, m_attrCurValue;

    // Percentages are stored times 100 and shown whole.
    void SetAttr(const std::string& name, int bottomVal, int topVal, bool isPercent);
    void Reset();

private:
    static const Engine::ClassInfo<MagicattrPerItem> s_class;
};
