/*
 * Feeds serialized requests to one ChatServer and checks the frames that come out. The fixture
 * gives it two peers, Ann (id 1) and Bob (id 2), each with a sender that appends to that peer's
 * own vector, so a test sees who was told what. Requests are made as Ann, whose own box also takes
 * the direct replies. Boxes fill up over a test, so later counts include earlier messages unless a
 * box is cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChatServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_15xxx.pb.h"

namespace {

using DevServer::ChatServer;
using ProtoNetWorkMessage::GameCode;

struct Frame {
    int id;
    std::string body;
};

// Holds the vector by reference, so the box must outlive the sender. The body is serialized at
// once, since the message may be gone when the test reads it.
ChatServer::Send Into(std::vector<Frame>& out) {
    return [&out](int id, const google::protobuf::Message& m) { out.push_back({id, m.SerializeAsString()}); };
}

int Id(GameCode code) {
    return static_cast<int>(code);
}

class ChatServerTest : public ::testing::Test {
protected:
    ChatServerTest() {
        peers.push_back({1, "Ann", 30, 1, 1, Into(ann)});
        peers.push_back({2, "Bob", 20, 2, 2, Into(bob)});
    }
    std::vector<Frame> ann, bob;
    std::vector<ChatServer::Peer> peers;
    ChatServer chat;
};

TEST_F(ChatServerTest, PublicMessagesReachEveryRole_TheSenderIncluded) {
    ProtoNetWorkMessage::c2gs_chat ask;
    ask.set_channel_id(2);
    ask.set_msg("hello [[url=2,9][E2E2E2]Cap[-][/url]]");
    ask.set_item_id(9);
    ASSERT_TRUE(chat.Handle(1, Id(GameCode::cmd_c2gs_chat), ask.SerializeAsString(), Into(ann), peers));
    for (const auto* box : {&ann, &bob}) {
        ASSERT_EQ(box->size(), 1u);
        ProtoNetWorkMessage::gs2c_chat out;
        ASSERT_TRUE(out.ParseFromString((*box)[0].body));
        EXPECT_EQ((*box)[0].id, Id(GameCode::cmd_gs2c_chat));
        EXPECT_EQ(out.channel_id(), 2);
        EXPECT_EQ(out.sender_id(), 1);
        EXPECT_EQ(out.sender_name(), "Ann");
        EXPECT_EQ(out.level(), 30);
        EXPECT_EQ(out.msg(), ask.msg());
    }
    // A line the client flagged as illegal goes to nobody.
    ask.set_illegal(1);
    chat.Handle(1, Id(GameCode::cmd_c2gs_chat), ask.SerializeAsString(), Into(ann), peers);
    // The two frames are those of the first message, one per box; a third would mean the flagged
    // line had gone out.
    EXPECT_EQ(ann.size() + bob.size(), 2u);
}

TEST_F(ChatServerTest, Whispers_ReceiverGetsItAndTheSenderItsConfirmation_UnknownNamesRefused) {
    ProtoNetWorkMessage::c2gs_chat_private_by_name ask;
    ask.set_recver_name("Bob");
    ask.set_msg("psst");
    chat.Handle(1, Id(GameCode::cmd_c2gs_chat_private_by_name), ask.SerializeAsString(), Into(ann), peers);
    ASSERT_EQ(bob.size(), 1u);
    EXPECT_EQ(bob[0].id, Id(GameCode::cmd_gs2c_chat_private_to_recver));
    ProtoNetWorkMessage::gs2c_chat_private_to_recver in;
    in.ParseFromString(bob[0].body);
    EXPECT_EQ(in.sender_name(), "Ann");
    EXPECT_EQ(in.msg(), "psst");
    ASSERT_EQ(ann.size(), 1u);
    ProtoNetWorkMessage::gs2c_chat_private_to_sender back;
    back.ParseFromString(ann[0].body);
    EXPECT_EQ(back.ret_code(), 0);
    EXPECT_EQ(back.recver_name(), "Bob");
    // Bob's box is left as it is: his count of 1 at the end shows that the refused whisper did not
    // reach him either.
    ann.clear();
    ask.set_recver_name("Nobody");
    chat.Handle(1, Id(GameCode::cmd_c2gs_chat_private_by_name), ask.SerializeAsString(), Into(ann), peers);
    ASSERT_EQ(ann.size(), 1u);
    back.ParseFromString(ann[0].body);
    EXPECT_EQ(back.ret_code(), ChatServer::kOffline);
    EXPECT_EQ(bob.size(), 1u);
}

TEST_F(ChatServerTest, OtherRequestsAreNotTheChats) {
    // False means that the chat did not take the request, whatever its body; here the body is
    // empty.
    EXPECT_FALSE(chat.Handle(1, Id(GameCode::cmd_c2gs_get_item_info), "", Into(ann), peers));
    EXPECT_FALSE(chat.Handle(1, Id(GameCode::cmd_c2gs_respond_arrow), "", Into(ann), peers));
}

}  // namespace
