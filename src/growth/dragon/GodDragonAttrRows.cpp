/*
 * Writes attribute names and values into the labels of one row at a time. Filling a row also
 * activates its object, so a caller can hide a whole list first and then fill just the rows it
 * needs. The ball, dragon and skill rows look up their labels in OnCreate and share one value
 * formatter. The combo row looks its labels up when filled and builds its own text, because its
 * wording and colours depend on a count.
 */
#include "growth/dragon/GodDragonAttrRows.h"

#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"

const Engine::ClassInfo<GodDragActiveAttr> GodDragActiveAttr::s_class =
    Engine::ClassInfo<GodDragActiveAttr>("GodDragActiveAttr");
const Engine::ClassInfo<GodDragonDevelopAttr> GodDragonDevelopAttr::s_class =
    Engine::ClassInfo<GodDragonDevelopAttr>("GodDragonDevelopAttr");
const Engine::ClassInfo<GodDragonGMAttr> GodDragonGMAttr::s_class =
    Engine::ClassInfo<GodDragonGMAttr>("GodDragonGMAttr").Field("m_count", &GodDragonGMAttr::m_count);
const Engine::ClassInfo<GodDragonSkillAttr> GodDragonSkillAttr::s_class =
    Engine::ClassInfo<GodDragonSkillAttr>("GodDragonSkillAttr");

using UICommon::UICommonMethod;

namespace {

// A path that leads nowhere gives an empty reference, so a row without that child can still be set
// up.
Engine::Ref<Engine::UI::Label> LabelUnder(Engine::Transform* root, std::string_view path) {
    Engine::Transform* t = root->Find(path);
    return Engine::Ref<Engine::UI::Label>(t ? t->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr);
}

Engine::Ref<Engine::UI::Label> OwnLabel(Engine::SceneObject* o) {
    return Engine::Ref<Engine::UI::Label>(o->GetComponent<Engine::UI::Label>());
}

}  // namespace

namespace GodDragonRowText {

// Percent values are divided as integers, which drops the fraction: 1250 and 1399 give "12%-13%",
// and 50 gives "0%". Without percent the first pair reads "1250-1399".
std::string Value(int bottomVal, int topVal, bool isPercent) {
    if (!isPercent)
        return topVal == -1 ? std::to_string(bottomVal)
                            : std::to_string(bottomVal) + "-" + std::to_string(topVal);
    if (topVal == -1)
        return std::to_string(bottomVal / 100) + "%";
    return std::to_string(bottomVal / 100) + "%-" + std::to_string(topVal / 100) + "%";
}

}  // namespace GodDragonRowText

void GodDragActiveAttr::OnCreate() {
    m_name = OwnLabel(sceneObject());
    m_val = LabelUnder(transform(), "val");
}

void GodDragActiveAttr::InitAttr(const std::string& name, int bottomVal, int topVal) {
    sceneObject()->set_active(true);
    UICommonMethod::SetLabel(m_name.Get(), name);
    UICommonMethod::SetLabel(m_val.Get(), GodDragonRowText::Value(bottomVal, topVal));
}

void GodDragonDevelopAttr::OnCreate() {
    m_name = OwnLabel(sceneObject());
    m_val = LabelUnder(transform(), "val");
    m_next = LabelUnder(transform(), "next");
}

void GodDragonDevelopAttr::SetAttr(const std::string& name, int bottomVal, int topVal, int nextbottomVal,
                                   int nexttopVal, bool isMax) {
    sceneObject()->set_active(true);
    UICommonMethod::SetLabel(m_name.Get(), name);
    UICommonMethod::SetLabel(m_val.Get(), GodDragonRowText::Value(bottomVal, topVal));
    // At the top level the next values are ignored, so the caller need not supply meaningful ones.
    UICommonMethod::SetLabel(m_next.Get(),
                             isMax ? "MAX" : GodDragonRowText::Value(nextbottomVal, nexttopVal));
}

// Runs on each fill and keeps the references already found, so the row needs no earlier creation
// step.
void GodDragonGMAttr::Find() {
    if (!m_state)
        m_state = LabelUnder(transform(), "count");
    if (!m_name)
        m_name = OwnLabel(sceneObject());
    if (!m_val)
        m_val = LabelUnder(transform(), "val");
}

void GodDragonGMAttr::InitAttr(const std::string& name, int botVal, int topVal, int count) {
    sceneObject()->set_active(true);
    Find();
    std::string value;
    // A range is tested first and so is never turned into a percentage. No attribute type is
    // passed in, so the percent case is recognised by its caption inside the name; 250 is then
    // handed on as 2.5, keeping the fraction.
    if (topVal != -1)
        value = std::to_string(botVal) + "-" + std::to_string(topVal);
    else if (name.find(GameHelpers::Language(1011302)) != std::string::npos)
        value = Format("{0}%", static_cast<double>(botVal) / 100.0);  // tenacity is in hundredths
    else
        value = std::to_string(botVal);
    // Reaching the count exactly is enough: with m_count 3, a count of 3 shows the active text and
    // 2 shows "(2/3)".
    if (count >= m_count) {
        UICommonMethod::SetLabel(m_state.Get(), m_Act, GameHelpers::Language(1010476));
        // Name and value share this label, so their separate colours are written as tags inside
        // the text.
        UICommonMethod::SetLabel(m_val.Get(), Format("[e8cd7d]{0}[-]  [63e74d]{1}[-]", name, value));
    } else {
        UICommonMethod::SetLabel(m_state.Get(), m_noAct,
                                 "(" + std::to_string(count) + "/" + std::to_string(m_count) + ")");
        UICommonMethod::SetLabel(m_val.Get(), Format("[999999]{0}  {1}[-]", name, value));
    }
}

void GodDragonSkillAttr::OnCreate() {
    m_name = OwnLabel(sceneObject());
    m_val = LabelUnder(transform(), "val");
    m_next = LabelUnder(transform(), "next");
}

void GodDragonSkillAttr::SetAttr(const std::string& name, int bottomVal, int topVal, int nextbottomVal,
                                 int nexttopVal, bool isPercent, bool isMax) {
    sceneObject()->set_active(true);
    UICommonMethod::SetLabel(m_name.Get(), name);
    UICommonMethod::SetLabel(m_val.Get(), GodDragonRowText::Value(bottomVal, topVal, isPercent));
    UICommonMethod::SetLabel(m_next.Get(),
                             isMax ? "MAX" : GodDragonRowText::Value(nextbottomVal, nexttopVal, isPercent));
}
