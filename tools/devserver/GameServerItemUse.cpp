// The game server's side of item use: what a potion, an exp ball, a rebirth pill or a skill pill
// does to the role.

#include "GameServer.h"

#include <cstdlib>

#include "config/tables/PaymentShops.h"

namespace DevServer {

bool GameServer::UseItem(std::int64_t playerId, int id, const std::string& body,
                         const ItemStore::Send& send) {
    ItemUse::Effects effects;
    effects.restore = [this, playerId](int hp, int mp) {
        // A potion heals from where the blows left the role, not from its last known HP.
        const RoleVitals::Vitals* before = m_vitals.Find(playerId);
        const Combat::Fighter* fighter = m_combat.FindFighter(playerId);
        if (before && fighter && fighter->hp > 0 && fighter->hp < before->hp)
            m_vitals.Hurt(playerId, before->hp - fighter->hp);
        else if (before && fighter && fighter->hp > before->hp)  // a healing skill's HP
            m_vitals.Heal(playerId, fighter->hp - before->hp, 0);
        m_vitals.Heal(playerId, hp, mp);
        const RoleVitals::Vitals* v = m_vitals.Find(playerId);
        if (!v)
            return std::make_pair(0, 0);
        // The blows after the potion start from the healed HP; the casts spend the fight's own MP,
        // which the potion fills.
        m_combat.Revive(playerId, v->hp);
        const int mpLeft = m_combat.RestoreMp(playerId, mp);
        return std::make_pair(v->hp, mpLeft >= 0 ? mpLeft : v->mp);
    };
    effects.addExp = [this, playerId](std::int64_t exp) { m_combat.GiveExp(playerId, exp); };
    effects.vipBallRate = [this, playerId] {
        const int vip = m_pay.AccountOf(playerId).vip;
        if (vip <= 0 || !m_realm.vip.levels)
            return 0.0;
        for (const auto& [key, row] : m_realm.vip.levels->data())
            if (row.m_viplevel == vip) {
                const std::string cell(row.m_expball_get.view());
                return std::atof(cell.substr(0, cell.find(',')).c_str());
            }
        return 0.0;
    };
    effects.addZsExp = [this, playerId, &send](std::int64_t exp) { m_samsara.AddZsExp(playerId, exp, send); };
    effects.train = [this, playerId](int itemId, int amount, bool apply) {
        return m_combat.TrainWithPill(playerId, itemId, amount, apply);
    };
    effects.buff = [this, playerId](int buffId) {
        return m_combat.AttachItemBuff(playerId, buffId, NowMs());
    };
    return m_realm.itemUse.Handle(playerId, id, body, m_realm.items, effects, send);
}

ItemUse::QuickKeys GameServer::QuickKeys(std::int64_t playerId) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_realm.itemUse.Keys(playerId);
}

}  // namespace DevServer
