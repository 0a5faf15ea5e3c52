#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}
namespace Engine::UI {
class Label;
}

// A row of a name, a value and an optional second value.
class UINameAndValue : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_nameLabel;
    Engine::Ref<Engine::UI::Label> m_valueLabel;
    Engine::Ref<Engine::UI::Label> m_value2Label;

    void SetAttributeValue(int type, int value);
    void SetAttributeValue(int type, float value);
    void SetAttributeValue(int type, const std::string& value);
    void SetNameAndValue(const std::string& name, const std::string& value);
    void SetNameAndValue(const std::string& name, const std::string& value1, const std::string& value2);
    // The item's name and the count; an id without an item row changes nothing.
    void SetNameAndValue(int itemId, int count);
    void Clear();

private:
    static const Engine::ClassInfo<UINameAndValue> s_class;
    void ShowSecond(bool show);
};
