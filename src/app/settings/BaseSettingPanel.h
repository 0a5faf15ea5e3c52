#pragma once

#include "core/SettingData.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Engine::UI {
class Label;
class Toggle;
}  // namespace Engine::UI

// The base page: music and sound, how many other players to show, and the display switches.
class BaseSettingPanel : public Engine::Behaviour {
public:
    // Every change is kept in memory; the window saves when it is closed.
    void MusicClick();
    void SoundClick();
    // Exactly one level toggle ends up on: the one named like `toggle`.
    void ApplyScreenToggle(Engine::UI::Toggle* toggle);
    void WingsClick();
    void OtherPlayerClick();
    void TitleClick();
    void BindClick();
    void PetBindClick();

    Engine::Ref<Engine::UI::Toggle> m_screenLow;
    Engine::Ref<Engine::UI::Toggle> m_screenMid;
    Engine::Ref<Engine::UI::Toggle> m_screenHigh;
    Engine::Ref<Engine::UI::Label> m_IDValue;
    Engine::Ref<Engine::UI::Toggle> m_Wings;
    Engine::Ref<Engine::UI::Toggle> m_OtherPlayer;
    Engine::Ref<Engine::UI::Toggle> m_ShowOtherTitle;
    Engine::Ref<Engine::UI::Toggle> m_ShowOtherBind;
    Engine::Ref<Engine::UI::Toggle> m_ShowPetBind;
    Engine::Ref<Engine::SceneObject> m_MusicSet;
    Engine::Ref<Engine::SceneObject> m_MusicOpen;
    Engine::Ref<Engine::SceneObject> m_MusicClose;
    Engine::Ref<Engine::SceneObject> m_SoundSet;
    Engine::Ref<Engine::SceneObject> m_SoundOpen;
    Engine::Ref<Engine::SceneObject> m_SoundClose;
    SettingTogType m_screenType = SettingTogType::High;
    Engine::Ref<Engine::UI::Toggle> m_curScreenTog;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    static const Engine::ClassInfo<BaseSettingPanel> s_class;
    struct DisplaySwitch;
    static const DisplaySwitch kDisplaySwitches[4];
    void DisplaySwitchClick(const DisplaySwitch& s);
    void ShowMarks();
    void Refresh();
};
