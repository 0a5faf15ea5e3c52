/*
 * Checks the elite challenge from the server's messages to its two windows. The fixture pins the
 * server time, writes a small challenge table, and feeds data and reward replies through the real
 * handlers into the manager. The tests then read the manager's entry and level states, the
 * requests it sends on its own, and the windows that draw from it. Data replaces the current
 * level's entries, so it comes before the replies and before the challenge window is opened.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/WinMain.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/TasksGuide.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "protocol/block_321xx.pb.h"
#include "tasks/EliteChallengeManager.h"
#include "tasks/EliteChallengeProcessers.h"
#include "tasks/UIEliteChallenge.h"
#include "tasks/UIEliteChallengeWindow.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"

namespace {

// Encodes the message and runs the handler on the bytes, so the decoding is tested too. When
// decoding fails the assertion leaves just this function, and the test goes on without the
// message.
template <class H, class M>
void Deliver(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// In milliseconds, while the end time in the messages is in seconds, hence the divisions by 1000
// below.
constexpr std::int64_t kNowMs = 1'700'000'000'000;

// Entries 1 (needs 3), 2 (needs 5) and 9 (task type 9, needs 100); level boxes 7001, 7002, 7003.
class EliteTest : public UITest {
protected:
    void SetUp() override {
        Engine::ResetSingletons();
        // With the clock fixed, remaining times come out the same on each run, and time passes for
        // the timers only through the world's steps.
        WinMain::PinServerTime(kNowMs);
        Start({{"UIEliteChallenge", DataFile("UI/UIEliteChallenge.xml")},
               {"UIEliteChallengeAccept", DataFile("UI/UIEliteChallengeAccept.xml")}});
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        TableWriter e;
        // Id, task type and need of each entry, in that order.
        for (const auto& [id, type, need] :
             std::vector<std::tuple<int, int, int>>{{1, 0, 3}, {2, 1, 5}, {9, 9, 100}}) {
            EliteChallengeDef row;
            row.m_iD = id;
            row.m_taskType = type;
            row.m_taskNum = need;
            row.m_taskDes = "entry";
            row.m_taskReward = "40000005,2";
            row.SavePublicData(e);
        }
        EliteChallengeDefManagerInstance::instance().LoadBytes(e.Take());
        TableWriter c;
        ConstDefineDef boxes;
        boxes.m_id = 100;
        // One box per level by position: level 1 gives 7001.
        boxes.m_value_list = "7001;7002;7003";
        boxes.SavePublicData(c);
        ConstDefineDefManagerInstance::instance().LoadBytes(c.Take());
        for (const auto& [id, text] : std::vector<std::pair<int, const char*>>{{1011242, "next"},
                                                                               {1011352, "all done"},
                                                                               {1011433, "over"},
                                                                               {1011277, "{0}h{1}m{2}s"},
                                                                               {1011179, "ended"},
                                                                               {1011222, "{0}/{1}"}})
            LanguageManager::instance().m_language.InsertOrAssign(id, text);
        // The callback captures the fixture, so TearDown removes it under the same key before the
        // fixture goes.
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
    }
    void TearDown() override {
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
        // Lets the clock run again, so the fixed time does not reach tests of other fixtures.
        WinMain::PinServerTime(std::nullopt);
        sent.reset();
        Engine::ResetSingletons();
    }
    // Pushes a level with its entries as id, progress and taken mark. By default the level reward
    // is not taken and an hour is left.
    static void Data(int level, std::vector<std::tuple<int, int, int>> entries, int isGet = 0,
                     std::int64_t endSeconds = kNowMs / 1000 + 3600) {
        ProtoNetWorkMessage::gs2c_elite_task_info info;
        info.set_cur_id(level);
        // Seconds since 1970 fit the message's 32-bit field; the same time in milliseconds would
        // not.
        info.set_end_time(static_cast<std::int32_t>(endSeconds));
        info.set_is_get(isGet);
        for (const auto& [id, progress, got] : entries) {
            auto* p = info.add_progress_list();
            p->set_task_id(id);
            p->set_progress(progress);
            p->set_is_get(got);
        }
        Deliver<NetWorkMessage::Processergs2c_EliteChallenge_Data>(info);
    }
    // Type 1 answers for a single entry and type 2 for the level reward, where the id is 0.
    static void Reward(int type, int id, int code) {
        ProtoNetWorkMessage::gs2c_elite_task_get_reward reply;
        reply.set_type(type);
        reply.set_task_id(id);
        reply.set_ret_code(code);
        Deliver<NetWorkMessage::Processergs2c_EliteChallenge_get_reward>(reply);
    }
    static EliteChallengeManager& Mgr() { return EliteChallengeManager::instance(); }
    // Looks the entry up by id, because the window sorts this list and positions change. An id
    // that is not in the list also reads as Not.
    static RewardState StateOf(int id) {
        for (const EliteChallengeMode& e : Mgr().CurrentLvEliteTaskDataList)
            if (e.m_eliteChallengeDef && e.m_eliteChallengeDef->m_iD == id)
                return e.m_rewardState;
        return RewardState::Not;
    }
    int DataRequests() const {
        int n = 0;
        for (const auto& f : sent->Frames())
            n += f.id == 32171;
        return n;
    }
    // Ten steps of a tenth of a second for each second, with the timers updated after each step,
    // so a one-second timer can fire several times if it is not stopped.
    void Seconds(int n) {
        for (int i = 0; i < n * 10; ++i) {
            world.Step(1, 0.1f);
            TimeTaskManager::instance().Update();
        }
    }

    std::optional<SentFrames> sent;
    std::vector<std::string> messages;
};

TEST_F(EliteTest, Data_EntryStatesFromProgressAndTaken) {
    // Entry 1 has 3 of 3, entry 2 has 4 of 5, and entry 9 has no progress but is marked taken. The
    // taken mark wins over the missing progress, and just 1 counts as a mark for an entry, while
    // for the level 2 does as well.
    Data(1, {{1, 3, 0}, {2, 4, 2}, {9, 0, 1}}, 2);
    EXPECT_EQ(StateOf(1), RewardState::Can) << "progress at the need";
    EXPECT_EQ(StateOf(2), RewardState::Not) << "is_get 2 does not mark an entry taken";
    EXPECT_EQ(StateOf(9), RewardState::Yet);
    EXPECT_EQ(Mgr().LvRewardState(), RewardState::Yet) << "is_get 2 marks the level reward taken";
    EXPECT_EQ(Mgr().LvRewardBoxId(), 7001);

    // Progress 1 against a need of 3: the state follows the new number down as well as up.
    ProtoNetWorkMessage::gs2c_update_elite_task_progress lower;
    lower.set_task_id(1);
    lower.set_progress(1);
    Deliver<NetWorkMessage::Processergs2c_EliteChallenge_update_progress>(lower);
    EXPECT_EQ(StateOf(1), RewardState::Not) << "a lower progress turns it back";
}

TEST_F(EliteTest, LevelReward_CanWhileEveryEntryIsCanOrYet) {
    // Entry 1 can be taken and entry 2 already is, so none is left unfinished.
    Data(1, {{1, 3, 0}, {2, 5, 1}});
    EXPECT_EQ(Mgr().LvRewardState(), RewardState::Can);
    Reward(2, 0, 1);
    // The field holds what the last reply set, while the method works the state out from the
    // entries, so the two differ until the method is called.
    EXPECT_EQ(Mgr().m_lvRewardState, RewardState::Not) << "a refused level reply";
    EXPECT_EQ(Mgr().LvRewardState(), RewardState::Can) << "computed again on reading";
}

TEST_F(EliteTest, RewardReplies_ByCode) {
    struct Case {
        int code;
        RewardState state;
    };
    // Codes 0 and 2 both leave the entry taken, 1 turns it back to not ready, and 7 leaves it as
    // it was.
    for (const Case& c : {Case{0, RewardState::Yet}, Case{1, RewardState::Not}, Case{2, RewardState::Yet},
                          Case{7, RewardState::Can}}) {
        // Puts entry 1 back to ready for each code. Entry 2 stays at 0 of 5, so the level is never
        // complete and no step to the next one mixes in.
        Data(1, {{1, 3, 0}, {2, 0, 0}});
        Reward(1, 1, c.code);
        EXPECT_EQ(StateOf(1), c.state) << c.code;
    }
}

TEST_F(EliteTest, AllTakenAtLevelsOneAndTwo_AsksForTheNextLevelOnce) {
    for (int level : {1, 2, 3}) {
        sent->Clear();
        messages.clear();
        // Entry 1 and the level reward are already taken, so the reply for entry 2 is the one that
        // completes the level.
        Data(level, {{1, 3, 1}, {2, 5, 0}}, 1);
        Reward(1, 2, 0);
        EXPECT_EQ(DataRequests(), level < 3 ? 1 : 0) << level;
        EXPECT_EQ(messages, level < 3 ? std::vector<std::string>{"next"} : std::vector<std::string>{})
            << level;
        // Level 3 is the last: no request and no "next" message, just the finished flag.
        EXPECT_EQ(Mgr().finishAll, level == 3);
    }
}

TEST_F(EliteTest, LastLevelDone_ClosesAnOpenChallengeWindow) {
    Data(3, {{1, 3, 1}, {2, 5, 0}}, 1);
    // The window has to be up before the last reply, since its closing is what is tested. With it
    // open the player also gets the "all done" message.
    ui().OpenUI<UIEliteChallenge>();
    world.Step(3);
    ASSERT_TRUE(ui().GetUI<UIEliteChallenge>()->sceneObject()->activeInHierarchy());
    Reward(1, 2, 0);
    world.Step(3);
    EXPECT_FALSE(ui().GetUI<UIEliteChallenge>()->sceneObject()->activeInHierarchy());
    EXPECT_EQ(messages, std::vector<std::string>{"all done"});
}

TEST_F(EliteTest, TimeOverAtLevelsOneOrTwo_OneMoreDataRequestASecondLater) {
    // The end time lies five seconds before the pinned now, so the level is over on arrival.
    Data(2, {{1, 0, 0}}, 0, kNowMs / 1000 - 5);
    EXPECT_EQ(DataRequests(), 0);
    // Three seconds are enough for a one-second timer that kept running to ask three times; a
    // single request shows that it stopped.
    Seconds(3);
    EXPECT_EQ(DataRequests(), 1) << "the timer goes after the request";
}

// Times past about 24.8 days overflow a 32-bit count of milliseconds.
TEST_F(EliteTest, RemainingTime_InSixtyFourBits) {
    // 30 days are 2,592,000 seconds, or 2,592,000,000 milliseconds, above the 32-bit limit of
    // 2,147,483,647. The LL suffix makes the product 64-bit from the start.
    const std::int64_t thirtyDays = 30LL * 24 * 3600;
    Data(1, {{1, 0, 0}}, 0, kNowMs / 1000 + thirtyDays);
    EXPECT_EQ(Mgr().RemainingTime(), thirtyDays * 1000);
    // Hours are not folded into days: 30 times 24 gives 720.
    EXPECT_EQ(UIEliteChallengeWindow::LimitText(thirtyDays * 1000), "720h0m0s");
    // 3723 seconds are 3600 + 120 + 3. Below one full second, as with 999, the text changes to the
    // ended one.
    EXPECT_EQ(UIEliteChallengeWindow::LimitText(3'723'000), "1h2m3s");
    EXPECT_EQ(UIEliteChallengeWindow::LimitText(999), "ended");
}

TEST_F(EliteTest, Window_DrawsCanThenNotThenYet_AndSortsTheManagersList) {
    // Given as not ready (57 of 100), taken, and ready (5 of 5), so the list has to be moved to
    // come out as 2, 9, 1.
    Data(1, {{9, 57, 0}, {1, 0, 1}, {2, 5, 0}});
    ui().OpenUI<UIEliteChallenge>();
    world.Step(10);
    // Read from the manager and not from the window: drawing reorders the shared list itself, so a
    // position kept from before is no longer valid.
    std::vector<int> order;
    for (const EliteChallengeMode& e : Mgr().CurrentLvEliteTaskDataList)
        order.push_back(e.m_eliteChallengeDef->m_iD);
    EXPECT_EQ(order, (std::vector<int>{2, 9, 1}));
    auto* window =
        ui().GetUI<UIEliteChallenge>()->sceneObject()->GetComponentInChildren<UIEliteChallengeWindow>(true);
    ASSERT_TRUE(window);
    // Asserted because the second row is read next. It belongs to entry 9, whose 57 of 100 shows
    // as 5 of 10, the remainder being dropped.
    ASSERT_GE(window->m_eliteList.size(), 3u);
    EXPECT_EQ(window->m_eliteList[1]->m_contentLabel->text(), "entry(5/10)") << "type 9 in tenths";
}

}  // namespace

// The offer holds the player still while it is up: besides 前往 it offers 取消, which closes it and
// lets the player go; 前往 opens the challenge window.
TEST_F(EliteTest, AcceptWindow_OffersGoAndDecline) {
    LanguageManager::instance().m_language.InsertOrAssign(70214, "前往");
    LanguageManager::instance().m_language.InsertOrAssign(20014, "取消");
    LanguageManager::instance().m_language.InsertOrAssign(8807020, "限时精英挑战已开启，是否前往？");
    // Takes a window of either type; a null one, not opened yet, counts as not shown.
    const auto shown = [](auto* window) { return window && window->sceneObject()->activeInHierarchy(); };
    // Both answers go through the same checks. Declining comes first, while the challenge window
    // has not been opened, so its staying away is a real result.
    for (const bool decline : {true, false}) {
        SCOPED_TRACE(decline ? "取消" : "前往");
        ui().OpenUI<UIEliteChallengeAccept>();
        UIEliteChallengeAccept* window = ui().GetUI<UIEliteChallengeAccept>();
        ASSERT_NE(window, nullptr);
        world.Step(10);
        auto* content = window->sceneObject()->GetComponentInChildren<UIEliteChallengeAcceptWindow>(true);
        ASSERT_NE(content, nullptr);
        Engine::Transform* root = content->transform();
        for (const auto& [path, caption] :
             {std::pair<const char*, const char*>{"acceptBtn/Label", "前往"}, {"cancelBtn/Label", "取消"}}) {
            Engine::Transform* label = root->Find(path);
            ASSERT_NE(label, nullptr) << path;
            EXPECT_TRUE(label->sceneObject()->activeInHierarchy()) << path;
            EXPECT_EQ(label->sceneObject()->GetComponent<Engine::UI::Label>()->text(), caption);
        }
        // The flag is up as long as the offer is, and either button has to clear it; left set, it
        // would keep the player held.
        EXPECT_TRUE(EliteChallengeManager::instance().IsWaitAcceptChallenge);
        Engine::SceneObject* button = root->Find(decline ? "cancelBtn" : "acceptBtn")->sceneObject();
        // Calls the button's click handler directly, so this tests what the button does and not
        // whether a touch reaches it.
        Engine::UI::EventListener::Get(button)->onClick(button);
        world.Step(3);
        EXPECT_FALSE(shown(ui().GetUI<UIEliteChallengeAccept>()));
        EXPECT_FALSE(EliteChallengeManager::instance().IsWaitAcceptChallenge);
        EXPECT_EQ(shown(ui().GetUI<UIEliteChallenge>()), !decline);
        // Closes what the go button opened, so that nothing stays up after the pass; it is also
        // called after declining.
        ui().CloseUI<UIEliteChallenge>();
        world.Step(3);
    }
}
