#pragma once

#include "world/units/CharacterBase.h"

// The controller of the player's own unit. Only what the start-up road and the unit registry
// need is here so far; the player character subsystem completes it (states, movement, combat).
class MainCharacterController : public CharacterBase {
public:
    // Removes the own unit at once.
    void Destroy() override;

    void Alive() override {}
    void OnPushMove(std::int64_t casterID, Engine::Vector3 targetPos, std::int32_t skillID) override {
        (void)casterID, (void)targetPos, (void)skillID;
    }
    void OnSkillMove(Engine::Vector3 targetPos, std::int32_t skillID) override {
        (void)targetPos, (void)skillID;
    }
    void OnHit(std::int64_t casterID) override { (void)casterID; }
    void OnAnimationDead(std::int64_t casterID) override { (void)casterID; }
    void OnShowHitEffect(const SkillDef* sd) override { (void)sd; }
    void OnDead(std::int64_t casterID) override { (void)casterID; }
    // Applies the status word once the unit is in its map.
    void SwitchStateWhenStart(std::int32_t state) { SwitchState(state); }
    // The server put the player somewhere else.
    void Teleport(Engine::Vector3 pos) override;

protected:
    void OnCreate() override;
};
