/*
 * Calls the HUD's answers directly and gathers what they send in a list, so that the number, order
 * and content of the messages can be checked. Answer tells by its result whether it took the
 * request, and passes its replies to the callback it is given. The heroes' states outlive a single
 * call, so the hero test reads them first and measures each change against that.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "HudControls.h"
#include "protocol/MessageId.h"
#include "protocol/block_19xxx.pb.h"
#include "protocol/block_28xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"

namespace {

using ProtoNetWorkMessage::GameCode;

// Keeps each message as its id and bytes, in the order of sending. The callback holds a pointer to
// this object, which must therefore stay in place for as long as the callback is used.
struct Sent {
    std::vector<std::pair<int, std::string>> frames;
    HudControls::Send send() {
        return [this](int id, const google::protobuf::Message& m) {
            frames.emplace_back(id, m.SerializeAsString());
        };
    }
};

int Id(GameCode code) {
    return static_cast<int>(code);
}

TEST(HudControlsTest, AfterEntry_TheMainTaskThenTheClaimedForecasts) {
    Sent sent;
    HudControls::PushAfterEntry(sent.send());
    // Two messages and no more, with the task list first; their ids are compared as plain numbers.
    ASSERT_EQ(sent.frames.size(), 2u);
    EXPECT_EQ(sent.frames[0].first, 19001);
    EXPECT_EQ(sent.frames[1].first, 32115);
    ProtoNetWorkMessage::gs2c_init_task_list tasks;
    ASSERT_TRUE(tasks.ParseFromString(sent.frames[0].second));
    ASSERT_EQ(tasks.accepted_list_size(), 1);
    EXPECT_EQ(tasks.accepted_list(0).task_data_id(), HudControls::kMainTask);
    EXPECT_EQ(tasks.accepted_list(0).progress_list().cur_count(), HudControls::kMainTaskProgress);
}

TEST(HudControlsTest, RequestsOfTheHudAreAnswered) {
    struct Case {
        GameCode request;
        GameCode reply;
    };
    ProtoNetWorkMessage::c2gs_rank_look look;
    look.set_player_id(42);
    for (const Case& c :
         {Case{GameCode::cmd_c2gs_daily_recharge_info, GameCode::cmd_gs2c_daily_recharge_info},
          Case{GameCode::cmd_c2gs_get_achieve_info, GameCode::cmd_gs2c_get_achieve_info},
          Case{GameCode::cmd_c2gs_rank_look, GameCode::cmd_gs2c_rank_look},
          Case{GameCode::cmd_c2gs_hero_info, GameCode::cmd_gs2c_hero_info},
          Case{GameCode::cmd_c2gs_hero_action, GameCode::cmd_gs2c_hero_action}}) {
        Sent sent;
        // The rank look is the one request here that names a player; the others are sent without a
        // body.
        const std::string body =
            c.request == GameCode::cmd_c2gs_rank_look ? look.SerializeAsString() : std::string();
        ASSERT_TRUE(HudControls::Answer(Id(c.request), body, sent.send())) << Id(c.request);
        // One frame exactly: a reply followed by a second message would fail here.
        ASSERT_EQ(sent.frames.size(), 1u);
        EXPECT_EQ(sent.frames[0].first, Id(c.reply));
    }
    // The forecast's claim is the role's: the game server answers it from the role's level.
    Sent sent;
    // False leaves the request to the caller, as with the heartbeat below, which is no matter of
    // the HUD.
    EXPECT_FALSE(HudControls::Answer(Id(GameCode::cmd_c2gs_get_foreshow_award), "", sent.send()));
    EXPECT_FALSE(HudControls::Answer(Id(GameCode::cmd_c2gs_heart_beat), "", sent.send()));
}

// The sample role's heroes come as one whole list; an action that fits a hero's state is done and
// followed by that hero's new state, one that does not is refused without a change.
TEST(HudControlsTest, Heroes_WholeList_ActionsThatFitChangeTheState) {
    // Asks for the list afresh at each call, so it shows the state that is kept and not an earlier
    // copy. If nothing was sent, at(0) throws and the test fails.
    auto list = [] {
        Sent sent;
        EXPECT_TRUE(HudControls::Answer(Id(GameCode::cmd_c2gs_hero_info), "", sent.send()));
        ProtoNetWorkMessage::gs2c_hero_info info;
        EXPECT_TRUE(info.ParseFromString(sent.frames.at(0).second));
        return info;
    };
    // Gives -1 for a hero that is not in the list, which the check of hero 302 below relies on.
    auto stateOf = [](const ProtoNetWorkMessage::gs2c_hero_info& info, int id) {
        for (const auto& h : info.data())
            if (h.hero_data_id() == id)
                return h.state();
        return -1;
    };
    const auto before = list();
    EXPECT_EQ(before.type(), 1);
    ASSERT_GE(before.data_size(), 2);
    const int state = stateOf(before, 302);
    ASSERT_GE(state, 0);
    // Returns the reply's code, which here reads 1 for done and 0 for refused. The frames stay in
    // the caller's object, for checking what followed the reply.
    auto act = [](int id, int code, Sent& sent) {
        ProtoNetWorkMessage::c2gs_hero_action action;
        action.set_hero_data_id(id);
        action.set_code(code);
        EXPECT_TRUE(
            HudControls::Answer(Id(GameCode::cmd_c2gs_hero_action), action.SerializeAsString(), sent.send()));
        ProtoNetWorkMessage::gs2c_hero_action reply;
        EXPECT_TRUE(reply.ParseFromString(sent.frames.at(0).second));
        return reply.ret_code();
    };
    Sent done;
    // The action that fits is the state plus one: a hero in state 0 takes action 1.
    EXPECT_EQ(act(302, state + 1, done), 1);
    ASSERT_EQ(done.frames.size(), 2u);
    EXPECT_EQ(done.frames[1].first, Id(GameCode::cmd_gs2c_hero_info));
    ProtoNetWorkMessage::gs2c_hero_info changed;
    ASSERT_TRUE(changed.ParseFromString(done.frames[1].second));
    // The message that follows carries the changed hero alone, not the whole list.
    ASSERT_EQ(changed.data_size(), 1);
    const int after = changed.data(0).state();
    EXPECT_NE(after, state);
    // The state that was sent and the state that is kept must be the same.
    EXPECT_EQ(stateOf(list(), 302), after);

    Sent refused;
    // Picks an action from 1 to 4 that is not the fitting one, after + 1. From state 1 it is 3;
    // from state 3, 5 would be out of range, so 1 is taken where 4 would fit.
    const int wrong = after + 2 > 4 ? 1 : after + 2;
    EXPECT_EQ(act(302, wrong, refused), 0);
    // The refusal is the sole message: no new state follows, and the list still shows the old one.
    EXPECT_EQ(refused.frames.size(), 1u);
    EXPECT_EQ(stateOf(list(), 302), after);
}

}  // namespace
