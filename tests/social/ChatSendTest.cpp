/*
 * Drives the chat window on its real layout and checks which lines reach the server, which are
 * refused with a notice, and how received lines are drawn. A test opens the window, types into its
 * input, calls the click handler, then reads the recorded frames or the last notice. The channel a
 * line goes to is not passed along: it is state in the SMSManager singleton, which the tests
 * change between sends. The send intervals are static in Chat, so the fixture sets them anew for
 * each test, and time moves by a fake clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ChatTestSupport.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/TasksGuide.h"
#include "guild/CampManager.h"
#include "guild/GuildInfo.h"
#include "items/model/Item.h"
#include "login/AutoLoginDriver.h"
#include "platform/BoxCollider.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "social/Chat.h"
#include "social/SMS.h"
#include "social/SMSManager.h"
#include "social/TeamManager.h"
#include "social/UIChat.h"
#include "ui/widgets/PopupMenu.h"

namespace {

using CT = ChatChannel_Type;

class ChatSendTest : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        TableWriter w;
        // Both rows ask for level 1, and the player is put at level 10 below.
        for (int id : {32, 36}) {
            UnlockDef row;
            row.m_id = id;
            row.m_unlockType = 2;
            row.m_level = 1;
            row.SavePublicData(w);
        }
        UnlockDefManagerInstance::instance().LoadBytes(w.Take());
        GameHelpers::playerInfo().m_level = 10;
        // Each refusal gets its own short text, so the last notice tells which check stopped a
        // line. The {0} takes the seconds left.
        Texts({{70033, "wait {0}"},
               {760010, "empty"},
               {760009, "no text"},
               {760008, "no receiver"},
               {760016, "yourself"},
               {760013, "no camp"},
               {760015, "no team"},
               {760014, "no guild"},
               {10123, "one item"}});
        Chat::ResetStatics();
        // Keys are the numbers sent as channel_id (2 is World, 16 is Team), values are seconds.
        // 64, Camp, has no entry on purpose: the interval test needs a channel that is never held
        // back.
        Chat::m_ChatCDTime = {{2, 10.0f}, {16, 3.0f}, {8, 3.0f}, {4, 3.0f}, {32, 10.0f}, {128, 10.0f}};
        // Minus infinity makes the time since the last send endless, so the first send is free
        // even with the clock near 0. A start value of 0 would hold World back for its first 10
        // seconds.
        for (const auto& [c, cd] : Chat::m_ChatCDTime)
            Chat::m_LastChatTime[c] = -INFINITY;
        Chat::Inited = true;
    }

    // The channel is set before the window opens, in both fields that hold it, so they agree from
    // the start. Returns null when the window did not come up, so callers assert on the result
    // before using it.
    Chat* Open(CT channel) {
        SMSManager::instance().sendChannel = channel;
        SMSManager::instance().ChatChangeType = static_cast<int>(channel);
        ui().OpenUI<UIChat>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        world.Step(5);
        UIChat* window = ui().GetUI<UIChat>();
        return window ? window->sceneObject()->GetComponentInChildren<Chat>(true) : nullptr;
    }
    // Calls the change handler by hand after setting the value, so that the chat has handled the
    // new text before a send.
    static void Type(Chat* chat, const std::string& text) {
        chat->m_input->set_value(text);
        chat->InputOnChange();
    }
    static void Later(double seconds) { Engine::Time::AdvanceFakeClock(seconds); }

    // Parses the frames with this id in the order they were sent, so an index into the result is
    // the place of the send among them.
    template <class M>
    static std::vector<M> Sent(const SentFrames& sent, int id) {
        std::vector<M> out;
        for (const auto& f : sent.Frames())
            if (f.id == id) {
                M m;
                m.ParseFromString(f.body);
                out.push_back(m);
            }
        return out;
    }
};

// Each channel counts its own interval. World is used at 0 s and again at 3.5 s: 6.5 of its 10
// seconds are left, which the notice rounds up to 7.
TEST_F(ChatSendTest, Intervals_PerChannel_SecondsLeftRoundedUp_FirstSendFree) {
    Chat* chat = Open(CT::World);
    ASSERT_NE(chat, nullptr);
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    // Without a team the Team send further down would be refused with "no team" before its
    // interval matters.
    TeamManager::instance().m_teamID = 3;
    TeamManager::instance().m_isCreate = true;
    Type(chat, "one");
    chat->SendOnClick();
    Later(3.5);
    Type(chat, "two");
    chat->SendOnClick();
    EXPECT_EQ(notices.back(), "wait 7");
    // Nothing is typed again here: the refused "two" must still stand in the input, or this send
    // would fail as empty.
    SMSManager::instance().sendChannel = CT::Team;
    chat->SendOnClick();
    EXPECT_EQ(Sent<ProtoNetWorkMessage::c2gs_chat>(sent, 15001).size(), 2u);
    // A channel without an interval entry is not held back.
    CampManager::instance().m_campID = 2;
    SMSManager::instance().sendChannel = CT::Camp;
    // Both lines go out at the same clock time. The text is typed each time because a sent line
    // empties the input.
    for (int i = 0; i < 2; ++i) {
        Type(chat, "camp");
        chat->SendOnClick();
    }
    const auto all = Sent<ProtoNetWorkMessage::c2gs_chat>(sent, 15001);
    // The four are World, Team and two Camp lines, so index 1 is the Team one and index 3 the
    // second Camp one.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1].channel_id(), 16);
    EXPECT_EQ(all[3].channel_id(), 64);
}

TEST_F(ChatSendTest, InitChatTime_MillisecondsFromTheTable_FirstSendAtStartUp) {
    // Drops the intervals the fixture filled in, so what is checked below comes from InitChatTime
    // alone.
    Chat::ResetStatics();
    Chat::InitChatTime();
    for (const auto& [c, cd] : Chat::m_ChatCDTime)
        EXPECT_EQ(Chat::SecondsLeft(c, 0.0f), 0) << c;
    EXPECT_EQ(Chat::SecondsLeft(64, 0.0f), 0);
    // Marking a channel that has no interval must store nothing, as the next check shows.
    Chat::MarkSent(64, 1.0f);
    EXPECT_FALSE(Chat::m_LastChatTime.contains(64));
    // Still six after 64 was asked for and marked: a lookup that inserts missing keys would have
    // made it seven.
    EXPECT_EQ(Chat::m_ChatCDTime.size(), 6u);
}

TEST_F(ChatSendTest, Refusals_SendNothing) {
    Chat* chat = Open(CT::World);
    ASSERT_NE(chat, nullptr);
    SentFrames sent;
    // A blank text is told as "empty" in World but as "no text" in Private, and "Me" is the name
    // the base fixture gives the player. Neighbouring cases expect different notices, so one that
    // posts nothing fails on the notice left by the case before it.
    const struct {
        CT channel;
        const char* text;
        const char* receiver;
        const char* notice;
    } cases[] = {
        {CT::World, "   ", "", "empty"},      {CT::Private, "hi", "", "no receiver"},
        {CT::Private, " ", "Bob", "no text"}, {CT::Private, "hi", "Me", "yourself"},
        {CT::Team, "hi", "", "no team"},      {CT::Faction, "hi", "", "no guild"},
        {CT::Camp, "hi", "", "no camp"},
    };
    for (const auto& c : cases) {
        SMSManager::instance().sendChannel = c.channel;
        // Set for every case, also to empty, so that "Bob" or "Me" does not carry over to the next
        // one.
        chat->m_receiverInput->set_value(c.receiver);
        Type(chat, c.text);
        chat->SendOnClick();
        EXPECT_EQ(notices.empty() ? "" : notices.back(), std::string(c.notice)) << c.notice;
    }
    EXPECT_TRUE(sent.Frames().empty());
    // An empty text does not start the interval.
    EXPECT_EQ(Chat::SecondsLeft(2, GameHelpers::time()), 0);
}

// The masking as it was done key by key over the whole table, each key on what the keys before it
// left: the one-pass search must give the same lines.
std::string MaskedKeyByKey(const std::vector<std::string>& keys, std::string out) {
    for (const std::string& key : keys) {
        // An empty key matches at every position without moving the search on, so the loop below
        // would not end.
        if (key.empty() || out.find(key) == std::string::npos)
            continue;
        // The mask has one star for each UTF-16 unit, at most 40: "外挂" is six bytes in UTF-8 but
        // gives two stars, and 45 letters give 40.
        const std::size_t n =
            std::min<std::size_t>(40, static_cast<std::size_t>(Engine::UI::Utf16Length(key)));
        const std::string mask(n, '*');
        std::string next;
        std::size_t from = 0;
        // The search runs on the old text and goes on behind each match, so stars written for this
        // key are not searched again by the same key.
        for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key, from)) {
            next.append(out, from, at - from);
            next += mask;
            from = at + key.size();
        }
        next.append(out, from);
        // The next key sees the masked text. With the keys of the test below, "badx" becomes
        // "***x" by "bad", and then "**x" matches at the second star and gives "****".
        out = std::move(next);
    }
    return out;
}

TEST_F(ChatSendTest, WordTables_SameLinesAsTheSearchKeyByKey) {
    // Keys inside keys, keys that only a mask before them makes (they hold a star), CJK keys
    // (masked by characters, not bytes), a repeated key, and case.
    const std::vector<std::string> keys = {"bad", "ba", "d*", "**x", "外挂", "挂机", "bad", "Bad", "*"};
    const std::vector<std::string> forbidden = {"cheat", "外挂", "ab"};
    Words(forbidden, keys);
    // Key order shows in "用外挂机了": "外挂" comes first and leaves "用**机了", where "挂机" no longer
    // matches. In "挂机外挂" the two do not overlap, so both are masked.
    const std::vector<std::string> texts = {
        "",
        "fine",
        "bad",
        "badx",
        "bab",
        "ba d",
        "Bad bad",
        "用外挂机了",
        "挂机外挂",
        "d* and **x",
        "no*",
        "cheater",
        "CHEAT",
        "abc",
        "a b",
        "外 挂",
        std::string(50, 'b') + "ad",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(Chat::ChatOptimization(text), MaskedKeyByKey(keys, text)) << text;
        bool any = false;
        // The forbidden check is a plain search that minds case and spaces: "cheater" is caught,
        // "CHEAT" and "外 挂" are not.
        for (const std::string& w : forbidden)
            any = any || text.find(w) != std::string::npos;
        EXPECT_EQ(Chat::CheckForbiddenWord(text), any) << text;
    }
}

// The two tables act differently: a key is starred out and the line goes on as legal, while a
// forbidden word leaves the whole line as typed and sets its illegal flag.
TEST_F(ChatSendTest, WordTables_ForbiddenGoesUnmaskedAndIllegal_KeywordsMasked) {
    Words({"cheat"}, {"abc", std::string(45, 'k')});
    EXPECT_EQ(Chat::ChatOptimization("xabcy abc"), "x***y ***");
    EXPECT_EQ(Chat::ChatOptimization(std::string(45, 'k')), std::string(40, '*'));
    EXPECT_TRUE(Chat::CheckForbiddenWord("a cheat!"));
    EXPECT_FALSE(Chat::CheckForbiddenWord("a Cheat!"));

    Chat* chat = Open(CT::World);
    ASSERT_NE(chat, nullptr);
    SentFrames sent;
    Type(chat, "abc fine");
    chat->SendOnClick();
    // Gets past World's 10 seconds, without which the second line would be refused.
    Later(11);
    // Holds both a key and a forbidden word. The forbidden one wins, so "abc" stays readable in
    // what is sent.
    Type(chat, "abc cheat");
    chat->SendOnClick();
    const auto all = Sent<ProtoNetWorkMessage::c2gs_chat>(sent, 15001);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].msg(), "*** fine");
    EXPECT_EQ(all[0].illegal(), 0);
    EXPECT_EQ(all[1].msg(), "abc cheat");
    EXPECT_EQ(all[1].illegal(), 1);
    // The sender sees the illegal line at once.
    ASSERT_EQ(SMSManager::instance().m_world_data.size(), 1u);
    // The list holds one line after two sends, so sending "*** fine" added nothing to it.
    EXPECT_EQ(SMSManager::instance().m_world_data[0]->m_text, "abc cheat");
    EXPECT_TRUE(chat->m_input->value().empty());
}

TEST_F(ChatSendTest, TypedMarkupIsEscaped_TheInsertedItemLinkStays) {
    Chat* chat = Open(CT::World);
    ASSERT_NE(chat, nullptr);
    SentFrames sent;
    Type(chat, "[ff0000]look ");
    auto item = std::make_shared<Item>();
    item->m_ID = 123;
    item->m_name = "Sword";
    item->m_quality = 4;
    // The input shows the item as "<Sword>". The link is built from it when the line is sent.
    chat->InsertItem(item);
    EXPECT_EQ(chat->m_input->value(), "[ff0000]look <Sword>");
    // A line carries one item, so the second insert is answered with a notice.
    chat->InsertItem(item);
    EXPECT_EQ(notices.back(), "one item");
    chat->SendOnClick();
    const auto all = Sent<ProtoNetWorkMessage::c2gs_chat>(sent, 15001);
    ASSERT_EQ(all.size(), 1u);
    // The typed "[" goes out as "[[]", so it can't act as a colour tag, while the tags of the link
    // are left whole. In "2,123" the 2 is the World channel and 123 the item's id.
    EXPECT_EQ(all[0].msg(), "[[]ff0000]look [[url=2,123][B845E3]Sword[-][/url]]");
    EXPECT_EQ(all[0].item_id(), 123);
    EXPECT_FALSE(SMSManager::instance().m_display);
}

TEST_F(ChatSendTest, RowClick_ItemLinkAsksForTheItem_ForgedLinksAreIgnored) {
    Chat* chat = Open(CT::World);
    ASSERT_NE(chat, nullptr);
    ASSERT_FALSE(chat->m_items.empty());
    SMS* row = chat->m_items.front().Get();
    ASSERT_NE(row, nullptr);
    SentFrames sent;
    row->FollowUrl("2,123", false);
    const auto asked = sent.Only<ProtoNetWorkMessage::c2gs_get_item_info>(17007);
    EXPECT_EQ(asked.channel_id(), 2);
    EXPECT_EQ(asked.item_id(), 123);
    // Drops the valid request, so that the check at the end counts the forged links alone.
    sent.Clear();
    // Each differs from the valid link in one point: the channel number (3, 0, 1024), an item id
    // that is negative or no number, or three or four fields in place of two.
    for (const char* forged : {"3,123", "0,5", "2,-1", "2,abc", "2,5,99999999,1", "1024,5", "2,5,1"})
        row->FollowUrl(forged, false);
    EXPECT_TRUE(sent.Frames().empty());
}

// One row takes four lines in turn, so each Init has to lay the row out for its own line, whatever
// the one before it left.
TEST_F(ChatSendTest, Rows_OwnOtherAndSystemLayouts) {
    Chat* chat = Open(CT::World);
    ASSERT_NE(chat, nullptr);
    SMS* row = chat->m_items.front().Get();
    ASSERT_NE(row, nullptr);
    auto other =
        std::make_shared<SMSData>(CT::World, 0, 9, "Ann", 1, 1, 10, "[ff0000]x", 0, false, SMS_Type::text);
    // The sender's id 9 is not the player's 7, so the line goes to the m_that side.
    row->Init(other, false);
    EXPECT_TRUE(row->m_that->active());
    EXPECT_FALSE(row->m_this->active());
    EXPECT_EQ(row->m_thatLabel->text(), "[[]ff0000]x");
    EXPECT_EQ(row->m_thatLabel->transform()->localPosition().y, -30);
    EXPECT_GE(row->m_thatBubble->width(), 70);
    EXPECT_FALSE(row->m_RecruitBtn->sceneObject()->active());
    auto recruit =
        std::make_shared<SMSData>(CT::Recruit, 0, 9, "Ann", 1, 1, 10, "join", 0, false, SMS_Type::text);
    row->Init(recruit, true);
    EXPECT_TRUE(row->m_RecruitBtn->sceneObject()->active());
    auto voice =
        std::make_shared<SMSData>(CT::World, 0, 9, "Ann", 1, 1, 10, "v", false, SMS_Type::voice, 4, "id", 1);
    row->Init(voice, true);
    // A voice line puts its text at -57, lower than the -30 of a text line, and shows its length
    // of 4 in the time label.
    EXPECT_EQ(row->m_thatLabel->transform()->localPosition().y, -57);
    EXPECT_EQ(row->m_thatTimeLabel->text(), "4");
    auto system =
        std::make_shared<SMSData>(CT::System, "[ff0000]notice[-]", "sys", SMS_SystemType::SYSTEM, false);
    row->Init(system, true);
    EXPECT_TRUE(row->m_system->active());
    // A system line keeps its markup, while the same colour tag from a player was escaped above.
    EXPECT_EQ(row->m_systemLabel->text(), "[ff0000]notice[-]");
    EXPECT_EQ(row->ChannelSprite(CT::System), "");
    EXPECT_EQ(row->ChannelSprite(CT::World), "Ui_Main_TalkType_shijie");
}

TEST_F(ChatSendTest, ChoosingChannels_InputAreaAndTips) {
    Chat* chat = Open(CT::World);
    ASSERT_NE(chat, nullptr);
    // With no team the channel can still be chosen, but the input area gives way to a tip.
    chat->TeamChannelOnClick();
    EXPECT_FALSE(chat->m_inputArea->active());
    EXPECT_EQ(chat->m_tipsLabel->text(), "no team");
    chat->FactionChannelOnClick();
    EXPECT_EQ(chat->m_tipsLabel->text(), "no guild");
    chat->PrivateChannelOnClick();
    EXPECT_TRUE(chat->m_inputArea->active());
    EXPECT_FALSE(chat->m_colon->active());
    EXPECT_EQ(SMSManager::instance().sendChannel, CT::Private);
    chat->m_receiverInput->set_value("Bob");
    // The first choice was made with no receiver, which hid the colon. Choosing the channel again
    // with a name filled in shows it.
    chat->PrivateChannelOnClick();
    EXPECT_TRUE(chat->m_colon->active());
}

// The send selector by the input and the channel buttons say one channel: a button tapped moves the
// selector without calling it back, a choice in the selector chooses that channel's button and the
// channel a line goes to, and a tap outside the open list closes it.
TEST_F(ChatSendTest, SendSelector_AndTheChannelButtons_AlwaysAgree) {
    Texts({{10001, "Here"}, {10005, "World"}, {1091000, "Team"}, {10003, "Guild"}, {10006, "Whisper"}});
    Chat* chat = Open(CT::World);
    ASSERT_NE(chat, nullptr);
    world.Step(10, 0.1f);  // the window slides in
    PopupMenu* selector = chat->m_sendMenu.Get();
    ASSERT_NE(selector, nullptr) << "the layout places the selector";
    ASSERT_EQ(selector->m_labels.size(), 5u);
    EXPECT_EQ(selector->value(), "World");
    EXPECT_EQ(selector->m_label->text(), "World");
    // Touches the target where it stands on screen, so it must be visible and at rest. The finger
    // is down for one frame and up for the next. A failed assertion leaves the lambda only, not
    // the test.
    const auto tap = [this](Engine::SceneObject* target) {
        Engine::Vector2 point;
        ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(target, point)) << target->name();
        // Static, so that each tap gets a touch id not used by an earlier one.
        static int finger = 0;
        Engine::InputDriver::BeginTouch(++finger, point);
        world.Step();
        Engine::InputDriver::EndTouch(finger);
        world.Step();
    };
    tap(chat->m_currentBtn->sceneObject());
    EXPECT_EQ(selector->value(), "Here");
    EXPECT_EQ(SMSManager::instance().sendChannel, CT::Current);

    struct Case {
        // Index into the selector's labels: 0 is Current, 1 World and 4 Private.
        std::size_t option;
        CT channel;
        Engine::UI::Button* button;
    };
    // The tap above left the channel on Current, so each case is a real change. The last one
    // returns to Current, which the check after the outside tap counts on.
    for (const Case& c :
         {Case{1, CT::World, chat->m_worldBtn.Get()}, Case{4, CT::Private, chat->m_privateBtn.Get()},
          Case{0, CT::Current, chat->m_currentBtn.Get()}}) {
        tap(selector->m_button.Get());
        ASSERT_TRUE(selector->m_menu->activeInHierarchy()) << c.option;
        tap(selector->m_labels[c.option]->sceneObject());
        EXPECT_FALSE(selector->m_menu->activeInHierarchy()) << "a choice closes the list";
        EXPECT_EQ(SMSManager::instance().sendChannel, c.channel) << c.option;
        EXPECT_EQ(SMSManager::instance().ChatChangeType, static_cast<int>(c.channel)) << c.option;
        EXPECT_EQ(chat->m_curClickBtn.Get(), c.button) << c.option;
        EXPECT_EQ(c.button->state(), Engine::UI::Button::State::Normal) << "its button shows chosen";
        EXPECT_EQ(selector->value(), selector->m_labels[c.option]->text());
    }
    tap(selector->m_button.Get());
    ASSERT_TRUE(selector->m_active);
    tap(chat->m_input->sceneObject());
    EXPECT_FALSE(selector->m_active) << "a tap outside closes the list";
    EXPECT_FALSE(selector->m_menu->activeInHierarchy());
    EXPECT_EQ(SMSManager::instance().sendChannel, CT::Current) << "and chooses nothing";
}

}  // namespace
