/*
 * Holds what the client knows of one player in a social list, filled from a server record and read
 * by the lists and rows. The fields are public as well as readable through getters, because
 * FriendManager writes updates straight into them. NearbyData fills the same fields from other
 * record types, so code that takes a FriendData can handle both.
 */
#pragma once

#include <cstdint>
#include <string>

#include "helpers/GameEnums.h"
#include "protocol/block_22xxx.pb.h"

namespace ProtoNetWorkMessage {
class nearby_info;
}

// The numbers matter: the list sorting compares them as integers, larger first, which puts Online
// (1) ahead of Offline (0).
enum class eOnlineStateType : int { Offline = 0, Online = 1 };

// One player of a social list.
class FriendData {
public:
    FriendData() = default;
    explicit FriendData(const ProtoNetWorkMessage::friend_info& info)
        : m_friendId(info.player_id()),
          m_name(info.name()),
          m_level(info.level()),
          m_career(static_cast<Career_Type>(info.career())),
          m_sex(static_cast<Sex_Type>(info.sex())),
          m_fighting(info.fight()),
          m_camp(info.camp_id()),
          m_online(static_cast<eOnlineStateType>(info.online())),
          m_teamID(info.team_id()) {}
    virtual ~FriendData() = default;

    std::int64_t friendId() const { return m_friendId; }
    const std::string& name() const { return m_name; }
    std::int32_t level() const { return m_level; }
    Career_Type career() const { return m_career; }
    Sex_Type sex() const { return m_sex; }
    std::int32_t fighting() const { return m_fighting; }
    // A camp id; 0 without one.
    std::int32_t camp() const { return m_camp; }
    eOnlineStateType online() const { return m_online; }
    std::int64_t teamID() const { return m_teamID; }

    // Changing m_online, m_level or m_career can alter a friend's place in the sorted list, so
    // whoever writes them has to sort again afterwards, as FriendRefresh does.
    std::int64_t m_friendId = 0;
    std::string m_name;
    std::int32_t m_level = 0;
    Career_Type m_career = Career_Type::Warrior;
    Sex_Type m_sex = Sex_Type::Male;
    std::int32_t m_fighting = 0;
    std::int32_t m_camp = 0;
    eOnlineStateType m_online = eOnlineStateType::Offline;
    std::int64_t m_teamID = 0;
};

// A player standing near the player; no list of the social lists holds one.
class NearbyData : public FriendData {
public:
    NearbyData() = default;
    // Accepts any record type with these accessors, checked when the template is instantiated. The
    // fields are assigned in the body because a derived class cannot name base members in its
    // initializer list. m_teamID is not read from the record and stays 0.
    template <class Record>
    explicit NearbyData(const Record& info) {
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
