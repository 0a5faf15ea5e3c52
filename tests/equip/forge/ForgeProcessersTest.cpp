/*
 * Feeds server replies straight into their processers and checks the events these raise. Replies
 * don't say which item they answer, so ForgeSentItems remembers the requests and offers the
 * matching uid in m_replyItem while a reply is handled. Handlers registered on the event hub
 * record what they receive, and the tests compare those records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "equip/forge/ForgeProcessers.h"
#include "equip/forge/ForgeSentItems.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "ui/framework/UIEventManager.h"

namespace {

using Props = std::vector<ProtoNetWorkMessage::properity>;

class ForgeProcessersTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetEcho(false); }
    // H is named by the caller and M is deduced from the message. The handler gets its own copy,
    // so a test can change and resend the same reply object.
    template <class H, class M>
    static void Handle(const M& msg) {
        H handler;
        handler.m_ProtoObj = std::make_shared<M>(msg);
        handler.process();
    }
    Engine::TestWorld world;
};

TEST_F(ForgeProcessersTest, StrengthenReplies_EachNamesItsOwnRequestInOrder) {
    ForgeSentItems& sent = ForgeSentItems::instance();
    // Requests of one kind are answered first in, first out: 11 goes to the first reply and 22 to
    // the second.
    sent.Sent(ForgeSentItems::Intensify, 11);
    sent.Sent(ForgeSentItems::Intensify, 22);
    std::vector<std::int64_t> seen;
    std::vector<int> levels;
    UIEM::instance().AddEvent<std::int32_t, std::int32_t, Props, std::int32_t>(
        UIEventEnum::EquipIntensifyResult, this, nullptr,
        [&](std::int32_t, std::int32_t level, const Props&, std::int32_t) {
            // Read inside the handler, because the uid belongs to the reply being processed at
            // that moment.
            seen.push_back(sent.m_replyItem);
            levels.push_back(level);
        });
    ProtoNetWorkMessage::gs2c_equip_intensify reply;
    reply.set_strong_level(4);
    Handle<NetWorkMessage::Processergs2c_equip_intensify>(reply);
    reply.set_strong_level(7);
    Handle<NetWorkMessage::Processergs2c_equip_intensify>(reply);
    // With both requests used up the uid is 0, but the event is still raised and carries level 7.
    Handle<NetWorkMessage::Processergs2c_equip_intensify>(reply);  // nobody asked
    EXPECT_EQ(seen, (std::vector<std::int64_t>{11, 22, 0}));
    EXPECT_EQ(levels, (std::vector<int>{4, 7, 7}));
    EXPECT_EQ(sent.m_replyItem, 0);
    // The older reply is heard by no four-argument handler.
    ProtoNetWorkMessage::gs2c_equip_streng old;
    Handle<NetWorkMessage::Processergs2c_equip_streng>(old);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ForgeProcessersTest, StarsUpCodes_ToTexts) {
    std::vector<std::string> messages;
    std::vector<int> caps;
    UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                           [&](const std::string& text) { messages.push_back(text); });
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::UpdateStars, this, nullptr,
                                            [&](std::int32_t cap) { caps.push_back(cap); });
    // A null text means that no message may appear. The three shortage texts come wrapped in a red
    // colour tag, the other two plain; the comparison covers the tags as well.
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {1, "[ff0000]金币不足[-]"},     {2, "已达上限"}, {3, "找不到装备"}, {4, "[ff0000]元宝不足[-]"},
        {5, "[ff0000]绑定元宝不足[-]"}, {6, nullptr},    {0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Messages are cleared per case, but caps is not: it collects over the whole loop.
        messages.clear();
        ProtoNetWorkMessage::gs2c_equip_stars_up reply;
        reply.set_ret_code(c.code);
        reply.set_stars_limit(9);
        Handle<NetWorkMessage::Processergs2c_equip_stars_up>(reply);
        if (c.text)
            EXPECT_EQ(messages, (std::vector<std::string>{c.text}));
        else
            EXPECT_TRUE(messages.empty());
    }
    // Seven replies carry the limit 9, yet a single entry is expected, so the other six must not
    // raise UpdateStars.
    EXPECT_EQ(caps, (std::vector<int>{9}));
}

TEST_F(ForgeProcessersTest, RevertReply_RaisesBothPagesResultWithItsItem) {
    ForgeSentItems::instance().Sent(ForgeSentItems::Revert, 5);
    // Both handlers write to one vector, so the comparison also fixes the order: the revert page's
    // event comes before the strengthen page's.
    std::vector<std::string> events;
    auto& hub = UIEM::instance();
    hub.AddEvent<std::int32_t>(UIEventEnum::EquipRevertResult, this, nullptr, [&](std::int32_t code) {
        events.push_back("page " + std::to_string(code) + " " +
                         std::to_string(ForgeSentItems::instance().m_replyItem));
    });
    hub.AddEvent<std::int32_t>(
        UIEventEnum::EquipRevertResultInIntensify, this, nullptr,
        [&](std::int32_t code) { events.push_back("strengthen " + std::to_string(code)); });
    ProtoNetWorkMessage::gs2c_equip_revert reply;
    reply.set_ret_code(1);
    Handle<NetWorkMessage::Processergs2c_equip_revert>(reply);
    // In "page 1 5", 1 is the return code and 5 the uid of the revert request noted at the start.
    EXPECT_EQ(events, (std::vector<std::string>{"page 1 5", "strengthen 1"}));
}

}  // namespace
