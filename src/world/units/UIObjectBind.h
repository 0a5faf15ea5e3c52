#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "protocol/records.pb.h"

#include "platform/Behaviour.h"

class GameCharacterInfo;

// The overhead name bind of a unit. The bind kinds (own player, other players, monsters, NPCs)
// draw these; a unit reaches its bar only through them.
class UIObjectBind : public Engine::Behaviour {
public:
    virtual void SetHead(GameCharacterInfo* info) { (void)info; }
    virtual void Init() {}
    // Gives the bind back to its pool.
    virtual void Remove() {}
    // Hides the bar of a unit that is gone for good (a dead monster).
    virtual void Clear() {}
    virtual void SetEnable(bool b) { (void)b; }
    virtual void ShowHitNum(std::int32_t type, std::int64_t num, std::int64_t casterID) {
        (void)type, (void)num, (void)casterID;
    }
    virtual void ShowHitNum(std::int32_t num, bool isMainCharacter, std::int64_t casterID) {
        (void)num, (void)isMainCharacter, (void)casterID;
    }
    virtual void ShowZhongDu() {}
    virtual void ShowMaBi() {}
    // The guard and trapped words over the head.
    virtual void ShowFangYu() {}
    virtual void ShowKunMo() {}
    virtual void ChangeNameColorByAttack(bool b) { (void)b; }
    virtual void ChangeNameColorByPkValue(GameCharacterInfo* info) { (void)info; }
    virtual void ChangeVipLV(std::int32_t vip) { (void)vip; }
    virtual void SetTitle(std::int32_t titleId) { (void)titleId; }
    virtual void ChangeLeague(const std::string& name) { (void)name; }
    virtual void SetCamp(std::int32_t camp) { (void)camp; }
    // The special-mine icons over a player.
    virtual void SetMine(GameCharacterInfo* info, const std::vector<ProtoNetWorkMessage::mine>& mines) {
        (void)info, (void)mines;
    }
    // The task mark over an NPC.
    virtual void SetState(std::int32_t state) { (void)state; }
    // Run once the bind is filled.
    void SetAction(std::function<void()> action) { m_action = std::move(action); }

protected:
    std::function<void()> m_action;
};
