#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Label;
class Toggle;
}  // namespace Engine::UI

// The push page; its toggles keep their layout state, only the switches below act.
class PushSettingPanel : public Engine::Behaviour {
public:
    void PushSwitch();
    // Reminders are not sent from here: a floating note says so, nothing is stored.
    void DailyActivitySwitch();
    void TimedActivitySwitch();
    void CampKillSwitch();
    void SeeSwitch();
    void TitleSwitch();
    void BindSwitch();
    void PetBindSwitch();

protected:
    // Each box that stands for a stored flag shows that flag whenever the page is shown: the base
    // page may have changed it, and a switch the map refuses must not leave its box turned.
    void OnEnable() override;

private:
    void ShowFlags();
    static const Engine::ClassInfo<PushSettingPanel> s_class;
};

// The other page: auto-decompose of new white, green and blue equipment.
class OtherSettingPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Toggle> toggle_white;
    Engine::Ref<Engine::UI::Toggle> toggle_green;
    Engine::Ref<Engine::UI::Toggle> toggle_blue;
    Engine::Ref<Engine::UI::Label> m_IDValue;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<OtherSettingPanel> s_class;
};
