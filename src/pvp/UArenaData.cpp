/*
 * Holds the arena state the server sends and the price and limit lists from the tunables, for the
 * arena's windows to read. An open message replaces the counters, opponents and records and then
 * raises ArenaOpen; a change message replaces just the opponents, and an end message adds one
 * record.
 */
#include "pvp/UArenaData.h"

#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "protocol/block_30xxx.pb.h"
#include "ui/framework/UIEventManager.h"

Challenge_Player::Challenge_Player(const ProtoNetWorkMessage::challenge_player& p)
    : m_rank(p.rank()),
      m_id(p.player_id()),
      m_name(p.name()),
      m_level(p.level()),
      m_fight(p.fight()),
      m_career(p.career()),
      m_weapon(p.weapon()),
      m_weapon_strong(p.weapon_strong()),
      m_coat(p.coat()),
      m_wing(p.wing()),
      m_wingView(p.wing_view_id()),
      m_sex(p.sex()) {}

Challenge_Msg::Challenge_Msg(const ProtoNetWorkMessage::challenge_msg& m)
    : m_name(m.name()), m_mirrorname(m.mirror_name()), m_win(m.win()), m_rank(m.rank()) {}

UArenaData::UArenaData() {
    // A malformed entry of the tunables is skipped rather than read as 0, so that a stray ";" does
    // not offer a free challenge.
    if (const GlobalVariableDef* global = GameHelpers::globalVariable()) {
        Rewards = TableHelper::GetIntArray(global->m_arenaReward.view());
        VipCanBuyNum = TableHelper::GetIntArray(global->m_arena_vipbuycount.view());
        BuyNumGold = TableHelper::GetIntArray(global->m_arena_buyprice.view());
    }
}

void UArenaData::AnalysisArenaOpen(const ProtoNetWorkMessage::gs2c_open_arena& msg) {
    m_challenge_players.clear();
    m_challenge_msgs.clear();
    m_degree = msg.challenges();
    m_rank = msg.my_rank();
    m_buynum = msg.buy_challenges();
    for (const auto& p : msg.players())
        m_challenge_players.emplace_back(p);
    for (const auto& m : msg.msg())
        m_challenge_msgs.emplace_back(m);
    // Raised last, because listeners read this object and must find the new values in place.
    UIEM::instance().OnEvent(UIEventEnum::ArenaOpen);
}

// Rank, challenges left and records stay as they were. No event is raised here, unlike in
// AnalysisArenaOpen.
void UArenaData::AnalysisArenaChange(const ProtoNetWorkMessage::gs2c_change_arena& msg) {
    m_challenge_players.clear();
    for (const auto& p : msg.players())
        m_challenge_players.emplace_back(p);
}

void UArenaData::AnalysisArenaMsg(const ProtoNetWorkMessage::gs2c_end_arena& msg) {
    m_challenge_msgs.emplace_back(msg.msg());
}

std::int32_t UArenaData::GetCoinNum() const {
    // The price list is indexed by the number already bought: with prices {10, 20, 30}, two bought
    // gives 30 and three bought gives -1. The sign test comes first, as a negative number would
    // turn huge in the cast.
    if (m_buynum < 0 || BuyNumGold.size() < static_cast<std::size_t>(m_buynum) + 1)
        return -1;
    return BuyNumGold[static_cast<std::size_t>(m_buynum)];
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("UArenaData", [] { EnterGameSteps::Forget<UArenaData>(); });
}
