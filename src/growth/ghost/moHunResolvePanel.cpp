/*
 * Lets the player pick ghosts from the bag, previews what breaking them down returns, and sends
 * the request. The selection is a list of ghost ids in MoHunMgr, shared with the cells and the
 * tips code path through events. Whoever changes it must trigger FreshData, which derives
 * everything on screen from it: the bag list without the chosen ids, the selected row and the
 * summed rewards in m_PropDic. OnClickFenJie relies on that last result, checking the bag space
 * against m_PropDic before it sends the ids.
 */
#include "growth/ghost/moHunResolvePanel.h"

#include <algorithm>

#include "config/TableHelper.h"
#include "config/tables/SoulsArtifacts.h"
#include "growth/ghost/MoHunMgr.h"
#include "growth/ghost/moHunPanel.h"
#include "helpers/GameHelpers.h"
#include "items/model/Prop.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// m_mohunPanel refers to the bag page, whose scroll view HideCheck resets. The lists and maps that
// FreshData computes are not registered.
const Engine::ClassInfo<moHunResolvePanel> moHunResolvePanel::s_class =
    Engine::ClassInfo<moHunResolvePanel>("moHunResolvePanel")
        .Field("mEquipItemList", &moHunResolvePanel::mEquipItemList)
        .Field("EquipScrollView", &moHunResolvePanel::EquipScrollView)
        .Field("EquipGrid", &moHunResolvePanel::EquipGrid)
        .Field("m_mohunPanel", &moHunResolvePanel::m_mohunPanel)
        .Field("mSelectItemList", &moHunResolvePanel::mSelectItemList)
        .Field("m_rewardList", &moHunResolvePanel::m_rewardList)
        .Field("m_check", &moHunResolvePanel::m_check)
        .Method("OnClickCheck", &moHunResolvePanel::OnClickCheck)
        .Method("OnClickFenJie", &moHunResolvePanel::OnClickFenJie)
        .Method("ClickClose", &moHunResolvePanel::ClickClose);

int moHunResolvePanel::CellCount(int stacks) {
    // Never fewer than 20 cells, then full rows of four: 21 stacks give 24 / 4 * 4 = 24, and 25
    // give 28.
    return stacks <= 20 ? 20 : (stacks + 3) / 4 * 4;
}

// FreshData is how a change of the selection made elsewhere, such as a tap on a selected cell,
// reaches this page. OnDestroy removes the same two pairs.
void moHunResolvePanel::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::MoHunPanelEquipDecompouseFresh, this,
                              &moHunResolvePanel::FreshData);
    UIEM::instance().AddEvent(UIEventEnum::MoHunPanelEquipDecompouseHideCheck, this,
                              &moHunResolvePanel::HideCheck);
}

void moHunResolvePanel::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::MoHunPanelEquipDecompouseFresh, this,
                                 &moHunResolvePanel::FreshData);
    UIEM::instance().RemoveEvent(UIEventEnum::MoHunPanelEquipDecompouseHideCheck, this,
                                 &moHunResolvePanel::HideCheck);
}

// The selection lives in the manager and outlasts the page, so it is emptied whenever the page is
// enabled.
void moHunResolvePanel::OnEnable() {
    if (Engine::SceneObject* check = m_check.Get())
        check->set_active(false);
    MoHunMgr::instance().m_SelectIdList.clear();
}

void moHunResolvePanel::InitData() {
    sceneObject()->set_active(true);
    if (Engine::SceneObject* check = m_check.Get())
        check->set_active(false);
    // Has to come before FreshData, which would otherwise draw the previous selection.
    MoHunMgr::instance().m_SelectIdList.clear();
    FreshData();
}

// Appends to m_List without clearing it, so the caller must empty it first, as FreshData does. The
// result is a reference to that member, not a new list. Matching is by ghost id, so a chosen id
// removes every stack that carries it.
std::vector<ProtoNetWorkMessage::bag_ghost>& moHunResolvePanel::CheckIsInSelect(
    const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::bag_ghost>& list) {
    const auto& selected = MoHunMgr::instance().m_SelectIdList;
    for (const auto& stack : list)
        if (std::find(selected.begin(), selected.end(), stack.ghost_id()) == selected.end())
            m_List.push_back(stack);
    return m_List;
}

