/*
 * Fills a row of labels from attribute types, plain texts or item ids. The overloads differ in
 * where the name comes from (attribute table, caller or item table) and in how the value becomes
 * text; the texts then go through Set. The attribute and text overloads also switch the second
 * value's object, so a reused row shows it only after the three-text form.
 */
#include "ui/widgets/UINameAndValue.h"

#include "config/ItemDefManager.h"
#include "core/DebugHelper.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Label.h"

const Engine::ClassInfo<UINameAndValue> UINameAndValue::s_class =
    Engine::ClassInfo<UINameAndValue>("UINameAndValue")
        .Field("m_nameLabel", &UINameAndValue::m_nameLabel)
        .Field("m_valueLabel", &UINameAndValue::m_valueLabel)
        .Field("m_value2Label", &UINameAndValue::m_value2Label);

namespace {

void Set(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    UICommon::UICommonMethod::SetLabel(label.Get(), text);
}

std::string AttributeName(int type) {
    return GameHelpers::instance().GetAttributeStringByType(type);
}

}  // namespace

// Switches the label's whole object, not its text; a row without a second label is left alone.
void UINameAndValue::ShowSecond(bool show) {
    if (Engine::UI::Label* l = m_value2Label.Get())
        l->sceneObject()->set_active(show);
}

void UINameAndValue::SetAttributeValue(int type, int value) {
    Set(m_nameLabel, AttributeName(type));
    Set(m_valueLabel, std::to_string(value));
    ShowSecond(false);
}

// The argument's type picks the overload: 5 prints through to_string, 5.0f through FloatText. A
// double is ambiguous between int and float and does not compile, so callers cast it.
void UINameAndValue::SetAttributeValue(int type, float value) {
    Set(m_nameLabel, AttributeName(type));
    Set(m_valueLabel, FloatText(value));
    ShowSecond(false);
}

void UINameAndValue::SetAttributeValue(int type, const std::string& value) {
    Set(m_nameLabel, AttributeName(type));
    Set(m_valueLabel, value);
    ShowSecond(false);
}

void UINameAndValue::SetNameAndValue(const std::string& name, const std::string& value) {
    Set(m_valueLabel, value);
    Set(m_nameLabel, name);
    ShowSecond(false);
}

void UINameAndValue::SetNameAndValue(const std::string& name, const std::string& value1,
                                     const std::string& value2) {
    Set(m_nameLabel, name);
    Set(m_valueLabel, value1);
    Set(m_value2Label, value2);
    ShowSecond(true);
}

void UINameAndValue::SetNameAndValue(int itemId, int count) {
    // The row is looked up before a label is touched, so an unknown id returns with the old texts
    // intact.
    const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(itemId);
    if (!def) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI,
                                  "物品配置表里没有找到对应物品，物品ID:" + std::to_string(itemId));
        return;
    }
    Set(m_nameLabel, def->m_name);
    Set(m_valueLabel, std::to_string(count));
}

void UINameAndValue::Clear() {
    Set(m_nameLabel, "");
    Set(m_valueLabel, "");
}
