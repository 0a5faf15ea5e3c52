/*
 * Shows the worn ghosts, their summed attributes and the ghost bag, and supplies the cell that the
 * resolve page uses too. moHunPanel::FreshData is the centre: it reads the worn and bagged ghosts
 * from MoHunMgr, then pushes them into the attribute rows, the part slots and a pool of bag cells
 * that grows by cloning its first member. InitShow calls it on opening, and the MoHunPanelFresh
 * event calls it again later. Taps travel the other way: cells and slots open the tips window, or
 * change the selection kept in MoHunMgr and raise an event for the resolve page.
 */
#include "growth/ghost/moHunPanel.h"

#include <algorithm>

#include "config/TableHelper.h"
#include "config/tables/SoulsArtifacts.h"
#include "growth/basuit/BaAttrItem.h"
#include "growth/fashion/FashionAttrRows.h"
#include "growth/ghost/MoHunMgr.h"
#include "growth/ghost/moHunResolvePanel.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/BoxCollider.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

// isInbag and isInFenJieBag are registered next to the widgets; ItemCallBackHandler reads them to
// tell where the cell sits, and no method of the cell sets them.
const Engine::ClassInfo<moHunItemCell> moHunItemCell::s_class =
    Engine::ClassInfo<moHunItemCell>("moHunItemCell")
        .Field("m_icon", &moHunItemCell::m_icon)
        .Field("m_num", &moHunItemCell::m_num)
        .Field("m_qua", &moHunItemCell::m_qua)
        .Field("m_mark", &moHunItemCell::m_mark)
        .Field("m_mask", &moHunItemCell::m_mask)
        .Field("isInbag", &moHunItemCell::isInbag)
        .Field("isInFenJieBag", &moHunItemCell::isInFenJieBag)
        .Method("ItemCallBackHandler", &moHunItemCell::ItemCallBackHandler);

const Engine::ClassInfo<moHunSoltItemCell> moHunSoltItemCell::s_class =
    Engine::ClassInfo<moHunSoltItemCell>("moHunSoltItemCell")
        .Field("index", &moHunSoltItemCell::index)
        .Field("m_sp", &moHunSoltItemCell::m_sp)
        .Field("m_name", &moHunSoltItemCell::m_name)
        .Method("OnclickItem", &moHunSoltItemCell::OnclickItem);

const Engine::ClassInfo<moHunPanel> moHunPanel::s_class =
    Engine::ClassInfo<moHunPanel>("moHunPanel")
        .Field("m_attrs", &moHunPanel::m_attrs)
        .Field("mSlotsItemList", &moHunPanel::mSlotsItemList)
        .Field("mEquipItemList", &moHunPanel::mEquipItemList)
        .Field("EquipScrollView", &moHunPanel::EquipScrollView)
        .Field("EquipGrid", &moHunPanel::EquipGrid)
        .Field("m_resolvePanel", &moHunPanel::m_resolvePanel)
        .Method("OnClickFenJie", &moHunPanel::OnClickFenJie);

