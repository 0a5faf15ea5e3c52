/*
 * Lists the compose recipes picked by a set of filter menus and hides the character window's own
 * close button while the panel is up. OnStart resets the filter kept in BaEquipMgr, builds the
 * menus and clicks the first one. A click on a menu entry comes back as an event, upon which the
 * panel reads the filtered recipes from the manager again and refills its rows. Closing only
 * deactivates the panel, so its menus and event handlers last until it is destroyed.
 */
#include "growth/basuit/UiBaEquipCompouseWnd.h"

#include <algorithm>

#include "config/tables/RebirthSamsaraSuits.h"
#include "growth/basuit/BaEquipCells.h"
#include "growth/basuit/BaEquipMgr.h"
#include "growth/basuit/UIBaEquipPopList.h"
#include "helpers/GameHelpers.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UiBaEquipCompouseWnd> UiBaEquipCompouseWnd::s_class =
    Engine::ClassInfo<UiBaEquipCompouseWnd>("UiBaEquipCompouseWnd")
        .Field("FilterMenusGrid", &UiBaEquipCompouseWnd::FilterMenusGrid)
        .Field("FilterItem", &UiBaEquipCompouseWnd::FilterItem)
        .Field("m_showList", &UiBaEquipCompouseWnd::m_showList)
        .Field("m_showScroll", &UiBaEquipCompouseWnd::m_showScroll)
        .Field("m_showGrid", &UiBaEquipCompouseWnd::m_showGrid)
        .Method("OnClickClose", &UiBaEquipCompouseWnd::OnClickClose);

namespace {
// The compose categories and their sub-pages, in declared order.
constexpr std::int32_t kZuMaEquip = 1;
// Every category menu gets this same list of sub-pages.
const std::vector<std::int32_t> kDetailTypes{101, 102, 103, 104};
}  // namespace

// The three handlers stay registered while the panel is hidden, since OnDisable does not remove
// them. They capture a plain this, so OnDestroy must.
void UiBaEquipCompouseWnd::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent<>(UIEventEnum::BaEquipCompouseFresh, this, nullptr, [this] { FreshData(); });
    hub.AddEvent<>(UIEventEnum::BaEquipPopListItemClick, this, nullptr, [this] { SelectShow(); });
    hub.AddEvent<>(UIEventEnum::BaEquipPopListCloseAll, this, nullptr, [this] { CloseAllPop(); });
}

void UiBaEquipCompouseWnd::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent<>(UIEventEnum::BaEquipCompouseFresh, this, nullptr);
    hub.RemoveEvent<>(UIEventEnum::BaEquipPopListItemClick, this, nullptr);
    hub.RemoveEvent<>(UIEventEnum::BaEquipPopListCloseAll, this, nullptr);
}

void UiBaEquipCompouseWnd::OnStart() {
    BaEquipMgr& mgr = BaEquipMgr::instance();
    // The filter is set before InitFilterMenus, which clicks the first menu. Type 1 is the one
    // category built there; 0 is none of the sub-pages 101 to 104.
    mgr.m_compouseCurrentType = 1;
    mgr.m_compouseCurrentDetailType = 0;
    InitFilterMenus();
    m_started = true;
}

// Climbs from the panel's parent and switches the first "Right/Close" it meets, so a node of that
// path under the panel itself is not considered. With no such ancestor nothing happens. The
// decompose panel uses it too.
void ShowCharacterWindowClose(Engine::Transform* panel, bool shown) {
    for (Engine::Transform* up = panel ? panel->parent() : nullptr; up; up = up->parent())
        if (Engine::Transform* close = up->Find("Right/Close")) {
            close->sceneObject()->set_active(shown);
            return;
        }
}

void UiBaEquipCompouseWnd::OnDisable() {
    ShowCharacterWindowClose(transform(), true);
}

