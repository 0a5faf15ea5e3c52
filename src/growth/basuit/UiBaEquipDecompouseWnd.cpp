/*
 * Lets the player choose suit pieces from the bag, previews what breaking them up returns and
 * sends the request. The choice lives in BaEquipMgr's SelectItemList, and every change ends in
 * FreshData, which redraws the bag cells, the chosen cells and the rewards from it. FreshData also
 * leaves the reward totals in m_PropDic, which OnClickFenJie reads for its bag space test, so it
 * has to run after a change and before a request. Opening the panel always starts with an empty
 * choice.
 */
#include "growth/basuit/UiBaEquipDecompouseWnd.h"

#include "growth/basuit/UiBaEquipCompouseWnd.h"

#include <algorithm>

#include "config/TableHelper.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "growth/basuit/BaEquipCells.h"
#include "growth/basuit/BaEquipMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Prop.h"
#include "items/store/ItemManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<UiBaEquipDecompouseWnd> UiBaEquipDecompouseWnd::s_class =
    Engine::ClassInfo<UiBaEquipDecompouseWnd>("UiBaEquipDecompouseWnd")
        .Field("mEquipItemList", &UiBaEquipDecompouseWnd::mEquipItemList)
        .Field("EquipScrollView", &UiBaEquipDecompouseWnd::EquipScrollView)
        .Field("EquipGrid", &UiBaEquipDecompouseWnd::EquipGrid)
        .Field("mSelectItemList", &UiBaEquipDecompouseWnd::mSelectItemList)
        .Field("m_rewardList", &UiBaEquipDecompouseWnd::m_rewardList)
        .Field("m_check", &UiBaEquipDecompouseWnd::m_check)
        .Field("m_empty", &UiBaEquipDecompouseWnd::m_empty)
        .Method("OnClickCheck", &UiBaEquipDecompouseWnd::OnClickCheck)
        .Method("OnClickFenJie", &UiBaEquipDecompouseWnd::OnClickFenJie)
        .Method("ClickClose", &UiBaEquipDecompouseWnd::ClickClose);

namespace {

using WidgetSet::SetActive;

// The cell at `i`, cloned from the first when the pool is short of it.
BaEquipDeCompouseItem* CellAt(std::vector<Engine::Ref<BaEquipDeCompouseItem>>& cells, std::size_t i) {
    // Grows the pool until index i exists. It returns null when there is no first cell to clone or
    // the clone fails, and the caller then stops filling.
    while (cells.size() <= i) {
        BaEquipDeCompouseItem* first = cells.empty() ? nullptr : cells.front().Get();
        BaEquipDeCompouseItem* made = first ? first->CreateEquipItem() : nullptr;
        if (!made)
            return nullptr;
        cells.emplace_back(made);
    }
    return cells[i].Get();
}

}  // namespace

int UiBaEquipDecompouseWnd::CellCount(int n) {
    // Integer division rounds up to whole rows: 21 gives 24 / 4 * 4 = 24, 24 gives 27 / 4 * 4 =
    // 24, and 25 gives 28. Up to 20 pieces the count stays at 20.
    return n <= 20 ? 20 : (n + 3) / 4 * 4;
}

void UiBaEquipDecompouseWnd::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent<>(UIEventEnum::BaEquipDecompouseFresh, this, nullptr, [this] { FreshData(); });
    hub.AddEvent<>(UIEventEnum::BaEquipDecompouseHide, this, nullptr, [this] { HideCheck(); });
}

void UiBaEquipDecompouseWnd::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent<>(UIEventEnum::BaEquipDecompouseFresh, this, nullptr);
    hub.RemoveEvent<>(UIEventEnum::BaEquipDecompouseHide, this, nullptr);
}

void UiBaEquipDecompouseWnd::OnDisable() {
    ShowCharacterWindowClose(transform(), true);
}

// Drops the choice and the tick of the last opening; closing the panel leaves both in place.
void UiBaEquipDecompouseWnd::OnEnable() {
    ShowCharacterWindowClose(transform(), false);
    SetActive(m_check.Get(), false);
    BaEquipMgr::instance().SelectItemList.clear();
}

// Repeats the reset made in OnEnable so that it also holds when the panel is already active, then
// draws.
void UiBaEquipDecompouseWnd::InitData() {
    sceneObject()->set_active(true);
    SetActive(m_check.Get(), false);
    BaEquipMgr::instance().SelectItemList.clear();
    FreshData();
}

// Clears the tick alone; the chosen pieces stay chosen.
void UiBaEquipDecompouseWnd::HideCheck() {
    SetActive(m_check.Get(), false);
}

// Compares by item ID and skips null entries. The result is the List member, so the returned
// reference shows new contents after the next call.
const std::vector<std::shared_ptr<Item>>& UiBaEquipDecompouseWnd::CheckIsInSelect(
    const std::vector<std::shared_ptr<Item>>& list) {
    const std::vector<std::int64_t> chosen = BaEquipMgr::instance().m_SelectIdList();
    List.clear();
    for (const auto& item : list)
        if (item && std::find(chosen.begin(), chosen.end(), item->ID()) == chosen.end())
            List.push_back(item);
    return List;
}

