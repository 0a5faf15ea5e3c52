#pragma once

#include <optional>
#include <string>

#include "items/model/PropData.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

// The item icon of reward and cost cells: icon, quality frame, count, strengthen mark and bind
// mark of one record. Any widget reference may be absent from a layout.
class Prop : public Engine::Behaviour {
public:
    virtual void Set(const PropData& data);
    // Hides the widget and forgets its record.
    virtual void Reset();
    void SetNumber(const std::string& number);
    void HideNumber();
    void SetSellNum(const std::string& number);
    // Forgets the record and blanks the widget in place.
    void ClearData();
    // Opens the item tips of the record shown; nothing without a record of a known item.
    virtual void ButtonOnClick();

    // The record shown, or none.
    const std::optional<PropData>& prop() const { return m_prop; }

    Engine::Ref<Engine::UI::Sprite> m_sprite;
    Engine::Ref<Engine::UI::Sprite> m_quality;
    Engine::Ref<Engine::UI::Label> m_number;
    Engine::Ref<Engine::SceneObject> m_binding;
    Engine::Ref<Engine::UI::Label> m_StrengthLevel;
    Engine::Ref<Engine::UI::Sprite> m_StrengthLevelBg;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_sell;
    // Where the tips are opened from (eShowGoodTipsType); 0 when the layout sets none.
    int m_showType = 0;

protected:
    std::optional<PropData> m_prop;

private:
    static const Engine::ClassInfo<Prop> s_class;
};
