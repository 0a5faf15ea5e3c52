#pragma once

#include <string>

#include "guild/GuildFindInfoManager.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/widgets/UINodeList.h"

namespace Engine::UI {
class Button;
class InputField;
class Label;
class Sprite;
}  // namespace Engine::UI

// One filter tab of the guild finder: all guilds, recommended guilds, or the search by name.
class UIGuildFindTypeButton : public Engine::Behaviour {
public:
    static constexpr const char* selectBtn = "ui_common_tab_01";
    static constexpr const char* noselectBtn = "ui_common_tab_02";

    GuildButtonType m_type = GuildButtonType::ALL;
    Engine::Ref<Engine::UI::Sprite> m_spr, m_back;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Button> m_BTN;

    // A freshly shown finder marks the all-guilds tab, whatever filter the manager holds.
    void Init();
    void Ref(GuildButtonType type);
    void Click();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Look(bool selected);
    static const Engine::ClassInfo<UIGuildFindTypeButton> s_class;
};

// The search name: at most 6 characters, kept in the manager for the next search.
class GuildNameInput : public Engine::Behaviour {
public:
    static constexpr int MAX_GUILD_NAME_LENGTH = 6;

    Engine::Ref<Engine::UI::InputField> m_input;
    Engine::Ref<Engine::UI::Label> m_label;
    std::string m_outStr;

    void Submit();
    void Change();
    void FindTypeChange(GuildButtonType type);

protected:
    void OnCreate() override;
    void OnEnable() override { Empty(); }
    void OnDestroy() override;

private:
    void Empty();
    static const Engine::ClassInfo<GuildNameInput> s_class;
};

// One guild of the list; a click picks it for the join button.
class UIFindInfoNode : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_level, m_name, m_leaderName, m_camp, m_number, m_limit;
    Engine::Ref<Engine::UI::Sprite> m_selete;
    GuildFindInfo m_info;

    void Init(const GuildFindInfo& info);
    void Release();
    void Click();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIFindInfoNode> s_class;
};

// The guild list in arrival order; a drag to the end of a full list asks for the next page.
class UIGuildList : public UINodeList<UIFindInfoNode> {
public:
    GuildButtonType m_type = GuildButtonType::ALL;

    void Ref();
    void Add(const std::vector<const GuildFindInfo*>& list);
    void DragFinish() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<UIGuildList> s_class;
};