namespace {

// The helpers accept null, so callers can pass Get() on a widget reference without testing it
// first.
void SetSprite(Engine::UI::Sprite* sprite, const std::string& name) {
    if (sprite)
        sprite->set_spriteName(name);
}

void SetText(Engine::UI::Label* label, const std::string& text) {
    if (label)
        label->set_text(text);
}

void Show(Engine::Component* c, bool on) {
    if (c)
        c->sceneObject()->set_active(on);
}

// The item arrives as a copy of the shared pointer, so moving it on leaves the cell's
// m_CurrentItem set. Nothing is shown if OpenUI yields no window.
void OpenTips(eShowGoodTipsType type, std::shared_ptr<Item> item) {
    if (UIGoodsTips* tips =
            UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->ShowGoodsTips(type, std::move(item), false);
}

}  // namespace

// --- ghost cell ---

void moHunItemCell::OnCreate() {
    SetText(m_num.Get(), "");
}

// Undoes what RemoveData and Hide may have done to a reused cell: the object is activated and the
// collider enabled again.
void moHunItemCell::SetData(const ProtoNetWorkMessage::bag_ghost& entry) {
    sceneObject()->set_active(true);
    // The cell keeps its own copy of the entry, because the lists the pages pass from are rebuilt
    // on every refresh.
    m_curgsInfo = std::make_shared<ProtoNetWorkMessage::bag_ghost>(entry);
    SetText(m_num.Get(), std::to_string(entry.num()));
    m_CurrentItem = std::make_shared<Item>(entry.ghost_id(), entry.num());
    SetSprite(m_icon.Get(), m_CurrentItem->Icon());
    SetSprite(m_qua.Get(), GameHelpers::instance().GetQualityIconName(m_CurrentItem->Quality()));
    _gsEquipDef = GhostEquipmentDefManagerInstance::instance().GetDataByID(entry.ghost_id());
    Show(m_mark.Get(), MoHunMgr::instance().isShowMark(entry.ghost_id()));
    if (Engine::SceneObject* mask = m_mask.Get())
        mask->set_active(false);
    if (auto* box = GetComponent<Engine::BoxCollider>())
        box->set_enabled(true);
}

// The cell stays active as an empty frame that fills up the grid; compare Hide, which takes it out
// of view.
void moHunItemCell::RemoveData() {
    SetSprite(m_icon.Get(), "");
    SetText(m_num.Get(), "");
    SetSprite(m_qua.Get(), "");
    Show(m_mark.Get(), false);
    if (Engine::SceneObject* mask = m_mask.Get())
        mask->set_active(false);
    sceneObject()->set_active(true);
    m_CurrentItem = nullptr;
    m_curgsInfo = nullptr;
    // An empty cell holds nothing to tap.
    if (auto* box = GetComponent<Engine::BoxCollider>())
        box->set_enabled(false);
}

// For pool cells beyond the number the page shows at the moment; a later SetData or RemoveData
// brings them back.
void moHunItemCell::Hide() {
    sceneObject()->set_active(false);
    m_CurrentItem = nullptr;
}

// Clones this cell's whole object. The result is null when the copy fails or lacks the component,
// so the pages test each pool entry before use.
moHunItemCell* moHunItemCell::CreateEquipItem() {
    Engine::SceneObject* copy = UICommon::UICommonMethod::CreateNewObj(sceneObject());
    return copy ? copy->GetComponent<moHunItemCell>() : nullptr;
}

// An empty cell has neither entry nor item and ignores the tap. The two flags choose the kind of
// tips window; a cell with neither flag set belongs to the selected row, where a tap takes the
// ghost out of the selection.
void moHunItemCell::ItemCallBackHandler() {
    if (!m_curgsInfo || !m_CurrentItem)
        return;
    if (isInbag) {
        OpenTips(eShowGoodTipsType::SHOW_MOHUNEQUIPTAKON, m_CurrentItem);
    } else if (isInFenJieBag) {
        OpenTips(eShowGoodTipsType::SHOW_MOHUNEQUIPTAKEINFENJIE, m_CurrentItem);
    } else {
        auto& selected = MoHunMgr::instance().m_SelectIdList;
        const auto found = std::find(selected.begin(), selected.end(), m_curgsInfo->ghost_id());
        if (found != selected.end()) {
            // The id must be gone before the event is raised, since moHunResolvePanel::FreshData
            // rebuilds its lists from m_SelectIdList.
            selected.erase(found);
            UIEM::instance().OnEvent(UIEventEnum::MoHunPanelEquipDecompouseFresh);
        }
    }
}

// --- part slot ---

void moHunSoltItemCell::InitData(const ProtoNetWorkMessage::equip_ghost* info) {
    // Null stands for a part with nothing worn and resets the slot.
    if (!info) {
        ClearData();
        return;
    }
    // A copy again, so the slot does not depend on the lifetime of the manager's message.
    m_info = std::make_shared<ProtoNetWorkMessage::equip_ghost>(*info);
    if (Engine::SceneObject* name = m_name.Get())
        name->set_active(false);
    m_CurrentItem = std::make_shared<Item>(info->ghost_id(), 1);
    SetSprite(m_sp.Get(), m_CurrentItem->Icon());
}

void moHunSoltItemCell::ClearData() {
    m_info = nullptr;
    if (Engine::SceneObject* name = m_name.Get())
        name->set_active(true);
    SetSprite(m_sp.Get(), "");
    m_CurrentItem = nullptr;
}

// An empty slot has no info or item and does nothing when tapped.
void moHunSoltItemCell::OnclickItem() {
    if (m_info && m_CurrentItem)
        OpenTips(eShowGoodTipsType::SHOW_MOHUNEQUIPTAKEOFF, m_CurrentItem);
}

// --- bag page ---

int moHunPanel::CellCount(int stacks) {
    // Adding 2 before the integer division rounds up to a multiple of three: 16 stacks give 18 / 3
    // * 3 = 18 cells, 18 give 20 / 3 * 3 = 18, and 19 give 21.
    return stacks < 16 ? 15 : (stacks + 2) / 3 * 3;
}

std::vector<std::int32_t> moHunPanel::ShownAttributes(std::int32_t career) {
    std::vector<std::int32_t> ids{6, 7, 8, 9, 10, 11, 12, 13, 2};
    const std::vector<std::int32_t> drop = FashionAttrRows::NoContainsIds(career);
    // erase_if keeps the remaining ids in the order listed above, which is the order in which
    // FreshData enters them into the map.
    std::erase_if(ids,
                  [&](std::int32_t id) { return std::find(drop.begin(), drop.end(), id) != drop.end(); });
    return ids;
}

// Subscribed from creation to destruction, not from show to hide. OnDestroy has to name the same
// event, object and method to undo it.
void moHunPanel::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::MoHunPanelFresh, this, &moHunPanel::FreshData);
}

void moHunPanel::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::MoHunPanelFresh, this, &moHunPanel::FreshData);
}