void UiBaEquipDecompouseWnd::FreshData() {
    CheckIsInSelect(GameHelpers::playerData().m_items.GetPackageBaEquipItemList());
    const std::size_t n = List.size();
    // The empty word needs both lists empty: a bag whose pieces have all been chosen is not an
    // empty one.
    SetActive(m_empty.Get(), n == 0 && BaEquipMgr::instance().SelectItemList.empty());
    const std::size_t cells = static_cast<std::size_t>(CellCount(static_cast<int>(n)));
    for (std::size_t i = 0; i < cells; ++i) {
        BaEquipDeCompouseItem* cell = CellAt(mEquipItemList, i);
        if (!cell)
            break;
        // Cells past the last piece stay visible as blanks: 22 pieces take 24 cells, the last 2
        // without data.
        if (i < n)
            cell->SetData(List[i]);
        else
            cell->RemoveData();
    }
    // The pool never shrinks, so cells left from a longer list are hidden.
    for (std::size_t i = cells; i < mEquipItemList.size(); ++i)
        if (BaEquipDeCompouseItem* cell = mEquipItemList[i].Get())
            cell->Hide();
    if (Engine::UI::ScrollView* scroll = EquipScrollView.Get())
        scroll->ResetPosition();
    if (Engine::UI::Grid* grid = EquipGrid.Get())
        grid->set_repositionNow(true);

    // Chosen cells and rewards are blanked before the early return below, so clearing the choice
    // also clears their display.
    for (const auto& cell : mSelectItemList)
        if (BaEquipDeCompouseItem* c = cell.Get())
            c->RemoveData();
    for (const auto& reward : m_rewardList)
        if (Prop* p = reward.Get())
            p->Reset();
    awardStr.clear();
    const auto& chosen = BaEquipMgr::instance().SelectItemList;
    if (chosen.empty())
        return;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // A piece beyond the last chosen cell is not drawn, but its return still counts in the
        // totals.
        if (BaEquipDeCompouseItem* c = i < mSelectItemList.size() ? mSelectItemList[i].Get() : nullptr)
            c->SetData(chosen[i]);
        // Pieces without a table row or without a recover string add nothing to the rewards.
        const BaEquipmentDef* row =
            chosen[i] ? BaEquipmentDefManagerInstance::instance().GetDataByID(chosen[i]->ItemID()) : nullptr;
        if (!row || row->m_baEquipRecover.view().empty())
            continue;
        if (!awardStr.empty())
            awardStr += ";";
        awardStr += row->m_baEquipRecover.view();
    }
    m_PropDic.Clear();
    // Entries read as id, count and an optional flag. For example "5,2;5,3;7,1,1" gives 5 units of
    // id 5 and 1 of id 7 with its flag true. Entries with fewer than two numbers are skipped.
    for (const std::string& entry : TableHelper::NormalDecode(awardStr)) {
        const std::vector<std::int32_t> parts = TableHelper::NormalDecodeToInt(entry, ',');
        if (parts.size() < 2)
            continue;
        // A repeated id only adds to the number; the flag stays as the id's first entry set it.
        if (PropData* have = m_PropDic.Find(parts[0]))
            have->set_number(have->number() + parts[1]);
        else
            m_PropDic.Set(parts[0], PropData(parts[0], parts[1], parts.size() >= 3 && parts[2] == 1));
    }
    std::size_t i = 0;
    // Ids beyond the last reward cell are not shown but remain in m_PropDic and count towards the
    // bag space needed.
    for (const auto& [id, prop] : m_PropDic) {
        if (Prop* p = i < m_rewardList.size() ? m_rewardList[i].Get() : nullptr)
            p->Set(prop);
        ++i;
    }
}

void UiBaEquipDecompouseWnd::OnClickCheck() {
    Engine::SceneObject* check = m_check.Get();
    // The tick's visibility is the state being toggled: hidden before the click means select,
    // shown means clear.
    const bool on = check && !check->active();
    SetActive(check, on);
    BaEquipMgr& mgr = BaEquipMgr::instance();
    if (on) {
        // Adds to the pieces already chosen until kMaxSelect is reached. Those are not met again
        // here, because FreshData keeps chosen pieces out of the bag cells.
        for (const auto& cell : mEquipItemList) {
            if (mgr.SelectItemList.size() >= BaEquipMgr::kMaxSelect)
                break;
            BaEquipDeCompouseItem* c = cell.Get();
            if (c && c->sceneObject()->active() && c->m_CurrentItem)
                mgr.AddSelectItem(c->m_CurrentItem);
        }
    } else {
        mgr.SelectItemList.clear();
    }
    FreshData();
}

void UiBaEquipDecompouseWnd::OnClickFenJie() {
    BaEquipMgr& mgr = BaEquipMgr::instance();
    // Must come before m_PropDic is read: with nothing chosen FreshData returns early and leaves
    // the earlier totals in it.
    if (mgr.SelectItemList.empty())
        return;
    // Asks for one free box per distinct reward id, whatever the counts: 3 ids with 2 free boxes
    // brings the message and no request.
    if (GameHelpers::playerData().GetNullBoxCount() < static_cast<std::int32_t>(m_PropDic.size())) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70094));
        return;
    }
    // The choice is turned into indexes only at the moment of sending, and nothing is sent when
    // none result.
    m_reqIndex = mgr.DecompouseIndexes();
    if (m_reqIndex.empty())
        return;
    mgr.ReqDecompouse(m_reqIndex);
}

void UiBaEquipDecompouseWnd::ClickClose() {
    sceneObject()->set_active(false);
}
