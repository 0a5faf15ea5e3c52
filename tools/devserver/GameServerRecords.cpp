// The play records: each feature server's pair registered in one place, and the write after each
// request.

#include "GameCodeId.h"
#include "GameServer.h"

#include "BossFeatureServer.h"
#include "DailyActivityServer.h"
#include "LotteryServer.h"
#include "MallServer.h"
#include "OpenServerActivityServer.h"
#include "OperateActivityServer.h"

#include "protocol/GameCode.h"

namespace DevServer {

void GameServer::KeepRecords() {
    const auto role = [this](const char* feature, auto& server) {
        RoleRecords::Moved moved;
        if constexpr (requires { server.marks(); })
            moved = [&server](std::int64_t id) { return server.marks().Take(id); };
        m_records.AddRole(
            feature, [&server](std::int64_t id) { return server.SaveRecord(id); },
            [&server](std::int64_t id, const std::string& record) { return server.LoadRecord(id, record); },
            std::move(moved));
    };
    const auto shared = [this](const char* feature, auto& server) {
        RoleRecords::Changes changes;
        if constexpr (requires { server.changes(); })
            changes = [&server] { return server.changes(); };
        m_records.AddShared(
            feature, [&server] { return server.SaveShared(); },
            [&server](const std::string& record) { return server.LoadShared(record); }, std::move(changes));
    };
    const auto touch = [this](std::int64_t role) { m_records.Touch(role); };
    m_friends.SetTouch(touch);
    m_mail.SetTouch(touch);
    m_auction.SetTouch(touch);
    role("items", m_realm.items);
    role("fight", m_combat);
    role("pay", m_pay);
    role("vip", m_vip);
    role("recharge-awards", m_rechargeAwards);
    role("activities", m_activities);
    role("tasks", m_realm.tasks);
    role("friends", m_friends);
    role("mail", m_mail);
    role("achievements", m_realm.achievements);
    role("daily-tasks", m_realm.dailyTasks);
    role("forecasts", m_realm.forecasts);
    role("elite", m_realm.elite);
    role("guides", m_realm.guides);
    role("daily-activities", DailyActivityServer::Instance());
    role("open-server", OpenServerActivityServer::Instance());
    role("wings", m_wings);
    role("forge", m_forge);
    role("runes", m_runes);
    role("souls", m_souls);
    role("ghosts", m_ghosts);
    role("gems", m_gems);
    role("treasure-rings", m_treasureRings);
    role("hero-dragon", m_heroDragon);
    role("ba-suit", m_baSuit);
    role("four-images", m_fourImages);
    role("magic-refine", m_magicRefine);
    role("samsara", m_samsara);
    role("titles", m_titleFashion);
    role("copies", m_copyRoad);
    role("arena", m_arena);
    role("lottery", LotteryServer::Instance());
    role("escort", m_escort);
    role("draw-pray", m_drawPray);
    role("boss-features", BossFeatureServer::Instance());
    role("mall", MallServer::Instance());
    role("operate-activities", OperateActivityServer::Instance());
    role("guard", m_npcs);
    role("hot-update", m_hotUpdate);
    role("quick-keys", m_realm.itemUse);
    role("auto-play", m_autoPlay);
    role("vitals", m_vitals);
    shared("guilds", m_guilds);
    shared("auction", m_auction);
    shared("lottery", LotteryServer::Instance());
    shared("mines", m_mines);
    shared("teams", m_team);
    shared("castle-war", m_castle);
}

bool GameServer::RestoreRecords(std::string* error) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_records.Restore(error);
}

std::int64_t GameServer::PlayerOn(int conn) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(conn);
    return it != m_sessions.end() && it->second.inWorld ? it->second.playerId : 0;
}

void GameServer::FlushRecords(int conn, std::int64_t playerId, int id) {
    using ProtoNetWorkMessage::GameCode;
    // The moves and the heartbeat change nothing that is kept; they are most of what comes.
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_player_move:
        case GameCode::cmd_c2gs_player_stop_move:
        case GameCode::cmd_c2gs_heart_beat:
            return;
        default:
            break;
    }
    // The role the connection is in now (the one it has just entered), or the one it was in when
    // the request came (a request that ended the session).
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(conn);
    m_records.Touch(it != m_sessions.end() && it->second.playerId ? it->second.playerId : playerId, true);
}

void GameServer::WriteRecords() {
    // One transaction for the requests of a round of reading, synced before their answers leave
    // (the round's sends go out after this): each request's changes whole, one sync for all.
    std::vector<RoleRecords::Changed> changes;
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        changes = m_records.CollectTouched();
    }
    m_records.Write(changes);
}

}  // namespace DevServer
