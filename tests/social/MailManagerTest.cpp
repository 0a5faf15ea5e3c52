#include <gtest/gtest.h>

#include "SocialTestSupport.h"
#include "protocol/GameCode.h"
#include "social/Mail.h"
#include "social/MailProcessers.h"
#include "social/ZRedDotSocialReminders.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

using namespace NetWorkMessage;

class MailManagerTest : public SocialTest {
protected:
    void All(const std::vector<ProtoNetWorkMessage::mail_info>& mails) {
        ProtoNetWorkMessage::gs2c_all_mails msg;
        for (const auto& m : mails)
            *msg.add_mails() = m;
        RunHandler<Processergs2c_all_mails>(msg);
    }
    void Push(const ProtoNetWorkMessage::mail_info& mail) {
        ProtoNetWorkMessage::gs2c_mail_info msg;
        *msg.mutable_mail() = mail;
        RunHandler<Processergs2c_mail_info>(msg);
    }
    void Op(int op, std::int64_t id) {
        ProtoNetWorkMessage::gs2c_mail_op msg;
        msg.set_op_type(op);
        msg.set_mail_id(id);
        RunHandler<Processergs2c_mail_op>(msg);
    }
};

// The mailbox is newest first after the full list; a pushed mail goes first whatever its time.
TEST_F(MailManagerTest, Order_NewestFirstAndPushesInFront) {
    All({MailRecord(1, 100), MailRecord(2, 300), MailRecord(3, 200)});
    EXPECT_EQ(MailIds(), (std::vector<std::int64_t>{2, 3, 1}));
    Push(MailRecord(4, 50));
    EXPECT_EQ(MailIds(), (std::vector<std::int64_t>{4, 2, 3, 1}));
    EXPECT_EQ(events, (std::vector<std::string>{"add"}));
    // A push without a mail raises its event and changes nothing else.
    RunHandler<Processergs2c_mail_info>(ProtoNetWorkMessage::gs2c_mail_info());
    EXPECT_EQ(MailManager::instance().Count(), 4u);
    EXPECT_EQ(events.size(), 2u);
}

// Unread mail, then mail still carrying attachments, keeps the flag and the mail dots lit.
TEST_F(MailManagerTest, NewMailFlag_UnreadOrAttachmentsLightTheDots) {
    bool dot = true;
    RedDot::ZRedDotMgr::instance().InitRedDot(
        std::make_shared<RedDot::ZRedDotMail>(RedDot::ZRedDotEnum::Mail, [&dot](bool show) { dot = show; }));
    All({MailRecord(1, 100, 1), MailRecord(2, 200, 1)});
    EXPECT_FALSE(MailManager::instance().isExistNewMail);
    EXPECT_FALSE(dot);
    All({MailRecord(1, 100, 1, {{50000000, 2}})});
    EXPECT_TRUE(MailManager::instance().isExistNewMail);
    EXPECT_TRUE(dot);
    All({MailRecord(1, 100, 0)});
    EXPECT_TRUE(MailManager::instance().isExistNewMail);
    Op(1, 1);
    EXPECT_TRUE(MailManager::instance().data()[0]->isOpen());
    EXPECT_FALSE(MailManager::instance().isExistNewMail);
    EXPECT_FALSE(dot);
}

// Reads, deletions and takes follow the server's reports; unknown ids still raise their events,
// another operation does nothing; each take plays the sound once.
TEST_F(MailManagerTest, Reports_ReadDeleteTake) {
    All({MailRecord(1, 100), MailRecord(2, 200, 0, {{50000000, 1}}), MailRecord(3, 300)});
    Op(1, 3);
    Op(2, 1);
    Op(5, 3);
    Op(2, 99);
    ProtoNetWorkMessage::gs2c_get_mail_items take;
    take.set_mail_id(2);
    RunHandler<Processergs2c_get_mail_items>(take);
    EXPECT_EQ(MailIds(), (std::vector<std::int64_t>{3}));
    EXPECT_TRUE(MailManager::instance().data()[0]->isOpen());
    EXPECT_EQ(events, (std::vector<std::string>{"open 3", "delete 1", "delete 99", "delete 2"}));
}

// The full list with an unread mail files one quiet mail notice; a pushed mail posts one unless the
// social window is on its mail page.
TEST_F(MailManagerTest, Notices_FullListQuietPushUnlessOnTheMailPage) {
    All({MailRecord(1, 100, 1)});
    EXPECT_EQ(NewTipsManager::instance().Get(NewTipsType::Tips_Mall), nullptr);
    All({MailRecord(1, 100, 1), MailRecord(2, 200, 0)});
    ASSERT_NE(NewTipsManager::instance().Get(NewTipsType::Tips_Mall), nullptr);
    EXPECT_TRUE(tips.empty());
    MailManager::m_SocialType = static_cast<int>(eSocialType::Mail);
    Push(MailRecord(3, 300));
    EXPECT_TRUE(tips.empty());
    MailManager::m_SocialType = static_cast<int>(eSocialType::Friend);
    Push(MailRecord(4, 400));
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->TipsType(), NewTipsType::Tips_Mall);
    EXPECT_EQ(tips[0]->TipsCount()[0].second, 1);
}

// The time left: days, hours or minutes, each rounded up; nothing left reads 0 minutes.
TEST_F(MailManagerTest, ExpireText_Table) {
    Text(80039, "D{0}");
    Text(80038, "H{0}");
    Text(80037, "M{0}");
    const std::pair<std::int64_t, const char*> cases[] = {
        {90000, "D2"}, {86400, "D1"}, {86399, "H24"}, {3600, "H1"}, {3599, "M60"},
        {61, "M2"},    {1, "M1"},     {0, "M0"},      {-5, "M0"},
    };
    for (const auto& [d, text] : cases)
        EXPECT_EQ(MailItem::ExpireText(d), text) << d;
}

}  // namespace
