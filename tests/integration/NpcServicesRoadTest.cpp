#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace npc_services_road {

const std::string kWindow = kUiAnchors + "Anchor(Center)/UINpcFunc/UINpcFunc(Clone)/";
const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";

// The label at `path` as drawn; "<hidden>" when it is not shown.
std::string Shown(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    return e && e->value("activeInHierarchy", false) ? e->value("label", std::string())
                                                     : std::string("<hidden>");
}

// The shown labels under `prefix` whose path ends in `/leaf`, in the dump's order.
std::vector<std::string> ShownUnder(const nlohmann::json& tree, const std::string& prefix,
                                    const std::string& leaf) {
    std::vector<std::string> out;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(prefix, 0) == 0 && path.ends_with("/" + leaf) && e.value("activeInHierarchy", false))
            out.push_back(e.value("label", std::string()));
    }
    return out;
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

std::vector<std::string> Args() {
    return BackToBack();
}

// The town's material envoy opens today's six material copies, each with its name and the free
// entries left; a tap on one slides in its detail (rewards, entries, time, entry cost, entries to
// buy) and its enter button takes the player into the copy.
TEST(NpcServicesRoadTest, MaterialEnvoy_ShowsTodaysCopies_AndEntersTheChosenOne) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string envoy = NpcName(109601);
    ASSERT_EQ(envoy, "材料使者");
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    // The first tap on a unit selects it, the second asks for its service.
    script << "waitfor " << kBottom << "HpMp/back 120\n"
           << "wait 3\n"
           << "tapunit " << envoy << " 30\n"
           << "tapunit " << envoy << " 5\n"
           << "waitfor " << kWindow << "Mat/Close 30\n"
           << "wait 1\n"
           << "dump " << (dir / "mat.json").string() << "\n"
           << "tap " << kWindow << "Mat/Buttons/Button0 10\n"
           << "waitfor " << kWindow << "Detail/Enter 10\n"
           << "wait 1\n"
           << "dump " << (dir / "detail.json").string() << "\n"
           << "tap " << kWindow << "Detail/Enter 10\n"
           << "waittext 离开 60\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("matnpc", script.str(), 6000, 200000, Args());
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    for (const std::string& line : ComplaintsSince(run.output, "input script: tapunit"))
        ADD_FAILURE() << line;

    const nlohmann::json mat = ReadJson(dir / "mat.json");
    ASSERT_FALSE(mat.is_discarded()) << run.output;
    EXPECT_EQ(
        ShownUnder(mat, kWindow + "Mat/Buttons/", "Name"),
        (std::vector<std::string>{"金币副本", "经验副本", "强化副本", "宝石副本", "羽翼副本", "升星副本"}));
    EXPECT_EQ(Shown(mat, kWindow + "Mat/Heading"), "材料副本");
    const std::vector<std::string> counts = ShownUnder(mat, kWindow + "Mat/Buttons/", "Count");
    ASSERT_EQ(counts.size(), 6u);
    for (const std::string& count : counts)
        EXPECT_EQ(count, "今日剩余:[00ff00]2[-]次");

    const nlohmann::json detail = ReadJson(dir / "detail.json");
    ASSERT_FALSE(detail.is_discarded()) << run.output;
    EXPECT_EQ(Shown(detail, kWindow + "Detail/Title"), "金币副本");
    // Only the copy whose detail is open is framed as chosen; none before one is tapped.
    EXPECT_TRUE(ShownUnder(mat, kWindow + "Mat/Buttons/", "Chosen").empty());
    EXPECT_EQ(ShownUnder(detail, kWindow + "Mat/Buttons/", "Chosen").size(), 1u);
    const nlohmann::json* chosen = DumpEntry(detail, kWindow + "Mat/Buttons/Button0/Chosen");
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->value("activeInHierarchy", false));
    const std::string info = Shown(detail, kWindow + "Detail/Info");
    EXPECT_EQ(info.rfind("剩余次数:[00ff00]2/2[-]\n", 0), 0u) << info;
    EXPECT_NE(info.find("持续时间:"), std::string::npos) << info;
    EXPECT_NE(info.find("需要金创药"), std::string::npos) << info;
    EXPECT_NE(info.find("VIP可购买:"), std::string::npos) << info;
    EXPECT_EQ(Shown(detail, kWindow + "Detail/Enter/Label"), "进入");
    EXPECT_EQ(Shown(detail, kWindow + "Detail/OneKey/Label"), "一键完成");
    const nlohmann::json* reward = DumpEntry(detail, kWindow + "Detail/Rewards/Reward1/Icon");
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->value("activeInHierarchy", false));
    EXPECT_EQ(Shown(detail, kWindow + "Detail/Rewards/Reward1/Count"), "5");
    const nlohmann::json* third = DumpEntry(detail, kWindow + "Detail/Rewards/Reward2");
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(third->value("activeInHierarchy", true)) << "the gold copy gives two rewards";

    EXPECT_TRUE(run.Printed("arrived on map 2014")) << run.output;
}

