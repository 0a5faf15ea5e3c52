#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityServer.h"
#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/TableWriter.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace {

using DevServer::ActivityServer;

constexpr std::int64_t kRole = 4;
constexpr std::int32_t kTitle = 555;

struct Sent {
    int id;
    std::string body;
};

// A login gift and a title activity whose first prize is title 555.
class ActivityEntrySequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        TableWriter rows;
        for (const auto& [id, type, reward] :
             std::vector<std::tuple<int, int, const char*>>{{11, 11, "1;2"}, {17, 17, "3"}}) {
            ActivityDef row;
            row.m_iD = id;
            row.m_detailType = type;
            row.m_type = 1;
            row.m_reward = reward;
            row.SavePublicData(rows);
        }
        data.activities->LoadBytes(rows.Take());
        TableWriter prizes;
        for (const auto& [id, condition] : std::vector<std::pair<int, int>>{{1, 1}, {2, 5}, {3, kTitle}}) {
            ActivityPrizeDef row;
            row.m_id = id;
            row.m_condition = condition;
            row.SavePublicData(prizes);
        }
        data.prizes->LoadBytes(prizes.Take());
    }
    ActivityServer::Send Into() {
        return [this](int id, const google::protobuf::Message& m) {
            sent.push_back({id, m.SerializeAsString()});
        };
    }

    DevServer::ActivityData data;
    std::vector<Sent> sent;
};

TEST_F(ActivityEntrySequenceTest, Entry_InTheOrderTheClientBuildsBy) {
    ActivityServer server(data);
    server.PushAfterEntry(kRole, 1'700'000'000'000, Into());
    std::vector<int> ids;
    for (const Sent& s : sent)
        ids.push_back(s.id);
    EXPECT_EQ(ids, (std::vector<int>{20001, 20001, 20002, 27013, 27020, 27017, 21011, 21014, 32005, 32007}));
    ProtoNetWorkMessage::gs2c_variant_data_set world;
    ASSERT_TRUE(world.ParseFromString(sent[0].body));
    EXPECT_EQ(world.variant_type(), 2);
    ASSERT_GT(world.variant_list_size(), 0);
    EXPECT_EQ(world.variant_list(0).index(), 10) << "the open time builds the activities first";
    ProtoNetWorkMessage::gs2c_get_title title;
    ASSERT_TRUE(title.ParseFromString(sent.back().body));
    EXPECT_EQ(title.title_id(), kTitle);
}

TEST_F(ActivityEntrySequenceTest, Requests_EachHaveTheirAnswer) {
    ActivityServer server(data);
    struct Case {
        int request;
        std::string body;
        int answer;
    } cases[] = {
        {27008,
         [] {
             ProtoNetWorkMessage::c2gs_get_active_award m;
             m.set_id(11);
             m.set_order(1);
             return m.SerializeAsString();
         }(),
         27009},
        {27004,
         [] {
             ProtoNetWorkMessage::c2gs_get_sign_in_award m;
             m.set_order(1);
             return m.SerializeAsString();
         }(),
         27005},
        {27015, std::string(), 27016},
        {28007, std::string(), 28008},
    };
    for (const Case& c : cases) {
        sent.clear();
        EXPECT_TRUE(server.Handle(kRole, c.request, c.body, Into())) << c.request;
        ASSERT_EQ(sent.size(), 1u) << c.request;
        EXPECT_EQ(sent[0].id, c.answer);
    }
    ProtoNetWorkMessage::gs2c_get_active_award again;
    sent.clear();
    server.Handle(kRole, 27008, cases[0].body, Into());
    ASSERT_TRUE(again.ParseFromString(sent[0].body));
    EXPECT_NE(again.ret_code(), 0) << "a prize is taken once";
}

}  // namespace