void moHunPanel::InitShow() {
    if (Engine::SceneObject* resolve = m_resolvePanel.Get())
        resolve->set_active(false);
    sceneObject()->set_active(true);
    // The scroll view is reset after the refresh, when the grid has its final cells. FreshData
    // itself leaves the scroll position alone, so an update by event does not move the list.
    FreshData();
    if (Engine::UI::ScrollView* scroll = EquipScrollView.Get())
        scroll->ResetPosition();
}

void moHunPanel::FreshData() {
    MoHunMgr& mgr = MoHunMgr::instance();
    // Without any data yet, an empty message is stored in the manager, so the code below can read
    // it and draws an empty page.
    if (!mgr.m_MoHunInfo)
        mgr.m_MoHunInfo = std::make_shared<MoHunMgr::GhostInfo>();
    const std::int32_t career = GameHelpers::playerData().m_info.m_career;
    m_defaultAttrId = ShownAttributes(career);
    std::string joined;
    // Addition strings of the worn ghosts are joined with ";" and parsed once as a single list.
    // Empty parts (id 0) and ids without a table row add nothing.
    for (const auto& e : mgr.m_MoHunInfo->equip())
        if (e.ghost_id() != 0)
            if (const GhostEquipmentDef* row =
                    GhostEquipmentDefManagerInstance::instance().GetDataByID(e.ghost_id()))
                joined += (joined.empty() ? "" : ";") + row->m_addition;
    m_curAttrDic.Clear();
    // Seeding with 0 does two jobs: it fixes which attributes can be summed, as Find skips other
    // ids below, and it keeps an entry for those no ghost adds to. Pairs {6, 100} and {6, 50} turn
    // the entry for 6 into 150.
    for (std::int32_t id : m_defaultAttrId)
        m_curAttrDic.Set(id, 0);
    for (const auto& pair : TableHelper::GetListIntArray(joined))
        if (pair.size() >= 2)
            if (std::int32_t* sum = m_curAttrDic.Find(pair[0]))
                *sum += pair[1];
    FashionAttrRows::Fill(m_curAttrDic, m_attrs, career, false);

    // Parts count from 1 and the slot list from 0, so part 1 goes to slot 0. The size test allows
    // a layout with fewer than ten slots.
    for (std::int32_t part = 1; part <= 10; ++part)
        if (static_cast<std::size_t>(part) <= mSlotsItemList.size())
            if (moHunSoltItemCell* slot = mSlotsItemList[static_cast<std::size_t>(part - 1)].Get())
                slot->InitData(mgr.CheckisEquip(part));

    // Sorting works on a copy, which leaves the manager's bag in its own order.
    m_ListBags.assign(mgr.m_MoHunInfo->bag().begin(), mgr.m_MoHunInfo->bag().end());
    const auto level = [](std::int32_t id) {
        const GhostEquipmentDef* row = GhostEquipmentDefManagerInstance::instance().GetDataByID(id);
        // A ghost without a table row counts as level 0.
        return row ? row->m_level : 0;
    };
    std::stable_sort(m_ListBags.begin(), m_ListBags.end(), [&](const auto& a, const auto& b) {
        const std::int32_t la = level(a.ghost_id()), lb = level(b.ghost_id());
        // Higher level first, then higher id. Ids 101 and 103 at level 2 and 205 at level 3 come
        // out as 205, 103, 101.
        return la != lb ? la > lb : a.ghost_id() > b.ghost_id();
    });
    const int shown = CellCount(static_cast<int>(m_ListBags.size()));
    // The first cell is the template for the clones. Without it the bag part is skipped, while
    // attributes and slots are already up to date.
    if (mEquipItemList.empty() || !mEquipItemList[0].Get())
        return;
    // The pool only grows. A failed clone still adds an entry, so the loop ends either way.
    while (static_cast<int>(mEquipItemList.size()) < shown)
        mEquipItemList.emplace_back(mEquipItemList[0]->CreateEquipItem());
    // Three ranges: filled, empty, hidden. After 25 stacks the pool holds 27 cells; with 17 stacks
    // 18 are shown, so cells 0 to 16 get data, 17 becomes an empty frame and 18 to 26 are hidden.
    for (std::size_t i = 0; i < mEquipItemList.size(); ++i) {
        moHunItemCell* cell = mEquipItemList[i].Get();
        if (!cell)
            continue;
        if (i < m_ListBags.size())
            cell->SetData(m_ListBags[i]);
        else if (static_cast<int>(i) < shown)
            cell->RemoveData();
        else
            cell->Hide();
    }
    if (Engine::UI::Grid* grid = EquipGrid.Get())
        grid->Reposition();
}

// The resolve page activates itself in InitData, so nothing has to be switched on here.
void moHunPanel::OnClickFenJie() {
    if (Engine::SceneObject* resolve = m_resolvePanel.Get())
        if (moHunResolvePanel* page = resolve->GetComponent<moHunResolvePanel>())
            page->InitData();
}
