/*
 * Turns a board type into its name and copies a server record into a cached entry. ToString builds
 * the name from a base and a career suffix, while Update serves both new entries and ones already
 * stored.
 */
#include "rank/RankingData.h"

#include "protocol/block_28xxx.pb.h"

std::string ToString(eRankingListType type) {
    static constexpr const char* kBases[] = {"Fighting", "Wing",   "Level",   "Money", "Purgatory",
                                             "PK",       "Office", "LongHun", "Luck",  "WarSoul"};
    static constexpr int kBaseValues[] = {1, 6, 10, 14, 18, 22, 26, 30, 34, 38};
    static constexpr const char* kTops[] = {"", "W", "M", "T"};
    const int value = static_cast<int>(type);
    // Faction has no career variants, so it falls in none of the four-wide ranges below.
    if (value == 5)
        return "Faction";
    // Type 16 matches base 14 with offset 2 and gives "MoneyM"; 0 or 42 matches nothing and ends
    // as its decimal text.
    for (int i = 0; i < 10; ++i)
        if (value >= kBaseValues[i] && value < kBaseValues[i] + 4)
            return std::string(kBases[i]) + kTops[value - kBaseValues[i]];
    return std::to_string(value);
}

void RankingListData::Update(const ProtoNetWorkMessage::rank_info& info) {
    m_ranking = info.rank();
    m_playerId = info.player_id();
    m_name = info.name();
    m_career = static_cast<Career_Type>(info.career());
    m_fighting = info.fight();
    m_level = info.level();
    m_vip = info.vip();
    m_faction = info.league_name();
    m_number = info.num();
    m_maxNumber = info.max_num();
    m_money = info.coin();
    m_purgary = info.lianyu_level();
    m_wingName = info.wing_name_id();
    m_wingLv = info.wing_level();
    m_cimelia_id = info.cimelia_id();
    m_luckval = info.luck();
    m_war_soul_level = info.war_soul_level();
    m_pk = info.pk();
}
