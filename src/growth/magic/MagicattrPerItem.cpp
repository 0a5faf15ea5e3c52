/*
 * Fills one row of attribute text: SetAttr shows the row and writes its caption with a value or a
 * range, and Reset hides it until the next SetAttr.
 */
#include "growth/magic/MagicattrPerItem.h"

#include "helpers/Format.h"
#include "platform/ui/Label.h"

const Engine::ClassInfo<MagicattrPerItem> MagicattrPerItem::s_class =
    Engine::ClassInfo<MagicattrPerItem>("MagicattrPerItem")
        .Field("m_name", &MagicattrPerItem::m_name)
        .Field("m_value", &MagicattrPerItem::m_value);

namespace {

std::string Value(int v, bool isPercent) {
    // The cast keeps the fraction that integer division would drop: a stored 1250 becomes 12.5
    // before FloatText writes it.
    return isPercent ? FloatText(static_cast<float>(v) / 100.0f) + "%" : std::to_string(v);
}

}  // namespace

void MagicattrPerItem::SetAttr(const std::string& name, int bottomVal, int topVal, bool isPercent) {
    sceneObject()->set_active(true);
    if (Engine::UI::Label* label = m_name.Get())
        label->set_text(name);
    if (Engine::UI::Label* label = m_value.Get())
        label->set_text(topVal == -1 ? Value(bottomVal, isPercent)
                                     : Value(bottomVal, isPercent) + "-" + Value(topVal, isPercent));
}

void MagicattrPerItem::Reset() {
    sceneObject()->set_active(false);
}
