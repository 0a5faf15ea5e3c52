/*
 * Fills the unit info records from server messages, one SetInfo overload per message kind, and
 * completes them with model, sound and size data from the config tables. Wire values are converted
 * on the way in: positions are scaled with their axes reordered, and player speeds are scaled too.
 * The player record sets its own fields, lets the base overload fill the shared ones, and then
 * derives its animation speed from the attack speed and the level the base has just stored.
 */
#include "world/units/GameCharacterInfo.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "config/ItemDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/NpcDefManager.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "world/player/PlayerData.h"
#include "world/units/GamePlayerInfo.h"

namespace {

// The model of a coat: for an item of every career the career's entry of its list, otherwise
// the whole mesh text; no row leaves the name as it was.
void ApplyCoatModel(GameCharacterInfo& info, std::int32_t coatId,
                    std::span<const std::string_view> perCareer) {
    const ItemDef* row = ItemDefManagerInstance::instance().GetDataByID(coatId);
    if (!row)
        return;
    if (row->m_usecareer != 0) {
        info.m_modelName = row->m_equipMesh;
        return;
    }
    // Careers count from 1, the list from 0: career 2 reads entry 1. Career 0, or a list too short
    // for the career, gives an empty model name rather than a read out of bounds.
    const int index = info.m_career - 1;
    info.m_modelName = index >= 0 && index < 3 && static_cast<std::size_t>(index) < perCareer.size()
                           ? std::string(perCareer[static_cast<std::size_t>(index)])
                           : std::string();
}

}  // namespace

// Wire coordinates are integers in 1/100000 of a unit, with the height last, while the engine's
// height is y. So (250000, 400000, 100000) becomes (2.5, 1, 4).
Engine::Vector3 GameCharacterInfo::WirePosition(std::int32_t x, std::int32_t y, std::int32_t z) {
    return {static_cast<float>(x) / 100000.0f, static_cast<float>(z) / 100000.0f,
            static_cast<float>(y) / 100000.0f};
}

void GameCharacterInfo::SetInfo(const ProtoNetWorkMessage::gs2c_look_info_player& msg) {
    m_objType = eObjectType::NTYPE_PLAYER;
    m_ID = msg.id();
    m_name = msg.name();
    m_configID = msg.coat();
    // The career is the lowest two bits of the flags, so it lies between 0 and 3: flags of 6 give
    // career 2. It has to be set before ApplyCoatModel, which picks the model by it.
    m_career = msg.value_flags() & 3;
    m_leagueName = msg.leaguename();
    m_HP = msg.hp();
    m_maxHP = msg.hpmax();
    m_MP = msg.mp();
    m_maxMP = msg.mpmax();
    // Player speed arrives in hundredths: 450 on the wire is 4.5 here.
    m_speed = static_cast<float>(msg.move_speed()) * 0.01f;
    m_fightIngcapacity = msg.fightingcapacity();
    m_vipLevel = msg.viplevel();
    m_level = msg.level();
    m_pos = WirePosition(msg.x(), msg.y(), msg.z());
    m_state = msg.charstate();
    m_pkValue = msg.pk();
    m_camp = msg.camp();
    m_titleID = msg.titleid();
    m_mineList.assign(msg.mines().begin(), msg.mines().end());
    m_sex = msg.sex();
    is_shabake = msg.is_shabake();
    m_sbk_weaponId = msg.sbk_weapon();
    m_sbk_colthId = msg.sbk_coat();
    // Without an extended row for the coat the model name stays as it was, even if the coat has a
    // plain item row.
    if (const ItemDefEx* ex = ItemDefManagerInstance::instance().GetExDataByID(m_configID))
        ApplyCoatModel(*this, m_configID, ex->EquipMesh());
}

void GameCharacterInfo::SetInfo(const ProtoNetWorkMessage::gs2c_player_property& msg) {
    m_objType = eObjectType::NTYPE_PLAYER;
    m_name = msg.name();
    m_ID = msg.player_id();
    m_level = msg.level();
    m_speed = static_cast<float>(msg.speed()) * 0.01f;
    m_vipLevel = msg.vip_level();
    m_totalGold = msg.total_gold();
    m_career = msg.career();
    // The career also goes into the shared player record, whichever record this call fills.
    GameHelpers::playerInfo().m_career = msg.career();
    m_sex = msg.sex();
    m_HP = msg.hp();
    m_maxHP = msg.hp_total();
    m_MP = msg.mp();
    m_maxMP = msg.mp_total();
    m_state = msg.state();
    m_fightIngcapacity = msg.fight();
    m_honor = msg.honor();
    m_pkState = msg.pk_state();
    m_pkValue = msg.pk();
    m_camp = msg.camp_id();
    m_leagueName = msg.league_name();
    m_titleID = msg.title();
    // The coat is the one in the player data's record, not this one's.
    const std::int32_t coat = GameHelpers::playerData().m_info.m_configID;
    // With no extended row an empty list is passed: a coat with one mesh text still gets its
    // model, while a coat with a model per career ends with an empty name.
    if (const ItemDefEx* ex = ItemDefManagerInstance::instance().GetExDataByID(coat))
        ApplyCoatModel(*this, coat, ex->EquipMesh());
    else
        ApplyCoatModel(*this, coat, {});
}

