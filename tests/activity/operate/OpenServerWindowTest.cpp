/*
 * Drives the open-server window and the merge window through injected taps and checks both what
 * they show and what they send. SetUp pins the clock, loads language, monster and activity tables
 * and processes a people-boss message before a window is opened, so the window finds its data in
 * place. Server replies go straight to their processers, while outgoing frames collect in sent and
 * floating notices in floats. A test opens a window, lets frames pass, finds a button, taps it and
 * then reads the page, because the UI changes as frames are stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "activity/hub/ExchangeActivityPanel.h"
#include "activity/hub/RewardUsualActivityPanel.h"
#include "activity/operate/MergeActivity.h"
#include "activity/operate/MergeActivityMgr.h"
#include "activity/operate/OpenServerActivityPanel.h"
#include "activity/operate/UIMergeActivity.h"
#include "activity/operate/UIOpenServerActivity.h"
#include "app/WinMain.h"
#include "boss/PeopleBossPkMgr.h"
#include "boss/PeopleBossPkUI.h"
#include "boss/PeopleBossProcessers.h"
#include "config/ActivityDefManager.h"
#include "config/LanguageManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableWriter.h"
#include "core/SystemControlManager.h"
#include "core/TimeTaskManager.h"
#include "helpers/HelpersTestSupport.h"
#include "helpers/TimeUtility.h"
#include "items/model/Prop.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_322xx.pb.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"

namespace {

// Base instant in seconds. The activity and people-boss periods are set relative to it, so they
// stay open however late the test is run.
constexpr std::int32_t kNow = 1'700'000'000;

// The open-server window from its shipped layout, its left list built from what the server
// sent: the people-boss page with its bosses, rewards and claim, and a ranking-tab activity's
// reward page, each opened by a tap on its left button.
class OpenServerWindowTest : public UITest {
protected:
    // The singleton reset comes first, because the tables, texts and boss data loaded further down
    // live in those singletons and would be lost to a later reset.
    void SetUp() override {
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        TimeUtility::PinTimeZone(0);
        // The server clock is pinned in milliseconds. 1'700'000'000 * 1000 does not fit 32 bits,
        // hence the widening before the multiplication.
        WinMain::PinServerTime(std::int64_t{kNow} * 1000);
        SystemControlManager::ResetSwitches();
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{{301701001, "People boss"},
                                                                               {301701005, "go"},
                                                                               {301701003, "claim"},
                                                                               {301701004, "claimed"},
                                                                               {301200002, "Bundles"},
                                                                               {900015, "Total recharge"},
                                                                               {77001, "Ogre team"},
                                                                               {1010610, "Luck ranking"}})
            LanguageManager::instance().m_language.InsertOrAssign(id, text);
        Start({{"UIOpenServerActivity", DataFile("UI/UIOpenServerActivity.xml")},
               {"UIMergeActivity", DataFile("UI/UIMergeActivity.xml")}});
        // Held in an optional so that the capture is built here, after the reset and Start, and
        // not together with the fixture object.
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { floats.push_back(t); });

        // The monster goes through the table format: SavePublicData writes it and LoadBytes reads
        // it back. Its id 501 is the one the bosses below refer to, which is how "Ogre" reaches
        // the boss item's name.
        TableWriter monsters;
        MonsterPropertyDef ogre;
        ogre.m_id = 501;
        ogre.m_name = "Ogre";
        ogre.m_monster_type = 6;
        ogre.SavePublicData(monsters);
        MonsterPropertyDefManagerInstance::instance().LoadBytes(monsters.Take());
        TableWriter activities;
        ActivityDef recharge;
        recharge.m_iD = 15;
        recharge.m_detailType = 15;
        recharge.m_type = 5;
        // A language id, not a text: 900015 resolves to "Total recharge", the caption by which the
        // test finds this activity's left button.
        recharge.m_name = 900015;
        recharge.SavePublicData(activities);
        ActivityDefManagerInstance::instance().LoadBytes(activities.Take());
        ActivityManager::instance().SetOpenServerTime(kNow - 3600);
        ActivityDataBase* activity = ActivityManager::instance().GetActivity(15);
        ASSERT_NE(activity, nullptr);
        // Open since a minute ago and for another day, so the pinned time lies inside the period.
        activity->WillOpen(kNow - 60, kNow + 86400);

        ProtoNetWorkMessage::gs2c_people_boss people;
        people.set_start_time(kNow - 3600);
        people.set_end_time(kNow + 86400);
        // Group 2 is added before group 1, so the current index of 1 that the test expects cannot
        // come from simply taking the first group received.
        for (int group : {2, 1}) {
            auto* team = people.add_data();
            team->set_id(group);
            team->set_name_id(77001);
            // The number after the comma is the count: the reward slot is expected to show 3.
            team->set_rewards("40000005,3");
            // Group 1 has its boss killed and its reward ready, which gives the "claim" caption.
            // Group 2 has neither and gives "go".
            team->set_isgetrewards(group == 1 ? 1 : 0);
            auto* boss = team->add_bossdata();
            boss->set_id(501);
            boss->set_state(group == 1 ? 1 : 0);
        }
        NetWorkMessage::Processergs2c_people_boss handler;
        handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_people_boss>(people);
        handler.process();
    }
    // Both pins are static settings that outlive the fixture object, so they are lifted here to
    // keep them from reaching later tests.
    void TearDown() override {
        WinMain::PinServerTime(std::nullopt);
        TimeUtility::PinTimeZone(std::nullopt);
    }
    // Timed tasks are updated by hand after each world step, so work scheduled through
    // TimeTaskManager advances together with the UI. Eight frames are about 0.27 seconds.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, 1.0f / 30);
            TimeTaskManager::instance().Update();
        }
    }
    // Taps the object's own position, projected to the screen by the UI camera. The touch is held
    // for one frame and two more follow its release, so the click has been handled on return. On a
    // null object the assertion leaves just this helper: the test is marked failed but its caller
    // runs on.
    void TapOn(Engine::SceneObject* object) {
        ASSERT_NE(object, nullptr);
        const Engine::Vector3 at = root->UICamera->WorldToScreenPoint(object->transform()->position());
        Engine::InputDriver::BeginTouch(1, {at.x, at.y});
        Frames(1);
        Engine::InputDriver::EndTouch(1);
        Frames(2);
    }
    static std::string Text(Engine::SceneObject* root, const std::string& path) {
        Engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        auto* label = t ? t->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : "<none>";
    }
    // False also when the path does not exist or a parent is hidden, so EXPECT_FALSE on it does
    // not prove that the node is there.
    static bool Shown(Engine::SceneObject* root, const std::string& path) {
        Engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t && t->sceneObject()->activeInHierarchy();
    }
    // The window's panel once its left list is built.
    OpenServerActivityPanel* Open() {
        ui().OpenUI<UIOpenServerActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        Frames(4);
        UIOpenServerActivity* window = ui().GetUI<UIOpenServerActivity>();
        OpenServerActivityPanel* panel =
            window ? window->sceneObject()->GetComponentInChildren<OpenServerActivityPanel>(true) : nullptr;
        // Null is handed back for the caller to assert on, since the ASSERT macros cannot be used
        // in a function that returns a value.
        if (!panel)
            return nullptr;
        // The open-server reply the window asked for rebuilds the list, a button a frame.
        UIEM::instance().OnEvent(UIEventEnum::GetOpenServerData);
        Frames(8);
        return panel;
    }
    // Finds a button by its visible caption, skipping empty references and hidden buttons, and
    // returns null if none matches. The caption depends on the language texts from SetUp.
    Engine::SceneObject* LeftButton(OpenServerActivityPanel* panel, const std::string& caption) {
        for (const auto& ref : panel->m_ObjLeftBtns)
            if (Engine::SceneObject* b = ref.Get();
                b && b->activeInHierarchy() && Text(b, "Label") == caption)
                return b;
        return nullptr;
    }

    std::optional<SentFrames> sent;
    std::vector<std::string> floats;
};

TEST_F(OpenServerWindowTest, PeopleBossPage_BossesRewardsAndTheClaim_ThenARankingTabRewardPage) {
    OpenServerActivityPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Engine::SceneObject* people = LeftButton(panel, "People boss");
    ASSERT_NE(people, nullptr) << "the people-boss entry while its window is open";
    TapOn(people);
    Engine::SceneObject* page = panel->RightContent->transform()->Find("PeopleBossPK")->sceneObject();
    ASSERT_TRUE(page->activeInHierarchy());
    EXPECT_EQ(PeopleBossPkMgr::instance().m_curIndex, 1) << "group 1's reward is claimable";
    EXPECT_EQ(Text(page, "TitleInfos/TitleName"), "Ogre team");
    EXPECT_EQ(Text(page, "BossTeamInfos/BossGrid/BossItem_0/Name"), "Ogre");
    EXPECT_TRUE(Shown(page, "BossTeamInfos/BossGrid/BossItem_0/KillSprite"));
    // Group 1 was given a single boss, so the second slot must not be visible.
    EXPECT_FALSE(Shown(page, "BossTeamInfos/BossGrid/BossItem_1"));
    auto* pk = page->GetComponent<PeopleBossPkUI>();
    ASSERT_NE(pk, nullptr);
    ASSERT_EQ(pk->m_ListRewards.size(), 1u);
    Prop* reward = pk->m_ListRewards[0].Get();
    ASSERT_TRUE(reward && reward->sceneObject()->activeInHierarchy());
    ASSERT_TRUE(reward->prop());
    EXPECT_EQ(reward->prop()->number(), 3);
    EXPECT_EQ(Text(page, "BossTeamInfos/PKBtn/Label"), "claim");

    // Frames sent while opening the window and the page are dropped, so the count below covers
    // this tap alone.
    sent->Clear();
    TapOn(page->transform()->Find("BossTeamInfos/PKBtn")->sceneObject());
    int claims = 0;
    for (const auto& f : sent->Frames())
        if (f.id == 32022) {
            ProtoNetWorkMessage::c2gs_award_people_boss claim;
            ASSERT_TRUE(claim.ParseFromString(f.body));
            EXPECT_EQ(claim.id(), 1);
            ++claims;
        }
    EXPECT_EQ(claims, 1);
    ProtoNetWorkMessage::gs2c_award_people_boss award;
    NetWorkMessage::Processergs2c_award_people_boss reply;
    reply.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_award_people_boss>(award);
    reply.process();
    // No text was loaded for 70390, so the notice is expected to carry the id itself.
    EXPECT_EQ(floats, std::vector<std::string>{"70390"});
    EXPECT_EQ(PeopleBossPkMgr::instance().m_curIndex, 2) << "on to the group not yet claimed";
    EXPECT_EQ(Text(page, "BossTeamInfos/PKBtn/Label"), "go");

    Engine::SceneObject* ranking = LeftButton(panel, "Total recharge");
    ASSERT_NE(ranking, nullptr);
    TapOn(ranking);
    // The pages replace one another: opening the ranking page must hide the boss page, whose
    // pointer is still held from before.
    EXPECT_FALSE(page->activeInHierarchy());
    RewardUsualActivityPanel* rewards = panel->rewardPanel.Get();
    ASSERT_NE(rewards, nullptr) << "the reward page is in the layout";
    EXPECT_TRUE(rewards->sceneObject()->activeInHierarchy());
    EXPECT_EQ(rewards->activityId(), 15);
    EXPECT_NE(panel->exchangePanel.Get(), nullptr);
}

// The merge window's ranking button opens its ranking list, which names the ranking and the
// player's place and asks for the leaders; its close button hides it; the shop tab trades the
// ranking button for the recharge button.
TEST_F(OpenServerWindowTest, MergeWindow_TheRankingButtonOpensTheListAndAsksForTheLeaders) {
    // Set before the window opens, since the window is built from it. The rank request further
    // down is expected to carry this same 1.
    MergeActivityMgr::instance().m_OpenList = {1};
    ui().OpenUI<UIMergeActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    Frames(4);
    MergeActivity* window = MergeActivity::Ins;
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->m_BtnRank && window->m_GoToReCharge && window->m_RankListObj);
    EXPECT_TRUE(window->m_BtnRank->activeInHierarchy());
    EXPECT_FALSE(window->m_GoToReCharge->activeInHierarchy());
    EXPECT_FALSE(window->m_RankListObj->activeInHierarchy());
    // Written straight into the window in place of a server value, and before the tap, because the
    // list is expected to show it as "7" once opened.
    window->LuckRank = 7;

    sent->Clear();
    TapOn(window->m_BtnRank.Get());
    Engine::SceneObject* list = window->m_RankListObj.Get();
    ASSERT_TRUE(list->activeInHierarchy());
    EXPECT_EQ(Text(list, "RankType"), "Luck ranking");
    EXPECT_EQ(Text(list, "MyRank"), "7");
    std::vector<std::int32_t> asked;
    for (const auto& f : sent->Frames())
        if (f.id == 32135) {
            ProtoNetWorkMessage::c2gs_merge_compare_rank request;
            ASSERT_TRUE(request.ParseFromString(f.body));
            asked.push_back(request.type());
        }
    // Comparing the whole vector checks the number of requests as well as the type: a second
    // request would fail here too.
    EXPECT_EQ(asked, std::vector<std::int32_t>{1});

    TapOn(list->transform()->Find("Close")->sceneObject());
    EXPECT_FALSE(list->activeInHierarchy());
    TapOn(window->sceneObject()->transform()->Find("Tabs/Discount")->sceneObject());
    EXPECT_FALSE(window->m_BtnRank->activeInHierarchy());
    EXPECT_TRUE(window->m_GoToReCharge->activeInHierarchy());
}

}  // namespace
