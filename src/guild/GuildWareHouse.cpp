/*
 * Draws two grids, the bag equipment that can be given and the guild's stock, and redraws them as
 * events arrive. OnCreate finds the widgets and seeds each cell list with its template; OnShow
 * requests the stock, subscribes and draws everything once; OnHide or OnDestroy unsubscribes. The
 * stock itself lives in GuildWareHouseMgr, whose RefreshWareHouse event leads back to
 * InitWareHouseData. Cells are cloned when needed and then reused, blanked or hidden instead of
 * destroyed.
 */
#include "guild/GuildWareHouse.h"

#include "config/TableHelper.h"
#include "core/DebugHelper.h"
#include "guild/GuildInfo.h"
#include "guild/GuildWareHouseMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/model/eShowGoodTipsType.h"
#include "items/store/ItemManager.h"
#include "items/windows/characterEquipItem.h"
#include "items/windows/characterWHouseItem.h"
#include "net/MapServer.h"
#include "platform/BoxCollider.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_29xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<GuildWareHouse> GuildWareHouse::s_class =
    Engine::ClassInfo<GuildWareHouse>("GuildWareHouse")
        .Field("m_Toggle", &GuildWareHouse::m_Toggle)
        .Field("showCareerToggle", &GuildWareHouse::showCareerToggle)
        .Field("input", &GuildWareHouse::input)
        .Method("OnClickToogle", &GuildWareHouse::OnClickToogle)
        .Method("setEquipLevel", &GuildWareHouse::setEquipLevel);

namespace {

constexpr std::int32_t kVioletQuality = 4;
constexpr std::int32_t kExchangeRoleClass = 5;

// Gives an empty reference when the path or the component is missing, so a changed layout shows up
// later as a null widget and does not fail here.
template <class T>
Engine::Ref<T> Find(Engine::Transform* root, std::string_view path) {
    Engine::Transform* node = root->Find(path);
    return Engine::Ref<T>(node ? node->sceneObject()->GetComponent<T>() : nullptr);
}

// Cells up to `count`, cloned from the first as needed.
template <class Cell, class Clone>
Cell* CellAt(std::vector<Engine::Ref<Cell>>& cells, std::size_t i, Clone clone) {
    // Clones come from cell 0, so a list that has to grow gives null if it is empty or has lost
    // its first cell. With one cell and i = 3, three clones are made and the list ends with four.
    while (cells.size() <= i) {
        Cell* first = cells.empty() ? nullptr : cells.front().Get();
        Cell* made = first ? (first->*clone)() : nullptr;
        if (!made)
            return nullptr;
        cells.emplace_back(made);
    }
    return cells[i].Get();
}

}  // namespace

void GuildWareHouse::OnCreate() {
    Engine::Transform* root = transform();
    EquipItem = Find<characterEquipItem>(root, "PackageScrollView/grid/equipItem");
    WareHouseItem = Find<characterWHouseItem>(root, "WHouseScrollView/Grid/equipItem");
    EquipScrollView = Find<Engine::UI::ScrollView>(root, "PackageScrollView");
    EquipGrid = Find<Engine::UI::Grid>(root, "PackageScrollView/grid");
    WareHouseScrollView = Find<Engine::UI::ScrollView>(root, "WHouseScrollView");
    WareHouseGrid = Find<Engine::UI::Grid>(root, "WHouseScrollView/Grid");
    mLeaguedevoteLab = Find<Engine::UI::Label>(root, "Leaguedevote");
    mWareHouseCountLab = Find<Engine::UI::Label>(root, "WHouseNum");
    if (Engine::UI::Label* label = mLeaguedevoteLab.Get())
        label->set_color(Engine::Color::White());
    mEquipItemList.reserve(32);
    mWareHousItemList.reserve(32);
    // The template is also the first cell shown, and CellAt has nothing to clone if it is not in
    // the list.
    if (EquipItem)
        mEquipItemList.push_back(EquipItem);
    if (WareHouseItem)
        mWareHousItemList.push_back(WareHouseItem);
}

void GuildWareHouse::OnEnable() {
    if (Engine::UI::ScrollView* view = WareHouseScrollView.Get())
        view->ResetPosition();
}

void GuildWareHouse::OnDestroy() {
    Unsubscribe();
}

