/*
 * Shared fixture for combat tests: it builds a small world holding the player's own character and
 * lets tests add units, load skill rows and advance time by hand. Units made here turn the combat
 * code's callbacks into strings, so a test can compare both the reactions and their order with an
 * expected list. Time moves only when a test steps it, world first and timed tasks second, so
 * delays can be checked to within a few frames. Setup and teardown share process-wide managers
 * with the tested code, which is why the navigation mesh is reset after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "config/SkillDefManager.h"
#include "config/TableWriter.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "core/resources/GameUnitCreater.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/NavMesh.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "protocol/block_12xxx.pb.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/units/CharacterManager.h"
#include "world/units/PlayerBase.h"
#include "world/units/PlayerManager.h"

// A unit that writes down the reactions the combat code asks of it.
class RecordingUnit : public PlayerBase {
public:
    void OnDead(std::int64_t casterID) override { calls.push_back("OnDead " + std::to_string(casterID)); }
    void OnAnimationDead(std::int64_t casterID) override {
        calls.push_back("OnAnimationDead " + std::to_string(casterID));
    }
    void OnHit(std::int64_t casterID) override { calls.push_back("OnHit " + std::to_string(casterID)); }
    void OnShowDamage(std::int32_t damage, bool isMain, std::int64_t casterID) override {
        calls.push_back("Damage " + std::to_string(damage) + (isMain ? " main " : " ") +
                        std::to_string(casterID));
    }
    void Alive() override { calls.push_back("Alive"); }
    void OnShowHitEffect(const SkillDef* sd) override {
        // A null definition is written as 0, so an effect applied without a skill row reads
        // "HitEffect 0" instead of crashing the recorder.
        calls.push_back("HitEffect " + std::to_string(sd ? sd->m_id : 0));
    }
    void OtherEffect(const ProtoNetWorkMessage::role_effect_info& ef, std::int64_t casterID,
                     std::int32_t skillID) override {
        calls.push_back("Other " + std::to_string(ef.effect_type()) + " " + std::to_string(casterID) + " " +
                        std::to_string(skillID));
    }
    void OnPushMove(std::int64_t casterID, Engine::Vector3 targetPos, std::int32_t skillID) override {
        // Throws before anything is recorded, so a unit that failed its push is left with an empty
        // call list.
        if (throwOnPush)
            throw std::runtime_error("stuck");
        calls.push_back("Push " + std::to_string(casterID) + " " + std::to_string(targetPos.x) + " " +
                        std::to_string(targetPos.y) + " " + std::to_string(targetPos.z) + " " +
                        std::to_string(skillID));
    }
    void OnSkillMove(Engine::Vector3 targetPos, std::int32_t skillID) override {
        calls.push_back("Dash " + std::to_string(targetPos.x) + " " + std::to_string(targetPos.z) + " " +
                        std::to_string(skillID));
    }

    // Reactions in the order they arrived; tests compare the whole list, so an extra or reordered
    // call fails them.
    std::vector<std::string> calls;
    bool throwOnPush = false;
};

// A world with the player's own unit (id 77), a frame clock and helpers to build effect lists.
class CombatTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kOwnId = 77;

    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::NavBuildInput in;
        in.AddRectangle({20, 0, 20}, 40, 40);
        Engine::NavMesh::SetCurrent(Engine::NavMesh::Build(in));
        GameGlobalData::instance().playerData().m_info.m_pos = {5, 0, 5};
        Engine::SceneObject* object = Engine::SceneObject::Create("own");
        auto* holder = object->AddComponent<MainCharacter>();
        own = object->AddComponent<MainCharacterController>();
        // The holder must point at the controller before the first frame runs.
        holder->m_control = own;
        // One frame runs before the id is set, so that the new components get their first update.
        Frame();
        own->Info().m_ID = kOwnId;
    }
    void TearDown() override { Engine::NavMesh::Reset(); }

    void Frame(float dt = 1.0f / 30.0f) {
        world.Step(1, dt);
        // Timed tasks are polled after the world step, so a task that falls due within this step
        // runs in the same frame.
        TimeTaskManager::instance().Update();
    }
    void Frames(float seconds, float dt = 1.0f / 30.0f) {
        // Adding a half rounds to the nearest frame count; plain truncation could lose a frame to
        // float error. At 30 frames per second, 0.2 s gives 6 frames and 2.9 s gives 87.
        const int n = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < n; ++i)
            Frame(dt);
    }

    RecordingUnit* Unit(std::int64_t id, eObjectType kind = eObjectType::NTYPE_MONSTER) {
        auto* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<RecordingUnit>();
        unit->Info().m_ID = id;
        unit->Info().m_objType = kind;
        // The key matches the id in the unit's info, so combat code that looks up a target id from
        // a message finds this recorder.
        PlayerManager::instance().m_dic.Add(id, unit);
        return unit;
    }

    // Writes the rows to bytes and loads those, so tests use the manager's own table reader
    // instead of filling its storage directly.
    static void Skills(std::initializer_list<SkillDef> rows) {
        TableWriter w;
        for (const SkillDef& row : rows)
            row.SavePublicData(w);
        SkillDefManagerInstance::instance().LoadBytes(w.Take());
    }

    // One target entry with (type, data) effects.
    static ProtoNetWorkMessage::skill_effect Entry(std::int64_t target,
                                                   std::vector<std::pair<int, int>> effects) {
        ProtoNetWorkMessage::skill_effect e;
        e.set_targetid(target);
        for (auto [type, data] : effects) {
            auto* info = e.add_effects();
            info->set_effect_type(type);
            info->set_data(data);
        }
        return e;
    }

    // A member, so it is constructed before SetUp creates scene objects and outlives TearDown.
    Engine::TestWorld world;
    MainCharacterController* own = nullptr;
};
