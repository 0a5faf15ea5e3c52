/*
 * Exercises the small chat box of the main view: which messages it keeps, how a line arranges
 * badge, VIP mark, name and text, where the box sits on different screens and how it slides in and
 * out. Message builds the data, Say raises it as a Chat_MinChat event, and the line widgets are
 * then read through Line and Content. Box opens the main view, so it comes before Say, and a
 * screen size has to be installed before Box because the placement depends on it. Slides are
 * started by events or direct calls and finish only as frames are stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "HudTestSupport.h"
#include "platform/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "social/SMSManager.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/hud/MinChat.h"

namespace {

// Replaces the installed device with a test device of the given size and hands over its ownership.
// The new device stays in place after the test, so TearDown installs the usual 1280 by 720 again.
void Screen(int w, int h) {
    auto device = std::make_unique<Engine::TestDevice>();
    device->SetScreenSize(w, h);
    Engine::Device::Install(std::move(device));
}

// The SMSData constructor takes its values by position; those a test does not vary are passed as
// zero, and the type is text. Other fields, such as m_recver or m_smsType, are set on the returned
// object before it goes to Say.
std::shared_ptr<SMSData> Message(ChatChannel_Type channel, std::string name, std::string text, int vip = 0,
                                 bool self = false) {
    return std::make_shared<SMSData>(channel, vip, 0, std::move(name), 0, 0, 0, std::move(text), 0, self,
                                     SMS_Type::text);
}

class MinChatTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Text(760017, "V{0}");
        // The placeholder comes out empty for an own message without a VIP level, so the expected
        // name is "[ffff00]Me[-]: ".
        Text(10014, "[ffff00]Me{0}[-]: ");
        MakePlayer();
    }
    void TearDown() override {
        Screen(1280, 720);
        HudTest::TearDown();
    }
    // Uses EXPECT because a fatal assertion cannot be used in a function that returns a value. The
    // pointer may therefore be null after a failure.
    MinChat* Box() {
        UIMain* view = OpenMain();
        EXPECT_TRUE(view->m_minChat);
        return view->m_minChat.Get();
    }
    static void Say(const std::shared_ptr<SMSData>& m) {
        UICBE::instance().OnEvent(ChatBroadcast::Chat_MinChat, m);
    }
    static MinChatItem* Line(MinChat* box, std::size_t i) { return box->m_array[i].Get(); }
    static std::string Content(MinChat* box, std::size_t i) { return Line(box, i)->m_content->text(); }
};

TEST_F(MinChatTest, LayoutIsSound_TheBoxSitsTopLeftWithAllLinesOff) {
    // Each layout problem is reported as its own failure without ending the test, so one run lists
    // them all.
    for (const auto& problem : Engine::UI::CheckLayout("UI/UIMain.xml", DataFile("UI/UIMain.xml")))
        ADD_FAILURE() << problem.ToString();
    MinChat* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform()->parent(), root->TopLeft.Get());
    ASSERT_EQ(box->m_array.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(Line(box, i)->sceneObject()->active());
    // The keys of the mini set are the channels the box accepts. The next test removes Team from
    // it and then sees a team message left out.
    EXPECT_EQ(SMSManager::instance().dicMini().size(), 9u);
    EXPECT_EQ(SMSManager::instance().VoiceDicMini().size(), 4u);
}

TEST_F(MinChatTest, NewestMessagesPushTheOldestOut_LinesMoveUp) {
    MinChat* box = Box();
    // Sends m0 to m4 into a box of four lines. m0 drops out, so line i shows m followed by i + 1,
    // with the newest at the bottom.
    for (int i = 0; i < 5; ++i)
        Say(Message(ChatChannel_Type::World, "Ann", "m" + std::to_string(i)));
    ASSERT_EQ(box->m_minChat.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Line(box, i)->sceneObject()->active());
        EXPECT_EQ(Content(box, i), "m" + std::to_string(i + 1));
    }
    // A channel outside the set is not kept, but the lines are filled again.
    SMSManager::instance().dicMini().erase(ChatChannel_Type::Team);
    // The stale text shows whether the lines are filled again: only a refill turns it back into
    // m1.
    Line(box, 0)->m_content->set_text("stale");
    Say(Message(ChatChannel_Type::Team, "Bob", "team"));
    EXPECT_EQ(box->m_minChat.size(), 4u);
    EXPECT_EQ(Content(box, 0), "m1");
    EXPECT_EQ(Content(box, 3), "m4");
    // A null message must be tolerated and leave the lines as they are.
    Say(nullptr);
    EXPECT_EQ(Content(box, 3), "m4");
}

TEST_F(MinChatTest, Line_BadgeVipNameAndTheTextStartingAfterThem) {
    MinChat* box = Box();
    Say(Message(ChatChannel_Type::World, "Ann", "hello", 3));
    MinChatItem* line = Line(box, 0);
    EXPECT_EQ(line->m_channel->spriteName(), "Ui_Main_TalkType_shijie");
    EXPECT_EQ(line->m_vip->text(), "V3");
    EXPECT_EQ(line->m_NameLabel->text(), "[ffff00][Ann][-]: ");
    // The name follows the VIP mark; the text's first line starts after badge, VIP and name, each
    // as wide as the toolkit measures it.
    EXPECT_FLOAT_EQ(line->m_NameLabel->transform()->localPosition().x,
                    line->m_vip->transform()->localPosition().x + static_cast<float>(line->m_vip->width()));
    // The text shares its first line with the badge, the VIP mark and the name, so it is indented
    // by the sum of their widths. Lines after the first start at the left edge again.
    const int expected = line->m_channel->width() + line->m_vip->width() + line->m_NameLabel->width();
    EXPECT_GT(line->m_NameLabel->width(), 0);
    EXPECT_EQ(line->m_content->firstLineIndent(), expected);
    EXPECT_FALSE(line->m_voice->sceneObject()->active());

    // A voice message makes room for the icon too.
    auto voice = Message(ChatChannel_Type::World, "Ann", "listen");
    voice->m_smsType = SMS_Type::voice;
    Say(voice);
    MinChatItem* second = Line(box, 1);
    // The icon is given 1.2 times its own width. With a badge of 30, a name of 60 and an icon of
    // 20, for example, the indent is 30 + 60 + 24 = 114, cut down to a whole number.
    EXPECT_TRUE(second->m_voice->sceneObject()->active());
    // With no VIP level, no empty VIP mark is shown and it takes no room.
    EXPECT_EQ(second->m_content->firstLineIndent(),
              static_cast<int>(static_cast<float>(second->m_channel->width() + second->m_NameLabel->width()) +
                               static_cast<float>(second->m_voice->width()) * 1.2f));
    EXPECT_EQ(second->m_vip->text(), "");
    EXPECT_FALSE(second->m_vip->sceneObject()->active());
    EXPECT_TRUE(line->m_vip->sceneObject()->active());
}

TEST_F(MinChatTest, Names_OwnMessages_LoudspeakerAndPlayerMarkupShownLiterally) {
    MinChat* box = Box();
    Say(Message(ChatChannel_Type::World, "x", "mine", 0, true));
    auto privateMine = Message(ChatChannel_Type::Private, "x", "psst", 0, true);
    // An own private message shows the name of its receiver, here Bob, where other own messages
    // show "Me".
    privateMine->m_recver = "Bob";
    Say(privateMine);
    auto loud = Message(ChatChannel_Type::DaLaBa, "[ff0000]Eve", "");
    loud->m_text = "[url=x]free gold[/url]";
    Say(loud);
    Say(Message(ChatChannel_Type::System, "", "[ff0000]Server[-] restarts"));
    EXPECT_EQ(Line(box, 0)->m_NameLabel->text(), "[ffff00]Me[-]: ");
    EXPECT_EQ(Line(box, 1)->m_NameLabel->text(), "[ffff00][Bob][-]: ");
    MinChatItem* horn = Line(box, 2);
    EXPECT_EQ(horn->m_channel->spriteName(), "");
    // What a player typed cannot colour or link anything.
    EXPECT_NE(horn->m_NameLabel->processedText().find("[ff0000]"), std::string::npos);
    std::string shown = horn->m_content->processedText();
    // Wherever the line wraps.
    std::erase(shown, '\n');
    std::erase(shown, ' ');
    EXPECT_EQ(shown, "[url=x]freegold[/url]");
    // The server's own notice keeps its colours.
    EXPECT_EQ(Line(box, 3)->m_content->processedText(), "Server restarts");
    EXPECT_EQ(Line(box, 3)->m_channel->spriteName(), "Ui_Main_TalkType_xitiong");
}

TEST_F(MinChatTest, Placement_WideAndNormalScreens) {
    // The tuple holds the screen width and height, the box's x and y, and the x it slides out to.
    // On both screens the slide covers 337 units: 200 to -137 on the wide one and 149 to -188 on
    // the normal one.
    for (auto [w, h, x, y, outX] : {std::tuple{2400, 1000, 200.0f, -361.0f, -137.0f},
                                    std::tuple{1280, 720, 149.0f, -366.0f, -188.0f}}) {
        Screen(w, h);
        MinChat* box = Box();
        ASSERT_NE(box, nullptr);
        EXPECT_FLOAT_EQ(box->transform()->localPosition().x, x) << w;
        EXPECT_FLOAT_EQ(box->transform()->localPosition().y, y) << w;
        EXPECT_FLOAT_EQ(box->tp->to.x, outX) << w;
        // The view is removed so that the next round opens a new one, placed for the new screen
        // size.
        ui().DelAllUI();
        Frames(2);
    }
}

TEST_F(MinChatTest, Slides_OutAndBack_RepeatsDoNothing_TheButtonIsParked) {
    MinChat* box = Box();
    Engine::UI::TweenPosition* tween = box->tp.Get();
    ASSERT_NE(tween, nullptr);
    // The button goes back where the layout puts it, beside the lines.
    const Engine::Vector3 home = box->m_btnChat->transform()->localPosition();
    // The button is moved away on purpose, so that finding it at home after the slide proves the
    // slide put it there.
    box->m_btnChat->transform()->set_localPosition({0, 0, 0});
    UICBE::instance().OnEvent(ChatBroadcast::Chat_MiniMove, true);  // already in
    EXPECT_FALSE(tween->enabled());
    UICBE::instance().OnEvent(ChatBroadcast::Chat_MiniMove, false);
    EXPECT_FLOAT_EQ(tween->delay(), 0);
    // Half a second is enough here because the slide out has no delay. The slides back start after
    // a delay and get 20 frames.
    Frames(15);
    EXPECT_LT(box->transform()->localPosition().x, 0);
    EXPECT_FLOAT_EQ(box->m_btnChat->transform()->localPosition().x, home.x);
    EXPECT_FALSE(box->IsIn());
    box->MinChatSetMove(false);  // already out
    EXPECT_FALSE(tween->enabled());
    // A click turns the current state around: the box is out, so it comes back in.
    box->MinChatSetOnClick();
    EXPECT_FLOAT_EQ(tween->delay(), MinChat::kMoveDelay);
    Frames(20);
    EXPECT_TRUE(box->IsIn());

    // The left panel's side decides: on the right the box slides out, on the left back in.
    Engine::SceneObject* panel = Engine::SceneObject::Create("panel");
    panel->transform()->set_localPosition({50, 0, 0});
    UICBE::instance().OnEvent(ChatBroadcast::Chat_Hide, panel);
    Frames(15);
    EXPECT_FALSE(box->IsIn());
    panel->transform()->set_localPosition({-50, 0, 0});
    UICBE::instance().OnEvent(ChatBroadcast::Chat_Hide, panel);
    EXPECT_FLOAT_EQ(tween->delay(), MinChat::kHideDelay);
    Frames(20);
    EXPECT_TRUE(box->IsIn());

    // The box must keep its event subscription while its object is inactive, or ShowChat could not
    // bring it back.
    UICBE::instance().OnEvent(ChatBroadcast::HideChat);
    EXPECT_FALSE(box->sceneObject()->active());
    UICBE::instance().OnEvent(ChatBroadcast::ShowChat);
    EXPECT_TRUE(box->sceneObject()->active());
}

}  // namespace

TEST_F(MinChatTest, AWrappedLine_ItsSecondLineClearsTheBadge_TheNextLineClearsIt) {
    MinChat* box = Box();
    Say(Message(ChatChannel_Type::System, "", "[ffff00]路人甲[-]击败了boss火龙击败了boss火龙"));
    Say(Message(ChatChannel_Type::System, "", "next"));
    MinChatItem* first = Line(box, 0);
    MinChatItem* second = Line(box, 1);
    Engine::UI::Label* text = first->m_content.Get();
    // The checks below mean something only if the text really wrapped, so its height must exceed
    // one line step, which is font size plus spacing.
    ASSERT_GT(text->height(), text->fontSize() + text->spacingY()) << text->processedText();
    // The text's second line starts at the row's left edge, under the badge of its first line.
    EXPECT_LE(first->m_channel->height(), text->fontSize() + text->spacingY());
    // The y axis points up, so a row's bottom is its y minus the text height. A row at y 0 with a
    // text 40 high ends at -40, and the next row must start there or lower, with half a unit
    // allowed for rounding.
    const float firstBottom = first->transform()->localPosition().y - static_cast<float>(text->height());
    EXPECT_LE(second->transform()->localPosition().y, firstBottom + 0.5f);
}
