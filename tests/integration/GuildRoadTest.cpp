#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DevServerProcess.h"
#include "FrameLogFile.h"
#include "GuildServer.h"
#include "InWorldRoad.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"
#include "config/tables/GuildTeamChat.h"
#include "config/tables/PaymentShops.h"
#include "core/resources/ResourceSystem.h"
#include "guild/GuildFindInfoManager.h"
#include "guild/GuildInfo.h"
#include "guild/UIDonation.h"
#include "guild/UIGuild.h"
#include "net/MapServer.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "protocol/block_29xxx.pb.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"

namespace {

// The sample guilds of the first camp, a new role's own: the finder lists these while its camp
// switch is on, as it starts.
constexpr int kOwnCampGuilds = 9;

std::string DataFile(const std::string& relative) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A role without a guild opens the guild window on the guild list the local server pages, founds
// a guild, lands on the info tab of its joined view and donates: the server's fund and the
// player's contribution come back into the model and the page.
class GuildRoadTest : public InWorldRoadTest {
protected:
    void SetUp() override {
        InWorldRoadTest::SetUp();
        EnterWorld(server, "guild", "Guildo");
        if (HasFatalFailure())
            return;
        // The windows come after the map change, which clears the scene.
        Frames(2.0f);
        std::string list = "<root>";
        for (const char* name : {"UIGuild", "UICommonHint"}) {
            world.WriteResource(std::string("UI/") + name + ".xml",
                                DataFile(std::string("UI/") + name + ".xml"));
            list += std::string("<e head=\"") + name + "\" value=\"UI/" + name + "\" type=\"1\"/>";
        }
        world.WriteResource("ResourcePathList.xml", list + "</root>");
        world.WriteResource("Common.atlas", DataFile("Common.atlas"));
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        world.WriteResource("UI/UIRoot.xml", DataFile("UI/UIRoot.xml"));
        auto root = Engine::Resources::Load<Engine::Prefab>("UI/UIRoot");
        ASSERT_TRUE(root);
        root->InstantiateScene();
        LoadPacked(LeagueDefManagerInstance::instance());
        LoadPacked(DonationDefManagerInstance::instance());
        LoadPacked(VipDefManagerInstance::instance());
    }
    Engine::SceneObject* Node(const std::string& path) const {
        UIGuild* window = UIManager::instance().GetUI<UIGuild>();
        Engine::Transform* t = window ? window->transform()->Find("UIGuild(Clone)/" + path) : nullptr;
        return t ? t->sceneObject() : nullptr;
    }
    bool Active(const std::string& path) const {
        Engine::SceneObject* node = Node(path);
        return node && node->activeInHierarchy();
    }

