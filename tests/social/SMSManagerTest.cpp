/*
 * Checks how chat messages are sorted into the store's lists and what else they set off: the mini
 * chat, the marquee, the unread flag and the open window. The first group hands messages straight
 * to the store. The second runs the network handlers on system notices and whisper replies, then
 * reads the result from the store, the floating notices, the marquee and the dialog text.
 * Recorders such as `mini` and `notices` keep filling, so a test clears them before a step whose
 * effect it counts.
 */
#include <gtest/gtest.h>

#include "ChatTestSupport.h"
#include "platform/Log.h"
#include "protocol/block_15xxx.pb.h"
#include "social/ChatProcessers.h"
#include "social/SMSManager.h"
#include "social/UIChat.h"
#include "ui/hud/MarqueeData.h"
#include "world/scene/MapData.h"

namespace {

using CT = ChatChannel_Type;

// A player's line on a public channel. The tests pass sender 7 for the player's own messages and 9
// for somebody else's.
ProtoNetWorkMessage::gs2c_chat Public(CT channel, std::int64_t sender, const std::string& text) {
    ProtoNetWorkMessage::gs2c_chat msg;
    msg.set_channel_id(static_cast<int>(channel));
    msg.set_sender_id(sender);
    msg.set_sender_name("Ann");
    msg.set_msg(text);
    msg.set_level(30);
    return msg;
}

class SMSManagerTest : public ChatTest {
protected:
    // The store is a singleton, the same object the handlers write to, so a handler's effect can
    // be read here.
    SMSManager& store() { return SMSManager::instance(); }
};

// 49 world lines and one loudspeaker line make 50 and nothing is dropped. The 51st pushes out the
// oldest, w0, so w1 is in front and the loudspeaker line moves from index 49 to 48. The team line,
// though older than all of them, stays in its own list.
TEST_F(SMSManagerTest, WorldAndLoudspeakerShareOneCapOf50_OtherListsUntouched) {
    store().Add(Public(CT::Team, 9, "team"));
    for (int i = 0; i < 49; ++i)
        store().Add(Public(CT::World, 9, "w" + std::to_string(i)));
    store().Add(Public(CT::DaLaBa, 9, "horn"));
    ASSERT_EQ(store().m_world_data.size(), 50u);
    store().Add(Public(CT::World, 9, "last"));
    ASSERT_EQ(store().m_world_data.size(), 50u);
    EXPECT_EQ(store().m_world_data.front()->m_text, "w1");
    EXPECT_EQ(store().m_world_data[48]->m_text, std::string(SMSData::kDaLaBaPrefix) + "horn");
    EXPECT_EQ(store().m_team_data.size(), 1u);
    // Addresses are compared: data() must answer the world list itself, not one with equal
    // contents.
    EXPECT_EQ(&store().data(), &store().m_world_data);
}

// A line on one of these channels is shown once and kept nowhere, so asking for the channel's list
// gives null.
TEST_F(SMSManagerTest, ChannelsWithoutAListReachTheMiniChatOnly) {
    for (CT c : {CT::Current, CT::Camp, CT::Recruit}) {
        mini.clear();
        store().Add(Public(c, 9, "x"));
        ASSERT_EQ(mini.size(), 1u);
        EXPECT_EQ(mini[0]->m_channel, c);
        EXPECT_EQ(store().GetDataByChanel(c), nullptr);
    }
    // The loudspeaker has no list of its own either, but for another reason: its lines are kept in
    // the world list.
    EXPECT_EQ(store().GetDataByChanel(CT::DaLaBa), nullptr);
    EXPECT_TRUE(store().m_world_data.empty());
}

TEST_F(SMSManagerTest, Loudspeaker_TakenInEvenWhenMaskedAndQueuedForTheMarquee) {
    // Channel values serve as bits of the mask, and this clears the world's bit alone. The
    // loudspeaker line below still lands in the world list, so that list's channel being hidden
    // doesn't stop it.
    store().showChannel = 255 & ~static_cast<int>(CT::World);
    store().Add(Public(CT::World, 9, "hidden"));
    EXPECT_TRUE(store().m_world_data.empty());
    store().Add(Public(CT::DaLaBa, 9, "hello"));
    ASSERT_EQ(store().m_world_data.size(), 1u);
    EXPECT_EQ(MarqueeData::instance().PopDaLaBaData(), "[00ff00]Ann[-]:hello");
}

// A player's name and words reach the server-wide banner as written: their own colours and links
// show literally, as in every other chat line.
TEST_F(SMSManagerTest, Loudspeaker_MarqueeShowsThePlayersMarkupLiterally) {
    auto msg = Public(CT::DaLaBa, 9, "[ff0000]free[-] [url=http://x]gold[/url]");
    msg.set_sender_name("[ffff00]GM[-]");
    store().Add(msg);
    // Each opening bracket from the player becomes "[[]", so "[ff0000]" turns into "[[]ff0000]".
    // The green around the name is added by the game and must stay unescaped to work as a colour.
    EXPECT_EQ(MarqueeData::instance().PopDaLaBaData(),
              "[00ff00][[]ffff00]GM[[]-][-]:[[]ff0000]free[[]-] [[]url=http://x]gold[[]/url]");
}

// The server's echo of an own whisper is stored as the player's own, with the receiver's name, and
// leaves the unread flag alone. A received one sets the flag and goes to the mini chat as well.
TEST_F(SMSManagerTest, Whispers_OwnIsStoredNotMiniChatted_ReceivedMarksUnread) {
    ProtoNetWorkMessage::gs2c_chat_private_to_sender own;
    own.set_recver_name("Bob");
    own.set_msg("psst");
    store().Add(own);
    ASSERT_EQ(store().m_private_data.size(), 1u);
    EXPECT_TRUE(store().m_private_data[0]->m_self);
    EXPECT_EQ(store().m_private_data[0]->m_recver, "Bob");
    EXPECT_TRUE(mini.empty());
    EXPECT_FALSE(store().IsUnread);

    ProtoNetWorkMessage::gs2c_chat_private_to_recver in;
    in.set_sender_id(9);
    in.set_sender_name("Bob");
    in.set_msg("hi");
    store().Add(in);
    EXPECT_TRUE(store().IsUnread);
    // The incoming message names only its sender, so the receiver's name has to be filled in on
    // this side.
    EXPECT_EQ(store().m_private_data[1]->m_recver, "Me");
    // One entry after two whispers: only the received one got here.
    EXPECT_EQ(mini.size(), 1u);
}

TEST_F(SMSManagerTest, WithTheWindowOpen_OwnMessagesScrollAndTheChosenChannelShowsTips) {
    store().Add(Public(CT::World, 7, "mine"));
    // With the window closed, an own message neither marks isSelf nor raises the event counted in
    // `inits`.
    EXPECT_FALSE(store().isSelf);
    EXPECT_EQ(inits, 0);
    ui().OpenUI<UIChat>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    world.Step(5);
    ASSERT_TRUE(ui().GetUI<UIChat>()->loaded());
    // Opening the window may raise the same events, so counting starts only once it has loaded.
    inits = tips = 0;
    // Team is now the chosen channel: the world line refreshes the window without tips, and only
    // the team line adds to `tips`.
    store().ChatChangeType = static_cast<int>(CT::Team);
    store().Add(Public(CT::World, 9, "other"));
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(tips, 0);
    store().Add(Public(CT::Team, 7, "mine"));
    EXPECT_EQ(tips, 1);
}

// Clear drops the stored lines but not the nine mini chat sets that SetMiniChat made. The mask
// becomes 127, which is 255 without the bit of 128, and a recruit line no longer reaches the mini
// chat.
TEST_F(SMSManagerTest, Clear_EmptiesListsAndStopsRecruit_KeepsMiniChatSets) {
    store().SetMiniChat();
    store().Add(Public(CT::World, 9, "x"));
    store().Clear();
    EXPECT_TRUE(store().m_world_data.empty());
    EXPECT_EQ(store().showChannel, 127);
    EXPECT_EQ(store().dicMini().size(), 9u);
    mini.clear();
    store().Add(Public(CT::Recruit, 9, "join"));
    EXPECT_TRUE(mini.empty());
}

TEST_F(SMSManagerTest, VoiceEntry_FailsWholeOnANonNumber) {
    // The last argument is split at underscores, but only up to the name: after 30, 1, 1 and 2 the
    // rest is taken whole, so "Ann_B" keeps its underscore.
    store().AddVoiceMsg("2_x", "v", 5, "9", "vid", 3, "30_1_1_2_Ann_B");
    ASSERT_EQ(store().m_world_data.size(), 1u);
    EXPECT_EQ(store().m_world_data[0]->m_name, "Ann_B");
    EXPECT_EQ(store().m_world_data[0]->m_smsType, SMS_Type::voice);
    // Neither entry may leave a half-filled line behind: here the sender is not a number, and in
    // the next one the first argument lacks its part after the underscore. The count stays at 1.
    store().AddVoiceMsg("2_x", "v", 5, "nine", "vid", 3, "30_1_1_2_Ann");
    store().AddVoiceMsg("2", "v", 5, "9", "vid", 3, "30_1_1_2_Ann");
    EXPECT_EQ(store().m_world_data.size(), 1u);
}

// --- server messages ---

class ChatSystemNoticeTest : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        TableWriter w;
        // Each row ties a notice code to a text and a number of times. Code 5 has 2 times, which
        // matches the two marquee entries that DisplayTypes expects.
        for (auto [code, lang, times] : {std::tuple{5, 900, 2}, std::tuple{13, 901, 1},
                                         std::tuple{1031, 902, 1}, std::tuple{6, 903, 1}}) {
            System_stringDef row;
            row.m_id = code;
            row.m_languageID = lang;
            row.m_times = times;
            row.SavePublicData(w);
        }
        System_stringDefManagerInstance::instance().LoadBytes(w.Take());
        Texts({{900, "{0} beat {1}"},
               {901, "map"},
               {902, "{0} got it{1}"},
               {903, "{0} and {1} and {2}"},
               {55, "Boss"}});
    }
    // Each argument is a language id, a literal text and an item id, with 0 or an empty text for
    // the parts not used. {0, "Ann", 0} reads as "Ann", while {55, "", 0} is looked up and reads
    // as "Boss".
    void Notice(int display, int code, std::vector<std::tuple<int, std::string, int>> args) {
        ProtoNetWorkMessage::gs2c_chat_system msg;
        msg.set_display_type(display);
        msg.set_code(code);
        for (const auto& [lang, text, item] : args) {
            auto* a = msg.add_args();
            a->set_language_id(lang);
            a->set_common_str(text);
            a->set_item_data_id(item);
        }
        NetWorkMessage::Processergs2c_chat_system handler;
        handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_chat_system>(msg);
        handler.process();
    }
    SMSList& System() { return SMSManager::instance().m_system_data; }
};

