/*
 * Runs the feed page: souls move from the bag grid into the slots, go out in one request, and the
 * reply is played back slot by slot. FightSoulMgr holds the selection and the isRebirth flag, and
 * the bag is always redrawn from what the selection leaves over, so the selection must change
 * before UpdateEquipBag. ReBirthResult starts the playback by way of OnClickOneKey and
 * ResetSelectedEquips. PlayResult then clears the selection, redraws the bag and lifts the lock on
 * feeding.
 */
#include "growth/warsoul/ReBirth.h"

#include <algorithm>
#include <string>

#include "config/WarSoulDefManager.h"
#include "core/DebugHelper.h"
#include "growth/warsoul/fightSoulItem.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "net/MapServer.h"
#include "platform/BoxCollider.h"
#include "platform/Routine.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "protocol/block_322xx.pb.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<ReBirth> ReBirth::s_class = Engine::ClassInfo<ReBirth>("ReBirth")
                                                        .Field("m_SelectedEquips", &ReBirth::m_SelectedEquips)
                                                        .Field("m_BagEquips", &ReBirth::m_BagEquips)
                                                        .Field("m_BagSV", &ReBirth::m_BagSV)
                                                        .Field("m_BagGrid", &ReBirth::m_BagGrid)
                                                        .Field("m_OneObj", &ReBirth::m_OneObj)
                                                        .Field("m_lbltips", &ReBirth::m_lbltips)
                                                        .Field("m_oneKeyObj", &ReBirth::m_oneKeyObj)
                                                        .Field("m_rebirthBox", &ReBirth::m_rebirthBox)
                                                        .Field("m_Empty", &ReBirth::m_Empty)
                                                        .Method("OnClickOneKey", &ReBirth::OnClickOneKey)
                                                        .Method("OnClickReBirth", &ReBirth::OnClickReBirth);

using UICommon::UICommonMethod;

namespace {

// Loops over the slots also check m_SelectedEquips.size(), since the layout may supply fewer cells
// than this.
constexpr std::size_t kSlots = FightSoulMgr::kMaxSelect;

}  // namespace

void ReBirth::OnCreate() {
    UICommonMethod::SetLabel(m_lbltips.Get(), GameHelpers::Language(4040005));
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::FightSoul_EquipGet, this, &ReBirth::OnEquipGet);
    hub.AddEvent(UIEventEnum::FightSoul_EquipPut, this, &ReBirth::OnEquipPut);
    hub.AddEvent(UIEventEnum::FightSoul_ReBirthJieGuo, this, &ReBirth::ReBirthResult);
}

// Mirrors OnCreate: each event and method pair added there has to be removed here.
void ReBirth::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::FightSoul_EquipGet, this, &ReBirth::OnEquipGet);
    hub.RemoveEvent(UIEventEnum::FightSoul_EquipPut, this, &ReBirth::OnEquipPut);
    hub.RemoveEvent(UIEventEnum::FightSoul_ReBirthJieGuo, this, &ReBirth::ReBirthResult);
}

void ReBirth::OnEnable() {
    FightSoulMgr::instance().m_currentSelectIdList.clear();
    UICommonMethod::SetActive(m_OneObj.Get(), false);
    m_OneKeySelected = false;
    // Only clears the cells while m_failIndexList is empty and isRebirth is false, which is how
    // OnDisable leaves them; otherwise it would start a playback.
    ResetSelectedEquips();
    UpdateEquipBag();
}

void ReBirth::OnDisable() {
    m_failIndexList.clear();
    // The page can close in the middle of a playback, so effects still showing are hidden and the
    // lock is lifted here as well as in PlayResult.
    for (std::size_t i = 0; i < kSlots && i < m_SelectedEquips.size(); ++i)
        if (fightSoulItem* slot = m_SelectedEquips[i].Get()) {
            UICommonMethod::SetActive(slot->m_sucEffect.Get(), false);
            UICommonMethod::SetActive(slot->m_failEffect.Get(), false);
        }
    SetFeedLocked(false);
    FightSoulMgr& mgr = FightSoulMgr::instance();
    mgr.isRebirth = false;
    mgr.m_currentSelectIdList.clear();
    mgr._preBagItemDic.Clear();
}

// The one-key object is hidden, while the feed button only loses its collider and so stays
// visible.
void ReBirth::SetFeedLocked(bool locked) {
    UICommonMethod::SetActive(m_oneKeyObj.Get(), !locked);
    if (Engine::BoxCollider* box = m_rebirthBox.Get())
        box->set_enabled(!locked);
}

