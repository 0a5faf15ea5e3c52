#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Button;
class Grid;
class Label;
class Panel;
class Sprite;
}  // namespace Engine::UI
class ServerAreaItem;

// One login server of the choice panel.
class ServerInfo {
public:
    std::int32_t Id = 0;
    std::string Info;
    std::int32_t Status = 0;
    // An address, a colon and a decimal port.
    std::string Url;
    std::string SUrl;
    std::int32_t PayPort = 0;
    std::string ServerTip;

    // The address before the first colon and the port after it; port 0 (logged) without one.
    void SpitUrl(std::string& ip, std::int32_t& port) const;
};

// One login-server entry of the choice panel.
class ServerInfoItem : public Engine::Behaviour {
public:
    void Init(const ServerInfo& server);
    void Reset();
    void Normal();
    void Disabled();
    const ServerInfo& Data() const { return m_data; }
    void set_Data(ServerInfo data) { m_data = std::move(data); }

    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::SceneObject> m_spriteNormal;
    Engine::Ref<Engine::SceneObject> m_spriteDisabled;
    ServerInfo m_data;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Sprite> m_normal;
    Engine::Ref<Engine::UI::Sprite> m_diabled;

private:
    static const Engine::ClassInfo<ServerInfoItem> s_class;
};

// The login window's login-server choice: areas on one side, their login servers on the other.
// The one area it offers is the login server the server list named.
class SelectLoginServer : public Engine::Behaviour {
public:
    void OnGroupClick(ServerAreaItem* entry);
    void OnServerClick(ServerInfoItem* entry) { (void)entry; }
    void OnCloseClick();

    std::vector<Engine::Ref<ServerAreaItem>> m_Groups;
    std::vector<Engine::Ref<ServerInfoItem>> m_server;
    Engine::Ref<Engine::UI::Panel> m_areaPanel;
    Engine::Ref<Engine::UI::Panel> m_serverPanel;
    Engine::Ref<Engine::UI::Grid> m_areaGrid;
    Engine::Ref<Engine::UI::Grid> m_serverGrid;
    Engine::Ref<ServerAreaItem> selectServerArea;
    // The area entry the panel fills; the template of the area list.
    Engine::Ref<ServerAreaItem> m_area;

protected:
    void OnEnable() override;

private:
    bool m_areaBound = false;
    static const Engine::ClassInfo<SelectLoginServer> s_class;
};
