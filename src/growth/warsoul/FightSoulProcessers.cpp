/*
 * Applies the server's war soul replies to the client and tells the open pages about them. Full
 * state, hunt results and bag changes go through FightSoulMgr, while the equip and unequip
 * handlers edit its worn list directly. Replies with a ret_code change nothing unless it is 0.
 * Where an event is raised, it comes after the state change, so listeners read the new values.
 */
#include "growth/warsoul/FightSoulProcessers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/WarSoulDefManager.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "growth/warsoul/FightSoulMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_war_soul_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_war_soul_find);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processerggs2c_war_soul_level);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_war_soul_compose);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_war_soul_equip);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_war_soul_unequip);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_update_war_soul_bag);

namespace NetWorkMessage {

namespace {

void Float(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

// The flag gates only the output; callers have already built the text.
void LogError(const std::string& text) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::OtherLog, text);
}

}  // namespace

void Processergs2c_war_soul_info::process() {
    FightSoulMgr::instance().InItFightSoulData(*m_ProtoObj);
}

void Processergs2c_war_soul_find::process() {
    const auto& msg = *m_ProtoObj;
    // On failure GetServerBuyCallback is not reached, so the previous hunt's result list stays as
    // it was.
    if (msg.ret_code() != 0) {
        Float(GameHelpers::Language(701413));
        return;
    }
    FightSoulMgr::instance().GetServerBuyCallback(
        std::vector<std::int32_t>(msg.war_soul_data_ids().begin(), msg.war_soul_data_ids().end()));
}

void Processerggs2c_war_soul_level::process() {
    // A refused feed ends here without a message: ReBirth::ReBirthResult is not called, so the
    // slots and the selection stay filled. Single souls that failed arrive with code 0, in the
    // reply's fail_list.
    if (m_ProtoObj->ret_code() != 0)
        return;
    UIEM::instance().OnEvent(UIEventEnum::FightSoul_ReBirthJieGuo, *m_ProtoObj);
}

void Processergs2c_war_soul_compose::process() {
    const auto& msg = *m_ProtoObj;
    if (msg.ret_code() != 0) {
        LogError("战魂合成失败! Code = " + std::to_string(msg.ret_code()));
        return;
    }
    // A soul the table does not know is logged; the pages still refresh their counts.
    if (const WarSoulDef* row = WarSoulDefManagerInstance::instance().GetDataByID(msg.war_soul_data_id()))
        Float(Format("合成成功 获得{0}阶{1}", row->m_level, row->m_desc.str()));
    else
        LogError("合成的战魂不在配置表内: " + std::to_string(msg.war_soul_data_id()));
    // Raised for known and unknown souls alike; no count is changed in this handler.
    UIEM::instance().OnEvent(UIEventEnum::FightSoul_HeChengJieGuo);
}

void Processergs2c_war_soul_equip::process() {
    const auto& msg = *m_ProtoObj;
    if (msg.ret_code() != 0)
        return;
    auto& worn = FightSoulMgr::instance().m_EquipedFightSoulIdList;
    worn.push_back(msg.war_soul_data_id());
    // An old id of 0 means nothing was replaced. The new soul goes to the end, not into the old
    // one's place: worn {5, 8} with new 6 and old 5 becomes {5, 8, 6}, then {8, 6}.
    if (msg.old_war_soul_data_id() != 0)
        if (const auto old = std::find(worn.begin(), worn.end(), msg.old_war_soul_data_id());
            old != worn.end())
            worn.erase(old);
    Float("装备成功");
    UIEM::instance().OnEvent(UIEventEnum::FightSoul_ZhuangBeiJieGuo);
}

void Processergs2c_war_soul_unequip::process() {
    const auto& msg = *m_ProtoObj;
    if (msg.ret_code() != 0) {
        LogError("战魂卸下失败! Code = " + std::to_string(msg.ret_code()));
        return;
    }
    auto& worn = FightSoulMgr::instance().m_EquipedFightSoulIdList;
    // Removes one entry at most; an id that is not worn leaves the list alone and still reports
    // success.
    if (const auto it = std::find(worn.begin(), worn.end(), msg.war_soul_data_id()); it != worn.end())
        worn.erase(it);
    Float("卸下成功");
    UIEM::instance().OnEvent(UIEventEnum::FightSoul_XieXiaJieGuo);
}

void Processergs2c_update_war_soul_bag::process() {
    FightSoulMgr::instance().UpdateFightSoulBag(*m_ProtoObj);
    UIEM::instance().OnEvent(UIEventEnum::FightSoul_UpdateBag);
}

}  // namespace NetWorkMessage
