/*
 * Checks the loudspeaker form, the settings window of the mini chat and the queue of arrow calls,
 * which share the chat fixture. The form and settings tests open a window, call its click handlers
 * and read back notices, hints, sprites or the frame sent. The arrow tests hand messages straight
 * to the network handler and age the queue by calling its update, so no frames have to run.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ChatTestSupport.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "social/AcrossCloudArrowManager.h"
#include "social/ChatMinWnd.h"
#include "social/ChatProcessers.h"
#include "social/UIChatMin.h"
#include "social/UIDaLaBa.h"
#include "ui/hud/NewTipsManager.h"

namespace {

using CT = ChatChannel_Type;

class LoudspeakerTest : public ChatTest {
protected:
    DaLaBa* Open() {
        ui().OpenUI<UIDaLaBa>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        world.Step(5);
        UIDaLaBa* window = ui().GetUI<UIDaLaBa>();
        return window ? window->sceneObject()->GetComponentInChildren<DaLaBa>(true) : nullptr;
    }
};

TEST_F(LoudspeakerTest, FortyVisibleCharacters_MarkupFree_KeywordsRefused) {
    Texts({{1013229, "too long"}, {1011361, "empty"}, {1011360, "blocked"}});
    Words({}, {"gm"});
    DaLaBa* form = Open();
    ASSERT_NE(form, nullptr);
    Engine::UI::InputField* input = form->m_input.Get();
    // 0 means no limit, so the field does not cut the 41 characters before the form can refuse
    // them.
    input->set_characterLimit(0);
    SentFrames sent;
    // A text that is too long is told as a notice, an empty or blocked one as a hint, and the
    // other of the two must stay empty. A keyword inside a longer word blocks the line here, where
    // the chat would mask it.
    const struct {
        std::string text;
        const char* notice;
        const char* hint;
    } refusals[] = {
        {std::string(41, 'a'), "too long", ""},
        {"   ", "", "empty"},
        {"callgmnow", "", "blocked"},
    };
    for (const auto& r : refusals) {
        notices.clear();
        CommonHint::g_text.clear();
        input->set_value(r.text);
        form->SureOnClick();
        EXPECT_EQ(notices.empty() ? "" : notices[0], std::string(r.notice)) << r.text;
        EXPECT_EQ(CommonHint::g_text, r.hint) << r.text;
    }
    EXPECT_TRUE(sent.Frames().empty());
    // Exactly at the limit: 38 letters and "c" and "d" make 40. The two spaces are dropped and the
    // colour tags are not counted, though the tags are still sent.
    input->set_value("[ff0000]" + std::string(38, 'b') + " c d[-]");
    form->SureOnClick();
    const auto request = sent.Only<ProtoNetWorkMessage::c2gs_chat>(15001);
    EXPECT_EQ(request.channel_id(), 256);
    EXPECT_EQ(request.msg(), "[ff0000]" + std::string(38, 'b') + "cd[-]");
}

TEST_F(LoudspeakerTest, TypingTrimsOnlyWithALimit) {
    DaLaBa* form = Open();
    ASSERT_NE(form, nullptr);
    Engine::UI::InputField* input = form->m_input.Get();
    // Even with a field limit of 80, the handler cuts 45 characters to 40. With 0, below, it
    // leaves all 45.
    input->set_characterLimit(80);
    input->set_value(std::string(45, 'x'));
    form->NameChange();
    EXPECT_EQ(input->value(), std::string(40, 'x'));
    input->set_characterLimit(0);
    input->set_value(std::string(45, 'x'));
    form->NameChange();
    EXPECT_EQ(input->value().size(), 45u);
}

class MiniChatSettingsTest : public ChatTest {};

TEST_F(MiniChatSettingsTest, TogglesTheSets_OpeningLeavesTheWarehouseBlockAsItWas) {
    SMSManager::instance().SetMiniChat();
    // Opening the window must show the block's state without changing it, so it is tried with the
    // block off and then on. The key added in the second pass stays set after the loop.
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked);
        if (blocked)
            ui().AddKeyToDontShowAgain("ChatPingBiCunQu");
        ui().OpenUI<ChatMinWnd>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        world.Step(5);
        UIChatMin* body = ui().GetUI<ChatMinWnd>()->sceneObject()->GetComponentInChildren<UIChatMin>(true);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(ui().DontShowAgain("ChatPingBiCunQu"), blocked);
        EXPECT_EQ(body->m_pingbiCheck->active(), blocked);
        EXPECT_EQ(body->m_worldButton->normalSprite(), "btn_green");
        ui().DelUI<ChatMinWnd>();
        world.Step(2);
    }
    ui().OpenUI<ChatMinWnd>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    world.Step(5);
    UIChatMin* body = ui().GetUI<ChatMinWnd>()->sceneObject()->GetComponentInChildren<UIChatMin>(true);
    body->WorldChannelOnClick();
    EXPECT_FALSE(SMSManager::instance().dicMini().contains(CT::World));
    // Off wears the unchosen template's look, a button still, told apart from one that is on.
    EXPECT_EQ(body->m_worldButton->normalSprite(), "btn_grey");
    body->WorldChannelOnClick();
    EXPECT_TRUE(SMSManager::instance().dicMini().contains(CT::World));
    EXPECT_EQ(body->m_worldButton->normalSprite(), "btn_green");
    // The starting state of the voice button is not assumed: two clicks must show the two
    // different sprites, in either order.
    body->WorldVoiceOnClick();
    const std::string first = body->m_voiceWorldBtn->normalSprite();
    body->WorldVoiceOnClick();
    EXPECT_EQ(std::set<std::string>({first, body->m_voiceWorldBtn->normalSprite()}),
              std::set<std::string>({"btn_grey", "btn_green"}));
    // The loop left the block on, so this one click has to clear it.
    body->PingBiCunQuOnClick();
    EXPECT_FALSE(ui().DontShowAgain("ChatPingBiCunQu"));
}

class ArrowTest : public ChatTest {
protected:
    // Runs the handler as if the server had sent the call. The caller's name is always "Ann", so
    // calls are told apart by id.
    static void Call(std::int64_t who) {
        ProtoNetWorkMessage::gs2c_arrow_msg msg;
        msg.set_player_id(who);
        msg.set_player_name("Ann");
        msg.set_map_data_id(1);
        NetWorkMessage::Processergs2c_arrow_msg handler;
        handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_arrow_msg>(msg);
        handler.process();
    }
    // Turns seconds into a number of fixed steps, since UpdateTime takes no time argument. At a
    // step of 0.02, for example, 10 seconds would be 500 calls.
    static void Age(float seconds) {
        const int steps = static_cast<int>(std::lround(seconds / Engine::Time::fixedStep()));
        for (int i = 0; i < steps; ++i)
            AcrossCloudArrowManager::instance().UpdateTime();
    }
};

// Call 1 comes at 0 s and call 2 at 10 s. At 29 s the first is shown, at 30.05 s it expires and
// its dialog goes, and at 40.05 s the second follows.
TEST_F(ArrowTest, CallsExpireAt30Seconds_AShownOneClosesItsDialog) {
    Texts({{300002007, "go to {0} for {1}?"}});
    AcrossCloudArrowManager& arrows = AcrossCloudArrowManager::instance();
    int removed = 0;
    UIEM::instance().AddEvent<NewTipsType>(UIEventEnum::RemoveTipsData, this, &removed,
                                           [&removed](NewTipsType) { ++removed; });
    Call(1);
    Age(10);
    Call(2);
    Age(19);
    arrows.Show();
    ASSERT_EQ(arrows.m_currentMsg, arrows.m_Msgs.front());
    EXPECT_NE(CommonHint::g_text.find("for Ann?"), std::string::npos);
    // Slightly more than the missing second, so that rounding in the summed steps can't keep the
    // call just under 30.
    Age(1.05f);
    EXPECT_FALSE(arrows.m_currentMsg);
    EXPECT_EQ(arrows.m_Msgs.size(), 1u);
    // One call is still waiting, so the tip stays. It is removed when the queue becomes empty.
    EXPECT_EQ(removed, 0);
    Age(10);
    EXPECT_TRUE(arrows.m_Msgs.empty());
    EXPECT_EQ(removed, 1);
    // The listener refers to a local variable, so it must be gone before the test returns.
    UIEM::instance().RemoveEvent<NewTipsType>(UIEventEnum::RemoveTipsData, this, &removed);
}

TEST_F(ArrowTest, GoAnswersTheServer_TheNextCallWaitsForAnotherTap) {
    AcrossCloudArrowManager& arrows = AcrossCloudArrowManager::instance();
    Call(1);
    Call(2);
    SentFrames sent;
    arrows.Show();
    ASSERT_TRUE(CommonHint::g_leftEvent);
    // Calls the action of the dialog's left button in place of a tap.
    CommonHint::g_leftEvent();
    const auto answer = sent.Only<ProtoNetWorkMessage::c2gs_respond_arrow>(13044);
    EXPECT_EQ(answer.player_id(), 1);
    // Answering takes the first call off the queue but does not show the second, which stays
    // queued until Show is called again.
    EXPECT_FALSE(arrows.m_currentMsg);
    ASSERT_EQ(arrows.m_Msgs.size(), 1u);
    EXPECT_EQ(arrows.m_Msgs.front()->m_msg.player_id(), 2);
    // Init also drops calls that are still waiting.
    arrows.Init();
    EXPECT_TRUE(arrows.m_Msgs.empty());
}

}  // namespace
