/*
 * Checks how game functions are locked and unlocked: the answer and message for each unlock rule,
 * the look-ups by task and level, the banner for a newly opened function, and the lock line
 * written on a tab. The tests share one small unlock table and set the player's level, rebirth
 * count and finished tasks around it. Messages the rules post are collected in the fixture's list,
 * which is cleared before each call whose output is compared.
 */
#include <gtest/gtest.h>

#include "HudPartsTestSupport.h"
#include "config/tables/TasksGuide.h"
#include "helpers/GameHelpers.h"
#include "tasks/TaskManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/player/PlayerData.h"

namespace {

// The rule picks which requirements count: 1 is the task, 2 the level, 3 the rebirth count, 4 the
// rebirth count and then the level. A requirement the rule does not use may still be filled in, as
// the task in row 8 is. The name is a text id.
UnlockDef Row(int id, int rule, int task, int level, int rebirth, int name) {
    UnlockDef row;
    row.m_id = id;
    row.m_unlockType = rule;
    row.m_taskId = task;
    row.m_level = level;
    row.m_zhuansheng = rebirth;
    row.m_name = name;
    return row;
}

class UnlockFunctionTest : public HudPartsFixture {
protected:
    void SetUp() override {
        HudPartsFixture::SetUp();
        Text(70299, "task:{0}");
        Text(800000, "level:{0}");
        Text(1011114, "rebirth:{0}");
        Text(5001, "Forge");
        Text(5002, "Wings");
        // There is a row for each of the four rules, plus row 17, whose rule 9 does not exist. Row
        // 8 carries a task under the level rule to show that the task is then ignored, and row 29
        // is a level row without a task or a name.
        Load(UnlockDefManagerInstance::instance(),
             std::vector<UnlockDef>{Row(2, 1, 901, 0, 0, 5001), Row(8, 2, 902, 30, 0, 5002),
                                    Row(29, 2, 0, 30, 0, 0), Row(30, 4, 0, 20, 2, 0), Row(16, 3, 0, 0, 1, 0),
                                    Row(17, 9, 0, 0, 0, 0)});
    }
    void Player(int level, int rebirth) {
        GameHelpers::playerData().m_info.m_level = level;
        GameHelpers::playerData().m_zsLevel = rebirth;
    }
};

TEST_F(UnlockFunctionTest, Rules_AnswerAndPostAtMostOneReason_TheSameALockedTabWrites) {
    struct Case {
        const char* name;
        int fun, level, rebirth;
        bool taskDone;
        bool open;
        std::vector<std::string> posted;
    };
    // The number in a reason is the requirement, not what is lacking: level 29 against row 8 posts
    // "level:30". Row 30 needs rebirth 2 and level 20, and the rebirth is tested first, so level 1
    // with rebirth 0 posts "rebirth:2" alone, while level 19 with rebirth 3 gets past it and posts
    // "level:20". The task rule names the function, "Forge", not the task.
    const Case cases[] = {
        {"function 0 is always open", 0, 1, 0, false, true, {}},
        {"no row: closed, silent", 55, 99, 9, true, false, {}},
        {"unknown rule: closed, silent", 17, 99, 9, true, false, {}},
        {"task rule, task missing", 2, 1, 0, false, false, {"task:Forge"}},
        {"task rule, task done", 2, 1, 0, true, true, {}},
        {"level rule, one short", 8, 29, 0, false, false, {"level:30"}},
        {"level rule, exactly the level", 8, 30, 0, false, true, {}},
        {"rebirth rule", 16, 99, 0, false, false, {"rebirth:1"}},
        {"rebirth then level: both low posts only the rebirth", 30, 1, 0, false, false, {"rebirth:2"}},
        {"rebirth then level: rebirth above, level low", 30, 19, 3, false, false, {"level:20"}},
        {"rebirth then level: both reached", 30, 20, 2, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player(c.level, c.rebirth);
        // The task manager is shared, so a task finished in one case would otherwise still count
        // in the next.
        TaskManager::instance().m_completeDic.clear();
        if (c.taskDone)
            TaskManager::instance().m_completeDic.insert(901);
        messages.clear();
        EXPECT_EQ(UnlockFunctionManager::IsUnlockByFunctionType(static_cast<Function_Type>(c.fun), true),
                  c.open);
        EXPECT_EQ(messages, c.posted);
        messages.clear();
        // With the second argument false the same question is asked silently, even where the
        // answer is closed.
        UnlockFunctionManager::IsUnlockByFunctionType(static_cast<Function_Type>(c.fun), false);
        EXPECT_TRUE(messages.empty());
        // What a locked tab writes on itself is the reason the tap posts, and it posts nothing.
        EXPECT_EQ(UnlockFunctionManager::LockText(static_cast<Function_Type>(c.fun)),
                  c.posted.empty() ? std::string() : c.posted.front());
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(UnlockFunctionTest, TaskNamesAndLevelRows) {
    UnlockFunctionManager& unlock = UnlockFunctionManager::instance();
    // This asks whether the task is one that opens a function, not whether the player has finished
    // it: the test never marks 901 as done.
    EXPECT_TRUE(unlock.IsUnlockByTaskID(901));
    EXPECT_EQ(unlock.GetName(901), "Forge");
    // A level-rule row with a task still names it, but the task opens nothing.
    EXPECT_EQ(unlock.GetName(902), "Wings");
    EXPECT_FALSE(unlock.IsUnlockByTaskID(902));
    EXPECT_EQ(unlock.GetName(77), "");
    // Asked by id, the row with the unknown rule counts as open, whereas IsUnlockByFunctionType
    // answers closed for the same 17. The two are not interchangeable.
    EXPECT_TRUE(unlock.IsUnlockByID(17));
    std::vector<int> ids;
    for (const UnlockDef& row : unlock.GetUnLockByLevel(30))
        ids.push_back(row.m_id);
    EXPECT_EQ(ids, (std::vector<int>{8, 29}));
    // Rule-4 rows are never level rows.
    EXPECT_TRUE(unlock.GetUnLockByLevel(20).empty());
}

}  // namespace

#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "ui/hud/UIUnlockFunctionShow.h"

namespace {

TEST_F(UnlockFunctionTest, Banner_GrowsHoldsShrinks_OnlyForATaskThatOpensAFunction) {
    Engine::SceneObject* root = Child(nullptr, "Unlock");
    Engine::SceneObject* banner = Child(root, "Banner");
    auto* text = Child(banner, "Text")->AddComponent<Engine::UI::Label>();
    banner->set_active(false);
    auto* show = root->AddComponent<UIUnlockFunctionShow>();
    show->m_go = banner;
    show->m_text = text;
    Frames(1);
    // The banner starts hidden, so its staying hidden here shows that the call was turned down.
    show->Ref(902);  // a level-rule row: no banner
    EXPECT_FALSE(banner->active());
    show->Ref(901);
    EXPECT_TRUE(banner->active());
    EXPECT_EQ(text->text(), "Forge");
    // At 0.025 s a frame the samples fall at 0.05 s (half grown), 2 s (full size), 3.25 s (half
    // shrunk) and 3.625 s (gone).
    const float dt = 0.025f;
    struct Point {
        int frames;
        float scale;
        bool shown;
    };
    int at = 0;
    for (const Point p :
         {Point{2, 0.5f, true}, Point{80, 1, true}, Point{130, 0.5f, true}, Point{145, 0, false}}) {
        // The sample points count frames from the start, so only the difference is run: 2, then
        // 78, 50 and 15.
        Frames(p.frames - at, dt);
        at = p.frames;
        EXPECT_EQ(banner->active(), p.shown) << p.frames;
        if (p.shown) {
            EXPECT_NEAR(banner->transform()->localScale().x, p.scale, 0.03f) << p.frames;
        }
    }
}

}  // namespace

namespace {

// A locked tab writes why on its "Lock" line and lifts its name above it; open, both go back. A tab
// without that line (a layout that has none) is left as it is.
TEST_F(UnlockFunctionTest, LockOnTheTab_WrittenUnderTheRaisedName_TakenAwayOnceOpen) {
    // The name to lift is found by the child's name, which differs between layouts, so both a
    // "Label" and a "Caption" are tried.
    for (const char* caption : {"Label", "Caption"}) {
        Engine::SceneObject* tab = Child(nullptr, "Tab");
        Engine::SceneObject* name = Child(tab, caption);
        name->AddComponent<Engine::UI::Label>();
        Engine::SceneObject* lock = Child(tab, "Lock");
        auto* line = lock->AddComponent<Engine::UI::Label>();
        lock->set_active(false);

        UnlockFunctionManager::WriteLockOnTab(tab, "50级开启", caption);
        EXPECT_TRUE(lock->active()) << caption;
        EXPECT_EQ(line->text(), "50级开启");
        EXPECT_GT(name->transform()->localPosition().y, 0.0f) << "the name stands above the lock's line";

        // An empty reason means unlocked: the line is hidden and the name returns to exactly the
        // height it had.
        UnlockFunctionManager::WriteLockOnTab(tab, "", caption);
        EXPECT_FALSE(lock->active());
        EXPECT_EQ(name->transform()->localPosition().y, 0.0f);
    }
    Engine::SceneObject* bare = Child(nullptr, "Bare");
    Engine::SceneObject* name = Child(bare, "Label");
    // Without a "Lock" child there is nowhere to write the reason, so the name must not be lifted
    // above an empty space.
    UnlockFunctionManager::WriteLockOnTab(bare, "50级开启");
    EXPECT_EQ(name->transform()->localPosition().y, 0.0f);
    // A null tab is accepted and ignored; the test passes here by not crashing.
    UnlockFunctionManager::WriteLockOnTab(nullptr, "50级开启");
}

}  // namespace