void moHunResolvePanel::FreshData() {
    MoHunMgr& mgr = MoHunMgr::instance();
    if (!mgr.m_MoHunInfo)
        mgr.m_MoHunInfo = std::make_shared<MoHunMgr::GhostInfo>();
    m_idCountDic.clear();
    // If an id occurs in more than one stack, the last one's number stands.
    for (const auto& stack : mgr.m_MoHunInfo->bag())
        m_idCountDic[stack.ghost_id()] = stack.num();
    m_List.clear();
    CheckIsInSelect(mgr.m_MoHunInfo->bag());
    const int shown = CellCount(static_cast<int>(m_List.size()));
    if (!mEquipItemList.empty() && mEquipItemList[0].Get()) {
        while (static_cast<int>(mEquipItemList.size()) < shown)
            mEquipItemList.emplace_back(mEquipItemList[0]->CreateEquipItem());
        // Chosen stacks are missing from m_List, so cells move up as ghosts are picked; places up
        // to the shown count stay as empty frames and the rest of the pool is hidden.
        for (std::size_t i = 0; i < mEquipItemList.size(); ++i)
            if (moHunItemCell* cell = mEquipItemList[i].Get()) {
                if (i < m_List.size())
                    cell->SetData(m_List[i]);
                else if (static_cast<int>(i) < shown)
                    cell->RemoveData();
                else
                    cell->Hide();
            }
    }
    if (Engine::UI::Grid* grid = EquipGrid.Get())
        grid->Reposition();
    if (Engine::UI::ScrollView* scroll = EquipScrollView.Get())
        scroll->ResetPosition();
    // The selected row and the reward icons are emptied first, because the loops below write only
    // as many as they need.
    for (const auto& ref : mSelectItemList)
        if (moHunItemCell* cell = ref.Get())
            cell->RemoveData();
    for (const auto& ref : m_rewardList)
        if (Prop* icon = ref.Get())
            icon->Reset();
    m_PropDic.Clear();
    const auto& selected = mgr.m_SelectIdList;
    for (std::size_t i = 0; i < selected.size(); ++i) {
        const auto* stack = mgr.EquipedIsInBag(selected[i]);
        // An id that is no longer in the bag is skipped; its place in the selected row stays
        // empty, as cell i belongs to selection entry i.
        if (!stack)
            continue;
        // A selection longer than the row has no cell for the surplus, yet its rewards are still
        // counted below.
        if (i < mSelectItemList.size())
            if (moHunItemCell* cell = mSelectItemList[i].Get())
                cell->SetData(*stack);
        const GhostEquipmentDef* row = GhostEquipmentDefManagerInstance::instance().GetDataByID(selected[i]);
        if (!row)
            continue;
        for (const auto& entry : TableHelper::GetListIntArray(row->m_recover)) {
            if (entry.size() < 2)
                continue;
            // The table gives the amount for one ghost, so it is multiplied by the stack: {500, 2}
            // with 3 ghosts gives 6, and a second stack that yields 4 of prop 500 raises the entry
            // to 10. The product is formed in 64 bits and narrowed when stored.
            const std::int64_t amount = std::int64_t{entry[1]} * stack->num();
            // A prop has one entry however many ghosts return it. The third value of the table
            // entry is read only when the prop first appears; later ones just add to the number.
            if (PropData* held = m_PropDic.Find(entry[0]))
                held->set_number(static_cast<std::int32_t>(held->number() + amount));
            else
                m_PropDic.Set(entry[0], PropData(entry[0], static_cast<std::int32_t>(amount),
                                                 entry.size() >= 3 && entry[2] == 1));
        }
    }
    std::size_t k = 0;
    for (const auto& [id, data] : m_PropDic) {
        // Rewards beyond the last icon are not drawn but remain in m_PropDic and count in the
        // space check.
        if (k < m_rewardList.size())
            if (Prop* icon = m_rewardList[k].Get())
                icon->Set(data);
        ++k;
    }
}

// Resets the scroll position of the bag page, not of this page's own list.
void moHunResolvePanel::HideCheck() {
    if (Engine::SceneObject* check = m_check.Get())
        check->set_active(false);
    if (moHunPanel* bag = m_mohunPanel.Get())
        if (Engine::UI::ScrollView* scroll = bag->EquipScrollView.Get())
            scroll->ResetPosition();
}

void moHunResolvePanel::OnClickCheck() {
    Engine::SceneObject* check = m_check.Get();
    // Without a check object this is false, so the click clears the selection.
    const bool on = check && !check->active();
    if (check)
        check->set_active(on);
    auto& selected = MoHunMgr::instance().m_SelectIdList;
    if (on) {
        for (const auto& ref : mEquipItemList) {
            // Ghosts picked earlier are kept and count towards the limit, so ticking fills only
            // the places left. The cells keep their data during the loop, as FreshData runs after
            // it.
            if (selected.size() >= kSelectAllLimit)
                break;
            moHunItemCell* cell = ref.Get();
            if (cell && cell->m_curgsInfo)
                selected.push_back(cell->m_curgsInfo->ghost_id());
        }
    } else {
        selected.clear();
    }
    FreshData();
}

void moHunResolvePanel::OnClickFenJie() {
    const auto& selected = MoHunMgr::instance().m_SelectIdList;
    if (selected.empty())
        return;
    // m_PropDic holds one entry per distinct prop, and each is counted as one free box: three
    // kinds of reward with two free boxes end in the message, with three the request goes out.
    if (GameHelpers::playerData().GetNullBoxCount() < static_cast<std::int32_t>(m_PropDic.size())) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70094));
        return;
    }
    // The request gets its own copy of the ids, so later changes to the selection do not alter
    // that list.
    m_reqIds = selected;
    MoHunMgr::instance().ReqFenJie(m_reqIds);
}

// Leaves the selection as it is; OnEnable and InitData clear it on the next opening.
void moHunResolvePanel::ClickClose() {
    sceneObject()->set_active(false);
}