    DevServerProcess server;
};

TEST_F(GuildRoadTest, ListCreateInfoTabDonate) {
    ASSERT_FALSE(HasFatalFailure());
    GuildInfo& guild = GuildInfo::instance();
    GuildFindInfoManager& find = GuildFindInfoManager::instance();
    ASSERT_FALSE(guild.m_haveGuild);

    guild.SendMsgToGetGuildInfo(true, "");
    // The opening asks for page 1 and the new find face for page 2; the finder's camp switch starts
    // on, so they list the guilds of the role's own camp.
    // Both answers are waited for: the first page alone may already hold every own-camp guild.
    ASSERT_TRUE(FrameUntil([&find] { return find.GetCount() == kOwnCampGuilds && find.m_page == 2; }, 600))
        << "guilds listed: " << find.GetCount() << ", page " << find.m_page;
    EXPECT_FALSE(find.CanAskNextPage()) << "a short page ends the list";
    ASSERT_TRUE(FrameUntil([this] { return Active("Find"); }, 300));
    EXPECT_FALSE(Active("Join"));

    ProtoNetWorkMessage::c2gs_create_league create;
    create.set_name("Roadmen");
    MapServer::instance().Send(&create, ProtoNetWorkMessage::GameCode::cmd_c2gs_create_league);
    ASSERT_TRUE(FrameUntil([this, &guild] { return guild.m_haveGuild && Active("Join/Info"); }, 600));
    EXPECT_FALSE(Active("Find"));
    EXPECT_EQ(guild.m_name, "Roadmen");
    EXPECT_TRUE(guild.checkLeagueLeader());
    EXPECT_EQ(guild.m_fund, 0);
    EXPECT_EQ(guild.m_roleDevote, 0);

    UIGuild* window = UIManager::instance().GetUI<UIGuild>();
    ASSERT_TRUE(window);
    window->SetCommand("9");
    window->m_joinface->m_UIBulidFace->ShowGuildjuanxial();
    auto* donation = Node("Join/Build/GuildJuanxian")->GetComponent<UIDonation>();
    ASSERT_TRUE(donation);
    donation->Give1();
    ASSERT_TRUE(FrameUntil([&guild] { return guild.m_fund == 100 && guild.m_roleDevote == 10; }, 600))
        << "fund " << guild.m_fund << ", contribution " << guild.m_roleDevote;
    EXPECT_EQ(guild.m_devote, 1);
    EXPECT_EQ(guild.LeftDonatinTime(), 2);

    window->SetCommand("1");
    ASSERT_TRUE(Active("Join/Info"));
    EXPECT_EQ(Node("Join/Info/Money")->GetComponent<Engine::UI::Label>()->text(), "100/1000");
    EXPECT_EQ(Node("Join/Info/Contribution")->GetComponent<Engine::UI::Label>()->text(), "10");
}

// The real client: a role without a guild opens the guild window from the bottom bar on the guild
// list the local server pages, founds a guild through the creation face, lands on the info tab,
// donates on the build tab and looks at the red-packet and warehouse faces; the fund and the contribution the
// server answers show on the info tab.
TEST(GuildClientRoadTest, ListCreateInfoTabDonate_ThroughTheClient) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string& window = kGuildWindow;
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << FoundGuildScript("Roadmen") << "waittext Roadmen 10\n"
           << "tap " << window << "Join/Tabs/BuildButton 5\n"
           << "tap " << window << "Join/Build/Buttons/GuildJuanxianBtn 5\n"
           << "tap " << window << "Join/Build/GuildJuanxian/Node0/Give 5\n"
           << "wait 2\n"
           << "tap " << window << "Join/Build/Buttons/GuildRedPacketBtn 5\n"
           << "waitfor " << window << "Join/Build/GuildRedPacket/Right/takeBtn 10\n"
           << "wait 1\ndump " << dir << "redpacket.json\n"
           << "tap " << window << "Join/Build/Buttons/GuildWarehouseBtn 5\n"
           << "waitfor " << window << "Join/Build/GuildWarehouse/WHouseNum 10\n"
           << "wait 1\ndump " << dir << "warehouse.json\n"
           << "tap " << window << "Join/Build/Buttons/GuildFlagBtn 5\n"
           << "waitfor " << window << "Join/Build/GuildFlag/FlagLab 10\n"
           << "wait 1\ndump " << dir << "flag.json\n"
           << "tap " << window << "Join/Build/Buttons/GuildMembersBtn 5\n"
           << "waittext 会长 20\n"
           << "wait 1\n"
           << "tap " << window << "Join/Tabs/InfoButton 5\n"
           << "waittext 100/1000 20\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("guilder", script.str(), 6000, 200000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    // The list (the window's first page and the finder's second), the creation, the donation.
    EXPECT_GE(server.WaitForCount("recv game 29001", 2, 1000), 2);
    EXPECT_GE(server.WaitForCount("recv game 29003", 1, 1000), 1);
    EXPECT_GE(server.WaitForCount("recv game 29020", 1, 1000), 1);
    EXPECT_GE(server.WaitForCount("recv game 29060", 1, 1000), 1) << "the warehouse asked for";
    EXPECT_GE(server.WaitForCount("recv game 29007", 1, 1000), 1) << "the members asked for";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, std::string> labels;
    std::map<std::string, bool> shown;
    int listedNames = 0;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(window, 0) != 0)
            continue;
        const std::string at = path.substr(window.size());
        labels[at] = e.value("label", std::string());
        shown[at] = e.value("activeInHierarchy", false);
        if ((at == "Find/List/Scroll/Row/Name" || at == "Find/List/Scroll/Row(Clone)/Name") &&
            !labels[at].empty())
            ++listedNames;
    }
    EXPECT_EQ(listedNames, kOwnCampGuilds) << "every listed guild kept its row";
    EXPECT_TRUE(shown["Join/Info"]);
    EXPECT_FALSE(shown["Find"]);
    EXPECT_EQ(labels["Join/Info/GuildName"], "Roadmen");
    EXPECT_EQ(labels["Join/Info/Money"], "100/1000");
    EXPECT_EQ(labels["Join/Info/Contribution"], "10");
    EXPECT_EQ(labels["Join/Info/MoneyCaption"], "行会资金");
    EXPECT_EQ(labels["Join/Info/LevelValue"], "1级");
    // The sample warehouse is empty: its 16 cells wait, and the count is of none.
    EXPECT_EQ(labels["Join/Build/GuildWarehouse/WHouseNum"].rfind("0/", 0), 0u)
        << labels["Join/Build/GuildWarehouse/WHouseNum"];
    // What the pages say beside their figures and on their buttons.
    EXPECT_EQ(labels["Join/Build/GuildWarehouse/WHouseCaption"], "仓库");
    EXPECT_EQ(labels["Join/Build/GuildJuanxian/DevoteCaption"], "行会贡献:");
    EXPECT_EQ(labels["Join/Build/GuildJuanxian/Node0/Give/Caption"], "捐献");
    EXPECT_EQ(labels["Join/Build/GuildRedPacket/Right/takeBtn/Label"], "领取");
    // A new guild has had no red packet and the role's bag no piece the warehouse takes: each
    // side says so; the flag lists what its level gives.
    const auto page = [&](const std::string& name) {
        std::ifstream in(dir + name);
        return DumpTree{nlohmann::json::parse(in, nullptr, false)};
    };
    const DumpTree packets = page("redpacket.json"), warehouse = page("warehouse.json"),
                   flag = page("flag.json");
    EXPECT_EQ(packets.Text(window + "Join/Build/GuildRedPacket/Left/None").rfind("暂无红包", 0), 0u)
        << packets.Text(window + "Join/Build/GuildRedPacket/Left/None");
    EXPECT_NE(warehouse.Text(window + "Join/Build/GuildWarehouse/PackageNone"), "<not shown>");
    EXPECT_EQ(flag.Text(window + "Join/Build/GuildFlag/AddAttribute/Attribute/Label"), "攻击:50");
    // The founder's own row on the members page, under the columns' heads.
    const std::string member = "Join/Build/GuildMembers/Members/Scroll/Row/";
    EXPECT_FALSE(labels[member + "Name"].empty());
    EXPECT_EQ(labels[member + "Post"], "会长");
    EXPECT_EQ(labels["Join/Build/GuildMembers/Members/Heads/Post"], "职位");
    EXPECT_EQ(labels["Join/Build/GuildMembers/Members/Online"], "1/1");
    EXPECT_EQ(labels["Join/Build/GuildMembers/Exit/Label"], "退出行会");
    // Over its own role the founder reads its guild from the moment it is founded, its name in a
    // member's blue: the local server never told the role its guild, so the head showed none.
    const DumpTree end{tree};
    const std::string head = "UIRootInstrance/UI Root/Camera/Anchor/HUDPanel/MainCharacterHead/panel/";
    EXPECT_EQ(end.Text(head + "fac_name"), "<Roadmen>");
    const nlohmann::json* name = end.At(head + "table/name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->value("color", std::string()), "0f89e8");
}

