#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/SingleInstance.h"

namespace ProtoNetWorkMessage {
class challenge_msg;
class challenge_player;
class gs2c_change_arena;
class gs2c_end_arena;
class gs2c_open_arena;
}  // namespace ProtoNetWorkMessage

// One opponent the arena offers.
class Challenge_Player {
public:
    Challenge_Player() = default;
    explicit Challenge_Player(const ProtoNetWorkMessage::challenge_player& p);

    std::int32_t m_rank = 0;
    std::int64_t m_id = 0;
    std::string m_name;
    std::int32_t m_level = 0;
    std::int32_t m_fight = 0;
    std::int32_t m_career = 0;
    std::int32_t m_weapon = 0;
    std::int32_t m_weapon_strong = 0;
    std::int32_t m_coat = 0;
    std::int32_t m_wing = 0;
    std::int32_t m_wingView = 0;
    std::int32_t m_sex = 0;
};

// One arena battle record.
class Challenge_Msg {
public:
    Challenge_Msg() = default;
    explicit Challenge_Msg(const ProtoNetWorkMessage::challenge_msg& m);
    Challenge_Msg(std::string name, std::string mirrorname, std::int32_t win, std::int32_t rank)
        : m_name(std::move(name)), m_mirrorname(std::move(mirrorname)), m_win(win), m_rank(rank) {}

    std::string m_name;
    std::string m_mirrorname;
    // 1 or more: a win.
    std::int32_t m_win = 0;
    // Signed: the rank gained (above 0) or lost (below 0).
    std::int32_t m_rank = 0;
};

// The arena data of the role in play; dropped at each role change.
class UArenaData : public SingleInstance::SingleInstance<UArenaData> {
public:
    UArenaData();

    std::int32_t Degree() const { return m_degree; }
    void set_Degree(std::int32_t v) { m_degree = v; }
    std::int32_t BuyNum() const { return m_buynum; }
    void set_BuyNum(std::int32_t v) { m_buynum = v; }
    std::int32_t Rank() const { return m_rank; }
    const std::vector<Challenge_Player>& Challenge_Players() const { return m_challenge_players; }
    const std::vector<Challenge_Msg>& Challenge_Msgs() const { return m_challenge_msgs; }

    void AnalysisArenaOpen(const ProtoNetWorkMessage::gs2c_open_arena& msg);
    void AnalysisArenaChange(const ProtoNetWorkMessage::gs2c_change_arena& msg);
    void AnalysisArenaMsg(const ProtoNetWorkMessage::gs2c_end_arena& msg);
    // The gold price of the next challenge to buy; -1 past the end of the price list.
    std::int32_t GetCoinNum() const;

    std::int32_t m_degree = 0;
    std::int32_t m_buynum = 0;
    std::int32_t m_rank = 0;
    std::vector<Challenge_Player> m_challenge_players;
    // The battle records, oldest first.
    std::vector<Challenge_Msg> m_challenge_msgs;
    // Item ids of the arena's rewards, for the in-copy window.
    std::vector<std::int32_t> Rewards;
    // The last fight's reward, item id -> count, in the order added (coin first).
    std::vector<std::pair<std::int32_t, std::int32_t>> MsgReward;
    // The current mirror's skill ids, in the server's order.
    std::vector<std::int32_t> RobotSkill;
    // Most challenges that may be bought, by VIP level.
    std::vector<std::int32_t> VipCanBuyNum;
    // Gold price of the next bought challenge, by the number bought.
    std::vector<std::int32_t> BuyNumGold;
    std::string m_currentplayername;
    // Unit id of the current mirror opponent.
    std::int64_t m_curPlayerId = 0;
    // The current fight is won.
    bool m_currentValue = false;
};
