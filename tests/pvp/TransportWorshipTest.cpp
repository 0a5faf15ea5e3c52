/*
 * Checks two features of the castle: the transport that an NPC starts with a progress bar, and the
 * worship window with its coin and gold paths. In the transport tests, listeners take the progress
 * bar's place and keep the callbacks it would receive, so a test decides when the bar completes or
 * asks whether to break off. In the worship tests the window opens from a delivered data reply,
 * with a small cost table and level limit loaded beforehand. Both fixtures judge the outcome by
 * the messages recorded as sent and by the state left behind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PvpTestSupport.h"
#include "core/resources/GameUnitCreater.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "protocol/block_320xx.pb.h"
#include "pvp/ProgressTransport.h"
#include "pvp/ProgressTransportProcesser.h"
#include "pvp/SabacWorshipDataMgr.h"
#include "pvp/SabacWorshipProcessers.h"
#include "pvp/UINewSabacWorship.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/MainCharacterController.h"
#include "world/player/MainCharacterMoveState.h"
#include "world/player/PlayerData.h"
#include "world/units/NPCBase.h"
#include "world/units/PlayerModel.h"

namespace {

using namespace NetWorkMessage;
namespace P = ProtoNetWorkMessage;
constexpr int kStartTrans = static_cast<int>(P::GameCode::cmd_c2gs_newsabac_start_trans);
constexpr int kInterrupt = static_cast<int>(P::GameCode::cmd_c2gs_newsabac_trans_interrput);
constexpr int kComplete = static_cast<int>(P::GameCode::cmd_c2gs_newsabac_trans_complete);
constexpr int kWorship = static_cast<int>(P::GameCode::cmd_c2gs_sabac_worshiped);

// The callbacks stay empty until ProgressPlay is raised, so an empty interrupt also proves that no
// bar was started.
class TransportTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        player = MakePlayer(30);
        // The listener keeps the two callbacks and the length instead of running a bar, so nothing
        // completes by itself as time passes.
        UIEM::instance().AddEvent<std::function<void()>, std::function<bool()>, float, std::string>(
            UIEventEnum::ProgressPlay, this, nullptr,
            [this](const std::function<void()>& done, const std::function<bool()>& check, float t,
                   const std::string&) {
                complete = done;
                interrupt = check;
                length = t;
            });
        UIEM::instance().AddEvent<>(UIEventEnum::ProgressClose, this, nullptr, [this] { ++closed; });
        npc = OrrinCommon::GameUnitCreater::CreateGameUnit<NPCTransport>();
        // The two ids differ on purpose: the unit's own id must arrive as npc_id and the config id
        // as npc_data_id, and a mix-up would show.
        npc->Info().m_ID = 4401;
        npc->Info().m_configID = 77;
        Frames(2);
    }
    void StartReply(int code) {
        P::gs2c_newsabac_start_trans m;
        m.set_ret_code(code);
        Deliver<Processergs2c_newsabac_start_trans>(m);
    }
    MainCharacterController* player = nullptr;
    NPCTransport* npc = nullptr;
    std::function<void()> complete;
    // Asking has an effect: once the player is no longer idle, the call returns true, sends the
    // interrupt message and puts the transport back to Stop.
    std::function<bool()> interrupt;
    float length = 0;
    int closed = 0;
};

// Stop -> Pre on the first ask only; a refusal (code 0) returns to Stop and the next ask goes out
// once the player has left the NPC;
// code 1 starts the 3 s bar; walking off sends one interrupt naming the NPC; a hit outside the
// channel sends nothing; completion names the NPC of the start.
TEST_F(TransportTest, StateMachine) {
    using S = ProgressTransport::TransportState;
    ProgressTransport& t = ProgressTransport::instance();
    t.Pre(npc);
    // The second call finds the state already at Pre and sends nothing, so the count below stays
    // at one.
    t.Pre(npc);
    EXPECT_EQ(t.state, S::Pre);
    EXPECT_EQ(Sent(kStartTrans), 1);
    t.Stop();
    EXPECT_EQ(Sent(kInterrupt), 0) << "a hit before the channel";
    StartReply(0);
    EXPECT_EQ(t.state, S::Stop);
    EXPECT_FALSE(interrupt);
    t.Pre(npc);
    EXPECT_EQ(Sent(kStartTrans), 1) << "refused: not asked again while the player stays";
    // Left lifts the block that the refusal set for this NPC; without it the next Pre would stay
    // silent too.
    t.Left(npc);
    t.Pre(npc);
    EXPECT_EQ(Sent(kStartTrans), 2);
    StartReply(1);
    EXPECT_EQ(t.state, S::Start);
    ASSERT_TRUE(interrupt);
    EXPECT_FLOAT_EQ(length, 3.0f);
    EXPECT_FALSE(interrupt()) << "standing still";
    // The move state takes over on the next frame, so one frame runs, and the assert makes sure
    // the player has left idle before the check is asked.
    player->m_fsmMachine.NextState(std::make_shared<MainCharacterMoveState>());
    Frames(1);
    ASSERT_FALSE(player->IsState(CharacterStateType::IDLE_STATE));
    EXPECT_TRUE(interrupt());
    EXPECT_EQ(t.state, S::Stop);
    const auto interrupts = SentOf<P::c2gs_newsabac_trans_interrput>(*sent, kInterrupt);
    ASSERT_EQ(interrupts.size(), 1u);
    EXPECT_EQ(interrupts[0].npc_id(), 4401);
    // The transport has already stopped, so a further Stop must not send a second interrupt.
    t.Stop();
    EXPECT_EQ(Sent(kInterrupt), 1);
    // Here the bar ended through its own check, so no close event is raised; the Stop from outside
    // further down has to close the bar and raises one.
    EXPECT_EQ(closed, 0);

    // An interrupted channel does not block the NPC as a refusal does, so Pre may ask again
    // without a Left in between.
    t.Pre(npc);
    StartReply(1);
    t.Stop();
    EXPECT_EQ(Sent(kInterrupt), 2);
    EXPECT_EQ(closed, 1);
    t.Pre(npc);
    StartReply(1);
    // The kept callback is called by hand, as the bar would do when it has run full.
    complete();
    EXPECT_EQ(t.state, S::Stop);
    const auto done = SentOf<P::c2gs_newsabac_trans_complete>(*sent, kComplete);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].npc_id(), 4401);
    EXPECT_EQ(done[0].npc_data_id(), 77);
}

// Standing idle beside the NPC after a refusal sends nothing more; walking off and back asks once.
TEST_F(TransportTest, RefusedStart_AskedAgainOnlyAfterLeavingTheNpc) {
    const Engine::Vector3 at = player->transform()->position();
    // Nothing calls Pre here: the NPC finds the player beside it in its own update and asks by
    // itself. It is the NPC that gets moved, so the player stays idle throughout.
    npc->transform()->set_position(at);
    Frames(1);
    EXPECT_EQ(Sent(kStartTrans), 1);
    StartReply(0);
    Frames(90);
    EXPECT_EQ(Sent(kStartTrans), 1) << "three seconds by the NPC after the refusal";
    // Five units take the player out of the NPC's range, and the frames that follow let the NPC
    // notice it before it comes back.
    npc->transform()->set_position({at.x + 5, at.y, at.z});
    Frames(2);
    npc->transform()->set_position(at);
    Frames(2);
    EXPECT_EQ(Sent(kStartTrans), 2);
    // The second refusal blocks the NPC again, so leaving buys one new request and not a lasting
    // permission.
    StartReply(0);
    Frames(30);
    EXPECT_EQ(Sent(kStartTrans), 2);
}

class WorshipTest : public HudTest {
protected:
    // The confirm dialog is listed beside the window because the gold path opens it.
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UINewSabacWorship", "UI/UINewSabacWorship"}, {"UICommonHint", "UI/UICommonHint"}};
    }
    void SetUp() override {
        HudTest::SetUp();
        MakePlayer(50);
        // CommonHint keeps its text and confirm callback in static members, so they are cleared
        // before a test reads them.
        CommonHint::ResetShared();
        TableWriter w;
        // Row 1 is coin at a cost of 1000 and row 2 gold at 50. The experience is 100 times the
        // id, which gives the "exp 100" and "exp 200" lines.
        for (const auto& [id, cost] : {std::pair{1, 1000}, std::pair{2, 50}}) {
            WorshipDef row;
            row.m_id = id;
            row.m_type = id;
            row.m_exp = 100 * id;
            row.m_exp_add = 7;
            row.m_cost = cost;
            row.SavePublicData(w);
        }
        WorshipDefManagerInstance::instance().LoadBytes(w.Take());
        TableWriter c;
        ConstDefineDef limit;
        // Constant 53 is the level limit, 40 here; the last step of BothPaths goes below it.
        limit.m_id = 53;
        limit.m_value_int = 40;
        limit.SavePublicData(c);
        ConstDefineDefManagerInstance::instance().LoadBytes(c.Take());
        Text(303902012, "vacant");
        Text(303902005, "exp {0}");
        Text(303902010, "pay {0}?");
        Text(303902007, "done");
    }
    // Builds a data reply: hero 0 means no holder, the two counts are the worships already done,
    // and look adds the holder's name and career.
    static P::gs2c_sabac_worship_infos Data(std::int64_t hero, int coinTimes, int goldTimes, bool look) {
        P::gs2c_sabac_worship_infos m;
        m.set_sabac_hero_id(hero);
        for (const auto& [type, times] : {std::pair{1, coinTimes}, std::pair{2, goldTimes}}) {
            auto* e = m.add_worship_infos();
            e->set_sabac_type(2);
            e->set_type(type);
            e->set_times(times);
            e->set_id(type);
        }
        // Calling mutable_hero_info creates the sub-message, so it is touched only when the reply
        // is meant to carry a look.
        if (look) {
            m.mutable_hero_info()->set_name("[ff0000]Lord");
            m.mutable_hero_info()->set_career(1);
        }
        return m;
    }
    // The reply alone opens the window. The result is null when none came up; on a window already
    // open, tests deliver the reply directly instead.
    UINewSabacWorshipWnd* Open(const P::gs2c_sabac_worship_infos& data) {
        Deliver<Processergs2c_sabac_worship_infos>(data);
        Frames(6);
        UINewSabacWorship* w = ui().GetUI<UINewSabacWorship>();
        return w ? w->sceneObject()->GetComponentInChildren<UINewSabacWorshipWnd>(true) : nullptr;
    }
};

// The data reply opens the window: the holder or the vacant text, the buttons by the counts done
// against the one allowed, the experience lines; no model without a holder.
TEST_F(WorshipTest, ButtonStates) {
    // One worship of each type is allowed: coin stands at 0 and can be pressed, gold at 1 is used
    // up.
    UINewSabacWorshipWnd* wnd = Open(Data(0, 0, 1, false));
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->m_NameLabel->text(), "vacant");
    EXPECT_TRUE(wnd->m_NoHero->active());
    EXPECT_FALSE(wnd->m_HeroPos->active());
    EXPECT_EQ(wnd->m_player.Get(), nullptr);
    EXPECT_TRUE(wnd->m_CoinWorshipBtn->isEnabled());
    EXPECT_FALSE(wnd->m_GoldWorshipBtn->isEnabled());
    EXPECT_EQ(wnd->m_CoinRewardsLabel->text(), "exp 100");
    EXPECT_EQ(wnd->m_GoldRewardsLabel->text(), "exp 200");
    // The record is cleared so that the zero below speaks for this click: with no holder there is
    // nobody to look at.
    sent->Clear();
    wnd->LookHeroInfosOnClick();
    EXPECT_EQ(Sent(static_cast<int>(P::GameCode::cmd_c2gs_rank_look)), 0);

    // The open window is refilled in place, now with a holder and the counts swapped, so each
    // button has to change its state.
    Deliver<Processergs2c_sabac_worship_infos>(Data(88, 1, 0, true));
    Frames(2);
    EXPECT_NE(wnd->m_NameLabel->text(), "vacant");
    EXPECT_NE(wnd->m_player.Get(), nullptr);
    // The shipped seat carries the lord's name on him, under the seat his figure stands on.
    auto* onHim = UICommon::UICommonMethod::FindComponent<Engine::UI::Label>(wnd->m_HeroPos.Get(), "Name");
    ASSERT_NE(onHim, nullptr);
    // The opening bracket is escaped as "[[]", so the colour tag in the name is shown as plain
    // text.
    EXPECT_EQ(onHim->text(), "[[]ff0000]Lord");
    EXPECT_FALSE(wnd->m_NameLabel->sceneObject()->active()) << "one name only";
    EXPECT_TRUE(wnd->m_HeroPos->active());
    EXPECT_FALSE(wnd->m_NoHero->active());
    EXPECT_FALSE(wnd->m_CoinWorshipBtn->isEnabled());
    EXPECT_TRUE(wnd->m_GoldWorshipBtn->isEnabled());
    // Without a look the last holder's stays.
    Deliver<Processergs2c_sabac_worship_infos>(Data(88, 1, 0, false));
    Frames(2);
    // The stored name stays raw; escaping happens where it is shown, not in the data.
    EXPECT_EQ(SabacWorshipDataMgr::instance().CurCastellanInfos().name, "[ff0000]Lord");
}

// Coin with exactly the cost goes at once; gold always asks first, and only the confirm sends;
// below the level limit nothing goes; a success (code 1) refreshes with its text.
TEST_F(WorshipTest, BothPaths) {
    UINewSabacWorshipWnd* wnd = Open(Data(88, 0, 0, true));
    ASSERT_NE(wnd, nullptr);
    PlayerData& player = GameHelpers::playerData();
    // The coins match the cost of row 1 exactly, which must be enough; the 60 gold more than
    // covers the 50 of row 2.
    player.m_bindCoin = 1000;
    player.m_gold = 60;
    sent->Clear();
    wnd->ReqWorship(SabacWorshipType::CoinWorship);
    auto sentNow = SentOf<P::c2gs_sabac_worshiped>(*sent, kWorship);
    ASSERT_EQ(sentNow.size(), 1u);
    EXPECT_EQ(sentNow[0].sabac_type(), 2);
    EXPECT_EQ(sentNow[0].sabac_worshiped_type(), 1);
    player.m_bindCoin = 999;
    wnd->ReqWorship(SabacWorshipType::CoinWorship);
    EXPECT_EQ(Sent(kWorship), 1) << "one coin short";
    wnd->ReqWorship(SabacWorshipType::GoldWorship);
    Frames(4);
    EXPECT_EQ(Sent(kWorship), 1) << "gold asks first";
    EXPECT_EQ(CommonHint::g_text, "pay 50?");
    ASSERT_TRUE(CommonHint::g_rightEvent);
    // Calling the kept callback stands for pressing the dialog's confirm button.
    CommonHint::g_rightEvent();
    // The record was not cleared since the coin request, so the gold one is the second entry.
    sentNow = SentOf<P::c2gs_sabac_worshiped>(*sent, kWorship);
    ASSERT_EQ(sentNow.size(), 2u);
    EXPECT_EQ(sentNow[1].sabac_worshiped_type(), 2);

    // The reply reports gold done once out of one allowed, so its button must go grey without a
    // new data reply.
    P::gs2c_sabac_worshiped reply;
    reply.set_ret_code(1);
    reply.mutable_worship_infos()->set_type(2);
    reply.mutable_worship_infos()->set_times(1);
    reply.mutable_worship_infos()->set_id(2);
    hints.clear();
    Deliver<Processergs2c_sabac_worshiped>(reply);
    EXPECT_EQ(hints, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(wnd->m_GoldWorshipBtn->isEnabled());
    // Only the code differs from the reply before, so the missing "done" text is due to the 0.
    reply.set_ret_code(0);
    hints.clear();
    Deliver<Processergs2c_sabac_worshiped>(reply);
    EXPECT_TRUE(hints.empty()) << "0 is no success here";

    // The level is set in both places that hold it. The coins are still at 999, one short of the
    // cost, yet the single hint is the one about the level.
    player.m_info.m_level = 10;
    GameHelpers::playerInfo().m_level = 10;
    Text(303902009, "too low");
    hints.clear();
    wnd->ReqWorship(SabacWorshipType::CoinWorship);
    EXPECT_EQ(hints, (std::vector<std::string>{"too low"}));
}

}  // namespace
