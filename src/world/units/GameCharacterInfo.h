#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/resources/GameUnitBaseInfo.h"
#include "platform/Vector.h"
#include "protocol/records.pb.h"

namespace ProtoNetWorkMessage {
class gs2c_look_info_player;
class gs2c_player_property;
class gs2c_look_info_monster;
class gs2c_look_info_pet;
class gs2c_look_info_npc;
}  // namespace ProtoNetWorkMessage
class MonsterPropertyDef;
class GamePlayerInfo;

// The kind of a character unit.
enum class eObjectType : int {
    NTYPE_ALL = 0,
    NTYPE_PLAYER = 1,
    NTYPE_MONSTER = 2,
    NTYPE_NPC = 3,
    NTYPE_PET = 4,
    NTYPE_CARRIAGE = 5,
};

// What the server and the tables say about one character unit. Each SetInfo form writes only the
// fields of its source and leaves the others as they were.
class GameCharacterInfo : public GameUnitBaseInfo {
public:
    virtual ~GameCharacterInfo() = default;

    // Another player coming into view.
    virtual void SetInfo(const ProtoNetWorkMessage::gs2c_look_info_player& msg);
    // The player's own full property message.
    virtual void SetInfo(const ProtoNetWorkMessage::gs2c_player_property& msg);
    // A monster or an escort carriage; `def` null looks the row up by the message's data id.
    virtual void SetInfo(const ProtoNetWorkMessage::gs2c_look_info_monster& msg, eObjectType type,
                         bool IsMine, const MonsterPropertyDef* def);
    virtual void SetInfo(const ProtoNetWorkMessage::gs2c_look_info_pet& msg);
    virtual void SetInfo(const ProtoNetWorkMessage::gs2c_look_info_npc& msg);
    // A copy of another record.
    virtual void SetInfo(const GamePlayerInfo& info);

    // A wire position (server y is the world's z, server z its height) in world units.
    static Engine::Vector3 WirePosition(std::int32_t x, std::int32_t y, std::int32_t z);

    std::int64_t m_ID = 0;
    std::int32_t m_configID = 0;
    std::int32_t m_career = 0;  // 1 warrior, 2 mage, 3 taoist
    std::int32_t m_sex = 0;
    std::string m_name;
    // The guild name; empty without a guild.
    std::string m_leagueName;
    // The position and the speed share 16 aligned bytes, one cache line: a crowd's heads, steps
    // and moves read both.
    Engine::Vector3 m_pos{};
    // World units per second for players; as sent for monsters and pets.
    float m_speed = 0;
    Engine::Vector3 m_dir{};
    std::int32_t m_level = 0;
    // GameDefaultSet status bits.
    std::int32_t m_state = 0;
    std::int32_t m_HP = 0;
    std::int32_t m_maxHP = 0;
    std::int32_t m_MP = 0;
    std::int32_t m_maxMP = 0;
    std::int32_t m_fightIngcapacity = 0;
    std::int32_t m_totalGold = 0;
    std::int32_t m_vipLevel = 0;
    std::int32_t m_honor = 0;
    // A PK_Model value.
    std::int32_t m_pkState = 0;
    std::int32_t m_pkValue = 0;
    std::int32_t m_lastLevel = 0;
    std::int32_t m_titleID = 0;
    std::int32_t m_deadMusicID = 0;
    std::int32_t m_hitMusicID = 0;
    std::int16_t m_deadType = 0;
    std::string m_deadEffect;
    eObjectType m_objType = eObjectType::NTYPE_ALL;
    std::string m_modelName;
    std::string m_head;
    float m_radius = 0.5f;
    float m_hight = 2;
    float m_scale = 1;
    float m_nameoffset = 0;
    std::int32_t m_camp = 0;
    std::int32_t is_shabake = 0;
    std::int32_t m_sbk_weaponId = 0;
    std::int32_t m_sbk_colthId = 0;
    bool m_ismine = false;
    std::int64_t m_MasterID = 0;
    bool IsShowShadow = true;
    // Server seconds of the role's creation.
    std::int64_t m_createTime = 0;
    std::vector<ProtoNetWorkMessage::mine> m_mineList;
};
