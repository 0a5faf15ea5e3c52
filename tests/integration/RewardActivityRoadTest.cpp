#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevServerProcess.h"
#include "InWorldRoad.h"
#include "activity/hub/ActivityManager.h"
#include "activity/hub/RewardActivityTypes.h"
#include "activity/hub/RewardUsualActivityPanel.h"
#include "activity/hub/SIDM.h"
#include "activity/hub/SignInPanel.h"
#include "activity/hub/UIRewardActivity.h"
#include "activity/hub/ZRedDotRewardActivityReminder.h"
#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/ItemDefManager.h"
#include "config/tables/Activities.h"
#include "core/resources/ResourceSystem.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

// The sample login gift: three prizes at one, two and five login days; the local server counts
// two days, so the first two can be taken.
constexpr int kLoginGift = 11;

// The client in this process against the local server: after entry the table-driven activities
// are built from the open time, the login gift opens and its prizes are judged by the login days;
// the reward window lists it, and a claim from its row comes back taken.
class RewardActivityRoadTest : public InWorldRoadTest {
protected:
    void SetUp() override {
        InWorldRoadTest::SetUp();
        LoadPacked(ActivityDefManagerInstance::instance());
        LoadPacked(ActivityPrizeDefManagerInstance::instance());
        LoadPacked(ItemDefManagerInstance::instance());
        LoadPacked(SignInActivityDefManagerInstance::instance());
        ASSERT_FALSE(HasFatalFailure());
        auto node = std::make_shared<RedDot::ZRedDotRewardActivityReminder>();
        node->mEdot = RedDot::ZRedDotEnum::RewardActivityReminder;
        node->ShowHideDot = [this](bool show) { dots.push_back(show); };
        RedDot::ZRedDotMgr::instance().InitRedDot(node);
        EnterWorld(server, "welfare", "Giver");
        ASSERT_FALSE(HasFatalFailure());
    }

