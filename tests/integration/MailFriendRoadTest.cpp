/*
 * Plays one role through mail and friends: the mailbox fills on entry, a plain mail is opened, the
 * gift is collected, and a friend is added by name. Requests are sent directly through MapServer,
 * while the results are read from the MailManager, FriendManager and player bag singletons. The
 * steps build on one another, as the expected mail count falls from 3 to 2 and the friend count
 * rises from 2 to 3.
 */
#include <gtest/gtest.h>

#include <string>

#include "DevServerProcess.h"
#include "InWorldRoad.h"
#include "core/GameGlobalData.h"
#include "net/MapServer.h"
#include "protocol/GameCode.h"
#include "protocol/block_22xxx.pb.h"
#include "protocol/block_24xxx.pb.h"
#include "social/FriendManager.h"
#include "social/MailManager.h"
#include "world/player/PlayerData.h"

namespace {

// The sample gift of a new role: five potions.
constexpr int kGiftItem = 50000000;
constexpr int kGiftCount = 5;

// The client's mailbox and social lists against the local server: the role enters to its three
// sample mails, reads one, takes the gift into its bag, and adds a scripted player by name.
class MailFriendRoadTest : public InWorldRoadTest {
protected:
    void SetUp() override {
        InWorldRoadTest::SetUp();
        ASSERT_GT(server.gamePort(), 0);
        EnterWorld(server, "mailer", "Posty");
        // A fatal assertion inside EnterWorld only returns from that helper, so the failure has to
        // be looked for here.
        ASSERT_FALSE(HasFatalFailure());
    }
    static MailManager& Mails() { return MailManager::instance(); }
    // Gives the first mail in list order that carries an attachment, or null if there is none. The
    // shared pointer keeps the mail alive for the caller even after the manager drops it from its
    // list.
    static std::shared_ptr<MailItemData> WithItems() {
        for (const auto& m : Mails().data())
            if (!m->attachment().empty())
                return m;
        return nullptr;
    }

    DevServerProcess server;
};

TEST_F(MailFriendRoadTest, ReadAMailTakeTheGiftAddAFriend) {
    ASSERT_TRUE(FrameUntil([] { return Mails().Count() == 3; }, 600))
        << "mails at entry: " << Mails().Count();
    EXPECT_TRUE(Mails().isExistNewMail);
    // Newest first: the gift was sent last.
    const auto gift = WithItems();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(Mails().data()[0], gift);

    // Mails with an attachment are skipped, so that opening this one leaves the gift alone. The
    // loop has no break, so the last match is kept.
    std::shared_ptr<MailItemData> unread;
    for (const auto& m : Mails().data())
        if (!m->isOpen() && m->attachment().empty())
            unread = m;
    ASSERT_NE(unread, nullptr);
    ProtoNetWorkMessage::c2gs_mail_op read;
    read.set_op_type(1);
    read.set_mail_id(unread->mailId());
    MapServer::instance().Send(&read, ProtoNetWorkMessage::GameCode::cmd_c2gs_mail_op);
    ASSERT_TRUE(FrameUntil([unread] { return unread->isOpen(); }, 600));

    PlayerData& player = GameGlobalData::instance().playerData();
    // Counted before the request, so the check holds whatever the bag already contains: from 0 the
    // wait ends at 5, from 2 at 7.
    const std::int64_t before = player.m_items.GetPackageIDItemNum(kGiftItem);
    ProtoNetWorkMessage::c2gs_get_mail_items take;
    take.add_mail_ids(gift->mailId());
    MapServer::instance().Send(&take, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_mail_items);
    ASSERT_TRUE(FrameUntil([] { return Mails().Count() == 2; }, 600));
    ASSERT_TRUE(
        FrameUntil([&] { return player.m_items.GetPackageIDItemNum(kGiftItem) == before + kGiftCount; }, 600))
        << "potions: " << player.m_items.GetPackageIDItemNum(kGiftItem);
    // The mail has left the list by now; the pointer held since the start still allows its state
    // to be read.
    EXPECT_TRUE(gift->isDelete());

    FriendManager::instance().FirstRequestInit();
    ASSERT_TRUE(FrameUntil([] { return FriendManager::instance().m_init; }, 600));
    EXPECT_EQ(FriendManager::instance().friends().size(), 2u);
    EXPECT_TRUE(FriendManager::instance().isExistNewValidate());
    ProtoNetWorkMessage::c2gs_add_friend_by_name add;
    add.set_name("尔岚");
    MapServer::instance().Send(&add, ProtoNetWorkMessage::GameCode::cmd_c2gs_add_friend_by_name);
    ASSERT_TRUE(FrameUntil([] { return FriendManager::instance().friends().size() == 3; }, 600));
    // The size alone doesn't tell who was added, so the new name is searched for as well.
    bool found = false;
    for (const auto& f : FriendManager::instance().friends())
        found = found || f->name() == "尔岚";
    EXPECT_TRUE(found);
}

}  // namespace
