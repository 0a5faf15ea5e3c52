/*
 * Sends rename requests through CharacterServer::Handle and checks the outcome in three places:
 * the reply's code, the role's name in the account store and the rename cards left in the bag. The
 * fixture creates two roles under one account, and each request is made as the first of them.
 * GoogleTest builds a new fixture for each test, so names and cards don't carry over. A separate
 * test without the fixture covers the static property filling.
 */
#include <gtest/gtest.h>

#include <string>

#include "AccountStore.h"
#include "CharacterServer.h"
#include "ItemStore.h"
#include "SampleNames.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"

namespace {

using DevServer::CharacterServer;
using ProtoNetWorkMessage::GameCode;

class CharacterServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(items.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        ASSERT_TRUE(store.Open(""));
        std::int64_t user = 0;
        store.Login("acc", "sign", user);
        DevServer::Role role;
        role.userId = user;
        role.serverId = 1;
        role.name = "first";
        role.career = 1;
        id = store.CreateRole(role)->playerId;
        role.name = "other";
        // The second role exists only to occupy the name "other", so its id is not kept.
        store.CreateRole(role);
    }
    int Rename(const std::string& name) {
        ProtoNetWorkMessage::c2gs_rename ask;
        ask.set_new_name(name);
        // Success is 0, so the start value of -1 keeps a missing 12044 reply from passing as a
        // successful rename.
        int code = -1;
        EXPECT_TRUE(server.Handle(id, static_cast<int>(GameCode::cmd_c2gs_rename), ask.SerializeAsString(),
                                  [&](int replyId, const google::protobuf::Message& m) {
                                      // The card taken goes out first, as the bag's change.
                                      if (replyId != 12044)
                                          return;
                                      // The callback sees only the base Message, so a round trip
                                      // through bytes gives the typed reply without a cast.
                                      ProtoNetWorkMessage::gs2c_rename r;
                                      r.ParseFromString(m.SerializeAsString());
                                      code = r.ret_code();
                                  }));
        return code;
    }

    DevServer::AccountStore store;
    DevServer::ItemStore items;
    // Members are built in declaration order, so the store and items must stay above the server
    // that is constructed from them.
    CharacterServer server{store, items};
    std::int64_t id = 0;
};

TEST_F(CharacterServerTest, RenameChecksLengthAndTakenNames_KeepsTheNewName) {
    // With a card in the bag, the refusals below can only come from the name itself.
    items.Add(id, CharacterServer::kRenameCard, 1);
    EXPECT_EQ(Rename(""), CharacterServer::kRenameBad);
    // Seven letters, one over the longest name accepted below.
    EXPECT_EQ(Rename("abcdefg"), CharacterServer::kRenameBad);
    EXPECT_EQ(Rename("a b"), CharacterServer::kRenameBad);
    EXPECT_EQ(Rename("\xff"), CharacterServer::kRenameBad);
    EXPECT_EQ(Rename("other"), CharacterServer::kRenameTaken);
    EXPECT_EQ(Rename(DevServer::SampleRankedName(0, 0)), CharacterServer::kRenameTaken);
    EXPECT_EQ(store.FindRole(id)->name, "first");
    // These six characters take 18 bytes in UTF-8, so a limit counted in bytes would refuse them.
    EXPECT_EQ(Rename("\u738b\u5c0f\u4e8c\u4e09\u56db\u4e94"), 0);  // six units
    EXPECT_EQ(store.FindRole(id)->name, "\u738b\u5c0f\u4e8c\u4e09\u56db\u4e94");
    EXPECT_EQ(items.BagCount(id, CharacterServer::kRenameCard), 0)
        << "refusals keep the card, the rename takes it";
    EXPECT_FALSE(server.Handle(id, 12033, "", [](int, const google::protobuf::Message&) {}));
}

// A rename costs one rename card: without one it is refused and the name stays; the role's own
// name is refused as taken and costs nothing.
TEST_F(CharacterServerTest, RenameTakesOneCard_RefusedWithoutOne) {
    EXPECT_EQ(Rename("second"), CharacterServer::kRenameNoCard);
    EXPECT_EQ(store.FindRole(id)->name, "first");
    items.Add(id, CharacterServer::kRenameCard, 2);
    EXPECT_EQ(Rename("first"), CharacterServer::kRenameTaken);
    EXPECT_EQ(items.BagCount(id, CharacterServer::kRenameCard), 2);
    EXPECT_EQ(Rename("second"), 0);
    EXPECT_EQ(items.BagCount(id, CharacterServer::kRenameCard), 1);
    EXPECT_EQ(Rename("third"), 0);
    EXPECT_EQ(items.BagCount(id, CharacterServer::kRenameCard), 0);
    EXPECT_EQ(Rename("fourth"), CharacterServer::kRenameNoCard);
    EXPECT_EQ(store.FindRole(id)->name, "third");
}

TEST(CharacterServerFillTest, TheSheetsAttributesArriveWithTheEntry_SetValuesStay) {
    ProtoNetWorkMessage::gs2c_player_property p;
    // Set before the call, to show that filling leaves a value already present alone.
    p.set_hit(10);
    CharacterServer::FillProperty(2, 10, p);
    EXPECT_EQ(p.hit(), 10);
    EXPECT_GT(p.magic_attack_top(), p.magic_attack_bottom());
    EXPECT_EQ(p.phy_attack_top(), 0);
    EXPECT_GT(p.crit(), 0);
    EXPECT_GT(p.phy_defence(), 0);
}

}  // namespace
