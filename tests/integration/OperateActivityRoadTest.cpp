#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "DevServerProcess.h"
#include "InWorldRoad.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/QuDaoLeiChongPanel.h"
#include "activity/operate/UITimeLimitActivity.h"
#include "app/HotFixManager.h"
#include "core/resources/ResourceSystem.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIManager.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kChannelRecharge = 9006;

// The client in this process, with or without its hot-update module, against the local server:
// after the map the server sends the operate activities; with the module they fill the manager
// and the time-limited window gets a tab per activity with a page, and a channel-recharge tier
// claimed through 32256 comes back taken once 32257 and the new progress are in.
class OperateActivityRoadTest : public InWorldRoadTest {
protected:
    static std::string DataFile(const std::string& relative) {
        std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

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
        ASSERT_FALSE(HasFatalFailure());
        // What the entry sequence does once the first map has loaded.
        Frames(0.5f);
        OperateActivityMgr::instance().lastReqTime = -5.0f;
        OperateActivityMgr::instance().ReqData();
    }

    TimeLimitActivityWindow* OpenWindow() {
        UIManager::instance().OpenUI<UITimeLimitActivity>(ePanelShowStyle::CenterScaleBigNomal,
                                                          EUICameraType::Normal);
        TimeLimitActivityWindow* body = nullptr;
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
    ASSERT_TRUE(FrameUntil(
        [&mgr] { return mgr.ActivityDefList().size() == 7 && mgr.ActivityData().size() >= 5; }, 600));
    TimeLimitActivityWindow* body = OpenWindow();
    ASSERT_NE(body, nullptr);
    std::set<std::int32_t> tabs;
    for (const auto& tab : body->tabs())
        tabs.insert(tab.activityId);
    // The token mall has a window of its own; every other kind here has a page.
    EXPECT_EQ(tabs, (std::set<std::int32_t>{9001, 9003, 9004, 9005, 9006, 9007}));

    body->OnTabClick(kChannelRecharge);
    EXPECT_EQ(body->shownPage(), "QuDaoLeiChongPanel");
    auto* page = body->sceneObject()->GetComponentInChildren<QuDaoLeiChongPanel>(true);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->m_curShowData.size(), 3u);
    EXPECT_EQ(page->m_curShowData[0]._state, 0) << "the channel total reaches the first two tiers";
    EXPECT_EQ(page->m_curShowData[2]._state, 2);
    ASSERT_EQ(page->_bottomData._act_prize.prize_id(), 1) << "the first claimable tier is selected";
    ASSERT_TRUE(page->m_gainObj.Get() && page->m_gainObj.Get()->active());

    page->ClickGainBtn();
    ASSERT_TRUE(FrameUntil(
        [page] { return page->m_curShowData.size() == 3 && page->m_curShowData[0]._state == 1; }, 600));
    Frames(0.2f);
    EXPECT_EQ(server.CountSeen("recv game 32256"), 1);
    EXPECT_EQ(page->_bottomData._act_prize.prize_id(), 2) << "the page moved on to the next claimable tier";
    EXPECT_EQ(page->m_curShowData[1]._state, 0);
}

TEST_F(OperateActivityRoadTest, WithoutTheModule_NoTabsOnlyLogLines) {
    Start(false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(FrameUntil([] { return Engine::Log::Contains("HotFix.HFOperateActivityMgr"); }, 300));
    Frames(1.0f);
    EXPECT_EQ(server.CountSeen("recv game 32252"), 0) << "only the module asks for the definitions";
    EXPECT_TRUE(OperateActivityMgr::instance().ActivityDefList().empty());
    TimeLimitActivityWindow* body = OpenWindow();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->tabs().empty());
    EXPECT_EQ(body->shownPage(), "");
}

}  // namespace