// The real client on the guild finder of a role without a guild: each row names its guild's camp;
// 推荐 lists the established guilds that still take members, not all the guilds again; a tap on
// a row marks it as the one 申请加入 applies to.
TEST(GuildClientRoadTest, Finder_CampsNamed_RecommendedList_ARowChosen) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string& window = kGuildWindow;
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\n"
           << "wait 2\ntap " << bottom << "HpMp/back\nwait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/LeagueButton 60\n"
           << "waitfor " << window << "Find/List/Scroll/Row 60\nwait 1\n"
           << "tap " << window << "Find/Tabs/Recommend 10\n"
           << "wait 2\n"
           << "tap " << window << "Find/List/Scroll/Row 10\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("finder", script.str(), 6000, 200000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_GE(server.WaitForCount("recv game 29001", 2, 1000), 2) << "all, then the recommended";

    const DumpTree dump{road.ReadDump()};
    ASSERT_FALSE(dump.tree.is_discarded()) << run.output;
    std::vector<std::string> names, levels, camps;
    for (const auto& e : dump.tree["objects"]) {
        const std::string path = e.value("path", "");
        if (!e.value("activeInHierarchy", false))
            continue;
        for (const char* row : {"Find/List/Scroll/Row/", "Find/List/Scroll/Row(Clone)/"}) {
            const std::string prefix = window + row;
            if (path == prefix + "Name")
                names.push_back(e.value("label", std::string()));
            else if (path == prefix + "Level")
                levels.push_back(e.value("label", std::string()));
            else if (path == prefix + "Camp")
                camps.push_back(e.value("label", std::string()));
        }
    }
    ASSERT_FALSE(names.empty()) << run.output;
    EXPECT_LT(names.size(), static_cast<std::size_t>(DevServer::GuildServer::kSampleGuilds))
        << "the recommended list is not the list of all";
    EXPECT_EQ(levels.front(), "3") << "highest level first";
    for (const std::string& level : levels)
        EXPECT_NE(level, "1");
    for (const std::string& camp : camps)
        EXPECT_EQ(camp, "青龙");
    EXPECT_TRUE(dump.Shown(window + "Find/List/Scroll/Row/Selected")) << "the tapped row is marked";
    EXPECT_TRUE(dump.Shown(window + "Find/Tabs/Recommend/Mark"));
    EXPECT_FALSE(dump.Shown(window + "Find/Tabs/All/Mark"));
}

