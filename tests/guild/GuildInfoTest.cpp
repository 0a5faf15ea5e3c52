/*
 * Drives the guild singletons the way server traffic would and checks what they store, send and
 * show. A test builds a protobuf reply, runs its handler synchronously through Deliver, then reads
 * the model's fields. The fixture fixes the clock and the player id, loads small config tables
 * with easily derived numbers, and records outgoing frames, message tips and notices. Frames pile
 * up during a test, so a test clears them before a step whose requests it wants to see alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "config/TableWriter.h"
#include "config/eConstDefine.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/GuildTeamChat.h"
#include "config/tables/PaymentShops.h"
#include "core/GameGlobalData.h"
#include "guild/CampManager.h"
#include "guild/GuildCopyProcessers.h"
#include "guild/GuildFindInfoManager.h"
#include "guild/GuildInfo.h"
#include "guild/GuildProcessers.h"
#include "guild/GuildRedPacketManager.h"
#include "guild/GuildWareHouseMgr.h"
#include "helpers/HelpersTestSupport.h"
#include "protocol/block_29xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/NewTipsManager.h"
#include "ui/widgets/UIPopup.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHelper.h"

namespace {

// The player's own id, written into the player data by SetUp. RoleReplies relies on it differing
// from member 9 to tell a kick of the player from a kick of someone else.
constexpr std::int64_t kOwnId = 777;
constexpr std::int64_t kNow = 1'700'000'000;

// Writes the rows one after another into a byte buffer and has the manager parse it, so test rows
// pass through the table's own save and load code instead of being placed in the manager directly.
template <class Def, class Manager>
void LoadRows(Manager& manager, const std::vector<Def>& rows) {
    TableWriter w;
    for (const Def& row : rows)
        row.SavePublicData(w);
    manager.LoadBytes(w.Take());
}

// Runs the handler directly, with no socket or queue, so its effects can be checked as soon as
// this returns. The handler gets its own copy of the message, which lets a test change and deliver
// the same reply again. Message is deduced; the caller names only the handler.
template <class Handler, class Message>
void Deliver(const Message& message) {
    Handler handler;
    handler.m_ProtoObj = std::make_shared<Message>(message);
    handler.process();
}

// The guild model, its replies and the guild list, with the requests they send.
class GuildInfoTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        SetServerSeconds(kNow);
        // The recorder is built after the base SetUp and destroyed before the base TearDown, which
        // is why it sits in an optional instead of being a plain member.
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        GameGlobalData::instance().playerData().m_info.m_ID = kOwnId;
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { tips.push_back(t); });
        UIEM::instance().AddEvent<std::shared_ptr<NewTipsData>>(
            UIEventEnum::AddNewTips, this, nullptr,
            [this](const std::shared_ptr<NewTipsData>& d) { notices.push_back(d); });
        // Each text is its own id behind a "t", so an expected tip such as "t70160" shows which
        // text was looked up.
        for (int id : {70160, 1011478, 70180, 8208077})
            Text(id, "t" + std::to_string(id));
        std::vector<LeagueDef> leagues;
        // Level 1 costs 100 to leave and gives 16 warehouse cells, level 2 costs 200 and gives 20,
        // level 3 gives 24. There is no row 4, which makes 3 the top level.
        for (int level : {1, 2, 3}) {
            LeagueDef row;
            row.m_id = level;
            row.m_devote_times = 3;
            row.m_level_up_fund = 100 * level;
            row.m_storehouse = 12 + 4 * level;
            leagues.push_back(row);
        }
        LoadRows(LeagueDefManagerInstance::instance(), leagues);
        VipDef vip;
        vip.m_money = 0;
        vip.m_viplevel = 0;
        // One extra donation at VIP level 0. With the guild row's 3 it gives the total of 4 that
        // DerivedChecks expects.
        vip.m_donation_guild = 1;
        LoadRows(VipDefManagerInstance::instance(), std::vector<VipDef>{vip});
    }
    void TearDown() override {
        sent.reset();
        HelpersTest::TearDown();
    }
    // Puts the opening the given number of full days plus one minute before kNow. For 7 that is
    // 604860 seconds, so the minute keeps the result clear of the exact day boundary. The product
    // is formed in 64 bits and narrowed at the end.
    static void SetServerOpenDays(int days) {
        ActivityManager::instance().openServerTime =
            static_cast<std::int32_t>(kNow - std::int64_t{days} * 86400 - 60);
    }
    // Message ids in the order recorded, so comparing with a vector checks number and order as
    // well as the ids.
    std::vector<int> Sent() const {
        std::vector<int> ids;
        for (const auto& f : sent->Frames())
            ids.push_back(f.id);
        return ids;
    }
    static ProtoNetWorkMessage::league_member Member(std::int64_t id, int role) {
        ProtoNetWorkMessage::league_member m;
        m.set_id(id);
        m.set_role(role);
        m.set_name("m" + std::to_string(id));
        return m;
    }

    std::optional<SentFrames> sent;
    std::vector<std::string> tips;
    std::vector<std::shared_ptr<NewTipsData>> notices;
};

TEST_F(GuildInfoTest, LeagueIdZero_ForgetsOnlyMembershipAndName) {
    GuildInfo& guild = GuildInfo::instance();
    guild.set_Leagueid(5);
    EXPECT_TRUE(guild.m_haveGuild);
    guild.m_name = "Lions";
    guild.set_LeagueLevel(2);
    guild.m_role = 1;
    guild.m_fund = 900;
    guild.m_applyInfo.Set(3, GuildMemberInfo{});
    guild.set_Leagueid(0);
    EXPECT_FALSE(guild.m_haveGuild);
    EXPECT_EQ(guild.m_name, "");
    EXPECT_EQ(guild.m_level, 2);
    // Set through the level: row 2 holds 12 + 4 * 2 = 20. Leaving the guild does not reset it.
    EXPECT_EQ(guild.m_WareHouseNum, 20);
    EXPECT_EQ(guild.m_role, 1);
    EXPECT_EQ(guild.m_fund, 900);
    EXPECT_EQ(guild.m_applyInfo.size(), 1u);
}

// The open request lives until the next info reply; a second reply opens nothing. Without a
// guild the list is asked for at once and the command dropped.
TEST_F(GuildInfoTest, OpenRequest_OneShot) {
    GuildInfo& guild = GuildInfo::instance();
    guild.SendMsgToGetGuildInfo(true, "4");
    EXPECT_EQ(Sent(), (std::vector<int>{29001})) << "no guild: the next list page";
    EXPECT_EQ(GuildFindInfoManager::instance().m_page, 1);
    sent->Clear();

    guild.set_Leagueid(5);
    // The earlier request with "4" was made without a guild and left nothing pending, so the
    // single opening counted below belongs to this one. An empty command leads to Guild_TaskInfo.
    guild.SendMsgToGetGuildInfo(false, "");
    EXPECT_EQ(Sent(), (std::vector<int>{29005}));
    int opened = 0;
    UIEM::instance().AddEvent(UIEventEnum::Guild_TaskInfo, this, &opened, [&opened] { ++opened; });
    ProtoNetWorkMessage::gs2c_get_league_info reply;
    reply.mutable_league()->set_league_id(5);
    reply.mutable_league()->set_name("Lions");
    Deliver<NetWorkMessage::Processergs2c_get_league_info>(reply);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(guild.GetLeagueName(5), "Lions");
    // A cached name stays; a join push overwrites it.
    reply.mutable_league()->set_name("Tigers");
    Deliver<NetWorkMessage::Processergs2c_get_league_info>(reply);
    EXPECT_EQ(guild.GetLeagueName(5), "Lions");
    // The model's own name and the name cached by guild id are separate: an info reply renews the
    // first but does not replace an entry already in the cache.
    EXPECT_EQ(guild.m_name, "Tigers");
    ProtoNetWorkMessage::gs2c_agree_join_league join;
    join.set_league_id(5);
    join.set_league_name("[ff0000]Tigers[-]");
    Deliver<NetWorkMessage::processergs2c_agree_join_league>(join);
    // The cache keeps the mark-up as received; it is stripped only for the tip.
    EXPECT_EQ(guild.GetLeagueName(5), "[ff0000]Tigers[-]");
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back().find("[ff0000]"), std::string::npos) << "a guild name is shown without its mark-up";
}

TEST_F(GuildInfoTest, Announcement_DefaultUntilTheEighthDay) {
    struct Case {
        int openDay;
        std::string text;
        std::string stored;
    };
    // Both conditions are needed for a custom text: day 8 or later, and a text that is not empty.
    // Day 7 with "hello" and day 8 with "" both fall back to text 8208077.
    const std::vector<Case> cases{
        {1, "hello", "t8208077"}, {7, "hello", "t8208077"}, {8, "", "t8208077"}, {8, "hello", "hello"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.openDay);
        // The day is set first, so setter and getter both run under the day of this case.
        SetServerOpenDays(c.openDay);
        GuildInfo::instance().set_Announcement(c.text);
        EXPECT_EQ(GuildInfo::instance().Announcement(), c.stored);
    }
}

TEST_F(GuildInfoTest, DerivedChecks) {
    GuildInfo& guild = GuildInfo::instance();
    EXPECT_EQ(guild.LeftDonatinTime(), 0) << "outside a guild";
    guild.set_Leagueid(5);
    guild.set_LeagueLevel(1);
    // m_devote counts donations already made: 3 from the guild row plus 1 from the VIP row, less 1
    // used, leaves 3. With 9 used the difference would be -5, and 0 is returned.
    guild.m_devote = 1;
    EXPECT_EQ(guild.GetDonationTimesTotal(), 4);
    EXPECT_EQ(guild.LeftDonatinTime(), 3);
    guild.m_devote = 9;
    EXPECT_EQ(guild.LeftDonatinTime(), 0) << "never negative";
    EXPECT_FALSE(guild.HavCanDonation());
    // The price is read from the current level's row, 100 for level 1, and having exactly that
    // much is enough. Row 2 would ask for 200.
    guild.m_fund = 100;
    EXPECT_TRUE(guild.HaveCanLevelUp());
    guild.m_fund = 99;
    EXPECT_FALSE(guild.HaveCanLevelUp());
    guild.set_LeagueLevel(3);
    guild.m_fund = 100000;
    EXPECT_FALSE(guild.HaveCanLevelUp()) << "the top level has no next row";
    // Roles 1 and 2 pass as leaders, 3 to 6 do not.
    for (int role = 1; role <= 6; ++role) {
        guild.m_role = role;
        EXPECT_EQ(guild.checkLeagueLeader(), role <= 2) << role;
    }
    // Each of these maps blocks leaving, dissolving and kicking, and each refusal shows one tip,
    // hence four equal tips below.
    for (Map_Type type :
         {Map_Type::SandCityWar, Map_Type::NewShaBaKe, Map_Type::GuildBoss, Map_Type::GuildPVP}) {
        SceneHelper::s_currentMapType = type;
        EXPECT_FALSE(guild.CheckCanDissolveOrExitGuildOrKickOut());
    }
    EXPECT_EQ(tips, std::vector<std::string>(4, "t1011478"));
    SceneHelper::s_currentMapType = Map_Type::World_Map;
    EXPECT_TRUE(guild.CheckCanDissolveOrExitGuildOrKickOut());
}

TEST_F(GuildInfoTest, SetMilitary_ReadsTheCampsBlockOfTwelve) {
    std::vector<Military_rankDef> rows;
    // Ids 1 to 12 belong to camp 1 and 13 to 24 to camp 2, so a rank's row is (camp - 1) * 12 +
    // rank. Rank 3 of camp 2 is row 15.
    for (int id = 1; id <= 24; ++id) {
        Military_rankDef row;
        row.m_id = id;
        row.m_camp_type = id <= 12 ? 1 : 2;
        row.m_feats_value = 10 * id;
        // Five entries for four slots, the third without a value. Row 15 gives
        // "1,15;2,5;3;4,7;5,9", read as 15, 5, 0, 7; the fifth entry has no slot and is left out.
        row.m_add_attribute = "1," + std::to_string(id) + ";2,5;3;4,7;5,9";
        rows.push_back(row);
    }
    LoadRows(Military_rankDefManagerInstance::instance(), rows);
    CampManager& camp = CampManager::instance();
    camp.m_campID = 2;
    camp.SetMilitary(3);
    ASSERT_NE(camp.m_def, nullptr);
    EXPECT_EQ(camp.m_def->m_id, 15);
    ASSERT_NE(camp.m_nextDef, nullptr);
    EXPECT_EQ(camp.m_nextDef->m_id, 16);
    EXPECT_EQ(camp.m_attribute, (std::array<std::int32_t, 4>{15, 5, 0, 7})) << "a one-part entry leaves 0";
    // Progress is measured against the next rank's feats, 160 in row 16, not the current row's
    // 150: 80 / 160 = 0.5.
    camp.m_feats = 80;
    EXPECT_FLOAT_EQ(camp.GetExpPer(), 0.5f);
    EXPECT_EQ(camp.GetExpString(), "80/160");
    // Without a camp there is no rank row, and the attributes of the former rank must be zeroed
    // too, or they would outlive it.
    camp.m_campID = 0;
    camp.SetMilitary(1);
    EXPECT_EQ(camp.m_def, nullptr);
    EXPECT_EQ(camp.m_attribute, (std::array<std::int32_t, 4>{}));
}

// Types 5 and 3 and a kick of the player go on; everything else only asks for the members again.
TEST_F(GuildInfoTest, RoleReplies) {
    GuildInfo& guild = GuildInfo::instance();
    struct Case {
        int type;
        std::int64_t roleId;
        std::vector<int> sent;
        std::size_t membersLeft;
    };
    // Types 1 and 2 for member 9 leave the list alone and request it again with 29007. Type 3
    // removes the member locally, type 5 changes no members, and a type 2 aimed at the player
    // empties the list; these three send nothing.
    const std::vector<Case> cases{
        {1, 9, {29007}, 2}, {2, 9, {29007}, 2}, {3, 9, {}, 1}, {5, 0, {}, 2}, {2, kOwnId, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        sent->Clear();
        // Refilled for every case, because some replies remove members and the expected sizes
        // start from two.
        guild.m_memberInfo.Clear();
        guild.m_memberInfo.Set(9, GuildMemberInfo{});
        guild.m_memberInfo.Set(kOwnId, GuildMemberInfo{});
        ProtoNetWorkMessage::gs2c_op_role_league reply;
        reply.set_type(c.type);
        reply.set_role_id(c.roleId);
        Deliver<NetWorkMessage::Processergs2c_op_role_league>(reply);
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(guild.m_memberInfo.size(), c.membersLeft);
    }
}

// Only the first applicant list of the run raises the notice, and only for a leader.
TEST_F(GuildInfoTest, FirstApplicantNotice_Once) {
    GuildInfo& guild = GuildInfo::instance();
    guild.m_role = 1;
    ProtoNetWorkMessage::gs2c_open_apply_league list;
    *list.add_applys() = Member(9, 6);
    Deliver<NetWorkMessage::Processergs2c_open_apply_league>(list);
    Deliver<NetWorkMessage::Processergs2c_open_apply_league>(list);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->TipsType(), NewTipsType::Tips_Union);
    EXPECT_EQ(notices[0]->TipsCount()[0].second, 0);
    ProtoNetWorkMessage::gs2c_notice_apply_league push;
    *push.mutable_apply() = Member(10, 6);
    Deliver<NetWorkMessage::Processergs2c_notice_apply_league>(push);
    ASSERT_EQ(notices.size(), 2u) << "single applicant pushes still raise it";
    // Applicant 9 came in two lists but is held once, since entries are keyed by id; the push adds
    // applicant 10.
    EXPECT_EQ(guild.m_applyInfo.size(), 2u);
    // Protobuf hands out a default message for an unset field, so a handler that did not check for
    // presence would see an applicant with id 0.
    Deliver<NetWorkMessage::Processergs2c_notice_apply_league>(
        ProtoNetWorkMessage::gs2c_notice_apply_league{});
    EXPECT_EQ(notices.size(), 2u) << "a push without its applicant changes nothing";
}

TEST_F(GuildInfoTest, DonationAndLevelUpReplies) {
    GuildInfo& guild = GuildInfo::instance();
    guild.set_Leagueid(5);
    int refreshed = 0, given = 0;
    UIEM::instance().AddEvent(UIEventEnum::Guild_Ref_Info, this, &refreshed, [&refreshed] { ++refreshed; });
    UIEM::instance().AddEvent(UIEventEnum::Guild_Close_Give, this, &given, [&given] { ++given; });
    ProtoNetWorkMessage::gs2c_devote_league reply;
    // A reply with funds but no devote only updates the funds and refreshes the view. It does not
    // count as a donation by this player.
    reply.set_league_fund(300);
    Deliver<NetWorkMessage::Processergs2c_devote_league>(reply);
    EXPECT_EQ(guild.m_fund, 300);
    EXPECT_EQ(guild.m_devote, 0);
    EXPECT_EQ(given, 0);
    EXPECT_TRUE(Sent().empty());
    reply.set_devote(40);
    reply.set_total_devote(90);
    Deliver<NetWorkMessage::Processergs2c_devote_league>(reply);
    EXPECT_EQ(guild.m_roleDevote, 40);
    EXPECT_EQ(guild.m_roleTotalDevote, 90);
    // One donation made, not the 40 points it earned, which go to m_roleDevote.
    EXPECT_EQ(guild.m_devote, 1);
    EXPECT_EQ(given, 1);
    EXPECT_EQ(refreshed, 2);
    EXPECT_EQ(Sent(), (std::vector<int>{29023}));
    EXPECT_EQ(tips, (std::vector<std::string>{"t70160"}));

    ProtoNetWorkMessage::gs2c_level_up_league up;
    up.set_level(2);
    up.set_fund(50);
    Deliver<NetWorkMessage::Processergs2c_level_up_league>(up);
    EXPECT_EQ(guild.m_flag, 2) << "the flag follows the guild level";
    EXPECT_EQ(guild.m_WareHouseNum, 20);
}

TEST_F(GuildInfoTest, GuildList_PagesOfTenAndTheCampCheck) {
    GuildFindInfoManager& find = GuildFindInfoManager::instance();
    // Sends the request before delivering its reply, so m_page moves on as it would in play. Rows
    // get consecutive ids from first, all in camp 1.
    const auto page = [&find](int first, int count) {
        ProtoNetWorkMessage::gs2c_get_league_list list;
        for (int i = 0; i < count; ++i) {
            auto* row = list.add_league_list();
            row->set_id(first + i);
            row->set_camp(1);
        }
        find.SendGuildFindInfo();
        Deliver<NetWorkMessage::Processergs2c_get_league_list>(list);
    };
    struct Case {
        int held;
        bool asks;
    };
    // Two pages are requested per case, so another may be asked for once 20 rows are held: 19
    // means the last page came back short.
    for (const Case& c : {Case{19, false}, Case{20, true}, Case{21, true}}) {
        SCOPED_TRACE(c.held);
        // The type change drops the rows held, so the count starts from nothing in each case. The
        // pages start at ids 1 and 100 and never share one.
        UIEM::instance().OnEvent(UIEventEnum::Guild_Find_TypeChange, GuildButtonType::ALL);
        find.m_page = 0;
        page(1, 10);
        page(100, c.held - 10);
        EXPECT_EQ(find.GetCount(), c.held);
        EXPECT_EQ(find.CanAskNextPage(), c.asks);
    }
    sent->Clear();
    find.SendJoin();
    EXPECT_TRUE(Sent().empty()) << "nothing picked";
    find.m_selete = 1;
    // Every listed guild is in camp 1, so the player's camp alone decides whether the join request
    // goes out.
    CampManager::instance().m_campID = 1;
    find.SendJoin();
    EXPECT_EQ(Sent(), (std::vector<int>{29009}));
    sent->Clear();
    CampManager::instance().m_campID = 2;
    find.SendJoin();
    EXPECT_TRUE(Sent().empty()) << "another camp is refused here";
}

// Each record adds money / base price packets; the newest 20 are kept; a full reply replaces the
// records held, and leaving the guild drops them.
TEST_F(GuildInfoTest, RedPackets_CountsAndRecords) {
    ConstDefineDef price;
    price.m_id = static_cast<std::int32_t>(eConstDefine::GuildRedPacketPrice);
    price.m_value_int = 100;
    LoadRows(ConstDefineDefManagerInstance::instance(), std::vector<ConstDefineDef>{price});
    GuildInfo::instance().set_Leagueid(5);
    GuildRedPacketManager& packets = GuildRedPacketManager::instance();
    const auto record = [](int money, std::int64_t who) {
        ProtoNetWorkMessage::league_redpacket_record r;
        r.set_money(money);
        r.set_player_id(who);
        return r;
    };
    // 250 / 100 gives 2 packets and the remainder is dropped. It is not carried over: 50 + 99
    // would otherwise make a third packet with the next record.
    packets.AddSMS(record(250, 1));
    EXPECT_EQ(packets.m_redPacketCount, 2);
    packets.AddSMS(record(99, 2));
    EXPECT_EQ(packets.m_redPacketCount, 2);
    // Nineteen more records make 21, one over the limit, so the record of player 1 falls out and 2
    // to 21 remain. With money 0 they leave the packet count alone.
    for (int i = 3; i <= 21; ++i)
        packets.AddSMS(record(0, i));
    ASSERT_EQ(packets.RedpacketSMSList().size(), 20u);
    EXPECT_EQ(packets.RedpacketSMSList().front().player_id(), 2) << "the oldest went";
    EXPECT_EQ(packets.RedpacketSMSList().back().player_id(), 21) << "the newest stays";

    ProtoNetWorkMessage::gs2c_league_redpacket_records reply;
    *reply.add_records() = record(300, 50);
    reply.set_red_packet(3);
    Deliver<NetWorkMessage::Processergs2c_league_guild_redpacket_records>(reply);
    ASSERT_EQ(packets.RedpacketSMSList().size(), 1u) << "a full reply replaces";
    // Set from the reply, not added to the 2 held before, which would give 5.
    EXPECT_EQ(packets.m_redPacketCount, 3);

    sent->Clear();
    packets.RequestTakeRedPacket();
    // One request takes all the packets counted.
    EXPECT_EQ(sent->Only<ProtoNetWorkMessage::c2gs_league_get_redpacket>(29084).count(), 3);
    GuildInfo::instance().set_Leagueid(0);
    EXPECT_TRUE(packets.RedpacketSMSList().empty());
    EXPECT_FALSE(packets.CanTakeRedPacket());
}

// A member's store adds the record's count, as a removal takes it off; the member's name is shown
// without its mark-up.
TEST_F(GuildInfoTest, Warehouse_CountsFollowTheRecords) {
    Text(303701008, "{0} stored {1}");
    std::vector<std::string> popups;
    UIEM::instance().AddEvent<UIPopup::Popup>(
        UIEventEnum::NewPopup, this, nullptr,
        [&popups](const UIPopup::Popup& p) { popups.push_back(p.content); });
    GuildWareHouseMgr& house = GuildWareHouseMgr::instance();
    ProtoNetWorkMessage::cli_league_item record;
    record.set_item_data_id(50);
    record.set_num(3);
    // Loading the stock raises no popup; the single one counted below comes from AddItem.
    house.InitData({record});
    EXPECT_EQ(house.GetWareHouseItemCount(50), 3);
    record.set_num(2);
    house.AddItem(record, "[ff0000]Bob[-]");
    EXPECT_EQ(house.GetWareHouseItemCount(50), 5);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].find("[ff0000]"), std::string::npos);
    record.set_num(4);
    house.DelItem(record, "");
    EXPECT_EQ(house.GetWareHouseItemCount(50), 1);
    // Taking the last one removes the entry itself, so the warehouse is empty instead of holding
    // an item with count 0.
    record.set_num(1);
    house.DelItem(record, "");
    EXPECT_EQ(house.GetWareHouseNum(), 0);
    // Up to 16 items get 16 cells. Beyond that the count goes to the next multiple of four above
    // the items, so 17 gives 20 but a full 20 already gives 24.
    for (auto [items, cells] :
         {std::pair{0, 16}, std::pair{16, 16}, std::pair{17, 20}, std::pair{20, 24}, std::pair{21, 24}})
        EXPECT_EQ(GuildWareHouseMgr::PackageCellCount(items), cells) << items;
}

// A copy reply with state 1 reaches every member; only the client that asked to open the copy
// tells the guild chat, once. Fund -1 keeps the funds.
TEST_F(GuildInfoTest, CopyOpened_OnlyTheOpenerTellsTheGuild) {
    GuildInfo& guild = GuildInfo::instance();
    guild.m_fund = 500;
    ProtoNetWorkMessage::gs2c_copy_league reply;
    reply.mutable_copy()->set_id(2);
    reply.mutable_copy()->set_state(1);
    reply.set_fund(-1);
    Deliver<NetWorkMessage::Processergs2c_copy_league>(reply);
    EXPECT_EQ(guild.m_fund, 500);
    EXPECT_EQ(guild.m_copyInfo[2], 1);
    EXPECT_TRUE(Sent().empty()) << "another member opened it";
    // Marks this client as the opener. The request's own frame is cleared next, so only what the
    // replies cause is compared.
    guild.SendCopyLeague(2);
    sent->Clear();
    // 0 is a real amount and must be stored; only -1 means the funds are unchanged.
    reply.set_fund(0);
    Deliver<NetWorkMessage::Processergs2c_copy_league>(reply);
    // The first reply used up the opener's mark, so this repeat adds no second 15001.
    Deliver<NetWorkMessage::Processergs2c_copy_league>(reply);
    EXPECT_EQ(Sent(), (std::vector<int>{15001}));
    EXPECT_EQ(guild.m_fund, 0);
}

// The invitation's refusal code counts from a base text: a code past the last id shows nothing.
TEST_F(GuildInfoTest, InviteRefusal_CodeFromTheServerAtAnySize) {
    Text(400005007, "refused");
    // Code 1 maps to 400005006 + 1. Codes 0 and -5 are not refusals with a text. The last value,
    // 1747478642, is the smallest whose sum, 2147483648, no longer fits a signed 32-bit integer,
    // where overflow is undefined; the one before it is the largest code possible.
    for (const std::int32_t code : {1, 0, -5, 2147483647, 2147483647 - 400005006 + 1}) {
        ProtoNetWorkMessage::gs2c_op_league_invite reply;
        reply.set_ret_code(code);
        Deliver<NetWorkMessage::Processergs2c_op_league_invite>(reply);
    }
    EXPECT_EQ(tips, std::vector<std::string>{"refused"});
}

}  // namespace
