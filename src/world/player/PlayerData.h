#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "items/store/EquipMents.h"
#include "items/store/ItemManager.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/records.pb.h"
#include "world/units/GamePlayerInfo.h"

class MainCharacterSkills;

// The player's own data model: the character's record, the currencies, the fight properties and
// the equipment lists the server keeps current through the player's property messages.
class PlayerData {
public:
    PlayerData();
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;
    virtual ~PlayerData() = default;

    // The full record of the player; every later one overwrites what it carries.
    void Init(const ProtoNetWorkMessage::gs2c_player_property& msg);
    void FightPropertyChange(const ProtoNetWorkMessage::gs2c_player_fight_property& msg);
    void MoneyChange(const ProtoNetWorkMessage::gs2c_money_changed& msg);
    void SetVip(std::int32_t level);
    // A single-property update that found no player unit (a map is loading): the record still
    // takes the value, silently; the unit made next copies it.
    void ApplySingleProperty(std::int32_t type, std::int64_t data);
    void SetLeague(const std::string& name);

    // Month and privilege cards: card type to days left.
    void InitMonth(const ProtoNetWorkMessage::gs2c_time_card_info& msg);
    const std::map<std::int32_t, std::int32_t>& CardInfo() const { return monthCard; }

    // Revives bought since the last reset, as indexes into their price lists (9 at most).
    std::int32_t YuanDiReviveCount() const { return m_yuanDiReviveCount; }
    void set_YuanDiReviveCount(std::int32_t v) { m_yuanDiReviveCount = v < 10 ? v : 9; }
    std::int32_t QiangLiReviveCount() const { return m_qiangLiReviveCount; }
    void set_QiangLiReviveCount(std::int32_t v) { m_qiangLiReviveCount = v < 10 ? v : 9; }
    void ClearCacheReviveCount() { m_yuanDiReviveCount = m_qiangLiReviveCount = 0; }

    std::int32_t DoubleSingle() const { return m_doubleSigle; }
    void set_DoubleSingle(std::int32_t v) { m_doubleSigle = v; }

    // Free bag cells.
    std::int32_t GetNullBoxCount() const { return m_items.CurGridNum() - m_items.ItemCount(); }
    const ProtoNetWorkMessage::fashion_info* GetFashionInfoByPart(std::int32_t part) const;

    const std::vector<std::int32_t>& GetBaEuipedIdListByType(std::int32_t type);
    const std::vector<std::int32_t>& GetLunHuiEuipedIdListByType();
    const ProtoNetWorkMessage::item_info* GetBaEquipMent(std::int32_t type, std::int32_t part) const;
    const ProtoNetWorkMessage::item_info* GetSamsaraEquipMent(std::int32_t part) const;
    const ProtoNetWorkMessage::sbk_equip* GetSbkEquipMent(std::int32_t part) const;
    void RemoveBaEquipMent(std::int32_t type, std::int32_t part);
    void RemoveLunHuiEquipMent(std::int32_t part);
    void AddBaEquipDataByType(std::int32_t type, const ProtoNetWorkMessage::item_info& item);
    void AddLunHuiEquipDataByType(const ProtoNetWorkMessage::item_info& item);

    // The player's guild contribution, as the guild information holds it.
    std::int32_t m_league_devote() const;
    void set_m_league_devote(std::int32_t value);

    GamePlayerInfo m_info;
    MainCharacterSkills* m_skill = nullptr;
    EquipMents m_equips;
    ItemManager m_items;
    std::int32_t m_gold = 0;
    std::int32_t m_bindGold = 0;
    std::int32_t m_coin = 0;
    std::int32_t m_bindCoin = 0;
    // Milliseconds of the role's creation.
    std::int64_t RoleCreateTime = 0;
    std::string m_leagueName;
    std::int64_t m_league_id = 0;
    std::int32_t m_pkState = 0;
    std::int32_t m_pkValue = 0;
    std::int32_t m_maxPhyAttack = 0, m_minPhyAttack = 0;
    std::int32_t m_maxMagAttack = 0, m_minMagAttack = 0;
    std::int32_t m_maxDowAttack = 0, m_minDowAttack = 0;
    std::int32_t m_luckAttack = 0;
    std::int32_t m_phyDefence = 0, m_magDefence = 0;
    std::int32_t m_dodge = 0, m_hit = 0, m_crit = 0, m_critDamage = 0, m_resist = 0, m_ductility = 0,
                 m_suck = 0, m_attackSpeed = 0, m_rebound = 0, m_ignoreDef = 0;
    std::int32_t m_honor = 0;
    std::int64_t m_normalEssence = 2000;
    std::int64_t m_superiorEssence = 2000;
    std::int64_t m_bloodJade = 0;
    std::int64_t m_aegis = 0;
    std::int64_t m_office = 0;
    std::int64_t m_dragonSpirit = 0;
    std::int64_t m_goldBook = 0;
    std::int64_t m_luckyval = 0;
    std::int32_t m_wuHun = 0;
    std::int32_t m_isShBake = 0;
    std::int32_t m_sbk_WeaponIsEquip = 0;
    std::int32_t m_sbk_ClothIsEquip = 0;
    std::int32_t m_vipLevel = 0;
    std::int32_t m_totalGold = 0;
    std::int64_t m_credit = 0;
    // Rebirth level and experience.
    std::int32_t m_zsLevel = 0;
    std::int64_t m_zsExp = 0;
    // Records shared with the message they came in.
    std::vector<std::shared_ptr<ProtoNetWorkMessage::item_info>> m_SamsaraEquips;
    std::vector<std::shared_ptr<ProtoNetWorkMessage::ba_equip>> m_BaEquips;
    std::vector<std::shared_ptr<ProtoNetWorkMessage::sbk_equip>> m_sbkEquips;
    std::vector<ProtoNetWorkMessage::fashion_info> m_fashionList;
    std::int32_t m_wingLevelValue = 0;

private:
    std::int32_t m_doubleSigle = 0;
    std::int32_t m_yuanDiReviveCount = 0;
    std::int32_t m_qiangLiReviveCount = 0;
    std::map<std::int32_t, std::int32_t> monthCard;
    std::vector<std::int32_t> m_typeBaList;
    std::vector<std::int32_t> m_LunHuiEquipIdList;
};
