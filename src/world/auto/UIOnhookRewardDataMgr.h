#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/SingleInstance.h"
#include "world/combat/MainCharacterBuffs.h"

class Item;
class OfflineExpDef;
class ItemDef;
namespace ProtoNetWorkMessage {
class gs2c_onhook_exp;
}

// What the client knows of on-hook training: whether the player is on hook, at which level and
// for how long, the level rows, the exp-times books and the exp buff on the player. The server
// pays; the on-hook window shows the estimate.
class UIOnhookRewardDataMgr : public SingleInstance::SingleInstance<UIOnhookRewardDataMgr> {
public:
    // Experience is counted in whole steps of this many seconds, whatever the earning interval.
    static constexpr std::int32_t kExpStepSeconds = 300;

    bool IsOnhook() const { return m_IsOnhook; }
    void set_IsOnhook(bool v) { m_IsOnhook = v; }
    std::int32_t OnhookTime() const { return m_OnhookTime; }
    void set_OnhookTime(std::int32_t v) { m_OnhookTime = v; }
    std::int32_t OnhookLevel() const { return m_OnhookLevel; }
    void set_OnhookLevel(std::int32_t v) { m_OnhookLevel = v; }
    const Buff* CurBuff() const { return m_CurBuff ? &*m_CurBuff : nullptr; }
    // Kept as a copy: the buff list hands out copies, and a buff may end while it is shown.
    void set_CurBuff(const Buff* v);
    const std::shared_ptr<Item>& CurBuffItem() const { return m_CurBuffItem; }
    std::vector<std::shared_ptr<Item>>& AllExpTimeBookList() { return m_AllExpTimeBookList; }
    const std::vector<const OfflineExpDef*>& OnhookExpdef() const { return m_OnhookExpdef; }
    const std::vector<const ItemDef*>& ExpTimesBookList() const { return m_ExpTimesBookList; }

    // Rebuilt from the tables at every game entry.
    void InitData();
    void InitOnhookExpDef();
    void InitExpTimesBook();
    // The server's on-hook state.
    void Init(const ProtoNetWorkMessage::gs2c_onhook_exp& msg);
    // The book that gives the current exp buff, first in table order.
    void GetBuffItem();
    // Stands the player still (a flash of the fly shoes) before a start or a flight.
    void StopMove();

    // The estimate shown while on hook, for a level row: earning intervals, VIP factor, coins and
    // experience (the exp buff included); 64-bit so long hours cannot wrap.
    static std::int64_t Intervals(std::int32_t onhookTime, std::int32_t earningsRate);
    static float VipFactor();
    static float Coins(const OfflineExpDef& row, std::int32_t onhookTime, std::int32_t earningsRate,
                       float vip);
    float Exp(const OfflineExpDef& row, std::int32_t onhookTime, float vip) const;
    // Proficiency for one skill, never more than the skill still needs for its level.
    static float SkillProficiency(const OfflineExpDef& row, std::int32_t onhookTime,
                                  std::int32_t earningsRate, float vip, std::int32_t stillNeeded);

    // Forgets the last role's on-hook state (the world is left).
    void ResetForNewRole();

private:
    bool m_IsOnhook = false;
    std::int32_t m_OnhookTime = 0;
    std::int32_t m_OnhookLevel = 0;
    std::optional<Buff> m_CurBuff;
    std::shared_ptr<Item> m_CurBuffItem;
    std::vector<std::shared_ptr<Item>> m_AllExpTimeBookList;
    std::vector<const OfflineExpDef*> m_OnhookExpdef;
    std::vector<const ItemDef*> m_ExpTimesBookList;
};