// The real client on the guild warehouse, as a member uses it: the build tab opens on the warehouse,
// which shows the bag's goods it takes (violet pieces worth guild points) beside the guild's cells;
// a tap on the bag's 破魂剑 opens its tips, whose 放入 puts it in; a tap on the warehouse's cell
// opens its tips, whose 取出 takes it back into the bag. Each time the face shows what the server
// answered.
TEST(GuildClientRoadTest, Warehouse_APiecePutIn_AndTakenOut) {
    constexpr int kSword = 10010050;
    constexpr int kStore = 29062, kStored = 29063, kOut = 29065, kTakenOut = 29066;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), {"--start-items", std::to_string(kSword) + ",1"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string face = kGuildWindow + "Join/Build/GuildWarehouse/";
    const std::string bagCell = face + "PackageScrollView/grid/equipItem/";
    const std::string houseCell = face + "WHouseScrollView/Grid/equipItem/";
    const std::string tips = kUiAnchors + "Anchor(Center)/UIGoodsTips/UIGoodsTips(Clone)/EquipGoodsTips/";
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    script << FoundGuildScript("Keepers")
           << "wait 1\n"
           // The build tab opens on the warehouse, its button marked (and so not tapped again).
           << "tap " << kGuildWindow << "Join/Tabs/BuildButton 5\n"
           << "waitfor " << face << "WHouseNum 10\n"
           << "wait 1\n"
           << "dump " << (dir / "empty.json").string() << "\n"
           << "tap " << bagCell << "Icon 10\n"
           << "waitfor " << tips << "Btn3 10\n"
           << "wait 1\n"
           << "dump " << (dir / "puttips.json").string() << "\n"
           << "tap " << tips << "Btn3 10\n"
           << "waittext 1/16 20\n"
           << "wait 1\n"
           << "dump " << (dir / "stored.json").string() << "\n"
           << "tap " << houseCell << "Icon 10\n"
           << "waitfor " << tips << "Btn1 10\n"
           << "wait 1\n"
           << "dump " << (dir / "gettips.json").string() << "\n"
           << "tap " << tips << "Btn1 10\n"
           << "waittext 0/16 20\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("keeper", script.str(), 6000, 240000, BackToBack());
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;
    ASSERT_EQ(log.Of("recv", kStore).size(), 1u);
    ASSERT_EQ(log.Of("send", kStored).size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(log.Of("send", kStored)[0], "ret_code"), 0);
    ASSERT_EQ(log.Of("recv", kOut).size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(log.Of("recv", kOut)[0], "item_data_id"), kSword);
    ASSERT_EQ(log.Of("send", kTakenOut).size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(log.Of("send", kTakenOut)[0], "ret_code"), 0);

    const auto read = [&](const std::string& name) {
        std::ifstream in(dir / name);
        return nlohmann::json::parse(in, nullptr, false);
    };
    const auto label = [](const nlohmann::json& tree, const std::string& path) {
        const nlohmann::json* e = DumpEntry(tree, path);
        return e && e->value("activeInHierarchy", false) ? e->value("label", std::string())
                                                         : std::string("<hidden>");
    };
    const auto sprite = [](const nlohmann::json& tree, const std::string& path) {
        const nlohmann::json* e = DumpEntry(tree, path);
        return e && e->value("activeInHierarchy", false) ? e->value("sprite", std::string())
                                                         : std::string("<hidden>");
    };
    const nlohmann::json empty = read("empty.json");
    ASSERT_FALSE(empty.is_discarded()) << run.output;
    const std::string icon = "item_" + std::to_string(kSword);
    EXPECT_EQ(sprite(empty, bagCell + "Icon"), icon) << "the bag's piece beside the warehouse";
    EXPECT_EQ(label(empty, face + "WHouseNum"), "0/16");
    EXPECT_EQ(sprite(empty, houseCell + "Icon"), "");
    const nlohmann::json putTips = read("puttips.json");
    EXPECT_EQ(label(putTips, tips + "Btn3/Label"), "放入");
    const nlohmann::json stored = read("stored.json");
    ASSERT_FALSE(stored.is_discarded()) << run.output;
    EXPECT_EQ(label(stored, face + "WHouseNum"), "1/16");
    EXPECT_EQ(sprite(stored, houseCell + "Icon"), icon) << "the piece in the guild's first cell";
    EXPECT_NE(sprite(stored, bagCell + "Icon"), icon) << "the piece left the bag";
    const nlohmann::json getTips = read("gettips.json");
    EXPECT_EQ(label(getTips, tips + "Btn1/Label"), "取出");
    const nlohmann::json after = road.ReadDump();
    ASSERT_FALSE(after.is_discarded()) << run.output;
    EXPECT_EQ(label(after, face + "WHouseNum"), "0/16");
    EXPECT_EQ(sprite(after, houseCell + "Icon"), "") << "taken out, the cell is empty";
    EXPECT_EQ(sprite(after, bagCell + "Icon"), icon) << "the piece back in the bag";
    log.Finish(::testing::Test::HasFailure());
}

