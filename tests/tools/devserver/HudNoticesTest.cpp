/*
 * Runs the notice, loudspeaker and entry-role command lines and checks what they leave behind:
 * frames that a scripted client receives, or fields written into an entering role's property
 * message. The commands send through the fixture game's frames, so a test that reads frames
 * connects its client first. The entry shape is reached by static calls and needs no client. The
 * last test asks directly which request codes are taken.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "DevServerFixture.h"
#include "HudControls.h"
#include "HudNotices.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_15xxx.pb.h"

namespace {

using ProtoNetWorkMessage::GameCode;

class HudNoticesTest : public DevServerFixture {
protected:
    // Takes only the first two words off the stream; the command reads the rest of its line from
    // the same stream. An empty answer becomes a marker text that matches neither an ok line nor
    // the bad prefix.
    std::string Run(const std::string& line) {
        std::istringstream in(line);
        std::string command, target;
        in >> command >> target;
        auto answer = HudControls::Run(command, target, in, game->frames());
        return answer ? *answer : "<none>";
    }
    bool Connected(DevServer::ScriptedClient& client) {
        if (!client.Connect(game->frames().port()))
            return false;
        // Connecting alone is not enough: this waits about a second at most, 200 sleeps of 5 ms,
        // for latest() to leave its negative value.
        for (int i = 0; i < 200 && game->frames().latest() < 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return game->frames().latest() >= 0;
    }
};

TEST_F(HudNoticesTest, SystemTextsForBothStrips_AndLoudspeakerLines) {
    DevServer::ScriptedClient client;
    ASSERT_TRUE(Connected(client));
    for (int type : {HudNotices::kMarquee, HudNotices::kOtherMarquee}) {
        EXPECT_EQ(Run("notice " + std::to_string(type) + " 8808118 Boss in ten minutes"), "ok notice");
        ProtoNetWorkMessage::gs2c_chat_system notice;
        ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_chat_system, notice));
        EXPECT_EQ(notice.display_type(), type);
        EXPECT_EQ(notice.code(), 8808118);
        ASSERT_EQ(notice.args_size(), 1);
        EXPECT_EQ(notice.args(0).common_str(), "Boss in ten minutes");
    }
    // The bar splits the text into two arguments, and the space inside the second one stays.
    EXPECT_EQ(Run("notice 2 1 Ann|the boss"), "ok notice");
    ProtoNetWorkMessage::gs2c_chat_system two;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_chat_system, two));
    ASSERT_EQ(two.args_size(), 2);
    EXPECT_EQ(two.args(0).common_str(), "Ann");
    EXPECT_EQ(two.args(1).common_str(), "the boss");
    EXPECT_EQ(Run("loudspeaker Ann hello all"), "ok loudspeaker");
    ProtoNetWorkMessage::gs2c_chat line;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_chat, line));
    EXPECT_EQ(line.channel_id(), HudNotices::kLoudspeaker);
    EXPECT_EQ(line.sender_name(), "Ann");
    EXPECT_EQ(line.msg(), "hello all");
    // rfind from position 0 can match only at the start, so this is a prefix test.
    for (const char* bad : {"notice 1 5 x", "notice 2", "loudspeaker Ann", "loudspeaker"})
        EXPECT_EQ(Run(bad).rfind("bad", 0), 0u) << bad;
}

TEST_F(HudNoticesTest, EntryRole_ShapesTheEnteringRolesProperties_UntilOff) {
    EXPECT_EQ(Run("entry-role 12 80 100 30 50 40"), "ok entry-role");
    ProtoNetWorkMessage::gs2c_player_property property;
    property.set_level(1);
    HudControls::ShapeEntry(property);
    EXPECT_EQ(property.level(), 12);
    EXPECT_EQ(property.hp(), 80);
    EXPECT_EQ(property.hp_total(), 100);
    EXPECT_EQ(property.mp(), 30);
    EXPECT_EQ(property.mp_total(), 50);
    EXPECT_EQ(property.exp(), 40);
    // Health of 120 out of 100 is refused.
    EXPECT_EQ(Run("entry-role 12 120 100 30 50 40").rfind("bad", 0), 0u);
    EXPECT_EQ(Run("entry-role off"), "ok entry-role");
    ProtoNetWorkMessage::gs2c_player_property untouched;
    untouched.set_level(3);
    HudControls::ShapeEntry(untouched);
    EXPECT_EQ(untouched.level(), 3);
}

TEST(HudNoticesTake, TheHudsUnansweredRequestsAreTaken) {
    EXPECT_TRUE(HudNotices::Take(static_cast<int>(GameCode::cmd_c2gs_add_friend)));
    // The team and the discount shop answer their own requests.
    for (GameCode code :
         {GameCode::cmd_c2gs_invite_team, GameCode::cmd_c2gs_discount_shop_op, GameCode::cmd_c2gs_heart_beat})
        EXPECT_FALSE(HudNotices::Take(static_cast<int>(code)));
}

}  // namespace
