/*
 * Fills a two-level choice, areas and then their servers, from the current login server record.
 * Enabling the panel builds a list of at most one server, hands it to the area entry and hooks
 * that entry's button once. A click on the area leads to OnGroupClick, which moves the selection
 * and fills or hides the server entries. Both grids are laid out again through one helper that
 * also scrolls their views back. ServerInfo carries address and port as one string, which SpitUrl
 * takes apart.
 */
#include "login/SelectLoginServer.h"

#include <charconv>

#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "login/LoginServerMgr.h"
#include "login/UIChoiceServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<ServerInfoItem> ServerInfoItem::s_class =
    Engine::ClassInfo<ServerInfoItem>("ServerInfoItem")
        .Field("m_button", &ServerInfoItem::m_button)
        .Field("m_spriteNormal", &ServerInfoItem::m_spriteNormal)
        .Field("m_spriteDisabled", &ServerInfoItem::m_spriteDisabled)
        .Field("m_name", &ServerInfoItem::m_name)
        .Field("m_normal", &ServerInfoItem::m_normal)
        .Field("m_diabled", &ServerInfoItem::m_diabled);

const Engine::ClassInfo<SelectLoginServer> SelectLoginServer::s_class =
    Engine::ClassInfo<SelectLoginServer>("SelectLoginServer")
        .Field("m_server", &SelectLoginServer::m_server)
        .Field("m_areaPanel", &SelectLoginServer::m_areaPanel)
        .Field("m_serverPanel", &SelectLoginServer::m_serverPanel)
        .Field("m_areaGrid", &SelectLoginServer::m_areaGrid)
        .Field("m_serverGrid", &SelectLoginServer::m_serverGrid)
        .Field("m_area", &SelectLoginServer::m_area)
        .Method("OnCloseClick", &SelectLoginServer::OnCloseClick);

// Both outputs are always written. "host:8001" and "host:8001:x" both give host and 8001, while a
// Url without a colon goes whole into ip with port 0.
void ServerInfo::SpitUrl(std::string& ip, std::int32_t& port) const {
    const std::size_t colon = Url.find(':');
    ip = Url.substr(0, colon);
    port = 0;
    if (colon != std::string::npos) {
        const std::size_t end = Url.find(':', colon + 1);
        const std::string piece = Url.substr(colon + 1, end == std::string::npos ? end : end - colon - 1);
        std::int32_t value = 0;
        const auto [rest, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The number must fill the whole piece: "80a", an empty piece or a value too large for 32
        // bits leaves the port at 0.
        if (ec == std::errc() && rest == piece.data() + piece.size() && !piece.empty())
            port = value;
    }
    if (port == 0 && DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::NetWorkLog, "Url Split Failed,Port == 0");
}

// Keeps its own copy of the server, so the caller's list may change afterwards. An empty Info
// leaves the label's earlier text standing.
void ServerInfoItem::Init(const ServerInfo& server) {
    m_data = server;
    if (!server.Info.empty())
        UICommonMethod::SetLabel(m_name.Get(), server.Info);
    sceneObject()->set_active(true);
}

// Only hides the entry; m_data and the label keep their old values until the next Init.
void ServerInfoItem::Reset() {
    sceneObject()->set_active(false);
}

// The exact reverse of Disabled, so a change to one needs its match in the other. Each part is
// optional and tested by itself.
void ServerInfoItem::Normal() {
    if (m_button.Get() && m_normal.Get())
        m_button->set_normalSprite(m_normal->spriteName());
    if (m_spriteNormal.Get())
        m_spriteNormal->set_active(true);
    if (m_spriteDisabled.Get())
        m_spriteDisabled->set_active(false);
}

void ServerInfoItem::Disabled() {
    if (m_button.Get() && m_diabled.Get())
        m_button->set_normalSprite(m_diabled->spriteName());
    if (m_spriteNormal.Get())
        m_spriteNormal->set_active(false);
    if (m_spriteDisabled.Get())
        m_spriteDisabled->set_active(true);
}

namespace {

// The one area's name: the login servers, not the change button's own word.
constexpr int kLoginAreaText = 9650001;

void ResetOnReposition(Engine::UI::Grid* grid, Engine::UI::Panel* panel) {
    if (!grid)
        return;
    // Held as a Ref because the callback outlives this call and the view may be gone when it runs.
    // Without a panel the Ref is empty and the callback does nothing.
    Engine::Ref<Engine::UI::ScrollView> view(
        panel ? panel->sceneObject()->GetComponent<Engine::UI::ScrollView>() : nullptr);
    // Set before Reposition, so that the layout started below can already use it.
    grid->onReposition = [view] {
        if (Engine::UI::ScrollView* v = view.Get())
            v->ResetPosition();
    };
    grid->Reposition();
}

}  // namespace

void SelectLoginServer::OnEnable() {
    // The client knows the one login server the server list named: it is the area offered.
    if (ServerAreaItem* area = m_area.Get()) {
        std::vector<ServerInfo> servers;
        if (const auto& record = LoginServerMgr::instance().CurrentServer()) {
            ServerInfo server;
            // atoi gives 0 for an id that does not start with a number.
            server.Id = std::atoi(record->id.c_str());
            server.Info = record->info;
            // Joined in the form SpitUrl splits.
            server.Url = record->ip + ":" + record->port;
            servers.push_back(std::move(server));
        }
        area->Init(GameHelpers::Language(kLoginAreaText), std::move(servers));
        // OnEnable can run again after the panel was closed and reopened; the flag stops a second
        // handler, which would run OnGroupClick twice per click. If the button is missing the flag
        // stays false, and the next enable tries again.
        Engine::UI::Button* button = m_areaBound ? nullptr : area->m_button.Get();
        if (button) {
            m_areaBound = true;
            Engine::Ref<ServerAreaItem> entry(area);
            button->AddOnClick([this, entry] {
                if (ServerAreaItem* e = entry.Get())
                    OnGroupClick(e);
            });
        }
        m_Groups = {m_area};
    }
    ResetOnReposition(m_areaGrid.Get(), m_areaPanel.Get());
}

void SelectLoginServer::OnGroupClick(ServerAreaItem* entry) {
    if (!entry)
        return;
    // The old entry is restored before the new one is marked: when the same entry is clicked
    // twice, the other order would end with it looking unselected.
    if (ServerAreaItem* previous = selectServerArea.Get())
        previous->Normal();
    selectServerArea = Engine::Ref<ServerAreaItem>(entry);
    entry->Disabled();
    const std::vector<ServerInfo>& servers = entry->LoginServerdata();
    GameHelpers::Constitute(m_server, static_cast<int>(servers.size()), false);
    // Walks the entries, not the servers, so surplus ones are hidden: with 1 server and 3 entries,
    // the first is filled and the other two are reset.
    for (std::size_t i = 0; i < m_server.size(); ++i) {
        ServerInfoItem* item = m_server[i].Get();
        if (!item)
            continue;
        if (i < servers.size()) {
            item->Init(servers[i]);
            Engine::Ref<ServerInfoItem> self(item);
            UICommonMethod::SetUiEventListenerClick(
                item->sceneObject(), [this, self](Engine::SceneObject*) { OnServerClick(self.Get()); });
        } else {
            item->Reset();
        }
    }
    // Comes after the loop, so the layout starts from the final set of shown entries.
    ResetOnReposition(m_serverGrid.Get(), m_serverPanel.Get());
}

void SelectLoginServer::OnCloseClick() {
    sceneObject()->set_active(false);
}
