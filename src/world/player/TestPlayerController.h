#pragma once

#include "platform/ClassRegistry.h"
#include "platform/Vector.h"
#include "world/units/CharacterBase.h"

// The character of the development test scene: a player unit without a server, walked by the
// movement keys in the camera's frame at its record's speed.
class TestPlayerController : public CharacterBase {
public:
    // A new character on its own scene object, with a copy of the record.
    static TestPlayerController* Create(const GamePlayerInfo& info);

    const GamePlayerInfo& info() const { return *m_info; }
    bool moving() const { return m_moving; }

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
    void Teleport(Engine::Vector3 pos) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnMove(const Engine::Vector3& key);
    void OnStop();

    Engine::Vector3 m_dir{};
    bool m_moving = false;
    static const Engine::ClassInfo<TestPlayerController> s_class;
};
