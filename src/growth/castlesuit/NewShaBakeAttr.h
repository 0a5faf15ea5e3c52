#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Label;
}  // namespace Engine::UI

// The value text of a castle-suit attribute row: a number, a "low-high" pair, or with a sign a
// gold percentage (150 with "+" reads "+1.5%").
std::string CastleAttrValue(int bottomVal, int topVal, const std::string& sign);

// One attribute row of the castle suit page; a part not made yet greys its rows when the layout
// asks for it.
class NewShaBakeAttr : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_val;
    bool isNeedChangeCol = false;
    std::string titleCol = "[c8b68c]{0}[-]";
    std::string valCol = "[d5d5d5]{0}[-]";
    std::string noCol = "[999999]{0}[-]";

    void InitAttr(const std::string& name, int bottomVal, int topVal, const std::string& sign, bool isActive);
    void Reset();

private:
    static const Engine::ClassInfo<NewShaBakeAttr> s_class;
};

// One attribute row of the castle suit combo panel; never recoloured.
class NewShaBakeCommboAttrItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_val;

    void InitAttr(const std::string& name, int bottomVal, int topVal, const std::string& sign);
    void Reset();

private:
    static const Engine::ClassInfo<NewShaBakeCommboAttrItem> s_class;
};
