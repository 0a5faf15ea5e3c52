/*
 * Puts task tests in a known starting state and reads back the traffic they cause. Tests build
 * definitions with Row, pass them to Load, act, and then decode the captured frames with SentIds
 * or SentOf. The base set-up has to come first, as the capture and the player values are laid on
 * top of it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/TableWriter.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "helpers/HelpersTestSupport.h"
#include "tasks/TaskManager.h"
#include "world/player/PlayerData.h"

// Fresh singletons, task rows written by the test, a level-20 warrior of sex 1 and the requests
// sent to the game server.
class TaskTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        Player(20);
    }
    void TearDown() override {
        // Released in the reverse order of SetUp, so the capture is gone before the base fixture
        // tears down.
        sent.reset();
        HelpersTest::TearDown();
    }
    static void Player(int level, int career = 1, int sex = 1) {
        GamePlayerInfo& info = GameGlobalData::instance().playerData().m_info;
        info.m_level = level;
        info.m_career = career;
        info.m_sex = sex;
    }
    // A row with the given kinds; the rest as the caller sets it.
    static TaskDef Row(int id, int type, int kind, std::string target = {}) {
        TaskDef row;
        row.m_id = id;
        row.m_type = type;
        row.m_detailType = kind;
        row.m_target = target;
        row.m_minLevel = 1;
        return row;
    }
    // Rows reach the manager as table bytes written by SavePublicData, not as structs.
    static void Load(const std::vector<TaskDef>& rows) {
        TableWriter w;
        for (const TaskDef& row : rows)
            row.SavePublicData(w);
        TaskDefManagerInstance::instance().LoadBytes(w.Take());
    }
    std::vector<int> SentIds() const {
        std::vector<int> ids;
        for (const auto& f : sent->Frames())
            ids.push_back(f.id);
        return ids;
    }
    // The caller must pair id with the message type M it carries; results keep the order of
    // Frames().
    template <class M>
    std::vector<M> SentOf(int id) const {
        std::vector<M> out;
        for (const auto& f : sent->Frames())
            if (f.id == id) {
                M m;
                m.ParseFromString(f.body);
                out.push_back(m);
            }
        return out;
    }
    std::optional<SentFrames> sent;
};
