/*
 * Common ground for the unit tests: a fresh world, a fixed server time and small tables built in
 * memory, so results do not depend on shipped tables or the real clock. Tests create units from
 * the ready-made look messages or push a message through its handler with Deliver, then advance
 * time with Frame or Frames. The tables are loaded before the test body runs, since the looks
 * refer to their rows by id.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/WinMain.h"
#include "config/ItemDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/NpcDefManager.h"
#include "config/SkillDefManager.h"
#include "config/TableWriter.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "protocol/block_14xxx.pb.h"
#include "world/units/CharacterManager.h"

// Runs one handler on a decoded copy of the message, as the dispatcher would.
template <class H, class M>
void Deliver(const M& message) {
    // Held in a local until the function ends, so the bytes stay valid while the handler decodes
    // and processes them.
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    // A failed ASSERT returns from this function only; the calling test carries on with the
    // message unprocessed.
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// A world with a pinned server clock and a few table rows: monster 100 (type 1, "Guard"),
// carriage monster 170 (type 17), flag 210 (type 21), skill 5000, coat items 9001 (every career,
// three models) and 9002 (one career).
class UnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        WinMain::PinServerTime(1'000'000);
        {
            TableWriter w;
            // The rows differ only in id, type and shadow setting. They go into one writer and are
            // loaded together, so the table holds all three.
            for (auto [id, type] : {std::pair{100, 1}, std::pair{170, 17}, std::pair{210, 21}}) {
                MonsterPropertyDef row;
                row.m_id = id;
                row.m_monster_type = type;
                row.m_name = "Guard";
                row.m_body_id = "Monster_Body";
                row.m_show_shadow = id == 100 ? 2 : 1;
                row.m_radius = 0.7f;
                row.m_hight = 2.5f;
                row.m_scale = 1;
                row.SavePublicData(w);
            }
            MonsterPropertyDefManagerInstance::instance().LoadBytes(w.Take());
        }
        {
            TableWriter w;
            SkillDef skill;
            skill.m_id = 5000;
            skill.m_animatingCD = 1200;
            skill.m_type = 1;
            skill.SavePublicData(w);
            SkillDefManagerInstance::instance().LoadBytes(w.Take());
        }
        {
            TableWriter w;
            ItemDef every;
            every.m_id = 9001;
            every.m_usecareer = 0;
            every.m_equipMesh = "Body_ZS;Body_FS;Body_DS";
            every.SavePublicData(w);
            ItemDef one;
            one.m_id = 9002;
            one.m_usecareer = 2;
            one.m_equipMesh = "Body_Mage";
            one.SavePublicData(w);
            ItemDefManagerInstance::instance().LoadBytes(w.Take());
        }
    }
    // The pinned time is global, so it is released here and does not reach tests that use another
    // fixture.
    void TearDown() override { WinMain::PinServerTime(std::nullopt); }

    // One frame, then the frame timers, as the game loop runs them.
    void Frame(float dt = 1.0f / 30.0f) {
        // The world moves first, so a timer that fires in this frame sees the scene already
        // advanced.
        world.Step(1, dt);
        TimeTaskManager::instance().Update();
    }
    void Frames(float seconds, float dt = 1.0f / 30.0f) {
        // Adding 0.5 rounds to the nearest frame. 0.3 s at 1/30 s is about 9, and a quotient a
        // hair below it would otherwise be cut to 8. Less than half a frame runs none.
        const int n = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < n; ++i)
            Frame(dt);
    }

    // The message carries no name: a monster's "Guard" comes from the table row that dataId
    // selects. Pass 170 or 210 for the other two rows.
    static ProtoNetWorkMessage::gs2c_look_info_monster MonsterLook(std::int64_t id, int dataId = 100) {
        ProtoNetWorkMessage::gs2c_look_info_monster m;
        m.set_id(id);
        m.set_monster_data_id(dataId);
        m.set_hp(100);
        m.set_hpmax(100);
        m.set_move_speed(5);
        return m;
    }
    // Unlike a monster, a player brings its name in the message, so no table row is needed for it.
    static ProtoNetWorkMessage::gs2c_look_info_player PlayerLook(std::int64_t id) {
        ProtoNetWorkMessage::gs2c_look_info_player m;
        m.set_id(id);
        m.set_name("Other");
        m.set_move_speed(500);
        m.set_value_flags(1);
        return m;
    }

    // A member of the fixture, so each test gets its own world, built before SetUp and destroyed
    // after TearDown.
    Engine::TestWorld world;
};