    static std::string DataFile(const std::string& relative) {
        std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void StartWindows() {
        world.WriteResource("UI/UIRewardActivity.xml", DataFile("UI/UIRewardActivity.xml"));
        world.WriteResource(
            "ResourcePathList.xml",
            "<root><e head=\"UIRewardActivity\" value=\"UI/UIRewardActivity\" type=\"1\"/></root>");
        world.WriteResource("Common.atlas", DataFile("Common.atlas"));
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        world.WriteResource("UI/UIRoot.xml", DataFile("UI/UIRoot.xml"));
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIRoot");
        ASSERT_TRUE(prefab);
        prefab->InstantiateScene();
    }

    // The window's body once its layout is in.
    RewardActivity* Body() {
        RewardActivity* body = nullptr;
        EXPECT_TRUE(FrameUntil(
            [&body] {
                UIRewardActivity* window = UIManager::instance().GetUI<UIRewardActivity>();
                body = window ? window->sceneObject()->GetComponentInChildren<RewardActivity>(true) : nullptr;
                return body != nullptr;
            },
            120));
        return body;
    }

    static LoginGiftActivityData* Gift() {
        return ActivityManager::instance().GetActivityAs<LoginGiftActivityData>(eActivityType::LoginGift);
    }

    DevServerProcess server;
    std::vector<bool> dots;
};

TEST_F(RewardActivityRoadTest, OpenTheWindowClaimTheFirstGift) {
    ASSERT_TRUE(FrameUntil(
        [] {
            LoginGiftActivityData* gift = Gift();
            return gift && gift->state == eActivityStateType::Open && gift->loginNum() == 2;
        },
        600));
    LoginGiftActivityData* gift = Gift();
    ASSERT_EQ(gift->prize().size(), 3u);
    EXPECT_EQ(gift->GetActivityPrizeData(1)->prizeState(), eActivityPrizeStateType::Can);
    EXPECT_EQ(gift->GetActivityPrizeData(3)->prizeState(), eActivityPrizeStateType::Not);
    EXPECT_TRUE(ActivityManager::instance().GetActivity(710)) << "the manager's own entry";

    StartWindows();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(UIManager::instance().OpenUI<UIRewardActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal),
              nullptr);
    RewardUsualActivityPanel* panel = nullptr;
    ASSERT_TRUE(FrameUntil(
        [&panel] {
            UIRewardActivity* window = UIManager::instance().GetUI<UIRewardActivity>();
            RewardActivity* body =
                window ? window->sceneObject()->GetComponentInChildren<RewardActivity>(true) : nullptr;
            panel =
                body ? dynamic_cast<RewardUsualActivityPanel*>(body->GetActivityPanel(kLoginGift)) : nullptr;
            return panel != nullptr;
        },
        120));
    ActivityPrizeItem* first = nullptr;
    for (const auto& ref : panel->m_prizes)
        if (ActivityPrizeItem* row = ref.Get();
            row && row->prizeIndex() == 1 && row->sceneObject()->activeInHierarchy())
            first = row;
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->m_button && first->m_button->sceneObject()->active());
    {
        // The reached mark says so: in the shipped pack its sprite draws a tick, where the bars'
        // green fill would be a plain square.
        ASSERT_TRUE(first->m_icon);
        const std::string mark = first->m_icon->spriteName();
        std::ifstream in(std::filesystem::path(ORRIN_BINARY_DIR) / "resources" / "Common.atlas");
        const nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(atlas.is_object()) << "the data pack is not built";
        std::string caption;
        for (const auto& sprite : atlas["sprites"])
            if (sprite.value("name", "") == mark)
                caption = sprite.value("caption", "");
        EXPECT_EQ(caption, "\u2713") << mark;
    }
    const std::size_t dotsBefore = dots.size();

    first->ButtonOnClick();
    ASSERT_TRUE(FrameUntil(
        [gift] { return gift->GetActivityPrizeData(1)->prizeState() == eActivityPrizeStateType::Yet; }, 600));
    Frames(0.1f);
    // The panel redrew its rows: the taken prize shows its mark, the next one is still to take.
    ActivityPrizeItem* taken = nullptr;
    for (const auto& ref : panel->m_prizes)
        if (ActivityPrizeItem* row = ref.Get();
            row && row->prizeIndex() == 1 && row->sceneObject()->activeInHierarchy())
            taken = row;
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(taken->m_yetReceive && taken->m_yetReceive->active());
    EXPECT_FALSE(taken->m_button->sceneObject()->active());
    EXPECT_EQ(gift->GetActivityPrizeData(2)->prizeState(), eActivityPrizeStateType::Can);
    EXPECT_TRUE(gift->reminder) << "prize 2 is still to take";
    EXPECT_GT(dots.size(), dotsBefore) << "the reward dot was judged again";
    EXPECT_EQ(server.CountSeen("recv game 27008"), 1);
}

// The sign-in entry joins the window once the server gives today's slot; the window opens on it,
// the button signs today in, and the server's yes ticks the day.
TEST_F(RewardActivityRoadTest, SignInToday) {
    ASSERT_TRUE(FrameUntil([] { return ActivityManager::instance().GetActivity(707) != nullptr; }, 600));
    ASSERT_TRUE(FrameUntil([] { return SIDM::instance().order() == 1; }, 600));
    ASSERT_EQ(SIDM::instance().Get(1)->state(), eSignInStateType::CanSignIn);

    StartWindows();
    ASSERT_FALSE(HasFatalFailure());
    ActivityManager::instance().SkipToRewardActivity(ActivityManager::instance().GetActivity(707));
    RewardActivity* body = Body();
    ASSERT_NE(body, nullptr);
    SignInPanel* panel = nullptr;
    ASSERT_TRUE(FrameUntil(
        [&] {
            panel = dynamic_cast<SignInPanel*>(body->GetActivityPanel(eActivityPanelType::SignIn));
            return panel && panel->sceneObject()->activeInHierarchy();
        },
        120))
        << "the window opened on the sign-in panel";
    ASSERT_EQ(panel->m_items.size(), 28u);
    EXPECT_TRUE(panel->m_Effect->active()) << "today's slot glows";

    panel->SignInOnClick();
    ASSERT_TRUE(
        FrameUntil([] { return SIDM::instance().Get(1)->state() == eSignInStateType::YetSignIn; }, 600));
    Frames(0.1f);
    EXPECT_TRUE(panel->m_items[0]->m_sign->active());
    EXPECT_FALSE(panel->m_Effect->active());
    EXPECT_EQ(SIDM::instance().serialSignIn(), 1);
    EXPECT_EQ(server.CountSeen("recv game 27004"), 1);
}

}  // namespace