// The same notice is sent with each display type, which alone decides where the text appears. A
// type outside the known ones, here 9, shows nothing.
TEST_F(ChatSystemNoticeTest, DisplayTypes) {
    const struct {
        int display;
        std::size_t notices, marquee, other, lines;
        bool dialog;
    } cases[] = {
        {1, 1, 0, 0, 0, false}, {2, 0, 2, 0, 1, false}, {3, 0, 0, 2, 2, false},
        {4, 0, 0, 0, 1, false}, {5, 0, 0, 0, 0, true},  {9, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        // The recorder, the system list, the dialog text and both marquee queues outlive a round,
        // so all are emptied to make the counts belong to this type alone.
        notices.clear();
        System().clear();
        CommonHint::g_text.clear();
        MarqueeData::instance().Clear();
        MarqueeData::instance().ClearOtherData();
        Notice(c.display, 5, {{0, "Ann", 0}, {55, "", 0}});
        EXPECT_EQ(notices.size(), c.notices);
        EXPECT_EQ(MarqueeData::instance().Count(), c.marquee);
        EXPECT_EQ(MarqueeData::instance().OtherCount(), c.other);
        ASSERT_EQ(System().size(), c.lines);
        for (const auto& line : System())
            EXPECT_EQ(line->m_text, "Ann beat Boss");
        if (c.notices) {
            EXPECT_EQ(notices[0], "Ann beat Boss");
        }
        EXPECT_EQ(CommonHint::g_text == "Ann beat Boss", c.dialog);
    }
}

TEST_F(ChatSystemNoticeTest, ItemNoticesBecomeASystemItemLink_MissingArgumentsShowNothing) {
    Notice(4, 1031, {{0, "Ann", 0}, {0, "", 424242}});
    ASSERT_EQ(System().size(), 1u);
    // The whole line becomes a link carrying the item id. The item argument leaves just its colour
    // tag, with no name after it.
    EXPECT_EQ(System()[0]->m_text, "[url=-1,424242]Ann got it[ff9c00][/url]");
    System().clear();
    // Code 6 has three placeholders and gets two arguments, so the notice is dropped rather than
    // shown with a gap. A surplus argument, as in the next call, is ignored.
    Notice(4, 6, {{0, "a", 0}, {0, "b", 0}});
    EXPECT_TRUE(System().empty());
    Notice(4, 5, {{0, "a", 0}, {0, "b", 0}, {0, "surplus", 0}});
    ASSERT_EQ(System().size(), 1u);
    EXPECT_EQ(System()[0]->m_text, "a beat b");
    System().clear();
    // Code 0 uses no row: the first argument is the text itself, its "{0}" is left as written, and
    // the second argument is not used.
    Notice(4, 0, {{0, "plain {0}", 0}, {0, "second", 0}});
    ASSERT_EQ(System().size(), 1u);
    EXPECT_EQ(System()[0]->m_text, "plain {0}");
    Engine::Log::Clear();
    Notice(4, 0, {});
    EXPECT_TRUE(Engine::Log::Contains("plain notice (code 0) carries no text", Engine::LogSeverity::Error));
    Notice(4, 404, {{0, "x", 0}});
    // The one line is still the plain notice from above: neither the empty notice nor code 404,
    // which has no row, added anything.
    EXPECT_EQ(System().size(), 1u);
}

TEST_F(ChatSystemNoticeTest, Code13ClearsTheMapChangeFirst) {
    GameGlobalData::instance().mapData().set_m_isChangingMap(true);
    Notice(1, 13, {});
    EXPECT_FALSE(GameGlobalData::instance().mapData().m_isChangingMap());
    GameGlobalData::instance().mapData().set_m_isChangingMap(true);
    // An empty table takes away the row for code 13. The flag must be cleared all the same, so the
    // clearing can't depend on finding the row.
    System_stringDefManagerInstance::instance().LoadBytes(TableWriter().Take());
    Notice(1, 13, {});
    EXPECT_FALSE(GameGlobalData::instance().mapData().m_isChangingMap());
}

TEST_F(ChatSystemNoticeTest, WhisperReplies) {
    Texts({{301402003, "offline"}, {301402004, "blocked"}});
    // Only return code 0 stores the whisper. -1 and -2 each show their own text, and a code
    // without one, such as 3, is passed over in silence.
    for (auto [code, notice, stored] : {std::tuple{-1, "offline", 0u}, std::tuple{-2, "blocked", 0u},
                                        std::tuple{3, "", 0u}, std::tuple{0, "", 1u}}) {
        notices.clear();
        SMSManager::instance().m_private_data.clear();
        ProtoNetWorkMessage::gs2c_chat_private_to_sender msg;
        msg.set_ret_code(code);
        msg.set_recver_name("Bob");
        msg.set_msg("m");
        NetWorkMessage::Processergs2c_chat_private_to_sender handler;
        handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_chat_private_to_sender>(msg);
        handler.process();
        EXPECT_EQ(notices.empty() ? std::string() : notices[0], notice) << code;
        EXPECT_EQ(SMSManager::instance().m_private_data.size(), stored) << code;
    }
}

}  // namespace