void GuildWareHouse::Unsubscribe() {
    // The flag keeps this to one removal when OnHide is followed by OnDestroy, and HasInstance
    // keeps teardown from reaching for a manager that is gone.
    if (m_subscribed && UIEM::HasInstance()) {
        UIEventManager& ui = UIEM::instance();
        ui.RemoveEvent(UIEventEnum::RefreshPackage, this, &GuildWareHouse::InitPackageData);
        ui.RemoveEvent(UIEventEnum::RefreshWareHouse, this, &GuildWareHouse::InitWareHouseData);
        ui.RemoveEvent(UIEventEnum::RefreshGuildWareHouseDevote, this, &GuildWareHouse::SetDevote);
        // The null method matches the one passed to AddEvent, where the handler is a lambda that
        // could not be named again here.
        ui.RemoveEvent<std::int32_t, std::int32_t>(UIEventEnum::Guild_SetEquipLevel, this, nullptr);
    }
    m_subscribed = false;
    // Reset even if nothing was subscribed, so the package mode set by OnShow does not outlive the
    // face.
    if (GameHelpers::HasInstance())
        GameHelpers::instance().CURRENT_PACKAGELEFT = ePackageLeftMenu::Menu_Character;
}

void GuildWareHouse::OnShow() {
    GuildWareHouseMgr::instance().GetWareHouseEquips();
    // A second OnShow without an OnHide between must not register the handlers again, or one event
    // would redraw twice. The drawing below still runs.
    if (!m_subscribed) {
        UIEventManager& ui = UIEM::instance();
        ui.AddEvent(UIEventEnum::RefreshPackage, this, &GuildWareHouse::InitPackageData);
        ui.AddEvent(UIEventEnum::RefreshWareHouse, this, &GuildWareHouse::InitWareHouseData);
        ui.AddEvent(UIEventEnum::RefreshGuildWareHouseDevote, this, &GuildWareHouse::SetDevote);
        ui.AddEvent<std::int32_t, std::int32_t>(
            UIEventEnum::Guild_SetEquipLevel, this, nullptr,
            [this](std::int32_t role, std::int32_t lv) { updateEquipLevel(role, lv); });
        m_subscribed = true;
    }
    GameHelpers::instance().CURRENT_PACKAGELEFT = ePackageLeftMenu::Menu_GuildWhouse;
    sceneObject()->set_active(true);
    // Draws what is held now; if the stock has not arrived yet, the warehouse side starts blank
    // and RefreshWareHouse fills it later.
    InitPackageData();
    InitWareHouseData();
    SetDevote();
    const GuildInfo& guild = GuildInfo::instance();
    if (Engine::UI::InputField* field = input.Get()) {
        // The collider takes the input, so with it off a member whose m_role is not 1 can read the
        // level but not edit it.
        if (auto* box = field->sceneObject()->GetComponent<Engine::BoxCollider>())
            box->set_enabled(guild.m_role == 1);
        field->set_value(std::to_string(guild.limit_lvl));
    }
}

void GuildWareHouse::OnHide() {
    Unsubscribe();
    sceneObject()->set_active(false);
}

void GuildWareHouse::InitPackageData() {
    const std::vector<ItemPtr> items =
        GameHelpers::playerData().m_items.GetPackageGreaterQualityItem(kVioletQuality);
    const auto n = static_cast<std::int32_t>(items.size());
    // Blank cells pad the grid to whole rows: 5 items give 16 cells, 18 give 20, and 20 give 24.
    const std::int32_t cells = GuildWareHouseMgr::PackageCellCount(n);
    for (std::int32_t i = 0; i < cells; ++i) {
        characterEquipItem* cell =
            CellAt(mEquipItemList, static_cast<std::size_t>(i), &characterEquipItem::CreateEquipItem);
        if (!cell)
            break;
        cell->sceneObject()->set_active(true);
        if (i < n)
            cell->SetData(items[static_cast<std::size_t>(i)], true, false, false);
        else
            cell->RemoveData();
    }
    // Cells left from a fuller bag are hidden, not destroyed: after a draw of 24 cells, one
    // needing 16 switches off the last 8.
    for (std::size_t i = static_cast<std::size_t>(cells); i < mEquipItemList.size(); ++i)
        if (characterEquipItem* cell = mEquipItemList[i].Get())
            cell->sceneObject()->set_active(false);
    if (Engine::UI::ScrollView* view = EquipScrollView.Get())
        view->ResetPosition();
    if (Engine::UI::Grid* grid = EquipGrid.Get())
        grid->Reposition();
    // Only violet pieces and better go in: a bag without them says so rather than show blank cells.
    if (Engine::Transform* none = transform()->Find("PackageNone"))
        none->sceneObject()->set_active(n == 0);
}

