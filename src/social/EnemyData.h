#pragma once

#include "social/FriendData.h"

// One entry of the player's enemy list; enemies carry no team.
class EnemyData : public FriendData {
public:
    EnemyData() = default;
    explicit EnemyData(const ProtoNetWorkMessage::army_info& info) {
        m_friendId = info.player_id();
        m_name = info.name();
        m_level = info.level();
        m_career = static_cast<Career_Type>(info.career());
        m_sex = static_cast<Sex_Type>(info.sex());
        m_fighting = info.fight();
        m_camp = info.camp_id();
        m_online = static_cast<eOnlineStateType>(info.online());
    }
};
