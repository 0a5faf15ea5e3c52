#include "login/UIChoiceServer.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "app/states/GS_RecentServer.h"
#include "app/states/GameStateMachine.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "login/UILoginBroadcastEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UIChoiceServer> UIChoiceServer::s_class =
    Engine::ClassInfo<UIChoiceServer>("UIChoiceServer");

const Engine::ClassInfo<ServerAreaItem> ServerAreaItem::s_class =
    Engine::ClassInfo<ServerAreaItem>("ServerAreaItem")
        .Field("m_button", &ServerAreaItem::m_button)
        .Field("m_spriteDisabled", &ServerAreaItem::m_spriteDisabled)
        .Field("m_name", &ServerAreaItem::m_name)
        .Method("ButtonOnClick", &ServerAreaItem::ButtonOnClick);

const Engine::ClassInfo<ServerItem> ServerItem::s_class =
    Engine::ClassInfo<ServerItem>("ServerItem")
        .Field("m_button", &ServerItem::m_button)
        .Field("m_Select", &ServerItem::m_Select)
        .Field("m_code", &ServerItem::m_code)
        .Field("m_name", &ServerItem::m_name)
        .Field("m_level", &ServerItem::m_level)
        .Field("m_state", &ServerItem::m_state)
        .Method("ButtonOnClick", &ServerItem::ButtonOnClick);

const Engine::ClassInfo<ChoiceServer> ChoiceServer::s_class =
    Engine::ClassInfo<ChoiceServer>("ChoiceServer")
        .Field("m_areaPanel", &ChoiceServer::m_areaPanel)
        .Field("m_serverPanel", &ChoiceServer::m_serverPanel)
        .Field("m_areaGrid", &ChoiceServer::m_areaGrid)
        .Field("m_serverGrid", &ChoiceServer::m_serverGrid)
        .Field("m_area", &ChoiceServer::m_area)
        .Field("m_server", &ChoiceServer::m_server)
        .Method("BackOnClick", &ChoiceServer::BackOnClick);

void UIChoiceServer::OnStart() {
    LoadLayout(Name, ResName, [](bool ok, Engine::SceneObject*) {
        if (ok)
            UILBE::instance().OnEvent(LoginBroadcast::ChoiceServer_Init);
    });
}

void UIChoiceServer::Show() {
    UIPanelBase::Show();
    UILBE::instance().OnEvent(LoginBroadcast::ChoiceServer_Init);
}

// --- entries ---

void ServerAreaItem::Init(const std::string& name, std::vector<ServerDataPtr> list) {
    m_data = std::move(list);
    UICommonMethod::SetLabel(m_name.Get(), name);
    Normal();
    sceneObject()->set_active(true);
}

void ServerAreaItem::Init(const std::string& name, std::vector<ServerInfo> list) {
    m_LoginServerdata = std::move(list);
    UICommonMethod::SetLabel(m_name.Get(), name);
    Normal();
    sceneObject()->set_active(true);
}

void ServerAreaItem::Reset() {
    sceneObject()->set_active(false);
}

void ServerAreaItem::Normal() {
    if (m_button.Get())
        m_button->set_isEnabled(true);
    if (m_spriteDisabled.Get())
        m_spriteDisabled->set_active(false);
}

void ServerAreaItem::Disabled() {
    if (m_button.Get())
        m_button->set_isEnabled(false);
    if (m_spriteDisabled.Get())
        m_spriteDisabled->set_active(true);
}

void ServerAreaItem::OnStart() {
    if (m_button.Get())
        m_button->AddOnClick([this] { ButtonOnClick(); });
}

void ServerAreaItem::ButtonOnClick() {
    UILBE::instance().OnEvent(LoginBroadcast::ChoiceServer_Area, this);
}

std::string ServerItem::StateSprite(const ServerData& data) {
    const bool grey = data.state() == 100 || data.state() == 1000;
    if (data.isNew())
        return grey ? "ui_common_toggle_00" : "ui_common_toggle_02";
    if (data.state() == 1 || data.state() == 10)
        return "ui_common_toggle_03";
    if (grey)
        return "ui_common_toggle_00";
    return "ui_common_toggle_02";
}

std::string ServerItem::LevelText(const ServerData& data) {
    std::string text = data.level() < 1 ? std::string() : Format(GameHelpers::Language(10113), data.level());
    if (data.zsLevel() > 0)
        text += " " + std::to_string(data.zsLevel()) + "转";
    return text;
}

void ServerItem::Init(ServerDataPtr data) {
    m_data = std::move(data);
    if (!m_data)
        return;
    UICommonMethod::SetLabel(m_name.Get(), m_data->name());
    UICommonMethod::SetLabel(m_level.Get(), LevelText(*m_data));
    if (m_state.Get())
        m_state->set_spriteName(StateSprite(*m_data));
    UICommonMethod::SetLabel(m_code.Get(), UIHelper::GetServerState(m_data->state(), m_data->isNew()));
    sceneObject()->set_active(true);
    const auto& chosen = ServerDataManager::instance().choiceServer();
    if (m_Select.Get())
        m_Select->set_active(chosen && chosen->id() == m_data->id());
}

