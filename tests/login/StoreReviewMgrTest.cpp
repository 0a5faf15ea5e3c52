#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "login/LoginServerMgr.h"
#include "login/StoreReviewMgr.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/sdk/Analytics.h"
#include "platform/ui/Sprite.h"

namespace {

class StoreReviewMgrTest : public ::testing::Test {
protected:
    void SetUp() override { StoreReviewMgr::ResetStatics(); }
    void TearDown() override { StoreReviewMgr::ResetStatics(); }
    Engine::TestWorld world;
};

// Off: every window keeps its own layout. On: the table's name, or the default when the table,
// the key or the name is missing; the create window keeps its own when the review role layout is
// the normal one.
TEST_F(StoreReviewMgrTest, Checks) {
    EXPECT_EQ(StoreReviewMgr::CheckRole("UIChoiceRole"), "UIChoiceRole");
    EXPECT_EQ(StoreReviewMgr::CheckUIMain("UIMain"), "UIMain");
    StoreReviewMgr::set_Review(1);
    EXPECT_EQ(StoreReviewMgr::CheckUIMain("UIMain"), "UIMain_1");
    EXPECT_EQ(StoreReviewMgr::CheckCreateRole("UICreateRole"), "UIChoiceRole_1");
    StoreReviewMgr::InitUIRes(std::map<std::string, std::string>{
        {"recent_server", "UIRecentServer_R"}, {"ui_main", ""}, {"choice_role", "UIChoiceRole"}});
    EXPECT_EQ(StoreReviewMgr::CheckRecentServer("UIRecentServer"), "UIRecentServer_R");
    EXPECT_EQ(StoreReviewMgr::CheckUIMain("UIMain"), "UIMain_1") << "an empty name is a missing one";
    EXPECT_EQ(StoreReviewMgr::CheckRole("UIChoiceRole_x"), "UIChoiceRole");
    EXPECT_EQ(StoreReviewMgr::CheckCreateRole("UICreateRole"), "UICreateRole");
    EXPECT_EQ(StoreReviewMgr::CheckBagUI("UIBag"), "UIBag_1");
    EXPECT_EQ(StoreReviewMgr::CheckLoginUI("UILoginWithNative"), "UILoginWithNative");
}

// A skill icon changes only in review mode with a "skill" entry: the review atlas, the name
// followed by the entry.
TEST_F(StoreReviewMgrTest, SkillIcon_ReviewAtlasAndSuffix_OnlyInReviewWithAnEntry) {
    auto* icon = Engine::SceneObject::Create("icon")->AddComponent<Engine::UI::Sprite>();
    struct Case {
        int review;
        std::optional<std::map<std::string, std::string>> table;
        const char* atlas;
        const char* sprite;
    };
    const Case cases[] = {
        {0, std::map<std::string, std::string>{{"skill", "_rv"}}, "Common", "skill_1"},
        {1, std::nullopt, "Common", "skill_1"},
        {1, std::map<std::string, std::string>{{"skill", ""}}, "Common", "skill_1"},
        {1, std::map<std::string, std::string>{{"skill", "_rv"}}, StoreReviewMgr::kSkillAtlas, "skill_1_rv"},
    };
    for (const Case& c : cases) {
        StoreReviewMgr::set_Review(c.review);
        StoreReviewMgr::InitUIRes(c.table);
        icon->set_atlas("Common");
        icon->set_spriteName("skill_1");
        StoreReviewMgr::CheckSkillIcon(icon);
        EXPECT_EQ(icon->atlasName(), c.atlas) << c.review;
        EXPECT_EQ(icon->spriteName(), c.sprite) << c.review;
    }
    StoreReviewMgr::CheckSkillIcon(nullptr);
}

// The numbered events go only in review mode, and only with analytics active.
TEST_F(StoreReviewMgrTest, NumberedEvents_OnlyInReview) {
    auto server = std::make_shared<ServerInfo2>();
    server->track = 1;
    LoginServerMgr::instance().set_CurrentServer(server);
    TrackGameSDKManager::instance().Game_Init("app", "chan");
    StoreReviewMgr::TR_RV_StartGame();
    StoreReviewMgr::set_Review(1);
    StoreReviewMgr::TR_RV_ClickBag();
    std::ifstream in(Engine::Sdk::JsonLinesAnalytics::File());
    std::vector<std::string> events;
    for (std::string line; std::getline(in, line);)
        if (line.find("Game_SetEvent") != std::string::npos)
            events.push_back(line);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("07_ClickBag"), std::string::npos);
}

}  // namespace
