#pragma once

#include <string>
#include <vector>

#include "login/SelectLoginServer.h"
#include "login/ServerDataManager.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Button;
class Grid;
class Label;
class Panel;
class Sprite;
class Widget;
}  // namespace Engine::UI

// The server-choice window: region tabs on one side, the servers of the chosen tab on the other.
class UIChoiceServer : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UIChoiceServer";
    static constexpr const char* Name = "UIChoiceServer";
    void Show() override;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIChoiceServer> s_class;
};

// One region tab; also the area entry of the login-server choice panel.
class ServerAreaItem : public Engine::Behaviour {
public:
    void Init(const std::string& name, std::vector<ServerDataPtr> list);
    void Init(const std::string& name, std::vector<ServerInfo> list);
    void Reset();
    void Normal();
    void Disabled();
    void ButtonOnClick();
    const std::vector<ServerDataPtr>& data() const { return m_data; }
    const std::vector<ServerInfo>& LoginServerdata() const { return m_LoginServerdata; }
    void set_LoginServerdata(std::vector<ServerInfo> list) { m_LoginServerdata = std::move(list); }

    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::SceneObject> m_spriteDisabled;
    Engine::Ref<Engine::UI::Label> m_name;
    std::vector<ServerDataPtr> m_data;
    std::vector<ServerInfo> m_LoginServerdata;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<ServerAreaItem> s_class;
};

// One server of the chosen region.
class ServerItem : public Engine::Behaviour {
public:
    void Init(ServerDataPtr data);
    void Reset();
    void ButtonOnClick();
    const ServerDataPtr& data() const { return m_data; }
    // The entry sprite of a status.
    static std::string StateSprite(const ServerData& data);
    // The level label of a server where the account has a role.
    static std::string LevelText(const ServerData& data);

    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::SceneObject> m_Select;
    Engine::Ref<Engine::UI::Label> m_code;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_level;
    Engine::Ref<Engine::UI::Sprite> m_state;
    ServerDataPtr m_data;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<ServerItem> s_class;
};

class ChoiceServer : public Engine::Behaviour {
public:
    // The tab text of a region: the block of ten it falls in, "1-10服" for 7 and 10.
    static std::string AreaLabel(int region);

    void Show();
    void ChoiceBigArea(ServerAreaItem* area);
    void ChoiceSmallServer(ServerItem* item);
    void BackOnClick();

    Engine::Ref<Engine::UI::Panel> m_areaPanel;
    Engine::Ref<Engine::UI::Panel> m_serverPanel;
    Engine::Ref<Engine::UI::Grid> m_areaGrid;
    Engine::Ref<Engine::UI::Grid> m_serverGrid;
    std::vector<Engine::Ref<ServerAreaItem>> m_area;
    std::vector<Engine::Ref<ServerItem>> m_server;
    Engine::Ref<ServerAreaItem> m_choiceArea;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

private:
    // A region holds up to a thousand servers: rows are made for the lines in view and one line
    // either side only, and scrolling hands them the entries that come into view. A widget as
    // large as the whole list gives the scroll view its extent.
    bool Windowed() const;
    int FirstLineInView() const;
    void ShowLines(int firstLine, bool refill);
    void SetExtent(std::size_t count);

    int m_firstLine = 0;
    Engine::Ref<Engine::UI::Widget> m_extent;
    static const Engine::ClassInfo<ChoiceServer> s_class;
};
