/*
 * Holds the leaderboard data model: the board types, one entry and one board. An entry is filled
 * from a rank_info record through Update and then read through plain getters. A board keeps its
 * entries by shared_ptr, so refreshing one in place also changes what its other holders read.
 * Board values are laid out so that a base plus a career filter gives that career's own board.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "helpers/GameEnums.h"

namespace ProtoNetWorkMessage {
class rank_info;
}
class Timer;

// The server's boards: eleven bases; ten of them have career variants at base + eRankingTopType.
enum class eRankingListType : std::int32_t {
    Fighting = 1,
    FightingW = 2,
    FightingM = 3,
    FightingT = 4,
    // Has no career variants, so the bases after it start at 6 and go up in fours.
    Faction = 5,
    Wing = 6,
    WingW = 7,
    WingM = 8,
    WingT = 9,
    Level = 10,
    LevelW = 11,
    LevelM = 12,
    LevelT = 13,
    Money = 14,
    MoneyW = 15,
    MoneyM = 16,
    MoneyT = 17,
    Purgatory = 18,
    PurgatoryW = 19,
    PurgatoryM = 20,
    PurgatoryT = 21,
    PK = 22,
    PKW = 23,
    PKM = 24,
    PKT = 25,
    Office = 26,
    OfficeW = 27,
    OfficeM = 28,
    OfficeT = 29,
    LongHun = 30,
    LongHunW = 31,
    LongHunM = 32,
    LongHunT = 33,
    Luck = 34,
    LuckW = 35,
    LuckM = 36,
    LuckT = 37,
    WarSoul = 38,
    WarSoulW = 39,
    WarSoulM = 40,
    WarSoulT = 41,
};

// The career filter of a player board.
enum class eRankingTopType : std::int32_t { All = 0, Warrior = 1, Master = 2, Taoist = 3 };

// The member name of a board type ("FightingW"); the decimal value for a value outside the enum.
std::string ToString(eRankingListType type);

// Wing (6) + Taoist (3) gives 9, WingT, and adding All leaves the base as it is. The sum is not
// checked: base must be one that has variants, since Faction + Warrior would be 6, which is Wing.
inline eRankingListType operator+(eRankingListType base, eRankingTopType top) {
    return static_cast<eRankingListType>(static_cast<std::int32_t>(base) + static_cast<std::int32_t>(top));
}

// One entry of a board.
class RankingListData {
public:
    RankingListData() = default;
    explicit RankingListData(const ProtoNetWorkMessage::rank_info& info) { Update(info); }
    // Every record-backed field; isUse is the competition panel's and stays.
    void Update(const ProtoNetWorkMessage::rank_info& info);

    std::int32_t m_ranking = 0;
    std::int64_t m_playerId = 0;
    std::string m_name;
    Career_Type m_career = Career_Type::Master;
    std::int32_t m_fighting = 0;
    std::int32_t m_level = 0;
    std::int32_t m_vip = 0;
    std::string m_faction;
    // The faction rows show this together with m_maxNumber, as number/maxNumber.
    std::int32_t m_number = 0;
    std::int32_t m_maxNumber = 0;
    std::int32_t m_money = 0;
    std::int32_t m_purgary = 0;
    // An id for the wing table, not text. The wing rows take the level they show from that table
    // row too, not from m_wingLv.
    std::int32_t m_wingName = 0;
    std::int32_t m_wingLv = 0;
    // An id for the cimelia table, which supplies the name and level shown.
    std::int32_t m_cimelia_id = 0;
    std::int32_t m_luckval = 0;
    std::int32_t m_war_soul_level = 0;
    std::int32_t m_pk = 0;
    bool isUse = false;

    std::int32_t ranking() const { return m_ranking; }
    std::int64_t playerId() const { return m_playerId; }
    const std::string& name() const { return m_name; }
    Career_Type career() const { return m_career; }
    std::int32_t fighting() const { return m_fighting; }
    std::int32_t level() const { return m_level; }
    std::int32_t vip() const { return m_vip; }
    const std::string& faction() const { return m_faction; }
    std::int32_t number() const { return m_number; }
    std::int32_t maxNumber() const { return m_maxNumber; }
    std::int32_t money() const { return m_money; }
    std::int32_t purgary() const { return m_purgary; }
    std::int32_t wingName() const { return m_wingName; }
    std::int32_t wingLv() const { return m_wingLv; }
    std::int32_t cimelia() const { return m_cimelia_id; }
    std::int32_t luck() const { return m_luckval; }
    std::int32_t war_soul_level() const { return m_war_soul_level; }
    std::int32_t PK() const { return m_pk; }
};

// One board: its stored entries (shared with the rows that show them) and its counts.
class RankingData {
public:
    // Page p is stored from index (p - 1) * 20 on, so removing or sorting entries would make later
    // pages overwrite the wrong ones.
    std::vector<std::shared_ptr<RankingListData>> m_list;
    bool m_active = false;
    // The server's total capped at 60, so it can be above m_list.size() while pages are still
    // arriving.
    std::int32_t m_number = 0;
    // The my_rank value of the last opening reply; page replies leave it alone.
    std::int32_t m_ranking = 0;
    // True means stale: it starts so, the opening reply clears it and the hourly mark sets it
    // again.
    bool m_isUpdate = true;
    std::shared_ptr<Timer> m_timer;

    const std::vector<std::shared_ptr<RankingListData>>& data() const { return m_list; }
    bool activeSelf() const { return m_active; }
    std::int32_t number() const { return m_number; }
    std::int32_t ranking() const { return m_ranking; }
    bool isUpdate() const { return m_isUpdate; }
    const std::shared_ptr<Timer>& timer() const { return m_timer; }
};
