/*
 * Drives an NpcServer directly, with serialized requests in and captured replies out, so no
 * network or client is involved. Each reply passes through a callback that stores its id and bytes
 * in a vector, and the tests parse those bytes back before checking them. Handle's return value is
 * checked too: true for a request the server takes, false for one it leaves to others.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NpcServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace {

using DevServer::NpcServer;
using ProtoNetWorkMessage::GameCode;

struct Frame {
    int id;
    std::string body;
};

// The callback holds a reference to the vector, so the vector must outlive it. Serializing at once
// means no frame depends on the message after the call returns.
NpcServer::Send Into(std::vector<Frame>& out) {
    return [&out](int id, const google::protobuf::Message& m) { out.push_back({id, m.SerializeAsString()}); };
}

std::int64_t GuardExp(const Frame& f) {
    EXPECT_EQ(f.id, static_cast<int>(GameCode::cmd_gs2c_guard_exp));
    ProtoNetWorkMessage::gs2c_guard_exp push;
    push.ParseFromString(f.body);
    return push.exp();
}

// The guard experience is pushed at entry; a claim is answered only by the next push, which
// reports it taken; a claim without a multiplier leaves it waiting.
TEST(NpcServerTest, GuardExperience_PushedAtEntry_ClaimAnsweredByAPush) {
    NpcServer server;
    std::vector<Frame> out;
    server.PushAfterEntry(7, Into(out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(GuardExp(out[0]), NpcServer::kStartGuardExp);
    // The order matters because both claims hit the same server: type 0 must leave the full amount
    // for type 2 to take down to 0.
    for (auto [type, left] : {std::pair{0, NpcServer::kStartGuardExp}, std::pair{2, std::int64_t{0}}}) {
        ProtoNetWorkMessage::c2gs_receive_guard_exp claim;
        claim.set_type(type);
        out.clear();
        ASSERT_TRUE(server.Handle(7, static_cast<int>(GameCode::cmd_c2gs_receive_guard_exp),
                                  claim.SerializeAsString(), Into(out)));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(GuardExp(out[0]), left) << "type " << type;
    }
    // A second entry must push 0, not the starting amount again: the claim outlasts the entry.
    out.clear();
    server.PushAfterEntry(7, Into(out));
    EXPECT_EQ(GuardExp(out[0]), 0);
}

TEST(NpcServerTest, OneKeyFinish_AnswersByTypeAndCopy) {
    NpcServer server;
    struct Case {
        int type, copy, code;
    };
    // Type 1 appears with copy 5001 and with copy 0, so the last refusal can only come from the
    // copy id.
    for (const Case c : {Case{1, 5001, NpcServer::kFinished}, Case{2, 5001, NpcServer::kFinished},
                         Case{3, 5001, NpcServer::kRefused}, Case{1, 0, NpcServer::kRefused}}) {
        ProtoNetWorkMessage::c2gs_onekey_finish_single_copy ask;
        ask.set_type(c.type);
        ask.set_copy_id(c.copy);
        std::vector<Frame> out;
        ASSERT_TRUE(server.Handle(1, static_cast<int>(GameCode::cmd_c2gs_onekey_finish_single_copy),
                                  ask.SerializeAsString(), Into(out)));
        ASSERT_EQ(out.size(), 1u);
        ProtoNetWorkMessage::gs2c_onekey_finish_single_copy reply;
        reply.ParseFromString(out[0].body);
        EXPECT_EQ(reply.code(), c.code) << c.type << " " << c.copy;
    }
    std::vector<Frame> out;
    // The castle lord's worship is the castle war's.
    EXPECT_FALSE(
        server.Handle(1, static_cast<int>(GameCode::cmd_c2gs_sabac_worship_infos), std::string(), Into(out)));
    EXPECT_FALSE(
        server.Handle(1, static_cast<int>(GameCode::cmd_c2gs_accept_task), std::string(), Into(out)));
}

}  // namespace