void GameCharacterInfo::SetInfo(const ProtoNetWorkMessage::gs2c_look_info_monster& msg, eObjectType type,
                                bool IsMine, const MonsterPropertyDef* def) {
    m_objType = type;
    m_ID = msg.id();
    m_configID = msg.monster_data_id();
    m_HP = msg.hp();
    m_maxHP = msg.hpmax();
    m_MP = msg.mp();
    m_maxMP = msg.mpmax();
    m_speed = static_cast<float>(msg.move_speed());
    m_pos = WirePosition(msg.x(), msg.y(), msg.z());
    m_state = msg.charstate();
    m_ismine = IsMine;
    // A definition handed in by the caller takes the place of the table lookup by config id.
    const MonsterPropertyDef* row =
        def ? def : MonsterPropertyDefManagerInstance::instance().GetDataByID(m_configID);
    // With no row, the fields below keep their earlier values.
    if (row) {
        IsShowShadow = row->m_show_shadow == 1;
        m_deadMusicID = row->m_deadMusicID;
        m_hitMusicID = row->m_hitMusicID;
        m_deadType = static_cast<std::int16_t>(row->m_deadType);
        m_deadEffect = row->m_deadEffect;
        m_name = row->m_name;
        m_modelName = row->m_body_id;
        m_head = row->m_head;
        m_radius = row->m_radius;
        m_hight = row->m_hight;
        m_nameoffset = row->m_nameOffset;
        m_level = row->m_level;
        m_scale = row->m_scale;
        m_titleID = row->m_titleID;
        m_vipLevel = row->m_viplevel;
        m_leagueName = row->m_leagueName;
    }
    // The league name sent by the server goes into the displayed name, after the row has set it:
    // "Guard" with league "Red" reads "Guard(Red)". m_leagueName holds the row's league instead.
    if (!msg.league_name().empty())
        m_name = Format("{0}({1})", m_name, msg.league_name());
}

void GameCharacterInfo::SetInfo(const ProtoNetWorkMessage::gs2c_look_info_pet& msg) {
    m_objType = eObjectType::NTYPE_PET;
    m_ID = msg.id();
    m_configID = msg.data_id();
    m_name = msg.name();
    m_HP = msg.hp();
    m_maxHP = msg.hp_max();
    m_MP = msg.mp();
    m_maxMP = msg.mp_max();
    m_level = msg.level();
    m_speed = static_cast<float>(msg.move_speed());
    // The height is passed as 0, so a pet's position starts at y = 0.
    m_pos = WirePosition(msg.x(), msg.y(), 0);
    m_state = msg.charstate();
    m_MasterID = msg.master_id();
    // The object type decides which table the config id belongs to: 1 reads the pet table, 2 the
    // hero table, whose icon serves as the head. Other types keep the message's values alone.
    if (msg.objtype() == 1) {
        if (const PetDef* row = PetDefManagerInstance::instance().GetDataByID(m_configID)) {
            m_deadMusicID = row->m_deadMusicID;
            m_hitMusicID = row->m_hitMusicID;
            m_modelName = row->m_body_id;
            m_head = row->m_head;
            m_radius = row->m_radius;
            m_hight = row->m_hight;
            m_nameoffset = row->m_nameOffset;
            m_scale = row->m_scale;
        }
    } else if (msg.objtype() == 2) {
        if (const HeroDef* row = HeroDefManagerInstance::instance().GetDataByID(m_configID)) {
            m_deadMusicID = row->m_deadMusicID;
            m_hitMusicID = row->m_hitMusicID;
            m_modelName = row->m_body_id;
            m_head = row->m_icon;
            m_radius = row->m_radius;
            m_hight = row->m_hight;
            m_nameoffset = row->m_nameOffset;
            m_scale = row->m_scale;
        }
    }
}

