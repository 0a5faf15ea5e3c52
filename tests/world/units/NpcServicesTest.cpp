/*
 * Taps NPCs and checks what each tap leads to: a window, a request to the server, a progress bar,
 * or nothing. A test loads its NPC rows first, then creates the unit, which runs a frame so that
 * it picks up its row, and then clicks it. The fixture stands in for the bottom bar and the
 * progress bar by catching their events, and records what goes out on the connection. Windows,
 * tasks, unlock rows and the current NPC live in singletons, so the tests reset what they depend
 * on between taps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/NpcDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/TasksGuide.h"
#include "helpers/HelpersTestSupport.h"
#include "instance/UIBraveTrailNPC.h"
#include "instance/UIEndlessPurgatory.h"
#include "pvp/UIArena.h"
#include "pvp/UICarriage.h"
#include "shop/UIActionHouse.h"
#include "shop/UIResolveShop.h"
#include "shop/UIShopData.h"
#include "tasks/TaskManager.h"
#include "tasks/UIDailyTaskAccept.h"
#include "tasks/UIDailyTaskFinish.h"
#include "tasks/model/Task.h"
#include "tasks/npc/UINpcFunc.h"
#include "tasks/npc/UINpcTalk.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/player/MainCharacter.h"
#include "world/scene/SceneHelper.h"
#include "world/units/NpcManager.h"
#include "world/units/UnitTestSupport.h"

namespace {

class NpcServicesTest : public UnitTest {
protected:
    // The connection is made before the player and the event handlers, and the setup stops if it
    // is not up, since the tests judge some taps by what was sent.
    void SetUp() override {
        UnitTest::SetUp();
        sent = std::make_unique<SentFrames>();
        ASSERT_TRUE(sent->connected());
        Engine::SceneObject* own = Engine::SceneObject::Create("own");
        MainCharacter* character = own->AddComponent<MainCharacter>();
        character->m_control = own->AddComponent<MainCharacterController>();
        // Keeps the action that a tap hands to the bottom bar without running it, so a test can
        // see that one was handed over and then run it itself.
        UIEM::instance().AddEvent<bool, std::function<void()>>(
            UIEventEnum::BottomBtns, this, nullptr,
            [this](bool, const std::function<void()>& action) { folded = action; });
        // Keeps the bar's end callback and its length. No time has to pass: a test ends the bar by
        // calling `bar`.
        UIEM::instance().AddEvent<std::function<void()>, std::function<bool()>, float, std::string>(
            UIEventEnum::ProgressPlay, this, &bar,
            [this](const std::function<void()>& done, const std::function<bool()>&, float seconds,
                   const std::string&) {
                bar = done;
                barSeconds = seconds;
            });
    }
    void TearDown() override {
        // The handlers capture this fixture, so they must go before it does. The owner and key
        // arguments repeat those used when adding them.
        UIEM::instance().RemoveEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, this, nullptr);
        UIEM::instance().RemoveEvent<std::function<void()>, std::function<bool()>, float, std::string>(
            UIEventEnum::ProgressPlay, this, &bar);
        SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
        sent.reset();
        UnitTest::TearDown();
    }

    // The NPC rows of a test, loaded once: units keep their row from their start step.
    static void Rows(const std::vector<std::pair<std::int32_t, std::string>>& rows) {
        // All rows go into one table, because each load stands for the whole set.
        TableWriter w;
        for (const auto& [id, function] : rows) {
            NpcDef row;
            row.m_id = id;
            row.m_function = function;
            row.SavePublicData(w);
        }
        NpcDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // An NPC of row `id`, next to the player.
    NPCBase* Npc(std::int32_t id) {
        ProtoNetWorkMessage::gs2c_look_info_npc look;
        // Ids count up from 101, so each tap meets a new unit even when a test uses the same row
        // again.
        look.set_id(++m_nextId);
        look.set_npc_data_id(id);
        NPCBase* npc = NpcManager::instance().Create(m_nextId, look);
        Frame();
        return npc;
    }
    static void UnlockAll() {
        TableWriter w;
        // Only these three rows are written, each with level 0. Loading an empty table takes them
        // away again.
        for (int id : {5, 7, 34}) {
            UnlockDef row;
            row.m_id = id;
            row.m_unlockType = 2;
            row.m_level = 0;
            row.SavePublicData(w);
        }
        UnlockDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // The task starts and ends at the same NPC, so one helper serves tasks to be taken there and
    // tasks to be handed in. Its id is always 70, the key the tests file it under.
    static std::shared_ptr<Task> TaskAt(std::int32_t npcId, Task_Type kind, TaskState state) {
        TaskDef def;
        def.m_id = 70;
        def.m_startNpc = npcId;
        def.m_endNpc = npcId;
        auto task = std::make_shared<Task>();
        task->OwnRow(def);
        task->m_taskMainType = kind;
        task->m_taskState = state;
        return task;
    }
    template <class W>
    static bool Open() {
        return UIManager::instance().GetUI<W>() != nullptr;
    }
    // Returns the ids of the frames sent since the last call and empties the record. A bare call
    // therefore discards earlier traffic, so that the next check sees only what follows.
    std::vector<int> Sent() {
        std::vector<int> ids;
        for (const auto& f : sent->Frames())
            ids.push_back(f.id);
        sent->Clear();
        return ids;
    }

    std::unique_ptr<SentFrames> sent;
    std::function<void()> folded;
    // Empty until a progress bar is asked for, which is how a test tells that none was. Its
    // address also serves as the key of the event subscription.
    std::function<void()> bar;
    float barSeconds = 0;
    std::int64_t m_nextId = 100;
};

// Which window a tap opens, by the NPC's function number, with and without a task waiting there
// and with the services unlocked or not.
TEST_F(NpcServicesTest, TapOpensTheWindowOfTheFunction) {
    struct Case {
        const char* function;
        bool taskHere;
        bool unlocked;
        const char* opened;
    };
    // Function 24 shows the order of the rules: unlocked it opens the arena, a waiting task makes
    // it talk instead, and locked with no task it opens nothing. A waiting task does not always
    // win, as 56 still opens its function window.
    const Case cases[] = {
        {"2", false, false, "talk"},   {"24", false, true, "arena"},      {"24", true, true, "talk"},
        {"24", false, false, "none"},  {"36,5", false, false, "func"},    {"55", true, false, "talk"},
        {"44", false, false, "brave"}, {"50", false, false, "purgatory"}, {"51", false, true, "resolve"},
        {"51", false, false, "none"},  {"54", false, false, "auction"},   {"56", true, false, "func"},
        {"57", false, false, "func"},  {"1", false, false, "talk"},       {"30", false, false, "talk"},
    };
    // The cases take the rows from 600 to 614, which leaves 620 and 621 free for the guild-war
    // check at the end.
    std::vector<std::pair<std::int32_t, std::string>> rows{{620, "1"}, {621, "57"}};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        rows.emplace_back(600 + static_cast<std::int32_t>(i), cases[i].function);
    Rows(rows);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::int32_t id = 600 + static_cast<std::int32_t>(i);
        // Windows, unlock rows and waiting tasks would carry over from the case before and change
        // what this tap opens.
        UIManager::instance().DelAllUI();
        UnlockDefManagerInstance::instance().LoadBytes(TableWriter().Take());
        if (c.unlocked)
            UnlockAll();
        TaskManager::instance().m_canGetDic.Clear();
        NPCBase* npc = Npc(id);
        if (c.taskHere)
            TaskManager::instance().m_canGetDic.Set(70, TaskAt(id, Task_Type::Feeder, TaskState::TaskCanGet));
        // Set to 0 so that the 2 expected for the resolve shop can only come from this tap.
        UIShopData::m_CurrentType = 0;
        npc->OnClick();
        // The first open window in this order gives the name, and talk is asked first.
        const std::string opened = Open<UINpcTalk>()            ? "talk"
                                   : Open<UIArena>()            ? "arena"
                                   : Open<UINpcFunc>()          ? "func"
                                   : Open<UIBraveTrailNPC>()    ? "brave"
                                   : Open<UIEndlessPurgatory>() ? "purgatory"
                                   : Open<UIResolveShop>()      ? "resolve"
                                   : Open<UIActionHouse>()      ? "auction"
                                                                : "none";
        EXPECT_EQ(opened, c.opened) << c.function << " task " << c.taskHere << " unlocked " << c.unlocked;
        // The tapped NPC becomes the current one even when the tap opens nothing.
        EXPECT_EQ(NpcManager::instance().CurrentNpc.Get(), npc) << c.function;
        if (std::string(c.opened) == "resolve") {
            EXPECT_EQ(UIShopData::m_CurrentType, 2);
        }
    }
    // On a guild-war map the transfer NPC and the guild-war NPC talk.
    SceneHelper::s_currentMapType = Map_Type::GuildPVP;
    // Row 621 has function 57, which opened the function window in the cases above, so here the
    // map type decides. The fixture's teardown puts the map type back.
    for (const std::int32_t id : {620, 621}) {
        UIManager::instance().DelAllUI();
        Npc(id)->OnClick();
        EXPECT_TRUE(Open<UINpcTalk>()) << id;
    }
}

// Rows by id: the castle worship asks the server, 103201 opens the carriage escort; the compose
// NPC asks for its entries.
TEST_F(NpcServicesTest, CastleCarriageAndComposeNpcs) {
    // The first two rows have function 2, which by itself only talks. The checks below show that
    // the row's id goes before its function.
    Rows({{101514, "2"}, {103201, "2"}, {602, "43"}});
    Sent();
    Npc(101514)->OnClick();
    EXPECT_EQ(Sent(), (std::vector<int>{32075}));
    EXPECT_FALSE(Open<UINpcTalk>());
    Npc(103201)->OnClick();
    EXPECT_TRUE(Open<UICarriage>());
    EXPECT_FALSE(Open<UINpcTalk>());
    Npc(602)->OnClick();
    // The record was last emptied before the carriage tap, so this also shows that opening the
    // escort window sent nothing.
    EXPECT_EQ(Sent(), (std::vector<int>{32113}));
}

// Gathering: only with an accepted pick task here and the player within 6; the bar lasts 1.5 s
// and its end sends the gather request for that task.
TEST_F(NpcServicesTest, GatherNeedsAPickTaskHere) {
    Rows({{603, "3"}});
    NPCBase* npc = Npc(603);
    npc->OnClick();
    EXPECT_FALSE(bar);
    auto task = TaskAt(603, Task_Type::Feeder, TaskState::TaskGoing);
    task->m_taskType = Task_Detai_Type::Pick;
    // The last value of the target is the row id of the tapped NPC, 603.
    task->m_taskTarget = std::make_unique<Pick>(std::vector<std::string>{"4", "0", "1", "603"});
    TaskManager::instance().m_getDic.Set(task->taskId(), task);
    npc->OnClick();
    // Calling an empty std::function throws, so the test stops here if no bar was asked for.
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(barSeconds, 1.5f);
    // Drops whatever the tap itself sent, so that the gather request is seen to come from the end
    // of the bar.
    Sent();
    bar();
    EXPECT_EQ(Sent(), (std::vector<int>{19011}));
    TaskManager::instance().m_getDic.Clear();
}

// The daily-task NPC: a main task waiting here talks; otherwise the day's task window by its
// state, handed to the bottom bar.
TEST_F(NpcServicesTest, DailyTaskNpc) {
    UnlockAll();
    Rows({{604, "33"}});
    NPCBase* npc = Npc(604);
    TaskManager& tasks = TaskManager::instance();
    // The waiting main task comes first: the tap talks and hands nothing to the bottom bar.
    tasks.m_canGetDic.Set(70, TaskAt(604, Task_Type::Main, TaskState::TaskCanGet));
    npc->OnClick();
    EXPECT_TRUE(Open<UINpcTalk>());
    EXPECT_FALSE(folded);
    tasks.m_canGetDic.Clear();
    struct Case {
        TaskState state;
        bool accept, finish;
    };
    for (const Case& c :
         {Case{TaskState::TaskCanGet, true, false}, Case{TaskState::TaskGoing, true, false},
          Case{TaskState::TaskCanComplete, false, true}, Case{TaskState::TaskCannotGet, false, false}}) {
        UIManager::instance().DelAllUI();
        // Emptied for each state, or the action from the tap before would pass for a new one.
        folded = nullptr;
        // The daily task names NPC 0, not 604, so the window is chosen by the day's task and not
        // by a task waiting at this NPC.
        tasks.m_currentDailyTask = TaskAt(0, Task_Type::Daily, c.state);
        npc->OnClick();
        // A task that can be taken or is under way leads to the accept window, a completed one to
        // the finish window. One that cannot be taken hands over no action at all.
        ASSERT_EQ(static_cast<bool>(folded), c.accept || c.finish);
        if (folded)
            folded();
        EXPECT_EQ(Open<UIDailyTaskAccept>(), c.accept);
        EXPECT_EQ(Open<UIDailyTaskFinish>(), c.finish);
    }
    tasks.m_currentDailyTask.reset();
}

}  // namespace
