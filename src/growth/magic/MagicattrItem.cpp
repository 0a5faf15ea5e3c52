/*
 * Fills the rows that list attributes as text, in two forms: one with current and next level
 * values, one with a current value that may be a percentage. In both, a top value of -1 means a
 * single number instead of a range.
 */
#include "growth/magic/MagicattrItem.h"

#include "platform/SceneObject.h"
#include "platform/ui/Label.h"

const Engine::ClassInfo<MagicattrItem> MagicattrItem::s_class =
    Engine::ClassInfo<MagicattrItem>("MagicattrItem")
        .Field("m_attrName", &MagicattrItem::m_attrName)
        .Field("m_attrCurValue", &MagicattrItem::m_attrCurValue)
        .Field("m_attrNextValue", &MagicattrItem::m_attrNextValue);

const Engine::ClassInfo<MagicattrPerItem> MagicattrPerItem::s_class =
    Engine::ClassInfo<MagicattrPerItem>("MagicattrPerItem")
        .Field("m_attrName", &MagicattrPerItem::m_attrName)
        .Field("m_attrCurValue", &MagicattrPerItem::m_attrCurValue);

namespace {

void Set(const Engine::Ref<Engine::UI::Label>& label, std::string text) {
    if (Engine::UI::Label* l = label.Get())
        l->set_text(std::move(text));
}

// (10, 20) gives "10-20" and (10, -1) gives "10".
std::string Range(int bottom, int top) {
    return top == -1 ? std::to_string(bottom) : std::to_string(bottom) + "-" + std::to_string(top);
}

}  // namespace

void MagicattrItem::SetAttr(const std::string& name, int bottomVal, int topVal, int nextbottomVal,
                            int nexttopVal, bool isActive) {
    sceneObject()->set_active(true);
    Set(m_attrName, name);
    Set(m_attrCurValue, Range(bottomVal, topVal));
    // Blanked when not active, so a reused row does not keep an older next value.
    Set(m_attrNextValue, isActive ? Range(nextbottomVal, nexttopVal) : std::string());
}

void MagicattrPerItem::SetAttr(const std::string& name, int bottomVal, int topVal, bool isPercent) {
    sceneObject()->set_active(true);
    Set(m_attrName, name);
    std::string value;
    // Percentages are stored in hundredths and cut to whole numbers: 1250 and 1500 show as
    // "12%-15%".
    if (topVal == -1)
        value = isPercent ? std::to_string(bottomVal / 100) + "%" : std::to_string(bottomVal);
    else if (isPercent)
        value = std::to_string(bottomVal / 100) + "%-" + std::to_string(topVal / 100) + "%";
    else
        value = std::to_string(bottomVal) + "-" + std::to_string(topVal);
    Set(m_attrCurValue, value);
}

// Only hides the row; the labels keep their text until SetAttr fills and shows it again.
void MagicattrPerItem::Reset() {
    sceneObject()->set_active(false);
}
