#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class InputField;
class Label;
}  // namespace Engine::UI

// The guild announcement on the info tab: leaders edit it through the notice button, whose label
// says whether an edit is under way; a sent text is cut to 40 characters and its forbidden words
// masked.
class UIGuildInfo : public Engine::Behaviour {
public:
    static constexpr int MAX_GUILD_INFO_LENGTH = 40;

    Engine::Ref<Engine::UI::InputField> m_input;
    Engine::Ref<Engine::SceneObject> m_Btn;
    Engine::Ref<Engine::UI::Label> m_Lab;
    std::string m_outStr;

    void RefInfo();
    void Change();
    void OnClick();
    void Submit();
    // The text with every forbidden word of the keyword table replaced by as many asterisks.
    static std::string Mask(std::string text);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<UIGuildInfo> s_class;
};

// The guild's base facts on the info tab, read afresh each time it is shown.
class UIGuildBaseInfo : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_guildName;
    Engine::Ref<Engine::UI::Label> m_leaderName;
    Engine::Ref<Engine::UI::Label> m_member;
    Engine::Ref<Engine::UI::Label> m_fight;
    Engine::Ref<Engine::UI::Label> m_ranking;

protected:
    void OnEnable() override;

private:
    static const Engine::ClassInfo<UIGuildBaseInfo> s_class;
};
