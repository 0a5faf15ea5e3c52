/*
 * Drives the mail and friend servers directly, with no network between: a request is serialized,
 * handed to Handle as role kRole, and what the server sends back lands in frames, where the test
 * looks it up by id. Ask empties frames first, so Only counts the answers to that one request.
 * What the friend server tells other roles does not pass through frames; the two-role test catches
 * it through the m_tell hook. The steps of a test build on one another, since a server keeps its
 * mails and lists between requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AccountStore.h"
#include "FriendServer.h"
#include "ItemStore.h"
#include "MailServer.h"
#include "World.h"
#include "WorldData.h"
#include "protocol/MessageId.h"
#include "protocol/block_22xxx.pb.h"
#include "protocol/block_24xxx.pb.h"
#include "protocol/block_28xxx.pb.h"

namespace {

using DevServer::FriendServer;
using DevServer::MailServer;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 7;
constexpr std::int64_t kNow = 1700000000;

int Code(GameCode c) {
    return static_cast<int>(c);
}

// One message sent by a server, kept as bytes so that the test can choose its type when it reads
// it.
struct Frame {
    int id;
    std::string body;
};

class SocialServersTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.Open("")); }
    // The callback holds this and appends to frames, so it must not outlive the fixture. It gets
    // just a reference to the message, hence the copy by serializing.
    DevServer::MailServer::Send Recorder() {
        return [this](int id, const google::protobuf::Message& m) {
            frames.push_back({id, m.SerializeAsString()});
        };
    }
    // Finds the one frame with this id and parses it as M. None or several fail the test, but the
    // run goes on: with none the result is a default message, with several the last one. Frames
    // with other ids are skipped.
    template <class M>
    M Only(GameCode id) {
        M msg;
        int n = 0;
        for (const Frame& f : frames)
            if (f.id == Code(id)) {
                msg.ParseFromString(f.body);
                ++n;
            }
        EXPECT_EQ(n, 1) << Code(id);
        return msg;
    }
    // Returns what Handle returned, which is false where the message is not this server's to
    // answer. The frames of the request before are lost here, so read them first.
    template <class M>
    bool Ask(DevServer::MailServer& s, GameCode id, const M& m) {
        frames.clear();
        return s.Handle(kRole, Code(id), m.SerializeAsString(), Recorder());
    }
    template <class M>
    bool Ask(DevServer::FriendServer& s, GameCode id, const M& m) {
        frames.clear();
        return s.Handle(kRole, Code(id), m.SerializeAsString(), Recorder());
    }

    DevServer::AccountStore store;
    DevServer::ItemStore items;
    std::vector<Frame> frames;
};

// Entry lists three mails; a read is confirmed, a gift is not deleted, its take fills the bag and
// removes it, a plain mail is deleted.
TEST_F(SocialServersTest, Mail_EntryReadTakeDelete) {
    MailServer mail(items);
    // The entry push answers no request, so it goes round Ask; frames is still empty in a fresh
    // fixture, which keeps the count in Only right.
    mail.PushAfterEntry(kRole, kNow, Recorder());
    const auto all = Only<ProtoNetWorkMessage::gs2c_all_mails>(GameCode::cmd_gs2c_all_mails);
    ASSERT_EQ(all.mails_size(), 3);
    // The positions matter: index 2 is the mail with an item in it, index 1 an unread letter.
    const std::int64_t gift = all.mails(2).id();
    const std::int64_t letter = all.mails(1).id();
    EXPECT_EQ(all.mails(2).items_size(), 1);
    EXPECT_EQ(all.mails(1).read_state(), 0);

    ProtoNetWorkMessage::c2gs_mail_op op;
    op.set_op_type(1);
    op.set_mail_id(letter);
    EXPECT_TRUE(Ask(mail, GameCode::cmd_c2gs_mail_op, op));
    EXPECT_EQ(Only<ProtoNetWorkMessage::gs2c_mail_op>(GameCode::cmd_gs2c_mail_op).mail_id(), letter);
    // The refusal is silent: no error code, just no frames at all. The gift has to survive this
    // for the take below.
    op.set_op_type(2);
    op.set_mail_id(gift);
    Ask(mail, GameCode::cmd_c2gs_mail_op, op);
    EXPECT_TRUE(frames.empty());

    // Counted beforehand, because the bag may already hold some and what matters is the gain.
    const int before = items.BagCount(kRole, MailServer::kGiftItem);
    ProtoNetWorkMessage::c2gs_get_mail_items take;
    take.add_mail_ids(gift);
    // The letter is asked for together with the gift, yet a single reply must come, naming the
    // gift; Only would fail on a second one.
    take.add_mail_ids(letter);
    Ask(mail, GameCode::cmd_c2gs_get_mail_items, take);
    EXPECT_EQ(Only<ProtoNetWorkMessage::gs2c_get_mail_items>(GameCode::cmd_gs2c_get_mail_items).mail_id(),
              gift);
    EXPECT_EQ(items.BagCount(kRole, MailServer::kGiftItem), before + MailServer::kGiftCount);

    // op still carries op_type 2 from the refused delete, so changing the id is enough to delete
    // the letter.
    op.set_mail_id(letter);
    Ask(mail, GameCode::cmd_c2gs_mail_op, op);
    EXPECT_EQ(Only<ProtoNetWorkMessage::gs2c_mail_op>(GameCode::cmd_gs2c_mail_op).op_type(), 2);
    // The gift went with its take and the letter with its delete: 3 - 1 - 1 = 1.
    EXPECT_EQ(mail.Of(kRole, kNow).size(), 1u);
    EXPECT_FALSE(Ask(mail, GameCode::cmd_c2gs_friend_list, ProtoNetWorkMessage::c2gs_friend_list()));
}

// The lists, adding by name and by id, answering a request, removing and the look of a scripted player.
TEST_F(SocialServersTest, Friends_ListAddRespondDeleteLook) {
    FriendServer friends(store, nullptr);
    Ask(friends, GameCode::cmd_c2gs_friend_list, ProtoNetWorkMessage::c2gs_friend_list());
    const auto list = Only<ProtoNetWorkMessage::gs2c_friend_list>(GameCode::cmd_gs2c_friend_list);
    EXPECT_EQ(list.friend_list_size(), 2);
    ASSERT_EQ(list.apply_list_size(), 1);
    EXPECT_EQ(list.army_list_size(), 1);

    ProtoNetWorkMessage::c2gs_add_friend_by_name byName;
    byName.set_name("尔岚");
    Ask(friends, GameCode::cmd_c2gs_add_friend_by_name, byName);
    EXPECT_EQ(
        Only<ProtoNetWorkMessage::gs2c_add_friend_by_name>(GameCode::cmd_gs2c_add_friend_by_name).ret_code(),
        0);
    EXPECT_EQ(Only<ProtoNetWorkMessage::gs2c_friend_add>(GameCode::cmd_gs2c_friend_add).friend_().name(),
              "尔岚");
    // The first add took effect at once, with no consent needed, so the same request is now a
    // duplicate.
    Ask(friends, GameCode::cmd_c2gs_add_friend_by_name, byName);
    EXPECT_EQ(
        Only<ProtoNetWorkMessage::gs2c_add_friend_by_name>(GameCode::cmd_gs2c_add_friend_by_name).ret_code(),
        FriendServer::kAlreadyFriend);
    byName.set_name("Nobody");
    Ask(friends, GameCode::cmd_c2gs_add_friend_by_name, byName);
    EXPECT_EQ(
        Only<ProtoNetWorkMessage::gs2c_add_friend_by_name>(GameCode::cmd_gs2c_add_friend_by_name).ret_code(),
        FriendServer::kNoSuchPlayer);

    ProtoNetWorkMessage::c2gs_respond_add_friend respond;
    respond.set_player_id(list.apply_list(0).player_id());
    respond.set_respond(1);
    Ask(friends, GameCode::cmd_c2gs_respond_add_friend, respond);
    EXPECT_EQ(
        Only<ProtoNetWorkMessage::gs2c_respond_add_friend>(GameCode::cmd_gs2c_respond_add_friend).ret_code(),
        0);
    // Called for its count: exactly one friend_add must follow the consent, and its content is not
    // looked at.
    Only<ProtoNetWorkMessage::gs2c_friend_add>(GameCode::cmd_gs2c_friend_add);
    EXPECT_TRUE(friends.Of(kRole).applies.empty());
    // Two friends at the start, one added by name, one from the accepted application: 2 + 1 + 1 =
    // 4.
    EXPECT_EQ(friends.Of(kRole).friends.size(), 4u);

    ProtoNetWorkMessage::c2gs_del_friend del;
    // The list was read before the adds, so its first entry is one of the two original friends.
    // Deleting the same id a second time must report that it is no longer listed.
    del.set_player_id(list.friend_list(0).player_id());
    Ask(friends, GameCode::cmd_c2gs_del_friend, del);
    EXPECT_EQ(Only<ProtoNetWorkMessage::gs2c_del_friend>(GameCode::cmd_gs2c_del_friend).ret_code(), 0);
    Ask(friends, GameCode::cmd_c2gs_del_friend, del);
    EXPECT_EQ(Only<ProtoNetWorkMessage::gs2c_del_friend>(GameCode::cmd_gs2c_del_friend).ret_code(),
              FriendServer::kNotListed);

    ProtoNetWorkMessage::c2gs_rank_look look;
    look.set_player_id(FriendServer::kFirstScripted);
    Ask(friends, GameCode::cmd_c2gs_rank_look, look);
    const auto reply = Only<ProtoNetWorkMessage::gs2c_rank_look>(GameCode::cmd_gs2c_rank_look);
    EXPECT_EQ(reply.name(), "傲天");
    EXPECT_TRUE(reply.has_attr());
    // An unknown player is left to the next answerer.
    look.set_player_id(5);
    EXPECT_FALSE(Ask(friends, GameCode::cmd_c2gs_rank_look, look));
}

// Two roles in the world: an add is the other's application until it answers; a refusal tells the
// asker why, each refusal has its own code, a change of a friend is told, a kill makes an enemy and
// revenge leads to where the enemy stands.
TEST_F(SocialServersTest, Friends_TwoRolesAskConsentAndHearOfEachOther) {
    constexpr std::int64_t kOther = 8;
    FriendServer friends(store, nullptr);
    // Messages for a role that go out through m_tell, each with the role it was meant for. Clear
    // it by hand before a step that counts it, as Ask clears frames and not this.
    std::vector<std::pair<std::int64_t, Frame>> told;
    friends.m_tell = [&](std::int64_t role, int id, const google::protobuf::Message& m) {
        told.push_back({role, {id, m.SerializeAsString()}});
        return true;
    };
    const auto record = [](std::int64_t id, const char* name) {
        ProtoNetWorkMessage::friend_info f;
        f.set_player_id(id);
        f.set_name(name);
        f.set_level(id == kRole ? 5 : 9);
        f.set_online(1);
        return f;
    };
    // Roles 7 and 8 are in the world; another id gives an empty optional.
    friends.m_inWorld = [&](std::int64_t id) -> std::optional<ProtoNetWorkMessage::friend_info> {
        if (id == kRole)
            return record(kRole, "甲");
        if (id == kOther)
            return record(kOther, "乙");
        return std::nullopt;
    };
    // Goes through m_inWorld, so a name and its id lead to the same record.
    friends.m_inWorldNamed = [&](const std::string& name) {
        return name == "乙"   ? friends.m_inWorld(kOther)
               : name == "甲" ? friends.m_inWorld(kRole)
                              : std::nullopt;
    };
    // Asks as kRole and returns the code. The replies stay in frames until the next call, which
    // the check for a missing friend_add relies on.
    const auto byName = [&](const char* name) {
        ProtoNetWorkMessage::c2gs_add_friend_by_name add;
        add.set_name(name);
        Ask(friends, GameCode::cmd_c2gs_add_friend_by_name, add);
        return Only<ProtoNetWorkMessage::gs2c_add_friend_by_name>(GameCode::cmd_gs2c_add_friend_by_name)
            .ret_code();
    };
    EXPECT_EQ(byName("无此人"), FriendServer::kNoSuchPlayer);
    EXPECT_EQ(byName("甲"), FriendServer::kSelf);

    EXPECT_EQ(byName("乙"), 0);
    EXPECT_TRUE(std::none_of(frames.begin(), frames.end(), [](const Frame& f) {
        return f.id == Code(GameCode::cmd_gs2c_friend_add);
    })) << "no friend before the consent";
    // told has not been cleared since the start, so a count of one also shows that the two failed
    // adds told nobody.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, kOther);
    ASSERT_EQ(told[0].second.id, Code(GameCode::cmd_gs2c_add_friend_to_be_adder));
    ProtoNetWorkMessage::gs2c_add_friend_to_be_adder asked;
    asked.ParseFromString(told[0].second.body);
    EXPECT_EQ(asked.friend_().name(), "甲");

    // The other refuses: the asker is told so in its own code.
    told.clear();
    ProtoNetWorkMessage::c2gs_respond_add_friend answer;
    answer.set_player_id(kRole);
    answer.set_respond(0);
    // Handle is called directly because Ask speaks as kRole, while here the other role answers.
    // Its own replies go into an empty callback; the asker hears of it through m_tell.
    EXPECT_TRUE(friends.Handle(kOther, Code(GameCode::cmd_c2gs_respond_add_friend),
                               answer.SerializeAsString(), [](int, const google::protobuf::Message&) {}));
    ASSERT_EQ(told.size(), 1u);
    ProtoNetWorkMessage::gs2c_add_friend refused;
    refused.ParseFromString(told[0].second.body);
    EXPECT_EQ(refused.ret_code(), FriendServer::kRefused);

    // Asked again, it agrees: both lists hold the other, the asker told.
    EXPECT_EQ(byName("乙"), 0);
    // Drops the notice of the new application, so that the one message counted below is the
    // asker's friend_add.
    told.clear();
    answer.set_respond(1);
    friends.Handle(kOther, Code(GameCode::cmd_c2gs_respond_add_friend), answer.SerializeAsString(),
                   [](int, const google::protobuf::Message&) {});
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].second.id, Code(GameCode::cmd_gs2c_friend_add));
    // A new friend goes to the end of the list, so back() is the one just made, whatever the list
    // held before.
    EXPECT_EQ(friends.Of(kRole).friends.back().player_id(), kOther);
    EXPECT_EQ(friends.Of(kOther).friends.back().player_id(), kRole);
    EXPECT_EQ(byName("乙"), FriendServer::kAlreadyFriend);

    // The other's change reaches the role; its blow makes it the role's enemy, once.
    told.clear();
    friends.Changed(kOther);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, kRole);
    EXPECT_EQ(told[0].second.id, Code(GameCode::cmd_gs2c_friend_update));
    told.clear();
    // The first argument is the one slain, the second the killer, who lands on the first one's
    // enemy list. The repeated call must tell nothing more.
    friends.Slain(kRole, kOther);
    friends.Slain(kRole, kOther);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].second.id, Code(GameCode::cmd_gs2c_army_add));
    EXPECT_EQ(friends.Of(kRole).enemies.back().player_id(), kOther);

    // Revenge on that enemy leads where it stands.
    friends.m_whereIs = [](std::int64_t id) -> std::optional<FriendServer::Whereabouts> {
        if (id == kOther)
            return FriendServer::Whereabouts{1002, 2, 30, 40};
        return std::nullopt;
    };
    ProtoNetWorkMessage::c2gs_revenge_army revenge;
    revenge.set_player_id(kOther);
    Ask(friends, GameCode::cmd_c2gs_revenge_army, revenge);
    const auto jump = Only<ProtoNetWorkMessage::gs2c_revenge_army>(GameCode::cmd_gs2c_revenge_army);
    EXPECT_EQ(jump.map_data_id(), 1002);
    EXPECT_EQ(jump.line_id(), 2);
    // The hook gives the place as 30 and 40; the reply carries them through ToWire, but the map
    // and line as they are.
    EXPECT_EQ(jump.x(), DevServer::ToWire(30));
    EXPECT_EQ(jump.y(), DevServer::ToWire(40));
}

}  // namespace
