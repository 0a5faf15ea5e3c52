#include "login/UIChoiceServer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/states/GameStateMachine.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "login/UILoginBroadcastEvent.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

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
    // A server with no role of the player's shows no level, not an empty place after its name.
    const std::string level = LevelText(*m_data);
    UICommonMethod::SetLabel(m_level.Get(), level);
    if (m_level.Get())
        m_level->sceneObject()->set_active(!level.empty());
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

bool ChoiceServer::Windowed() const {
    const Engine::UI::Grid* grid = m_serverGrid.Get();
    const Engine::UI::Panel* panel = m_serverPanel.Get();
    return grid && panel && grid->arrangement() == Engine::UI::Grid::Arrangement::Horizontal &&
           grid->maxPerLine() > 0 && grid->pivot() == Engine::UI::Pivot::TopLeft && grid->cellHeight() > 0 &&
           panel->hasClipping() && grid->transform()->parent() == panel->transform();
}

int ChoiceServer::FirstLineInView() const {
    const Engine::UI::Grid* grid = m_serverGrid.Get();
    const Engine::UI::Panel* panel = m_serverPanel.Get();
    // The region's top in the panel node's space (the scroll view moves the node and the offset
    // together), measured down from the grid's first line.
    const Engine::Vector4 clip = panel->baseClipRegion();
    const float top = clip.y + panel->clipOffset().y + clip.w / 2;
    const float cell = grid->cellHeight();
    const float below = grid->transform()->localPosition().y + cell / 2 - top;
    return std::max(0, static_cast<int>(std::floor(below / cell)));
}

void ChoiceServer::SetExtent(std::size_t count) {
    Engine::UI::Grid* grid = m_serverGrid.Get();
    ServerItem* first = m_server.empty() ? nullptr : m_server.front().Get();
    if (!first)
        return;
    Engine::UI::Widget* extent = m_extent.Get();
    if (!extent) {
        Engine::SceneObject* o = Engine::SceneObject::Create("ListExtent");
        o->transform()->SetParent(m_serverPanel->transform(), false);
        o->set_layer(m_serverPanel->sceneObject()->layer());
        extent = o->AddComponent<Engine::UI::Widget>();
        m_extent = Engine::Ref<Engine::UI::Widget>(extent);
    }
    // The first row's widgets, in the grid's space, stand for every cell.
    const Engine::UI::Bounds cellBounds =
        Engine::UI::Widget::CalculateRelativeWidgetBounds(grid->transform(), first->transform(), true);
    const int perLine = grid->maxPerLine();
    const int lines = static_cast<int>((count + static_cast<std::size_t>(perLine) - 1) / perLine);
    const int columns = static_cast<int>(std::min<std::size_t>(count, static_cast<std::size_t>(perLine)));
    const bool any = count > 0 && !cellBounds.empty;
    extent->sceneObject()->set_active(any);
    if (!any)
        return;
    const Engine::Vector3 cellAt = first->transform()->localPosition();
    const float left = cellBounds.min.x - cellAt.x, right = cellBounds.max.x - cellAt.x;
    const float high = cellBounds.max.y - cellAt.y, low = cellBounds.min.y - cellAt.y;
    const float x0 = left, x1 = grid->cellWidth() * static_cast<float>(columns - 1) + right;
    const float y1 = high, y0 = -grid->cellHeight() * static_cast<float>(lines - 1) + low;
    const Engine::Vector3 origin = grid->transform()->localPosition();
    extent->transform()->set_localPosition({origin.x + (x0 + x1) / 2, origin.y + (y0 + y1) / 2, 0});
    extent->SetDimensions(static_cast<int>(std::ceil(x1 - x0)), static_cast<int>(std::ceil(y1 - y0)));
}

void ChoiceServer::ShowLines(int firstLine, bool refill) {
    const ServerAreaItem* area = m_choiceArea.Get();
    Engine::UI::Grid* grid = m_serverGrid.Get();
    if (!area || !grid)
        return;
    const auto& list = area->data();
    const int perLine = grid->maxPerLine();
    const int lines = static_cast<int>((list.size() + static_cast<std::size_t>(perLine) - 1) / perLine);
    const int rowLines = static_cast<int>(m_server.size()) / perLine;
    firstLine = std::max(0, std::min(firstLine, lines - rowLines));
    m_firstLine = firstLine;
    for (std::size_t j = 0; j < m_server.size(); ++j) {
        ServerItem* item = m_server[j].Get();
        if (!item)
            continue;
        const std::size_t at = static_cast<std::size_t>(firstLine) * static_cast<std::size_t>(perLine) + j;
        if (at >= list.size()) {
            item->Reset();
            continue;
        }
        const int line = static_cast<int>(at) / perLine, column = static_cast<int>(at) % perLine;
        Engine::Transform* t = item->transform();
        t->set_localPosition({grid->cellWidth() * static_cast<float>(column),
                              -grid->cellHeight() * static_cast<float>(line), t->localPosition().z});
        if (refill || item->data() != list[at] || !item->sceneObject()->active())
            item->Init(list[at]);
    }
}

void ChoiceServer::OnLateUpdate() {
    if (!m_choiceArea.Get() || m_server.empty() || !Windowed())
        return;
    const int first = std::max(0, FirstLineInView() - 1);
    if (first != m_firstLine)
        ShowLines(first, false);
}

void ChoiceServer::ChoiceBigArea(ServerAreaItem* area) {
    if (ServerAreaItem* old = m_choiceArea.Get())
        old->Normal();
    m_choiceArea = Engine::Ref<ServerAreaItem>(area);
    if (!area)
        return;
    area->Disabled();
    const auto& list = area->data();
    if (!Windowed()) {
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
        return;
    }
    Engine::UI::Grid* grid = m_serverGrid.Get();
    const int perLine = grid->maxPerLine();
    const float view = m_serverPanel->baseClipRegion().w;
    // The lines in view, one for a line cut at each edge, one spare for the scroll to come.
    const int lines = static_cast<int>(std::ceil(view / grid->cellHeight())) + 2;
    const std::size_t rows = std::min(list.size(), static_cast<std::size_t>(lines * perLine));
    GameHelpers::Constitute(m_server, static_cast<int>(rows), false);
    ShowLines(0, true);
    SetExtent(list.size());
    if (auto* scroll = m_serverPanel->sceneObject()->GetComponent<Engine::UI::ScrollView>())
        scroll->ResetPosition();
}

void ChoiceServer::ChoiceSmallServer(ServerItem* item) {
    if (!item || !item->data())
        return;
    ServerDataManager::instance().set_choiceServer(item->data());
    GameStateMachine::instance().NextState(GameStateEnum::Recent_Server);
    UILBE::instance().OnEvent(LoginBroadcast::NewServer_Hint);
}

void ChoiceServer::BackOnClick() {
    GameStateMachine::instance().NextState(GameStateEnum::Recent_Server);
}