// On the first opening m_started is still false and there are no menus yet; OnStart makes the
// first click itself. Without the flag's test this would depend on the order of the two calls.
void UiBaEquipCompouseWnd::OnEnable() {
    ShowCharacterWindowClose(transform(), false);
    // Later openings click the first menu again (opening a closed drop-down, closing an open one).
    if (!m_started || FilterMenusList.empty())
        return;
    if (UIBaEquipPopList* first = FilterMenusList.front().Get())
        first->OnClick();
    if (Engine::UI::Table* grid = FilterMenusGrid.Get())
        grid->Reposition();
}

void UiBaEquipCompouseWnd::InitFilterMenus() {
    UIBaEquipPopList* templ = FilterItem.Get();
    Engine::UI::Table* grid = FilterMenusGrid.Get();
    if (!templ || !grid)
        return;
    // Each menu is a clone of the FilterItem template, placed under the grid and activated
    // explicitly. A further category needs only another entry in this list.
    for (std::int32_t type : {kZuMaEquip}) {
        Engine::SceneObject* made =
            Engine::SceneObject::Instantiate(*templ->sceneObject(), grid->transform());
        made->transform()->set_localPosition({0, 0, 0});
        made->transform()->set_localScale(Engine::Vector3::One());
        made->set_active(true);
        if (auto* menu = made->GetComponent<UIBaEquipPopList>()) {
            menu->SetPop(type, kDetailTypes);
            FilterMenusList.emplace_back(menu);
        }
    }
    if (!FilterMenusList.empty())
        if (UIBaEquipPopList* first = FilterMenusList.front().Get())
            first->OnClick();
    grid->Reposition();
}

// Opens the panel and starts the list from the top.
void UiBaEquipCompouseWnd::InitData() {
    sceneObject()->set_active(true);
    FreshData();
    if (Engine::UI::ScrollView* scroll = m_showScroll.Get())
        scroll->ResetPosition();
    if (Engine::UI::Grid* grid = m_showGrid.Get())
        grid->set_repositionNow(true);
}

void UiBaEquipCompouseWnd::FreshData() {
    m_showBaDefList = BaEquipMgr::instance().GetBaEquipCompouseDefList();
    // Sorts the panel's own list, so the manager's order is not affected. The comparison reads
    // both recipes directly, so the list must hold no null.
    std::stable_sort(
        m_showBaDefList.begin(), m_showBaDefList.end(),
        [](const BaEquipComposeDef* a, const BaEquipComposeDef* b) { return a->m_id < b->m_id; });
    GameHelpers::Constitute(m_showList, static_cast<int>(m_showBaDefList.size()), false);
    // Runs over the rows, not the recipes, because the pool can be longer: with 3 recipes and 5
    // rows, rows 3 and 4 are hidden.
    for (std::size_t i = 0; i < m_showList.size(); ++i) {
        BaEquipCompouseItem* row = m_showList[i].Get();
        if (!row)
            continue;
        if (i < m_showBaDefList.size())
            row->InitData(m_showBaDefList[i]);
        else
            row->sceneObject()->set_active(false);
    }
    if (Engine::UI::Grid* grid = m_showGrid.Get())
        grid->set_repositionNow(true);
}

// A new filter choice also sends the scroll back to the top, whereas BaEquipCompouseFresh calls
// FreshData alone and leaves the player's scroll position as it is.
void UiBaEquipCompouseWnd::SelectShow() {
    FreshData();
    if (Engine::UI::ScrollView* scroll = m_showScroll.Get())
        scroll->ResetPosition();
    if (Engine::UI::Grid* grid = m_showGrid.Get())
        grid->set_repositionNow(true);
}

// Tweening is switched off on each menu before it is closed.
void UiBaEquipCompouseWnd::CloseAllPop() {
    for (const auto& menu : FilterMenusList)
        if (UIBaEquipPopList* m = menu.Get()) {
            m->SetTween(false);
            m->Close();
        }
}

// Deactivating runs OnDisable, which brings the character window's close button back.
void UiBaEquipCompouseWnd::OnClickClose() {
    sceneObject()->set_active(false);
}
