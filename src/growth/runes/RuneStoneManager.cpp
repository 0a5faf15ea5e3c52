/*
 * Holds the role's runes by slot and type and keeps them current between full lists from the
 * server. SendUpgrade queues what it asked for, and OnUpgradeReply takes the oldest entry off that
 * queue and moves its rune to the next table row. GetLowestRune derives the four Lowest pointers
 * from the rune map, so it runs after a change to the map and before RefreshDots. The
 * registrations at the end drop the manager on a role reset, send the first request and react to
 * essence changes.
 */
#include "growth/runes/RuneStoneManager.h"

#include <algorithm>
#include <optional>

#include "config/tables/FourImagesRefining.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "platform/Log.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/units/UnitHooks.h"

using CommonEnum::rune_slot_type;
using CommonEnum::rune_type;

RuneStoneManager::RuneStoneManager() {
    for (const auto& [key, row] : Soul_unlockDefManagerInstance::instance().data())
        m_slots.push_back(&row);
}

std::int32_t RuneStoneManager::MinLevel() {
    // Empty until the first row is seen, so the 0 for an empty table does not enter the minimum:
    // levels 30, 20 and 40 give 20.
    std::optional<std::int32_t> lowest;
    for (const auto& [key, row] : Soul_unlockDefManagerInstance::instance().data())
        lowest = lowest ? std::min(*lowest, row.m_level) : row.m_level;
    return lowest.value_or(0);
}

void RuneStoneManager::InitRequest() {
    const ProtoNetWorkMessage::c2gs_get_all_runes request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_all_runes);
}

void RuneStoneManager::GetAllRunes(const ProtoNetWorkMessage::gs2c_get_all_runes& msg) {
    // A full list is the server's truth: it replaces what the client advanced on its own.
    for (const auto& slot : msg.runes()) {
        // Creates the slot if it is new. A slot listed without runes stays known but empty, which
        // gives it a null lowest rune.
        RuneMap& inner = m_runes[static_cast<rune_slot_type>(slot.slot())];
        inner.clear();
        for (const auto& rune : slot.data())
            inner[static_cast<rune_type>(rune.type())] = rune.runeid();
    }
}

std::int32_t RuneStoneManager::RuneOf(rune_slot_type slot, rune_type type) const {
    // Looks up with find, since operator[] would add an empty slot that buildData then takes for a
    // known one.
    const auto s = m_runes.find(slot);
    if (s == m_runes.end())
        return 0;
    const auto t = s->second.find(type);
    return t == s->second.end() ? 0 : t->second;
}

bool RuneStoneManager::buildData(rune_slot_type slot) {
    const auto found = m_runes.find(slot);
    if (found == m_runes.end())
        return false;
    m_order.clear();
    for (const auto& [type, id] : found->second)
        m_order.push_back(Soul_infoDefManagerInstance::instance().GetDataByID(id));
    // Stable by level: equal levels keep the rune-type order; missing rows never move.
    const std::size_t count = m_order.size();
    // Neighbours are swapped until the lowest level is in front: 3, 1, 2 becomes 1, 2, 3.
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = 0; j + 1 < count - i; ++j)
            if (m_order[j] && m_order[j + 1] && m_order[j + 1]->m_level < m_order[j]->m_level)
                std::swap(m_order[j], m_order[j + 1]);
    return true;
}

void RuneStoneManager::GetLowestRune() {
    // The order matches slot numbers 1 to 4, so slot 3 writes LowestRing.
    const Soul_infoDef** lowest[] = {&LowestWeapon, &LowestNeckLace, &LowestRing, &LowestBracelet};
    for (int slot = 1; slot <= 4; ++slot) {
        if (!buildData(static_cast<rune_slot_type>(slot)))
            return;
        *lowest[slot - 1] = m_order.empty() ? nullptr : m_order.front();
    }
}

void RuneStoneManager::SendUpgrade() {
    // The rune the reply will advance: the current one, or past the requests still in flight.
    std::int32_t id = RuneOf(SelectedSlot, SelectedType);
    // Each earlier request for the same slot and type moves the id one row on. With rune 101
    // leading to 102, a first tap queues 101 and a second tap before the reply queues 102.
    for (const Pending& p : m_pending)
        if (p.slot == SelectedSlot && p.type == SelectedType) {
            const Soul_infoDef* row = Soul_infoDefManagerInstance::instance().GetDataByID(p.id);
            id = row ? row->m_next_id : 0;
        }
    m_pending.push_back({SelectedSlot, SelectedType, id});
    ProtoNetWorkMessage::c2gs_upgrade_rune request;
    request.set_slot(static_cast<std::int32_t>(SelectedSlot));
    request.set_type(static_cast<std::int32_t>(SelectedType));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_upgrade_rune);
}

void RuneStoneManager::OnUpgradeReply(std::int32_t errorcode) {
    if (m_pending.empty()) {
        Engine::Log::Warning("rune upgrade reply without a request");
        return;
    }
    const Pending sent = m_pending.front();
    // Taken off before the code is looked at, so a refusal uses up its request as well.
    m_pending.pop_front();
    if (errorcode != 0)
        return;
    const Soul_infoDef* row = Soul_infoDefManagerInstance::instance().GetDataByID(sent.id);
    if (!row || row->m_next_id == 0) {
        Engine::Log::Warning("rune upgrade reply for rune " + std::to_string(sent.id) +
                             " without a next row");
        return;
    }
    m_runes[sent.slot][sent.type] = row->m_next_id;
    // The selection follows if it still rests on the upgraded rune; the player may have chosen
    // another one while the request was under way.
    if (SelectedStone == sent.id)
        SelectedStone = row->m_next_id;
    // Comes after the map update and before the events and dots, so that their handlers find the
    // new lowest runes.
    GetLowestRune();
    UIEventManager& ui = UIEM::instance();
    ui.OnEvent(UIEventEnum::OnRuneTypeSelect);
    ui.OnEvent(UIEventEnum::RunestoneLvUp);
    ui.OnEvent(UIEventEnum::RefreshRuneTarget, 1, SelectedSlot);
    RefreshDots();
}

void RuneStoneManager::RefreshDots() {
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::RuneStone);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::EquipForge);
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("RuneStoneManager",
                                         [] { EnterGameSteps::Forget<RuneStoneManager>(); });
    EnterGameSteps::FirstRequests().Register("RuneStoneManager.InitRequest",
                                             [] { RuneStoneManager::instance().InitRequest(); });
}

ORRIN_REGISTER {
    for (std::int32_t property : {UnitProperty::NormalEssence, UnitProperty::SuperiorEssence})
        UnitHooks::OwnStateChanged().Set(property, [](std::int64_t) {
            // The new amount passed in is not used: the change is just the signal to work out the
            // lowest runes and dots afresh.
            RuneStoneManager::instance().GetLowestRune();
            RuneStoneManager::RefreshDots();
        });
}
