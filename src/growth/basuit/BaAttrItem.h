#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Label;
}  // namespace Engine::UI

// One attribute row: a name label and its child label "value".
class BaAttrItem : public Engine::Behaviour {
public:
    // sign "": bottom alone (top -1) or "bottom-top"; "!": bottom / 100 and "%"; any other sign: the
    // sign, bottom / 100 and "%" in gold.
    void InitAttr(const std::string& name, int bottomVal, int topVal, const std::string& sign);
    // Hides the row.
    void Reset();

    Engine::UI::Label* nameLabel() const;
    Engine::UI::Label* valueLabel() const;

private:
    static const Engine::ClassInfo<BaAttrItem> s_class;
};