void GameCharacterInfo::SetInfo(const ProtoNetWorkMessage::gs2c_look_info_npc& msg) {
    m_objType = eObjectType::NTYPE_NPC;
    m_ID = msg.id();
    m_configID = msg.npc_data_id();
    m_pos = WirePosition(msg.x(), msg.y(), msg.z());
    if (const NpcDef* row = NpcDefManagerInstance::instance().GetDataByID(msg.npc_data_id())) {
        m_name = row->m_name;
        m_modelName = row->m_body_id;
        m_nameoffset = row->m_nameOffset;
    }
}

// Copies field by field, so a field not listed here keeps the target's old value; a new field that
// must survive a copy has to be added by hand.
void GameCharacterInfo::SetInfo(const GamePlayerInfo& info) {
    m_pos = info.m_pos;
    m_name = info.m_name;
    m_modelName = info.m_modelName;
    m_speed = info.m_speed;
    m_state = info.m_state;
    m_vipLevel = info.m_vipLevel;
    m_head = info.m_head;
    m_HP = info.m_HP;
    m_maxHP = info.m_maxHP;
    m_MP = info.m_MP;
    m_maxMP = info.m_maxMP;
    m_ID = info.m_ID;
    m_configID = info.m_configID;
    m_career = info.m_career;
    m_level = info.m_level;
    m_objType = info.m_objType;
    m_leagueName = info.m_leagueName;
    m_fightIngcapacity = info.m_fightIngcapacity;
    m_honor = info.m_honor;
    m_pkState = info.m_pkState;
    m_pkValue = info.m_pkValue;
    m_camp = info.m_camp;
    m_titleID = info.m_titleID;
    m_sex = info.m_sex;
}

void GamePlayerInfo::SetAttackSpeed(std::int32_t attackSpeed, std::int32_t level) {
    m_attackSpeed = attackSpeed;
    // The divisor in doubles: exact for every level and speed a player has, and without overflow
    // for any the server may send.
    const double l = level;
    // For speed 500 at level 10 the divisor is (500 + 100) * 3 + 1000 = 2800. 500 / 2800 is about
    // 0.179, so m_attackSpeedPer becomes 1 / 1.179, about 0.848, and m_animationSpeed about 1.179.
    const double d = (static_cast<double>(attackSpeed) + l * l) * 3 + 1000;
    m_attackSpeedPer =
        d == 0 ? 1.0f : 1.0f / (static_cast<float>(attackSpeed) / static_cast<float>(d) + 1.0f);
    // Written as a negated comparison so that NaN is caught along with zero and negative results.
    // The value is then known to be positive and finite, which the division below relies on.
    if (!(m_attackSpeedPer > 0) || !std::isfinite(m_attackSpeedPer))
        m_attackSpeedPer = 1.0f;  // a speed that would stop or reverse every animation
    m_animationSpeed = 1.0f / m_attackSpeedPer;
}

void GamePlayerInfo::SetInfo(const ProtoNetWorkMessage::gs2c_look_info_player& msg) {
    m_weaponConfigID = msg.weapon();
    m_weaponStrong = msg.weapon_strong();
    m_weaponStart = msg.equip_star();
    m_wings = msg.wing();
    m_wingview = msg.wing_view_id();
    m_camp = msg.camp();
    GameCharacterInfo::SetInfo(msg);
    // Must follow the base call, which stores the level this message brings; earlier, the speed
    // would be worked out from the previous level.
    SetAttackSpeed(msg.attack_speed(), m_level);
}

void GamePlayerInfo::SetInfo(const ProtoNetWorkMessage::gs2c_player_property& msg) {
    m_wings = msg.wing();
    m_camp = msg.camp_id();
    m_exp = msg.exp();
    GameCharacterInfo::SetInfo(msg);
    // As above, the level has to be stored by the base call first.
    SetAttackSpeed(msg.attack_speed(), m_level);
}

// The derived speed factors are copied as they stand, not worked out again, so they match the
// source record exactly.
void GamePlayerInfo::SetInfo(const GamePlayerInfo& info) {
    m_weaponConfigID = info.m_weaponConfigID;
    m_weaponStrong = info.m_weaponStrong;
    m_weaponStart = info.m_weaponStart;
    m_wings = info.m_wings;
    m_wingview = info.m_wingview;
    m_exp = info.m_exp;
    m_attackSpeed = info.m_attackSpeed;
    m_attackSpeedPer = info.m_attackSpeedPer;
    m_animationSpeed = info.m_animationSpeed;
    m_bInSafeArea = info.m_bInSafeArea;
    GameCharacterInfo::SetInfo(info);
}