// Fills cells in the manager's sorted order, then blanks the rest. The pointers that pass the
// filter are copied into shown, since the manager rebuilds its own list on each call.
void GuildWareHouse::InitWareHouseData() {
    const PlayerData& player = GameHelpers::playerData();
    std::vector<std::shared_ptr<Item>> shown;
    // With the filter on, pieces of career 0 still pass for everyone, and others pass if they
    // match the player's career.
    for (const auto& item : GuildWareHouseMgr::instance().GetWareHouseItemListRefresh())
        if (item && (!showcareer || item->UseCareer() == 0 || item->UseCareer() == player.m_info.m_career))
            shown.push_back(item);
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (characterWHouseItem* cell =
                CellAt(mWareHousItemList, i, &characterWHouseItem::CreateWhouseItem)) {
            cell->sceneObject()->set_active(true);
            cell->SetData(shown[i], eShowGoodTipsType::SHOW_GUILDWHGET);
        }
    // The grid keeps the largest size it reached while the face lives.
    const std::size_t made = mWareHousItemList.size();
    // Sized by the cells already made, not the items shown: with 18 made, (18 + 3) / 4 * 4 is 20,
    // so two more are cloned to fill the last row. Filtering down to 5 items then blanks cells 5
    // to 19 and leaves all 20 visible.
    const std::size_t cells = made < 17 ? 16 : (made + 3) / 4 * 4;
    for (std::size_t i = shown.size(); i < cells; ++i)
        if (characterWHouseItem* cell =
                CellAt(mWareHousItemList, i, &characterWHouseItem::CreateWhouseItem)) {
            cell->sceneObject()->set_active(true);
            cell->RemoveData();
        }
    if (Engine::UI::Grid* grid = WareHouseGrid.Get())
        grid->Reposition();
    SetGuildWareHouseNum();
}

void GuildWareHouse::SetDevote() {
    UICommon::UICommonMethod::SetLabel(
        mLeaguedevoteLab.Get(), Format(GameHelpers::Language(303701000),
                                       " " + std::to_string(GameHelpers::playerData().m_league_devote())));
}

// The first number counts distinct item ids before the career filter, so several of one item take
// one place.
void GuildWareHouse::SetGuildWareHouseNum() {
    UICommon::UICommonMethod::SetLabel(mWareHouseCountLab.Get(),
                                       Format("{0}/{1}", GuildWareHouseMgr::instance().GetWareHouseNum(),
                                              GuildInfo::instance().m_WareHouseNum));
}

void GuildWareHouse::OnClickToogle() {
    if (Engine::UI::Toggle* toggle = m_Toggle.Get())
        showcareer = toggle->value();
    InitWareHouseData();
    if (Engine::UI::ScrollView* view = WareHouseScrollView.Get())
        view->ResetPosition();
}

void GuildWareHouse::setEquipLevel() {
    Engine::UI::InputField* field = input.Get();
    if (!field)
        return;
    // Empty text and "0" become 1, "12" parses to 12, and text that is not a number ends the call
    // with nothing stored or sent.
    std::int32_t level = 1;
    if (field->value().empty() || field->value() == "0")
        field->set_value("1");
    else if (!TableHelper::TryParseInt32(field->value(), level))
        return;
    DebugHelper::LogError(DebugTypeEnum::OtherLog, "setEquipLevel;" + std::to_string(level));
    // Stored at once, without waiting for the server, so a face reopened before any answer shows
    // the new level.
    GuildInfo::instance().limit_lvl = level;
    ProtoNetWorkMessage::c2gs_change_exchange_equip_level request;
    request.mutable_set_limit()->set_role_class(kExchangeRoleClass);
    request.mutable_set_limit()->set_equip_zhuansheng_lv(level);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_change_exchange_equip_level);
}

// Writes the field only: the role is ignored and GuildInfo's limit_lvl is left alone.
void GuildWareHouse::updateEquipLevel(std::int32_t, std::int32_t lv) {
    if (Engine::UI::InputField* field = input.Get())
        field->set_value(std::to_string(lv));
}
