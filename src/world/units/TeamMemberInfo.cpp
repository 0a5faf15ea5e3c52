/*
 * Copies one member's protocol record field by field into a plain struct that no longer depends on
 * the message; the guild id, absent from the list, keeps its default 0.
 */
#include "world/units/TeamMemberInfo.h"

#include "protocol/block_23xxx.pb.h"

TeamMemberInfo::TeamMemberInfo(const ProtoNetWorkMessage::team_member_info& info)
    : m_memberID(info.id()),
      m_name(info.name()),
      m_level(info.level()),
      m_career(info.career()),
      m_sex(info.sex()),
      m_HP(info.hp()),
      m_maxHP(info.max_hp()),
      m_fight(info.fight()),
      m_weapon(info.weapon_id()),
      m_weapon_strong(info.weapon_strong_level()),
      m_coat(info.cloth_id()),
      m_wing(info.wing_id()),
      m_wingView(info.wing_view_id()),
      m_joinTime(info.join_time()) {}