// The real client in the guild mall, whose goods are priced in guild contribution: a founder
// donates coin and ingots (10 and 50 contribution), opens the mall on the build tab, picks its first goods
// (row 601, 20 contribution) and buys one. The local server takes the price from the member's
// contribution and gives the piece; the mall's own figure reads what is left.
TEST(GuildClientRoadTest, Mall_APiecePaidInContribution_TheFigureMovesAtOnce) {
    constexpr int kBuy = 21006, kMoney = 16015, kAdded = 16007, kChanged = 16002, kLine = 15007;
    constexpr int kGoods = 50020001;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string build = kGuildWindow + "Join/Build/";
    const std::string mall = build + "GuildMall/";
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    script << FoundGuildScript("Buyers") << "wait 1\n"
           << "tap " << kGuildWindow << "Join/Tabs/BuildButton 5\n"
           << "tap " << build << "Buttons/GuildJuanxianBtn 5\n"
           << "tap " << build << "GuildJuanxian/Node0/Give 5\n"
           << "wait 2\n"
           << "tap " << build << "GuildJuanxian/Node1/Give 5\n"
           << "wait 2\n"
           << "tap " << build << "Buttons/GuildMallBtn 5\n"
           << "waitfor " << mall << "Goods/Scroll/Node/Price 20\n"
           << "wait 1\n"
           << "dump " << (dir / "mall.json").string() << "\n"
           << "tap " << mall << "Goods/Scroll/Node 10\n"
           << "waitfor " << mall << "BuyPanel/Buy 10\n"
           << "wait 1\n"
           << "tap " << mall << "BuyPanel/Buy 10\n"
           << "wait 3\nquit\n";
    const ClientRun run = road.Run("mallbuyer", script.str(), 6000, 240000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;

    const auto label = [](const nlohmann::json& tree, const std::string& path) {
        const nlohmann::json* e = DumpEntry(tree, path);
        return e && e->value("activeInHierarchy", false) ? e->value("label", std::string())
                                                         : std::string("<hidden>");
    };
    std::ifstream in(dir / "mall.json");
    const nlohmann::json before = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(before.is_discarded()) << run.output;
    EXPECT_EQ(label(before, mall + "Other/Devote"), "60") << "a coin donation (10) and an ingot one (50)";
    EXPECT_NE(label(before, mall + "Goods/Scroll/Node/Price").find("20"), std::string::npos)
        << label(before, mall + "Goods/Scroll/Node/Price");

    ASSERT_EQ(log.Of("recv", kBuy).size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(log.Of("recv", kBuy)[0], "shop_id"), 601);
    int devoteLeft = -1;
    for (const auto& frame : log.Of("send", kMoney))
        if (FrameLogFile::Int(frame, "money_type") == 7)
            devoteLeft = static_cast<int>(FrameLogFile::Int(frame, "money_value"));
    EXPECT_EQ(devoteLeft, 40) << "the price, 20, taken from the contribution";
    bool given = false;
    for (int id : {kAdded, kChanged})
        for (const auto& frame : log.Of("send", id))
            given = given || frame.dump().find(std::to_string(kGoods)) != std::string::npos;
    EXPECT_TRUE(given) << "the piece the row sells is in the bag";
    for (const auto& frame : log.Of("send", kLine))
        EXPECT_EQ(frame.dump().find("9731407"), std::string::npos) << "refused as not for sale";
    const nlohmann::json after = road.ReadDump();
    ASSERT_FALSE(after.is_discarded()) << run.output;
    EXPECT_EQ(label(after, mall + "Other/Devote"), "40");
    log.Finish(::testing::Test::HasFailure());
}

// The real client on the donation page of a new founder (10000 coin, 1000 ingots, no bound coin):
// each donation takes its row's price (the coin row's 10000 coin, the ingot row's 50 ingots) and
// gives its fund and contribution; a second coin donation, with no coin left, is refused with
// 金币不足 and gives nothing, and the page keeps its count of donations left.
TEST(GuildClientRoadTest, Donations_EachTakesItsRowsPrice_AShortPurseIsRefusedWithItsWord) {
    constexpr int kDonate = 29020, kDonated = 29021, kMoney = 16015, kLine = 15007;
    constexpr int kCoins = 1, kIngots = 2, kBoundCoins = 3;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string page = kGuildWindow + "Join/Build/GuildJuanxian/";
    std::ostringstream script;
    script << FoundGuildScript("Givers") << "wait 1\n"
           << "tap " << kGuildWindow << "Join/Tabs/BuildButton 5\n"
           << "tap " << kGuildWindow << "Join/Build/Buttons/GuildJuanxianBtn 5\n"
           << "tap " << page << "Node0/Give 5\nwait 2\n"
           << "tap " << page << "Node1/Give 5\nwait 2\n"
           << "tap " << page << "Node0/Give 5\nwait 2\nquit\n";
    const ClientRun run = road.Run("giver", script.str(), 6000, 240000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;

    ASSERT_EQ(log.Of("recv", kDonate).size(), 3u);
    std::vector<std::pair<long long, long long>> charged;  // money type, what is left
    for (const auto& frame : log.Of("send", kMoney))
        if (FrameLogFile::Int(frame, "change_reason") == kDonate)
            charged.emplace_back(FrameLogFile::Int(frame, "money_type"),
                                 FrameLogFile::Int(frame, "money_value"));
    // The coin row's 10000: the role's 4000 bound coin first, then 6000 of its 10000 coin.
    const std::vector<std::pair<long long, long long>> expected{
        {kBoundCoins, 0}, {kCoins, 6000}, {kIngots, 950}};
    EXPECT_EQ(charged, expected) << "each donation once, at its row's price; the refused one nothing";
    const auto replies = log.Of("send", kDonated);
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(FrameLogFile::Int(replies[0], "league_fund"), 100);
    EXPECT_EQ(FrameLogFile::Int(replies[1], "league_fund"), 600);
    EXPECT_EQ(FrameLogFile::Int(replies[2], "league_fund"), 600) << "the refused donation gives no fund";
    EXPECT_EQ(FrameLogFile::Int(replies[2], "devote"), 0);
    bool told = false;
    for (const auto& frame : log.Of("send", kLine))
        told = told || frame.dump().find("70052") != std::string::npos;
    EXPECT_TRUE(told) << "the refusal names the coin that is short (金币不足)";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const auto label = [&tree](const std::string& path) {
        const nlohmann::json* e = DumpEntry(tree, path);
        return e && e->value("activeInHierarchy", false) ? e->value("label", std::string())
                                                         : std::string("<hidden>");
    };
    EXPECT_EQ(label(page + "Devote"), "60");
    EXPECT_EQ(label(page + "Gold"), "950") << "the ingots left after the ingot donation";
    EXPECT_EQ(label(page + "Node0/LeftTime"), "剩余次数:1");
    log.Finish(::testing::Test::HasFailure());
}

// The real client on the info tab's level-up: a new guild's empty fund offers none; three
// donations fill the fund past the first row's 1000, and the button then shown pays that much for
// level 2, the page reading the new level, its badge and what is left against the next row's 2000
// at once.
TEST(GuildClientRoadTest, LevelUp_ADonatedFundPaysTheNextLevel_ThePageReadsItAtOnce) {
    constexpr int kLevelUp = 29031, kLevelled = 29032, kLine = 15007;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string info = kGuildWindow + "Join/Info/";
    const std::string page = kGuildWindow + "Join/Build/GuildJuanxian/";
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << FoundGuildScript("Risers") << "waittext 0/1000 20\nwait 1\n"
           << "dump " << dir << "empty.json\n"
           << "tap " << kGuildWindow << "Join/Tabs/BuildButton 5\n"
           << "tap " << kGuildWindow << "Join/Build/Buttons/GuildJuanxianBtn 5\n"
           << "tap " << page << "Node0/Give 5\nwait 2\n"
           << "tap " << page << "Node1/Give 5\nwait 2\n"
           << "tap " << page << "Node2/Give 5\nwait 2\n"
           << "tap " << kGuildWindow << "Join/Tabs/InfoButton 5\n"
           << "waittext 2600/1000 20\nwait 1\n"
           << "tap " << info << "UpBtn 5\n"
           << "waittext 1600/2000 20\nwait 1\n"
           << "quit\n";
    const ClientRun run = road.Run("riser", script.str(), 8000, 240000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;

    ASSERT_EQ(log.Of("recv", kLevelUp).size(), 1u);
    const auto replies = log.Of("send", kLevelled);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(replies[0], "level"), 2);
    EXPECT_EQ(FrameLogFile::Int(replies[0], "fund"), 1600) << "2600 donated, the first row's 1000 paid";
    EXPECT_EQ(FrameLogFile::Int(replies[0], "max_count"), 40);
    for (const auto& frame : log.Of("send", kLine))
        EXPECT_EQ(frame.dump().find("901702"), std::string::npos) << "a paid level-up is not refused";
    EXPECT_EQ(road.Page("empty.json").Text(info + "UpBtn"), "<not shown>") << "an empty fund offers none";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const auto entry = [&tree](const std::string& path, const char* field) {
        const nlohmann::json* e = DumpEntry(tree, path);
        return e && e->value("activeInHierarchy", false) ? e->value(field, std::string())
                                                         : std::string("<hidden>");
    };
    EXPECT_EQ(entry(info + "Money", "label"), "1600/2000");
    EXPECT_EQ(entry(info + "LevelValue", "label"), "2级");
    EXPECT_EQ(entry(info + "Level", "sprite"), "guild-L2");
    EXPECT_EQ(entry(info + "UpBtn", "sprite"), "<hidden>") << "1600 of 2000 offers no level-up";
    log.Finish(::testing::Test::HasFailure());
}

// The real client on the sample guild task (task row 4001, main kind 4, the first of the guild's
// list): a role founds a guild, the guild's tasks are offered, and the guild window's task tab
// lists them by name with the first one's description. The go button takes the task, once, and
// closes the window to set off on it.
TEST(GuildClientRoadTest, TaskTab_TakesTheSampleGuildTaskOnce_AndShowsIt) {
    constexpr int kAccept = 19003, kAccepted = 19004, kGuildTask = 4001;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string& window = kGuildWindow;
    std::ostringstream script;
    script << FoundGuildScript("Taskmen") << "tap " << window << "Join/Tabs/TaskButton 30\n"
           << "waittext 行会除害 60\n"
           << "wait 2\n"
           << "tap " << window << "Join/Task/Right/Goto 30\n"
           << "wait 2\nquit\n";
    const ClientRun run = road.Run("guildtask", script.str(), 4500, 600000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_TRUE(run.Printed("input script: tap " + window + "Join/Task/Right/Goto")) << run.output;
    // The go button took the sample task once, and the server granted it.
    int accepts = 0;
    for (const auto& f : log.Of("recv", kAccept))
        accepts += FrameLogFile::Int(f, "task_data_id") == kGuildTask;
    EXPECT_EQ(accepts, 1) << run.output;
    bool granted = false;
    for (const auto& f : log.Of("send", kAccepted))
        granted = granted || (FrameLogFile::Int(f, "task_data_id") == kGuildTask &&
                              FrameLogFile::Int(f, "ret_code") == 0);
    EXPECT_TRUE(granted);

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, std::string> labels;
    std::map<std::string, bool> shown;
    std::string names;  // the list's task names, in list order
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(window, 0) != 0)
            continue;
        labels[path.substr(window.size())] = e.value("label", std::string());
        shown[path.substr(window.size())] = e.value("activeInHierarchy", false);
        if (path.rfind(window + "Join/Task/LeftList/Grid/ListItem", 0) == 0 && path.ends_with("/TaskName"))
            names += e.value("label", std::string()) + "|";
    }
    EXPECT_EQ(labels["Join/Task/LeftList/Grid/ListItem/TaskName"], "行会除害");
    EXPECT_EQ(names, "行会除害|行会采矿|行会采集|");
    EXPECT_EQ(labels["Join/Task/Right/Target/RewardLab/Label1"], "村外野狼为患，行会悬赏清剿。");
    EXPECT_EQ(labels["Join/Task/Right/Goto/Label"], "前往");
    EXPECT_FALSE(shown["Join/Task"]) << "the go button closes the window";
    log.Finish(::testing::Test::HasFailure());
}

// The real client on the sample guild task taken and under way: the task tab's 元宝完成 asks the
// price the server pushed (29035, the global row's 20 gold) and, confirmed, the task is finished
// at once for exactly that gold. A role with less gold than the price is told 元宝不足 and nothing
// is asked of the server or taken.
struct BoughtFinish {
    const char* name;
    long long spent;    // the gold the role spends once the task is under way (of its 1000)
    const char* reads;  // what the player reads after confirming (the tab itself when empty)
    bool finished;
};

class GuildTaskBoughtRoadTest : public ::testing::TestWithParam<BoughtFinish> {};

TEST_P(GuildTaskBoughtRoadTest, TheTaskTabsGoldFinish_TakesThePriceItAsks) {
    const BoughtFinish& c = GetParam();
    constexpr int kComplete = 19006, kCompleted = 19007, kPrice = 29035, kMoney = 16015, kGuildTask = 4001;
    constexpr int kIngots = 2;
    constexpr long long kStart = 1000;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string& window = kGuildWindow;
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/", hint = walk::Root("UICommonHint");
    // WALK_PICTURES=DIR keeps the pictures; otherwise they go with the client's data folder.
    const char* keep = std::getenv("WALK_PICTURES");
    const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : road.client.dataDir();
    std::ostringstream script;
    script << FoundGuildScript(std::string("Buyers") + c.name) << "tap " << window
           << "Join/Tabs/TaskButton 30\n"
           << "waittext 行会除害 60\nwait 2\n"
           << "tap " << window << "Join/Task/Right/Goto 30\nwait 4\n"
           << "tap " << bottom << "BottomBtn/GameObject/LeagueButton 60\n"
           << "waitfor " << window << "Join/Tabs/TaskButton 30\nwait 1\n"
           << "tap " << window << "Join/Tabs/TaskButton 30\n"
           << "waitfor " << window << "Join/Task/Right/OnekeyFinish 30\nwait 1\n"
           << "tap " << window << "Join/Task/Right/OnekeyFinish 30\n"
           << "waittext 花费20元宝一键完成行会任务？ 20\n"
           << "picture " << (pictures / (std::string("GuildTask@") + c.name + "-ask.png")).string() << "\n"
           << "tap " << hint << "Right 20\n"
           << (*c.reads ? "waittext " + std::string(c.reads) + " 20\n" : std::string()) << "wait 2\n"
           << "picture " << (pictures / (std::string("GuildTask@") + c.name + "-after.png")).string()
           << "\nquit\n";
    ClientRun run;
    std::vector<std::string> extra;
    if (keep)  // the pictures are drawn only with a screenshot asked for
        extra = {"--screenshot", (pictures / "end.png").string()};
    std::thread player(
        [&] { run = road.Run(std::string("buyer") + c.name, script.str(), 6000, 300000, extra); });
    // The task taken, the role spends what the case says before it asks for the finish.
    const bool taken = server.WaitForCount("recv game 19003", 1, 240000) >= 1;
    if (taken && c.spent > 0) {
        server.Command("spend " + std::to_string(c.spent));
        EXPECT_FALSE(server.WaitFor("ok spend", 5000).empty());
    }
    player.join();
    ASSERT_TRUE(taken) << OutputTail(run);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << OutputTail(run);
    EXPECT_FALSE(run.Printed("did not appear")) << OutputTail(run);
    EXPECT_FALSE(run.Printed("was not shown")) << OutputTail(run);
    EXPECT_FALSE(run.Printed("cannot be tapped")) << OutputTail(run);

    ASSERT_FALSE(log.Of("send", kPrice).empty()) << "the price goes with the guild's tasks";
    EXPECT_EQ(FrameLogFile::Int(log.Of("send", kPrice).back(), "gold_num"), 20);
    int bought = 0;
    for (const auto& f : log.Of("recv", kComplete))
        bought +=
            FrameLogFile::Int(f, "task_data_id") == kGuildTask && FrameLogFile::Int(f, "completed_type") == 1;
    bool done = false;
    for (const auto& f : log.Of("send", kCompleted))
        done = done ||
               (FrameLogFile::Int(f, "task_data_id") == kGuildTask && FrameLogFile::Int(f, "ret_code") == 0);
    std::vector<long long> gold;  // what each change of gold left
    for (const auto& f : log.Of("send", kMoney))
        if (FrameLogFile::Int(f, "money_type") == kIngots)
            gold.push_back(FrameLogFile::Int(f, "money_value"));
    if (c.finished) {
        EXPECT_EQ(bought, 1);
        EXPECT_TRUE(done) << "the task is finished at once";
        EXPECT_EQ(gold, std::vector<long long>{kStart - 20}) << "exactly the price asked";
        // The list marks the task finished at once (its state word gives way to the mark).
        const nlohmann::json tree = road.ReadDump();
        ASSERT_FALSE(tree.is_discarded());
        const std::string row = window + "Join/Task/LeftList/Grid/ListItem/";
        const nlohmann::json* mark = DumpEntry(tree, row + "FinishSp");
        EXPECT_TRUE(mark && mark->value("activeInHierarchy", false));
        const nlohmann::json* word = DumpEntry(tree, row + "FinishOrNOt");
        EXPECT_TRUE(word && word->value("label", std::string("?")).empty());
    } else {
        EXPECT_EQ(bought, 0) << "nothing is asked with too little gold";
        EXPECT_FALSE(done);
        EXPECT_EQ(gold, std::vector<long long>{kStart - c.spent}) << "no gold is taken";
    }
    log.Finish(::testing::Test::HasFailure());
}

INSTANTIATE_TEST_SUITE_P(Purses, GuildTaskBoughtRoadTest,
                         ::testing::Values(BoughtFinish{"paid", 0, "", true},
                                           BoughtFinish{"short", 990, "元宝不足，是否前往充值？", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