// The town's travelling envoy lists the maps it sends to, each by its name; a tap on one takes
// the player there.
TEST(NpcServicesRoadTest, TravellingEnvoy_ListsItsMaps_AndSendsThePlayer) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string envoy = NpcName(109602);
    ASSERT_EQ(envoy, "云游传送使");
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\n"
           << "wait 3\n"
           << "tapunit " << envoy << " 30\n"
           << "tapunit " << envoy << " 5\n"
           << "waitfor " << kWindow << "Tel/Close 30\n"
           << "wait 1\n"
           << "dump " << (dir / "tel.json").string() << "\n"
           << "tap " << kWindow << "Tel/Buttons/Button0 10\n"
           << "wait 5\nquit\n";
    const ClientRun run = road.Run("telnpc", script.str(), 4000, 200000, Args());
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    for (const std::string& line : ComplaintsSince(run.output, "input script: tapunit"))
        ADD_FAILURE() << line;

    const nlohmann::json tel = ReadJson(dir / "tel.json");
    ASSERT_FALSE(tel.is_discarded()) << run.output;
    EXPECT_EQ(Shown(tel, kWindow + "Tel/Heading"), "地图传送");
    EXPECT_EQ(ShownUnder(tel, kWindow + "Tel/Buttons/", "Label"),
              (std::vector<std::string>{"比奇城郊", "挂机安全区"}));
    EXPECT_TRUE(run.Printed("arrived on map 1002")) << run.output;
}

}  // namespace npc_services_road

namespace npc_services_road {

// The village chief also sends to the on-hook safe zone, free from VIP 1: a new player is offered
// the paid way, with its price, the place and the VIP level that goes free.
TEST(NpcServicesRoadTest, ChiefsTransferToTheSafeZone_OffersThePaidWayBelowItsVipLevel) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string chief = NpcName(10001);
    const std::string talk = kUiAnchors + "Anchor(Center)/UINPCTalk/UINPCTalk(Clone)/";
    const std::string hint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\n"
           << "wait 3\n"
           << "tapunit " << chief << " 30\n"
           << "tapunit " << chief << " 5\n"
           << "waitfor " << talk << "Transfer/109603/Label 30\n"
           << "wait 1\n"
           << "tap " << talk << "Transfer/109603 10\n"
           << "waitfor " << hint << "Right 20\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("dreamnpc", script.str(), 4000, 200000, Args());
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    bool offered = false;
    for (const auto& e : tree["objects"])
        offered =
            offered || (e.value("path", "").rfind(hint, 0) == 0 && e.value("activeInHierarchy", false) &&
                        e.value("label", "") == "VIP1可免费前往挂机安全区，是否花费20元宝前往？");
    EXPECT_TRUE(offered) << "the paid way's offer";
}

}  // namespace npc_services_road

namespace npc_services_road {

// Below VIP 1 the bag's 分解 sends the player to the decompose master: the town holds one, the
// fly there says why it is shut to a new role, and the master opens the decompose page.
TEST(NpcServicesRoadTest, BagsDecomposeBelowVip_NamesTheTownsMaster_WhoOpensTheDecomposePage) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string master = NpcName(10012);
    ASSERT_EQ(master, "分解大师");
    const std::string bag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";
    const std::string hint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
    const std::string shop = kUiAnchors + "Anchor(Center)/UIResolveShop/UIResolveShop(Clone)/";
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\n"
           << "wait 2\ntap " << kBottom << "HpMp/back\nwait 1\n"
           << "tap " << kBottom << "BottomBtn/GameObject/BagButton 10\n"
           << "tap " << bag << "Top/Resolve 30\n"
           << "waitfor " << hint << "Left 10\nwait 0.5\n"
           << "dump " << (dir / "ask.json").string() << "\n"
           << "tap " << hint << "Left\nwait 0.3\n"
           << "dump " << (dir / "shut.json").string() << "\n"
           << "tap " << hint << "(Exit)Button 10\nwait 1\n"
           << "tap " << bag
           << "Top/Close 10\nwait 1\n"
           // He stands off the crowd, at the town's east end: the role is put beside him.
           << "dump " << (dir / "closed.json").string() << "\nwait 3\n"
           << "tapunit " << master << " 30\n"
           << "tapunit " << master << " 5\n"
           << "waitfor " << shop << "Title 30\nwait 1\n"
           << "dump " << (dir / "shop.json").string() << "\nquit\n";
    std::atomic<bool> ended{false};
    ClientRun run;
    std::thread player([&] {
        run = road.Run("resolvenpc", script.str(), 4000, 200000, Args());
        ended = true;
    });
    if (AwaitFile(dir / "closed.json", ended))
        server.Command("teleport 0 42 8");
    player.join();
    ASSERT_TRUE(PlayedThrough(run));

    const nlohmann::json ask = ReadJson(dir / "ask.json");
    ASSERT_FALSE(ask.is_discarded()) << run.output;
    EXPECT_NE(Shown(ask, hint + "Text").find(master), std::string::npos) << Shown(ask, hint + "Text");
    EXPECT_EQ(Shown(ask, hint + "Left/Label"), "前往");
    const nlohmann::json shut = ReadJson(dir / "shut.json");
    ASSERT_FALSE(shut.is_discarded()) << run.output;
    bool told = false;
    for (const auto& e : shut["objects"])
        told = told || (e.value("activeInHierarchy", false) && e.value("label", "") == "特戒1级开启传送");
    EXPECT_TRUE(told) << "the fly's refusal says why";
    const nlohmann::json page = ReadJson(dir / "shop.json");
    ASSERT_FALSE(page.is_discarded()) << run.output;
    EXPECT_EQ(Shown(page, shop + "Title"), "装备分解");
}

}  // namespace npc_services_road