void ServerItem::Reset() {
    sceneObject()->set_active(false);
}

void ServerItem::OnStart() {
    if (m_button.Get())
        m_button->AddOnClick([this] { ButtonOnClick(); });
}

void ServerItem::ButtonOnClick() {
    UILBE::instance().OnEvent(LoginBroadcast::ChoiceServer_Server, this);
}

// --- the window ---

std::string ChoiceServer::AreaLabel(int region) {
    // C++ % keeps the dividend's sign, as the original's remainder did.
    const int first = region - (region - 1) % 10;
    return Format("{0}-{1}服", first, first + 9);
}

void ChoiceServer::OnCreate() {
    UILoginBroadcastEvent& hub = UILBE::instance();
    hub.AddEvent(LoginBroadcast::ChoiceServer_Init, this, &ChoiceServer::Show);
    hub.AddEvent(LoginBroadcast::ChoiceServer_Area, this, &ChoiceServer::ChoiceBigArea);
    hub.AddEvent(LoginBroadcast::ChoiceServer_Server, this, &ChoiceServer::ChoiceSmallServer);
}

void ChoiceServer::OnDestroy() {
    UILoginBroadcastEvent& hub = UILBE::instance();
    hub.RemoveEvent(LoginBroadcast::ChoiceServer_Init, this, &ChoiceServer::Show);
    hub.RemoveEvent(LoginBroadcast::ChoiceServer_Area, this, &ChoiceServer::ChoiceBigArea);
    hub.RemoveEvent(LoginBroadcast::ChoiceServer_Server, this, &ChoiceServer::ChoiceSmallServer);
}

namespace {

int RegionNumber(const std::string& name) {
    int n = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (name.empty() || ec != std::errc{} || end != name.data() + name.size())
        throw std::invalid_argument("region name is not a number: " + name);
    return n;
}

void ResetScrollOnReposition(Engine::UI::Grid* grid, Engine::UI::Panel* panel) {
    if (!grid)
        return;
    Engine::Ref<Engine::UI::Panel> p(panel);
    grid->onReposition = [p] {
        if (Engine::UI::Panel* pp = p.Get())
            if (auto* scroll = pp->sceneObject()->GetComponent<Engine::UI::ScrollView>())
                scroll->ResetPosition();
    };
    grid->Reposition();
}

}  // namespace

void ChoiceServer::Show() {
    const ServerDataManager& model = ServerDataManager::instance();
    std::vector<std::pair<int, const ServerRegion*>> regions;
    for (const ServerRegion& r : model.servers())
        regions.emplace_back(RegionNumber(r.first), &r);
    std::stable_sort(regions.begin(), regions.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });

    const bool hasRoles = !model.yetRoleServers().empty();
    const int needed = static_cast<int>(regions.size()) + (hasRoles ? 1 : 0);
    GameHelpers::Constitute(m_area, needed, false);
    std::size_t slot = 0;
    auto entry = [this](std::size_t i) { return i < m_area.size() ? m_area[i].Get() : nullptr; };
    if (hasRoles) {
        if (ServerAreaItem* item = entry(slot))
            item->Init(GameHelpers::Language(10114), model.yetRoleServers());
        ++slot;
    }
    for (const auto& [number, region] : regions) {
        if (ServerAreaItem* item = entry(slot))
            item->Init(AreaLabel(number), region->second);
        ++slot;
    }
    for (; slot < m_area.size(); ++slot)
        if (ServerAreaItem* item = entry(slot))
            item->Reset();
    ResetScrollOnReposition(m_areaGrid.Get(), m_areaPanel.Get());
    if (needed > 0) {
        if (ServerAreaItem* first = entry(0))
            first->ButtonOnClick();
        if (m_serverGrid.Get())
            m_serverGrid->sceneObject()->set_active(true);
    } else if (m_serverGrid.Get()) {
        m_serverGrid->sceneObject()->set_active(false);
    }
}

void ChoiceServer::ChoiceBigArea(ServerAreaItem* area) {
    if (ServerAreaItem* old = m_choiceArea.Get())
        old->Normal();
    m_choiceArea = Engine::Ref<ServerAreaItem>(area);
    if (!area)
        return;
    area->Disabled();
    const auto& list = area->data();
    GameHelpers::Constitute(m_server, static_cast<int>(list.size()), false);
    for (std::size_t i = 0; i < m_server.size(); ++i) {
        ServerItem* item = m_server[i].Get();
        if (!item)
            continue;
        if (i < list.size())
            item->Init(list[i]);
        else
            item->Reset();
    }
    ResetScrollOnReposition(m_serverGrid.Get(), m_serverPanel.Get());
}

void ChoiceServer::ChoiceSmallServer(ServerItem* item) {
    if (!item || !item->data())
        return;
    ServerDataManager::instance().set_choiceServer(item->data());
    GameStateMachine::instance().NextState(std::make_shared<GS_RecentServer>());
    UILBE::instance().OnEvent(LoginBroadcast::NewServer_Hint);
}

void ChoiceServer::BackOnClick() {
    GameStateMachine::instance().NextState(std::make_shared<GS_RecentServer>());
}
