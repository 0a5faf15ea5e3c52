#pragma once

#include <optional>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "protocol/records.pb.h"

namespace Engine {
class SceneObject;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine
class CimeliaDes;
class HonourDef;

// One equipment slot of the look-at-player window: a worn item (icon, quality frame, strengthen
// level), a medal, or the empty look. A click opens the item's tips or the medal's description.
class PlayerEquipment : public Engine::Behaviour {
public:
    void Set(const ProtoNetWorkMessage::item_info* info);
    void SetMedal(int medalId);
    void Reset();
    void ButtonOnClick();
    void OnClickMedal();

    const std::optional<ProtoNetWorkMessage::item_info>& info() const { return m_info; }
    const HonourDef* honour() const { return _honourdef; }

    Engine::Ref<CimeliaDes> _desScript;
    Engine::Ref<Engine::SceneObject> m_notEquipment;
    Engine::Ref<Engine::SceneObject> m_equipment;
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Sprite> m_quality;
    Engine::Ref<Engine::UI::Label> m_level;
    Engine::Ref<Engine::UI::Sprite> m_bgQuality;

private:
    std::optional<ProtoNetWorkMessage::item_info> m_info;
    const HonourDef* _honourdef = nullptr;
    static const Engine::ClassInfo<PlayerEquipment> s_class;
};
