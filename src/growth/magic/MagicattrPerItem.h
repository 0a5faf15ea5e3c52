#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Label;
}

// One attribute row of the magic-gear pages: a name and a value or a range.
class MagicattrPerItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_name, m_value;

    // A topVal of -1 shows bottomVal alone, else "bottom-top"; with isPercent both are divided by
    // 100 and followed by "%".
    void SetAttr(const std::string& name, int bottomVal, int topVal, bool isPercent);
    // Hides the row.
    void Reset();

private:
    static const Engine::ClassInfo<MagicattrPerItem> s_class;
};
