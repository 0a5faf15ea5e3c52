/*
 * Checks the time-limited activity window along two roads. The first runs the client's code inside
 * the test process, where a recharge is sent, the window opened and a tier claimed through direct
 * calls, so the page's own tier states can be read between steps. The second starts the real
 * client with an input script and judges it by its final UI dump, its output and the messages the
 * server logged. Both need the server to confirm payments by itself, which is switched on before
 * any order is made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "DevServerProcess.h"
#include "InWorldRoad.h"
#include "ScriptedRoad.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/QuDaoLeiChongPanel.h"
#include "activity/operate/UITimeLimitActivity.h"
#include "core/hotfix/HotFixManager.h"
#include "core/resources/ResourceSystem.h"
#include "net/MapServer.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "protocol/block_320xx.pb.h"
#include "ui/framework/UIManager.h"

namespace {

namespace fs = std::filesystem;

// Serves both roads: as the activity id passed to OnTabClick, and as the end of the object name
// "Tab9006" in the client's script.
constexpr std::int32_t kChannelRecharge = 9006;

// The client's code in this process, with its hot-update module, against the local server, after a
// recharge: the channel-recharge page's tier states and its move to the next claimable tier once the claim's
// progress is in (the real client's road below sees the tabs and the taken tier on screen).
class OperateActivityRoadTest : public InWorldRoadTest {
protected:
    // Reads a file from the source tree's data folder. A file that can't be opened gives an empty
    // string and no failure here, so the trouble would show later, when the resource is used.
    static std::string DataFile(const std::string& relative) {
        std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Brings the process to the point where the window can be opened: module, resources, UI root,
    // entry into the world, one paid order, then the request for the activity data. The module has
    // to lie in the resource folder before LoadAppDomain runs.
    void Start(bool withModule) {
        if (withModule) {
            const fs::path built = fs::path(ORRIN_BINARY_DIR) / "resources" / "HotFix" / "OtherGameRes.so";
            ASSERT_TRUE(fs::is_regular_file(built));
            fs::create_directories(world.resources() / "HotFix");
            fs::copy_file(built, world.resources() / "HotFix" / "OtherGameRes.so");
        }
        HotFixManager::instance()->LoadAppDomain();
        ASSERT_TRUE(FrameUntil([] { return HotFixManager::instance()->isLoaded; }, 60));
        world.WriteResource("UI/UITimeLimitActivity.xml", DataFile("UI/UITimeLimitActivity.xml"));
        // The value is the path of the window file written just above, without its extension, so
        // the two must change together.
        world.WriteResource(
            "ResourcePathList.xml",
            "<root><e head=\"UITimeLimitActivity\" value=\"UI/UITimeLimitActivity\" type=\"1\"/></root>");
        world.WriteResource("Common.atlas", DataFile("Common.atlas"));
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        world.WriteResource("UI/UIRoot.xml", DataFile("UI/UIRoot.xml"));
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIRoot");
        ASSERT_TRUE(prefab);
        prefab->InstantiateScene();
        EnterWorld(server, withModule ? "operate" : "nomodule", "Buyer");
        // A fatal assertion in a called function only leaves that function, so the caller has to
        // ask and stop itself; the tests do the same after Start.
        ASSERT_FALSE(HasFatalFailure());
        // ￥30 through the payment channel: the channel total reaches the first two tiers.
        server.Command("pay-auto-notify on");
        ASSERT_FALSE(server.WaitFor("ok pay-auto-notify", 5000).empty());
        ProtoNetWorkMessage::c2gs_recharge order;
        order.set_id(8);
        MapServer::instance().Send(&order, ProtoNetWorkMessage::GameCode::cmd_c2gs_recharge);
        // The order must have reached the server before the activity data is asked for below.
        ASSERT_FALSE(server.WaitFor("recv game 32024", 5000).empty());
        // What the entry sequence does once the first map has loaded.
        Frames(0.5f);
        OperateActivityMgr::instance().lastReqTime = -5.0f;
        OperateActivityMgr::instance().ReqData();
    }

    // Opens the window and runs frames until its body component exists. Returns null when it
    // doesn't appear within the limit, so callers must check the result.
    TimeLimitActivityWindow* OpenWindow() {
        UIManager::instance().OpenUI<UITimeLimitActivity>(ePanelShowStyle::CenterScaleBigNomal,
                                                          EUICameraType::Normal);
        TimeLimitActivityWindow* body = nullptr;
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(FrameUntil(
            [&body] {
                UITimeLimitActivity* window = UIManager::instance().GetUI<UITimeLimitActivity>();
                body = window ? window->sceneObject()->GetComponentInChildren<TimeLimitActivityWindow>(true)
                              : nullptr;
                return body != nullptr;
            },
            120));
        Frames(0.2f);
        return body;
    }

    DevServerProcess server;
};

TEST_F(OperateActivityRoadTest, WithTheModule_TabsBuilt_ATierClaimedComesBackTaken) {
    Start(true);
    ASSERT_FALSE(HasFatalFailure());
    OperateActivityMgr& mgr = OperateActivityMgr::instance();
    // Definitions and progress arrive separately, and both are awaited before the window opens.
    // The 11 definitions make the 10 tabs expected below, one kind having no tab here.
    ASSERT_TRUE(FrameUntil(
        [&mgr] { return mgr.ActivityDefList().size() == 11 && mgr.ActivityData().size() >= 6; }, 600));
    TimeLimitActivityWindow* body = OpenWindow();
    ASSERT_NE(body, nullptr);
    std::set<std::int32_t> tabs;
    for (const auto& tab : body->tabs())
        tabs.insert(tab.activityId);
    // The token mall has a window of its own; every other kind here has a page.
    EXPECT_EQ(tabs, (std::set<std::int32_t>{9001, 9003, 9004, 9005, 9006, 9007, 9010, 9012, 9013, 9014}));

    body->OnTabClick(kChannelRecharge);
    EXPECT_EQ(body->shownPage(), "QuDaoLeiChongPanel");
    auto* page = body->sceneObject()->GetComponentInChildren<QuDaoLeiChongPanel>(true);
    ASSERT_NE(page, nullptr);
    // The size is asserted first because the rows are indexed right after.
    ASSERT_EQ(page->m_curShowData.size(), 3u);
    // The states as this test meets them: 0 is reached and claimable, 1 is taken, 2 is not reached
    // yet. With two of three tiers paid for, the rows start as 0, 0, 2, and after the claim the
    // first becomes 1.
    EXPECT_EQ(page->m_curShowData[0]._state, 0) << "the channel total reaches the first two tiers";
    EXPECT_EQ(page->m_curShowData[2]._state, 2);
    ASSERT_EQ(page->_bottomData._act_prize.prize_id(), 1) << "the first claimable tier is selected";
    ASSERT_TRUE(page->m_gainObj.Get() && page->m_gainObj.Get()->active());

    page->ClickGainBtn();
    // The size is checked again in each frame before the first row is read, since the list may be
    // refilled while the answer comes in.
    ASSERT_TRUE(FrameUntil(
        [page] { return page->m_curShowData.size() == 3 && page->m_curShowData[0]._state == 1; }, 600));
    Frames(0.2f);
    // Exactly one request: a single click must not send the claim twice.
    EXPECT_EQ(server.CountSeen("recv game 32256"), 1);
    EXPECT_EQ(page->_bottomData._act_prize.prize_id(), 2) << "the page moved on to the next claimable tier";
    EXPECT_EQ(page->m_curShowData[1]._state, 0);
}

// The real client against the local server, with and without its hot-update module: with it the
// HUD's time-limited button opens the window whose tabs the module built, and a channel-recharge
// tier claimed there (32256) comes back taken once 32257 and the new progress are in; without it
// the button never shows, the definitions are never asked for and the module's calls are only
// log lines.
class OperateActivityClientRoadTest : public ::testing::Test {
protected:
    // A resource folder of links to the test tree's, without the hot-update module.
    static fs::path ResourcesWithoutModule() {
        const fs::path from = ClientProcess::Resources();
        const fs::path to = fs::temp_directory_path() / ("orrin-nomodule-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left; the links made below
        // would fail on existing names.
        fs::remove_all(to);
        fs::create_directories(to / "HotFix");
        // HotFix is made a real folder and its files are linked one by one, because a link to the
        // whole folder would bring the module in with it. Names that begin with OtherGameRes are
        // skipped.
        for (const auto& e : fs::directory_iterator(from))
            if (e.path().filename() != "HotFix")
                fs::create_directory_symlink(e.path(), to / e.path().filename());
            else
                for (const auto& m : fs::directory_iterator(e.path()))
                    if (m.path().filename().string().rfind("OtherGameRes", 0) != 0)
                        fs::create_symlink(m.path(), to / "HotFix" / m.path().filename());
        return to;
    }
    // Indexes the dump by object path, copying each entry. When several objects share a path, the
    // last one wins.
    static std::map<std::string, nlohmann::json> ByPath(const nlohmann::json& tree) {
        std::map<std::string, nlohmann::json> out;
        for (const auto& e : tree["objects"])
            out[e.value("path", "")] = e;
        return out;
    }

    DevServerProcess server;
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string window = kUiAnchors + "Anchor(Center)/UITimeLimitActivity/UITimeLimitActivity(Clone)/";
};

TEST_F(OperateActivityClientRoadTest, WithTheModule_TabsBuilt_ATierClaimedComesBackTaken) {
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string page = window + "Pages/QuDaoLeiChongPanel/";
    server.Command("pay-auto-notify on");
    ASSERT_FALSE(server.WaitFor("ok pay-auto-notify", 5000).empty());
    const std::string recharge = kUiAnchors + "Anchor(Center)/UIVipPrepaid/UIVipPrepaid(Clone)/";
    // After the claim the script taps the first tier again, so that Bottom/Done is read for that
    // tier whichever one the page has moved to.
    std::ostringstream script;
    // ￥10 through the desktop channel first: the channel total reaches the first tier.
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopLeft)/HeadInfo/VipBtn\n"
           << "waitfor " << recharge << "Tabs/Pay 30\n"
           << "tap " << recharge << "Tabs/Pay\n"
           << "waitfor " << recharge << "Prepaid/List/Scroll/Grid/Row 20\nwait 2\n"
           << "tap " << recharge << "Prepaid/List/Scroll/Grid/Row\nwait 4\n"
           << "tap " << recharge << "Frame/BtnClose\nwait 2\n"
           << "tap " << grid << "TimeLimit 60\n"
           << "waitfor " << window << "Tabs/Grid/Tab" << kChannelRecharge << " 30\n"
           << "wait 1\n"
           << "tap " << window << "Tabs/Grid/Tab" << kChannelRecharge << " 10\n"
           << "waitfor " << page << "Bottom/Gain 20\n"
           << "tap " << page << "Bottom/Gain 10\n"
           << "wait 2\n"
           << "tap " << page << "Strip/Grid/Tier 10\n"
           << "waitfor " << page << "Bottom/Done 20\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("operate", script.str(), 3000, 150000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_EQ(server.WaitForCount("recv game 32252", 1, 1000), 1) << "the module asks for the definitions";
    EXPECT_EQ(server.WaitForCount("recv game 32256", 1, 1000), 1);

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::set<std::string> tabs;
    // Keeps the tabs themselves and drops what lies under them: a further slash after "Tabs/Grid/"
    // marks a child, so "Tab9006" is kept and "Tab9006/Label" is not.
    for (const auto& [path, e] : ByPath(tree))
        if (path.rfind(window + "Tabs/Grid/Tab", 0) == 0 &&
            path.find('/', (window + "Tabs/Grid/").size()) == std::string::npos &&
            e.value("activeInHierarchy", false))
            tabs.insert(path.substr((window + "Tabs/Grid/").size()));
    // The token mall has a window of its own; every other kind here has a page.
    EXPECT_EQ(tabs, (std::set<std::string>{"Tab9001", "Tab9003", "Tab9004", "Tab9005", "Tab9006", "Tab9007",
                                           "Tab9010", "Tab9012", "Tab9013", "Tab9014"}));
    // Not const, because operator[] is used on it. A path absent from the dump gives a null entry,
    // on which value() throws, so a missing object fails the test as well.
    auto all = ByPath(tree);
    EXPECT_TRUE(all[page + "Bottom/Done"].value("activeInHierarchy", false)) << "the first tier is taken";
    // The default is true, so an entry that lacks the flag counts as shown and fails the check.
    EXPECT_FALSE(all[page + "Bottom/Gain"].value("activeInHierarchy", true));
}

TEST_F(OperateActivityClientRoadTest, WithoutTheModule_NoButtonNoTabsOnlyLogLines) {
    ASSERT_GT(server.httpPort(), 0);
    const fs::path resources = ResourcesWithoutModule();
    ScriptedRoad road{server, {}};
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 5\nquit\n";
    const ClientRun run =
        road.Run("nomodule", script.str(), 3000, 150000, {"--resources", resources.string()});
    // Done before the assertions, so the folder goes away even when one of them ends the test.
    // Only the links are removed, not the files they point to.
    fs::remove_all(resources);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_TRUE(run.Printed("the client runs without it")) << "the module was not there to load";
    EXPECT_TRUE(run.Printed("HotFix.HFOperateActivityMgr")) << "its calls are logged";
    EXPECT_EQ(server.CountSeen("recv game 32252"), 0) << "only the module asks for the definitions";
    // Gives the zero above its meaning: the client did reach the server and send other requests.
    EXPECT_GE(server.CountSeen("recv game 32012"), 1) << "the client itself went on";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    auto all = ByPath(tree);
    // The button must still be in the dump, only inactive.
    EXPECT_FALSE(all[grid + "TimeLimit"].value("activeInHierarchy", true));
    for (const auto& [path, e] : all)
        EXPECT_EQ(path.find("Tabs/Grid/Tab9"), std::string::npos) << path;
}

}  // namespace
