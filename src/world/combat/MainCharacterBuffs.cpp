/*
 * Keeps the player's timed buffs in a map by id and tells the UI whenever a server message changes
 * them. Time left is computed from each buff's own counter when asked, so nothing ticks here. A
 * buff that has run out stays in the map, and still counts as held, until it is removed, replaced
 * or cleared.
 */
#include "world/combat/MainCharacterBuffs.h"

#include <algorithm>

#include "config/TableHelper.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/units/UIObjectBind.h"

Buff::Buff(std::int32_t id, float time, float totalTime)
    : m_id(id),
      m_keepTime(time),
      m_totalTime(totalTime),
      m_def(BuffDefManagerInstance::instance().GetDataByID(id)) {}

float Buff::GetPre() const {
    // A buff without a length has nothing left to show.
    if (m_totalTime == 0)
        return 1.0f;
    // With 20 seconds in total and 5 left this gives 1 - 5 / 20 = 0.75. It passes 1 once the time
    // left falls below 0.
    return 1.0f - GetTime() / m_totalTime;
}

const std::vector<std::int32_t>& Buff::GetBufTypeList() {
    // The type text is parsed on the first call only. Buffs from GetBuffList are copies, so a list
    // parsed there is not kept in the map.
    if (!m_BufTypeList)
        m_BufTypeList = TableHelper::GetIntArray(GetBuffType(), "");
    return *m_BufTypeList;
}

bool Buff::HasBuffType(std::int32_t type) {
    const auto& types = GetBufTypeList();
    return std::find(types.begin(), types.end(), type) != types.end();
}

void MainCharacterBuffs::Add(std::int32_t id, float time, float totalTime) {
    // Replacing the whole entry also replaces its counter, so a repeated buff counts down from the
    // new time.
    m_buffs.insert_or_assign(id, Buff(id, time, totalTime));
    UIEM::instance().OnEvent(UIEventEnum::Refresh_Buff);
    MainCharacter* own = MainCharacter::instance();
    MainCharacterController* control = own ? own->m_control.Get() : nullptr;
    UIObjectBind* bind = control ? control->m_bind.Get() : nullptr;
    if (!bind)
        return;
    if (id >= 13041 && id <= 13049)
        bind->ShowFangYu();
    else if (id >= 11021 && id <= 11025)
        bind->ShowKunMo();
}

void MainCharacterBuffs::Add(
    const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::player_buff_info>& list) {
    for (const auto& info : list)
        m_buffs.insert_or_assign(info.buff_id(),
                                 Buff(info.buff_id(), static_cast<float>(info.duration()) / 1000.0f,
                                      static_cast<float>(info.total_time()) / 1000.0f));
    // Raised once after the whole list is in; ids absent from the list keep their entries.
    UIEM::instance().OnEvent(UIEventEnum::Refresh_Buff);
}

void MainCharacterBuffs::Remove(std::int32_t id) {
    // An unknown id erases nothing, yet the refresh event is still raised.
    m_buffs.erase(id);
    UIEM::instance().OnEvent(UIEventEnum::Refresh_Buff);
}

std::vector<Buff> MainCharacterBuffs::GetBuffList() const {
    std::vector<Buff> list;
    list.reserve(m_buffs.size());
    for (const auto& [id, buff] : m_buffs)
        list.push_back(buff);
    // The map has no useful order of its own; Buff's operator< puts the longest time left first.
    std::stable_sort(list.begin(), list.end());
    return list;
}

bool MainCharacterBuffs::IsStuckBuf() const {
    for (const auto& [id, buff] : m_buffs)
        if (IsStuckId(id))
            return true;
    return false;
}