void ReBirth::ResetSelectedEquips() {
    // Failures are tested first because isRebirth is also true when some souls failed. Both
    // playback branches return early: the cells must keep their souls until PlayResult has shown
    // each outcome.
    if (!m_failIndexList.empty()) {
        StartRoutine(PlayResult(true));
        return;
    }
    if (FightSoulMgr::instance().isRebirth) {
        StartRoutine(PlayResult(false));
        return;
    }
    for (auto& slot : m_SelectedEquips)
        if (fightSoulItem* cell = slot.Get())
            cell->ReSet();
}

// The first bag cell is the template for the others, so without it nothing can be drawn.
void ReBirth::UpdateEquipBag() {
    if (m_BagEquips.empty() || !m_BagEquips.front().Get())
        return;
    FightSoulMgr& mgr = FightSoulMgr::instance();
    // Must run before the loop below, as it also refills m_ReBirthIdList. The result is copied, so
    // itemList keeps the counts of this draw until the next one; PlayResult relies on that.
    itemList = mgr.GetCanReBirthItems();
    // The selection counts too: when every feedable soul sits in a slot, the bag list is empty but
    // the notice stays hidden.
    UICommonMethod::SetActive(m_Empty.Get(),
                              mgr.m_ReBirthIdList.empty() && mgr.m_currentSelectIdList.empty());
    // Clones the first cell until the index exists. Returns null if a clone fails, and the callers
    // then skip that cell.
    const auto cellAt = [this](std::size_t at) -> fightSoulItem* {
        while (m_BagEquips.size() <= at) {
            fightSoulItem* copy = m_BagEquips.front()->CreateSoulItem();
            if (!copy)
                return nullptr;
            m_BagEquips.emplace_back(copy);
        }
        return m_BagEquips[at].Get();
    };
    std::size_t i = 0;
    for (std::int32_t id : mgr.m_ReBirthIdList) {
        const std::int32_t* count = itemList.Find(id);
        if (fightSoulItem* cell = cellAt(i))
            cell->Init(id, count ? *count : 0);
        ++i;
    }
    // The grid keeps the largest size it reached.
    const std::size_t owned = m_BagEquips.size();
    // At least 20 cells, then rounded up to a multiple of four: 21 owned cells give (21 + 3) / 4 *
    // 4 = 24, and 24 stay 24. Cells past the last soul are reset, so none keeps a soul from an
    // earlier draw.
    const std::size_t n = owned <= 20 ? 20 : (owned + 3) / 4 * 4;
    for (; i < n; ++i)
        if (fightSoulItem* cell = cellAt(i))
            cell->ReSet();
    if (Engine::UI::ScrollView* sv = m_BagSV.Get())
        sv->ResetPosition();
    if (Engine::UI::Grid* grid = m_BagGrid.Get())
        grid->Reposition();
}

void ReBirth::AutoSelecteEquips() {
    FightSoulMgr& mgr = FightSoulMgr::instance();
    // OnClickOneKey has just emptied the selection, so the sort list must be rebuilt before it is
    // read; the old one left out souls that were selected then.
    mgr.GetCanReBirthItems();
    const std::vector<std::int32_t> order = mgr.m_autoSortList;
    for (std::size_t i = 0; i < order.size() && i < kSlots && i < m_SelectedEquips.size(); ++i) {
        if (fightSoulItem* slot = m_SelectedEquips[i].Get())
            slot->Init(order[i], 1);
        mgr.m_currentSelectIdList.push_back(order[i]);
    }
    UpdateEquipBag();
}

// Toggles between filling the slots automatically and emptying them. ReBirthResult also calls it,
// with m_OneKeySelected forced to true, to reach the first branch.
void ReBirth::OnClickOneKey() {
    FightSoulMgr& mgr = FightSoulMgr::instance();
    if (m_OneKeySelected) {
        UICommonMethod::SetActive(m_OneObj.Get(), false);
        m_OneKeySelected = false;
        ResetSelectedEquips();
        // During a playback the selection is kept, because PlayResult redraws the bag only if it
        // still finds one.
        if (!mgr.m_currentSelectIdList.empty() && !mgr.isRebirth) {
            mgr.m_currentSelectIdList.clear();
            UpdateEquipBag();
        }
        return;
    }
    ResetSelectedEquips();
    mgr.m_currentSelectIdList.clear();
    UICommonMethod::SetActive(m_OneObj.Get(), true);
    m_OneKeySelected = true;
    AutoSelecteEquips();
}

void ReBirth::OnEquipGet(std::int32_t id) {
    for (std::size_t i = 0; i < kSlots && i < m_SelectedEquips.size(); ++i) {
        fightSoulItem* slot = m_SelectedEquips[i].Get();
        // A slot is free when it has no _def. The soul takes the first free slot, and if there is
        // none the player gets a message and the selection is unchanged.
        if (!slot || slot->_def)
            continue;
        slot->Init(id, 1);
        FightSoulMgr::instance().m_currentSelectIdList.push_back(id);
        UpdateEquipBag();
        return;
    }
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(8808013));
}

