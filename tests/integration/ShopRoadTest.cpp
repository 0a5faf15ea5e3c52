#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"

namespace {

constexpr int kNpcBuy = 21001, kSell = 16010, kSold = 16011, kMoney = 16015, kAdded = 16007, kDeleted = 16008;
constexpr int kShopNpc = 10002, kRing = 10090001;

const auto Int = FrameLogFile::Int;

const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kTalk = kUiAnchors + "Anchor(Center)/UINPCTalk/UINPCTalk(Clone)/";
const std::string kShop = kUiAnchors + "Anchor(Center)/UIShop/UIShop(Clone)/";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";

// The road to the apothecary's shop, the ring bought and the shop's sell tab chosen.
std::string BuyARingThenSell(const std::string& npc) {
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\n"
           << "wait 8\n"
           // From where the role is born the apothecary stands under the HUD's top row: a few
           // steps straight towards it (the view is turned by 45 degrees) bring it clear.
           << "move 0.7 0.7\nwait 2\nstop\nwait 1\n"
           << "tapunit " << npc << " 120\n"
           << "waitfor " << kTalk << "Func/TopLeft/Npc_Accessories 120\nwait 1\n"
           << "tap " << kTalk << "Func/TopLeft/Npc_Accessories\n"
           << "waitfor " << kShop << "Left/Scroll/Grid/2 120\nwait 1\n"
           << "tap " << kShop << "Left/Scroll/Grid/2\n"
           << "waitfor " << kShop
           << "Right/Bottom/BuyBtn 60\nwait 1\n"
           // The sell tab lists the bag as it stands when it opens: it opens once the purchase
           // is answered (a pause alone is too short on a loaded machine).
           << "tap " << kShop << "Right/Bottom/BuyBtn\nanswered 2\n"
           << "tap " << kShop << "Right/Sell\n";
    return script.str();
}

// The real client on the local server: the input script walks a few steps and touches the sample
// town's apothecary in the world; the client opens its dialogue (walking up to it first when it
// stands further off), whose shop service opens the NPC shop in buy mode with the NPC's goods.
// The ring is bought, the sell tab lists it and it is sold after the confirmation. The server
// settles both from its tables, and the shop shows the money and the bag its pushes leave.
TEST(ShopRoadTest, NpcDialogueShop_BuysARing_SellsItBack_MoneyAndBagFollowThePushes) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(WithSpedClock(log.ServerArgs(), SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string npc = NpcName(kShopNpc);
    ASSERT_FALSE(npc.empty());
    const std::string& shop = kShop;
    const std::string& hint = kHint;
    std::ostringstream script;
    script << BuyARingThenSell(npc) << "waitfor " << shop << "Left/Scroll/Grid/0 60\n"
           << "wait 1\n"
           << "tap " << shop << "Left/Scroll/Grid/0\n"
           << "waitfor " << shop << "Right/Bottom/NormalBtn 60\n"
           << "wait 1\n"
           << "tap " << shop << "Right/Bottom/NormalBtn\n"
           << "waitfor " << hint << "Right 60\n"
           << "wait 1\n"
           << "tap " << hint
           << "Right\n"
           // The sale's answer, and the pushes the checks below read, come before the run ends.
           << "answered 3\nquit\n";
    // The script steers the role: the auto play only walks the login road. (Fighting by itself,
    // the role would take the first touch on the NPC as the warning that ends auto fight.)
    // The road is bounded by what it waits for (each wait of the script) and by its frames; the
    // time limit is only a last guard, far above an unloaded run's minute, for a loaded machine.
    const ClientRun run = road.Run("shop", script.str(), 9000, 300000, {"--set", "autoFight=false"});
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: tapunit " + npc)) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;

    // The purchase: the shop NPC and the ring, one piece; the server took its price from the coin.
    const auto buys = log.Of("recv", kNpcBuy);
    ASSERT_EQ(buys.size(), 1u) << run.output;
    EXPECT_EQ(Int(buys[0], "npc_data_id"), kShopNpc);
    EXPECT_EQ(Int(buys[0], "item_data_id"), kRing);
    EXPECT_EQ(Int(buys[0], "num"), 1);
    // The bound coin as the property and the money pushes had it, before the purchase, after it
    // and after the sale (coin goods are paid from the bound coin first).
    long long bound = -1, beforeBuy = -1, afterBuy = -1, afterSale = -1;
    bool bought = false, selling = false;
    for (const auto& f : log.Frames()) {
        if (f.dir == "send" && f.id == 12008)
            bound = Int(f.fields, "bind_coin");
        if (f.dir == "send" && f.id == kMoney && Int(f.fields, "money_type") == 3) {
            bound = Int(f.fields, "money_value");
            if (bought && afterBuy < 0)
                afterBuy = bound;
            if (selling && afterSale < 0)
                afterSale = bound;
        }
        if (f.dir == "recv" && f.id == kNpcBuy) {
            beforeBuy = bound;
            bought = true;
        }
        if (f.dir == "recv" && f.id == kSell)
            selling = true;
    }
    ASSERT_GE(beforeBuy, 200) << run.output;
    EXPECT_EQ(afterBuy, beforeBuy - 200);
    EXPECT_EQ(afterSale, afterBuy + 30);
    long long ringSlot = -1;
    for (const auto& f : log.Of("send", kAdded)) {
        const auto item = f.value("add_item", nlohmann::json::object());
        if (Int(item, "item_id") == kRing)
            ringSlot = Int(item, "index");
    }
    ASSERT_GE(ringSlot, 0) << run.output;

    // The sale: that cell, the whole piece; the bound coin it fetched and the cell emptied.
    const auto sales = log.Of("recv", kSell);
    ASSERT_EQ(sales.size(), 1u) << run.output;
    const auto entries = sales[0].value("sell_infos", nlohmann::json::array());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(Int(entries[0], "index"), ringSlot);
    EXPECT_EQ(Int(entries[0], "item_data_id"), kRing);
    const auto sold = log.Of("send", kSold);
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(Int(sold[0], "result"), 1);
    EXPECT_FALSE(log.Of("send", kDeleted).empty());

    // The shop shows what the pushes left: the bound coin and the coin, and no cell to sell.
    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, nlohmann::json> objects;
    for (const auto& e : tree["objects"])
        objects[e.value("path", "")] = e;
    auto label = [&](const std::string& path) {
        const auto it = objects.find(path);
        return it == objects.end() ? std::string("<none>") : it->second.value("label", std::string());
    };
    EXPECT_EQ(label(shop + "Top/Coin"), std::to_string(afterSale));
    EXPECT_EQ(label(shop + "Top/Gold"), "1000");
    const auto cell = objects.find(shop + "Left/Scroll/Grid/0");
    ASSERT_NE(cell, objects.end());
    EXPECT_FALSE(cell->second.value("active", true));
    log.Finish(::testing::Test::HasFailure());
}

// The shop's sell mode offers the sale list: every sellable bag item with a tick, the coin and
// gold the ticked ones fetch, and one sale of them after the confirmation. A ring bought, the list
// shows it, ticked it counts its price, and the sale sends it alone.
TEST(ShopRoadTest, SellModesSaleList_TicksTheRing_TotalsItsPrice_SellsItInOneRequest) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(WithSpedClock(log.ServerArgs(), SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string npc = NpcName(kShopNpc);
    ASSERT_FALSE(npc.empty());
    const std::string& shop = kShop;
    const std::string& hint = kHint;
    const std::string panel = kUiAnchors + "Anchor(Center)/UIShopSell/UIShopSell(Clone)/Shell/SellPanel/";
    const auto before = road.client.dataDir() / "before.json";
    std::ostringstream script;
    script << BuyARingThenSell(npc) << "waitfor " << shop << "Top/SellList 60\nwait 1\n"
           << "tap " << shop << "Top/SellList\n"
           << "waitfor " << panel << "ItemPanel/Itemgrid/SellItem(Clone) 60\nwait 1\n"
           << "tap " << panel << "ItemPanel/Itemgrid/SellItem(Clone)\nwait 1\n"
           << "dump " << before.string() << "\n"
           << "tap " << panel << "BatchSellBtn\n"
           << "waitfor " << hint << "Right 60\nwait 1\n"
           << "tap " << hint << "Right\n"
           << "answered 3\nquit\n";
    const ClientRun run = road.Run("salelist", script.str(), 9000, 300000, {"--set", "autoFight=false"});
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;

    auto labels = [](const nlohmann::json& tree) {
        std::map<std::string, std::pair<bool, std::string>> out;
        if (tree.is_object())
            for (const auto& e : tree["objects"])
                out[e.value("path", "")] = {e.value("active", true), e.value("label", std::string())};
        return out;
    };
    std::ifstream in(before);
    const auto ticked = labels(nlohmann::json::parse(in, nullptr, false));
    const std::string cell = panel + "ItemPanel/Itemgrid/SellItem(Clone)/";
    ASSERT_TRUE(ticked.count(cell + "Tick/Selected")) << run.output;
    EXPECT_TRUE(ticked.at(cell + "Tick/Selected").first) << "the tap ticked the ring";
    EXPECT_EQ(ticked.at(panel + "Bottom/coin/Word").second, "金币");
    EXPECT_EQ(ticked.at(panel + "Bottom/coin/value").second, "30") << "the ring's price";
    EXPECT_EQ(ticked.at(panel + "Bottom/gold/value").second, "0");

    // One request for the ticked ring; the list rebuilt from the bag the sale left.
    const auto sales = log.Of("recv", kSell);
    ASSERT_EQ(sales.size(), 1u) << run.output;
    const auto entries = sales[0].value("sell_infos", nlohmann::json::array());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(Int(entries[0], "item_data_id"), kRing);
    const auto after = labels(road.ReadDump());
    EXPECT_EQ(after.at(panel + "Bottom/coin/value").second, "0");
    const std::string shown = panel + "ItemPanel/Itemgrid/SellItem(Clone)";
    EXPECT_TRUE(!after.count(shown) || !after.at(shown).first) << "no cell left to sell";
    log.Finish(::testing::Test::HasFailure());
}

// The sell list's own sales, with a green sword, a green ring and a blue sword in the bag beside the
// bought white ring: the green sword ticked and 批量出售 sell it alone; then 一键出售's panel,
// white unchosen, sells the green ring alone, and the white ring and the blue sword stay listed.
// Each sale asks first, pays the row's price and leaves the list as the bag is.
TEST(ShopRoadTest, SellList_TickedSwordSoldInABatch_OneKeySellsTheGreenRing_TheOthersStay) {
    constexpr int kGreenSword = 10010002, kGreenRing = 10090002, kBlueSword = 10010003;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = WithSpedClock(log.ServerArgs(), SpedServerArgs());
    args.insert(args.end(),
                {"--start-items", std::to_string(kGreenSword) + ",1;" + std::to_string(kGreenRing) + ",1;" +
                                      std::to_string(kBlueSword) + ",1"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string npc = NpcName(kShopNpc);
    ASSERT_FALSE(npc.empty());
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string left = kShop + "Left/";
    std::ostringstream script;
    script << BuyARingThenSell(npc) << "waitfor " << left << "Scroll/Grid/3 60\nwait 1\n"
           << "tap " << left << "Scroll/Grid/0/Tick\nwait 1\n"
           << "tap " << left << "BatchSell\nwaitfor " << kHint << "Right 30\nwait 1\n"
           << "dump " << dir << "batch.json\n"
           << "tap " << kHint << "Right\nanswered 3\nwait 1\n"
           << "dump " << dir << "sold.json\n"
           << "tap " << kShop << "Right/OneKeyBtn\nwaitfor " << left << "OneKey/Action 10\nwait 1\n"
           << "dump " << dir << "panel.json\n"
           << "tap " << left << "OneKey/OneKey_White 10\nwait 1\n"
           << "tap " << left << "OneKey/Action 10\nwaitfor " << kHint << "Right 30\nwait 1\n"
           << "dump " << dir << "onekey.json\n"
           << "tap " << kHint << "Right\nanswered 3\nwait 1\nquit\n";
    const ClientRun run = road.Run("selllist", script.str(), 9000, 300000, {"--set", "autoFight=false"});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << OutputTail(run);
    EXPECT_FALSE(run.Printed("did not appear")) << OutputTail(run);
    // The one-key panel's quality toggles take their own touch, over the three cells listed.
    EXPECT_FALSE(run.Printed("cannot be tapped")) << OutputTail(run);

    const DumpTree batch = road.Page("batch.json");
    EXPECT_EQ(batch.Text(kHint + "Text"), "确定出售所选物品？\n");
    const DumpTree panel = road.Page("panel.json");
    EXPECT_EQ(panel.Text(left + "OneKey/Action/Label"), "出售");
    EXPECT_EQ(panel.Text(left + "OneKey/OneKey_White/Label"), "白色");
    EXPECT_EQ(panel.Text(left + "OneKey/OneKey_Green/Label"), "绿色");
    EXPECT_EQ(road.Page("onekey.json").Text(kHint + "Text"), "确定一键出售所选品质的装备？\n");

    // Two sales: the ticked sword alone, then the green ring alone; each paid its row's price.
    const auto sales = log.Of("recv", kSell);
    ASSERT_EQ(sales.size(), 2u) << OutputTail(run);
    std::vector<long long> sold;
    for (const auto& sale : sales) {
        const auto entries = sale.value("sell_infos", nlohmann::json::array());
        ASSERT_EQ(entries.size(), 1u) << sale.dump();
        sold.push_back(Int(entries[0], "item_data_id"));
    }
    EXPECT_EQ(sold, (std::vector<long long>{kGreenSword, kGreenRing}));
    std::vector<long long> bound;
    for (const auto& f : log.Of("send", kMoney))
        if (Int(f, "money_type") == 3)
            bound.push_back(Int(f, "money_value"));
    ASSERT_EQ(bound.size(), 3u);
    EXPECT_EQ(bound[1], bound[0] + 50) << "the sword's price";
    EXPECT_EQ(bound[2], bound[1] + 60) << "the ring's price";

    // The lists the bag left: after the batch the rings and the blue sword, at the end the white
    // ring and the blue sword.
    const DumpTree after = road.Page("sold.json");
    EXPECT_NE(after.Text(left + "Scroll/Grid/0/Name").find("银戒指"), std::string::npos);
    EXPECT_NE(after.Text(left + "Scroll/Grid/1/Name").find("铁剑"), std::string::npos);
    EXPECT_NE(after.Text(left + "Scroll/Grid/2/Name").find("铜戒指"), std::string::npos);
    EXPECT_FALSE(after.Shown(left + "Scroll/Grid/3"));
    const DumpTree last{road.ReadDump()};
    EXPECT_NE(last.Text(left + "Scroll/Grid/0/Name").find("铁剑"), std::string::npos);
    EXPECT_NE(last.Text(left + "Scroll/Grid/1/Name").find("铜戒指"), std::string::npos);
    EXPECT_FALSE(last.Shown(left + "Scroll/Grid/2"));
    EXPECT_FALSE(last.Shown(left + "OneKey"));
    log.Finish(HasFailure());
}

// A spare 青铜剑 in the bag of a VIP role: the bag's 分解 opens the resolve page with the sword
// chosen by the 50级 band and 分解可得 经验 100; 分解 takes the sword and pays those 100
// experience (a new role's level 1 becomes level 2). 分解 again, with nothing left to choose, is
// told why nothing happens.
TEST(ShopRoadTest, ResolveShop_TheChosenSwordPaysTheExperienceItPreviews) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    server.Command("pay-auto-notify on");
    ASSERT_FALSE(server.WaitFor("ok pay-auto-notify", 5000).empty());
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string recharge = kUiAnchors + "Anchor(Center)/UIVipPrepaid/UIVipPrepaid(Clone)/";
    const std::string bag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";
    const std::string resolve = kUiAnchors + "Anchor(Center)/UIResolveShop/UIResolveShop(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\nwait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopLeft)/HeadInfo/VipBtn\n"
           << "waitfor " << recharge << "Tabs/Pay 30\ntap " << recharge << "Tabs/Pay\n"
           << "waitfor " << recharge << "Prepaid/List/Scroll/Grid/Row 20\nwait 2\n"
           << "tap " << recharge << "Prepaid/List/Scroll/Grid/Row\nwait 4\nanswered 10\n"
           << "tap " << recharge
           << "Frame/BtnClose\nwait 2\n"
           // The test gives the sword at this mark.
           << "dump " << dir << "give.json\nwait 2\nanswered 5\n"
           << "tapif " << kBottom << "BottomBtn/Close 2\nwait 1\n"
           << "tap " << kBottom << "HpMp/Bag 10\nwaitfor " << bag << "Top/Resolve 20\nwait 1\n"
           << "tap " << bag << "Top/Resolve 10\nwaitfor " << resolve << "BtnClose 20\nwait 2\n"
           << "dump " << dir << "chosen.json\n"
           << "tap " << resolve << "ResolveBtn 10\nwait 1\ntapif " << kHint
           << "Right 3\nwait 2\nanswered 10\n"
           << "dump " << dir << "resolved.json\n"
           << "tap " << resolve << "ResolveBtn 10\nwaittext 请选择一件装备 10\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("resolve", script.str(), 6000, 240000, {"--set", "desktopPayOutcome=success"});
        ended = true;
    });
    bool given = false;
    if (AwaitFile(dir + "give.json", ended)) {
        server.Command("give 10010002 1");
        given = !server.WaitFor("ok give", 5000).empty();
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_TRUE(given);
    EXPECT_FALSE(run.Printed("did not appear")) << OutputTail(run);

    const DumpTree chosen = road.Page("chosen.json");
    EXPECT_EQ(chosen.Text(resolve + "Preview/Caption"), "分解可得");
    EXPECT_EQ(chosen.Sprite(resolve + "Preview/Grid/Exp"), "item_expball");
    EXPECT_EQ(chosen.Text(resolve + "Preview/Grid/Exp/value"), "100");
    const auto asked = log.Of("recv", 17009);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[1].value("decompose_infos", nlohmann::json::array()).empty()) << asked[1].dump();
    EXPECT_EQ(asked[0].dump().find("10010002") != std::string::npos, true) << asked[0].dump();
    // The 100 experience: a new role's first level is 100.
    bool levelled = false;
    for (const auto& p : log.Of("send", 12010))
        levelled = levelled || (FrameLogFile::Int(p, "type") == 2 && FrameLogFile::Int(p, "value") == 2);
    EXPECT_TRUE(levelled) << "the sword's experience was not paid";
    EXPECT_FALSE(road.Page("resolved.json").Shown(resolve + "Preview/Grid/Exp")) << "the sword is gone";
    log.Finish(HasFailure());
}

}  // namespace
