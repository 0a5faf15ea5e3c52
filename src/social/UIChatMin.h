/*
 * Declares the state and click handlers of a chat channel selector. The seven text channels and
 * the four voice channels have a button and a parameterless handler apiece. Two shared handlers
 * take the channel and its button as arguments, one for text and one for voice. Look takes a
 * button and a chosen flag, so one function covers both the selected and the unselected state.
 */
#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

// The underlying type must stay the same as in the full definition. Stating it here lets the
// handlers take the enum by value without including that definition.
enum class ChatChannel_Type : int;
namespace Engine::UI {
class Button;
class Sprite;
}  // namespace Engine::UI

// Which channels the main view's mini chat shows, the voice channels, and the guild-warehouse
// notice block.
class UIChatMin : public Engine::Behaviour {
public:
    using ButtonRef = Engine::Ref<Engine::UI::Button>;

    ButtonRef m_currentButton, m_teamButton, m_factionButton, m_worldButton, m_privateButton, m_systemButton,
        m_recruitButton;
    Engine::Ref<Engine::SceneObject> m_pingbiCheck;
    Engine::Ref<Engine::UI::Sprite> m_spriteNoSelect, m_spriteSelect;
    Engine::Ref<Engine::SceneObject> m_ExitButton;
    ButtonRef m_voiceCurrentBtn, m_voiceTeamBtn, m_voiceFactionBtn, m_voiceWorldBtn;
    std::string m_dontShowName = "ChatPingBiCunQu";

    void Init();
    void CurrentChannelOnClick();
    void TeamChannelOnClick();
    void FactionChannelOnClick();
    void WorldChannelOnClick();
    void PrivateChannelOnClick();
    void SystemChannelOnClick();
    void RecruitChannelOnClick();
    void ChannelOnClick(ChatChannel_Type channel, Engine::UI::Button* button);
    void CurrentVoiceOnClick();
    void TeamVoiceOnClick();
    void FactionVoiceOnClick();
    void WorldVoiceOnClick();
    void ChannelVoiceOnClick(ChatChannel_Type channel, Engine::UI::Button* button);
    void PingBiCunQuOnClick();
    void ExitOnClick(Engine::SceneObject* obj);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::string Selected() const;
    std::string Unselected() const;
    void Look(Engine::UI::Button* button, bool chosen) const;
    static const Engine::ClassInfo<UIChatMin> s_class;
};