void ReBirth::OnEquipPut(std::int32_t id, std::int32_t index) {
    for (std::size_t i = 0; i < kSlots && i < m_SelectedEquips.size(); ++i) {
        fightSoulItem* slot = m_SelectedEquips[i].Get();
        // The same soul id can fill several slots, so the slot index must match as well as the id.
        if (!slot || !slot->_def || slot->_def->m_id != id || slot->_selectindex != index)
            continue;
        slot->ReSet();
        auto& selection = FightSoulMgr::instance().m_currentSelectIdList;
        // The selection has one entry per filled slot, so a single entry is removed: {5, 5, 7}
        // without one 5 is {5, 7}.
        if (const auto it = std::find(selection.begin(), selection.end(), id); it != selection.end())
            selection.erase(it);
        UpdateEquipBag();
        return;
    }
}

void ReBirth::OnClickReBirth() {
    const auto& selection = FightSoulMgr::instance().m_currentSelectIdList;
    if (selection.empty())
        return;
    ProtoNetWorkMessage::c2gs_war_soul_level request;
    for (std::int32_t id : selection)
        request.add_ids(id);
    // Remembers the filled slots in slot order, without the empty ones, for ReBirthResult to check
    // positions against and PlayResult to walk.
    _indexSoulList.clear();
    for (std::size_t i = 0; i < kSlots && i < m_SelectedEquips.size(); ++i)
        if (fightSoulItem* slot = m_SelectedEquips[i].Get(); slot && slot->_def)
            _indexSoulList.emplace_back(slot);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_war_soul_level);
}

void ReBirth::ReBirthResult(const ProtoNetWorkMessage::gs2c_war_soul_level& reply) {
    m_failIndexList.clear();
    // Positions count from 1 over the slots that were fed; others cannot be matched to a slot.
    for (std::int32_t position : reply.fail_list()) {
        // With three remembered slots, positions 1 to 3 are accepted, while 0 and 4 are dropped
        // and logged when debug errors are on.
        if (position >= 1 && static_cast<std::size_t>(position) <= _indexSoulList.size()) {
            m_failIndexList.push_back(position);
        } else if (DebugHelper::m_debugError) {
            DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                  "战魂喂养失败位置不在所喂战魂内: " + std::to_string(position));
        }
    }
    // Both flags must be set before the call. m_OneKeySelected picks the emptying branch, and
    // isRebirth makes ResetSelectedEquips start the playback even when no soul failed.
    m_OneKeySelected = true;
    FightSoulMgr::instance().isRebirth = true;
    OnClickOneKey();
    SetFeedLocked(true);
}

Engine::Routine ReBirth::PlayResult(bool withFailures) {
    co_await Engine::Seconds{0};
    const WarSoulDefManager& table = WarSoulDefManagerInstance::instance();
    // A copy, so the walk does not depend on _indexSoulList staying unchanged across the waits.
    const std::vector<Engine::Ref<fightSoulItem>> slots = _indexSoulList;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Positions count from 1 and i from 0: a fail list of {2} marks the slot at i = 1.
        const bool failed =
            withFailures && std::find(m_failIndexList.begin(), m_failIndexList.end(),
                                      static_cast<std::int32_t>(i + 1)) != m_failIndexList.end();
        if (fightSoulItem* slot = slots[i].Get(); slot && failed) {
            slot->ReSet();
            UICommonMethod::SetActive(slot->m_failEffect.Get(), true);
        } else if (slot) {
            UICommonMethod::SetActive(slot->m_sucEffect.Get(), true);
        }
        co_await Engine::Seconds{0.8f};
        // Fetched again because the cell may have gone during the wait.
        fightSoulItem* slot = slots[i].Get();
        if (!slot)
            continue;
        if (failed) {
            UICommonMethod::SetActive(slot->m_failEffect.Get(), false);
            continue;
        }
        UICommonMethod::SetActive(slot->m_sucEffect.Get(), false);
        // A fed soul turns into its next one only if the table has that row; otherwise it keeps
        // its look until the slots are reset below.
        if (slot->_def && table.GetDataByID(slot->_def->m_next_id))
            slot->Init(slot->_def->m_next_id, 1);
    }
    m_failIndexList.clear();
    for (const auto& s : slots)
        if (fightSoulItem* slot = s.Get())
            slot->ReSet();
    co_await Engine::Seconds{0.5f};
    SetFeedLocked(false);
    FightSoulMgr& mgr = FightSoulMgr::instance();
    if (!mgr.m_currentSelectIdList.empty()) {
        mgr.m_currentSelectIdList.clear();
        // The order matters: UpdateEquipBag overwrites itemList, so the counts from before the
        // feed are saved first. The selection is already empty by then, so the redraw holds
        // nothing back.
        mgr._preBagItemDic = itemList;
        UpdateEquipBag();
    }
    mgr.isRebirth = false;
}
