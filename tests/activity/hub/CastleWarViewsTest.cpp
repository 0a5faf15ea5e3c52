#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "activity/hub/ActivityTime.h"
#include "activity/hub/DailyActivityTypes.h"
#include "activity/hub/LobbyActivity.h"
#include "activity/hub/UILobbyActivity.h"
#include "activity/hub/VariantFanOut.h"
#include "app/WinMain.h"
#include "config/ActivityDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Activities.h"
#include "config/tables/TasksGuide.h"
#include "core/FunctionType.h"
#include "helpers/TimeUtility.h"
#include "login/AutoLoginDriver.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "protocol/block_20xxx.pb.h"
#include "pvp/SandCityManager.h"
#include "ui/hud/HudTestSupport.h"

namespace {

// 2027-01-04 (a Monday) 12:05 in zone 0: within the castle war's window of 12:00 to 13:00.
constexpr std::int64_t kNow = 1'799'020'800'000 + (12 * 60 + 5) * 60'000;
constexpr std::int32_t kCastleWar = 2701;

// The castle war is kept by the siege's keeper, not in the activity registry: the activity hall's
// row, its go button and the main view's notice hold it while the server pushes its open time again.
class CastleWarViewsTest : public HudTest {
protected:
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UILobbyActivity", "UI/UILobbyActivity"}};
    }
    void SetUp() override {
        HudTest::SetUp();
        TimeUtility::PinTimeZone(0);
        WinMain::PinServerTime(kNow);
        Text(742100, "{0}:{1}-{2}:{3}");
        Text(303000003, "沙城争霸");
        LoadRows();
        // The guild opens at level 50: the level-40 player is told so.
        TableWriter unlocks;
        UnlockDef guild;
        guild.m_id = static_cast<int>(Function_Type::Guild_Fun);
        guild.m_unlockType = 2;
        guild.m_level = 50;
        guild.SavePublicData(unlocks);
        UnlockDefManagerInstance::instance().LoadBytes(unlocks.Take());
        MakePlayer(40);
        OpenTime();
        // The server opens the war: its start has passed, its end is to come.
        ProtoNetWorkMessage::gs2c_active_info open;
        open.set_type(1);
        auto* entry = open.add_ids();
        entry->set_id(kCastleWar);
        entry->set_start_time(static_cast<std::int32_t>(kNow / 1000 - 60));
        entry->set_end_time(static_cast<std::int32_t>(kNow / 1000 + 1800));
        ActivityManager::instance().SetActivity(open);
        ASSERT_NE(OpenMain(), nullptr);
    }
    void TearDown() override {
        WinMain::PinServerTime(std::nullopt);
        TimeUtility::PinTimeZone(std::nullopt);
        HudTest::TearDown();
    }
    // Loading the table again gives every row anew, as a changed table would.
    static void LoadRows() {
        TableWriter w;
        ActivityDef war;
        war.m_iD = kCastleWar;
        war.m_detailType = static_cast<int>(eActivityType::SandCityWar);
        war.m_type = static_cast<int>(eActivityTabType::DailyActivity);
        war.m_name = 303000003;
        war.m_level = 1;
        war.m_days = "1;2;3;4;5;6;7";
        war.m_time = 742100;
        war.m_times = "12,0,13,0";
        war.SavePublicData(w);
        ActivityDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static void OpenTime() {
        ProtoNetWorkMessage::gs2c_variant_data_set push;
        push.set_variant_type(VariantFanOut::kWorld);
        auto* entry = push.add_variant_list();
        entry->set_index(10);
        entry->set_value(1);
        VariantFanOut::Dispatch(push);
    }
    static SandCityWarActivityData* War() { return SandCityManager::instance().m_Data.get(); }

    template <class T>
    T* Find() {
        return root->sceneObject()->GetComponentInChildren<T>(true);
    }
    void Tap(Engine::SceneObject* o) {
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->activeInHierarchy()) << o->name();
        Engine::Vector2 at;
        ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(o, at)) << o->name();
        Engine::InputDriver::BeginTouch(1, at);
        Frames(1);
        Engine::InputDriver::EndTouch(1);
        Frames(3);
    }
    LobbyActivity* OpenHall() {
        ui().OpenUI<UILobbyActivity>();
        Frames(8);
        return Find<LobbyActivity>();
    }
    // The hall's castle-war row object and its entry.
    static std::pair<Engine::SceneObject*, const LobbyActivity::DailyActInfo*> Row(LobbyActivity& hall) {
        for (std::size_t i = 0; i < hall.PlayActInfoList.size() && i < hall.PlayActInfoObjList.size(); ++i)
            if (hall.PlayActInfoList[i].Id == kCastleWar)
                return {hall.PlayActInfoObjList[i].Get(), &hall.PlayActInfoList[i]};
        return {nullptr, nullptr};
    }
};

// Repeated open times keep the one war object the views hold; the hall row, its go button and the
// notice are tapped after them (the sanitizer build turns a freed object into a failure here).
TEST_F(CastleWarViewsTest, RepeatedOpenTime_KeepsTheWar_HallRowGoButtonAndNoticeTapped) {
    SandCityWarActivityData* war = War();
    ASSERT_NE(war, nullptr);
    ASSERT_EQ(war->state, eActivityStateType::Open);
    ActivityTime* notice = Find<ActivityTime>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->m_data.get(), war) << "the opened war is the notice";
    LobbyActivity* hall = OpenHall();
    ASSERT_NE(hall, nullptr);
    auto [row, info] = Row(*hall);
    ASSERT_TRUE(row && info);
    EXPECT_EQ(info->dataBase.get(), war);

    for (int round = 0; round < 3; ++round) {
        OpenTime();
        Frames(2);
    }
    EXPECT_EQ(War(), war) << "an unchanged row keeps its object";
    EXPECT_EQ(war->state, eActivityStateType::Open) << "what the server set on it stays";
    EXPECT_EQ(ActivityManager::instance().m_notice, war);

    Tap(row);
    EXPECT_EQ(hall->m_data.get(), war) << "the row's tap fills the detail pane";
    EXPECT_EQ(hall->activityName.Get()->text(), "沙城争霸");
    hints.clear();
    Tap(row->transform()->Find("goBtn")->sceneObject());
    const UILobbyActivity* shown = ui().GetUI<UILobbyActivity>();
    EXPECT_TRUE(!shown || !shown->sceneObject()->activeInHierarchy()) << "the go button closes the hall";
    ASSERT_TRUE(notice->sceneObject()->activeInHierarchy());
    EXPECT_EQ(notice->m_data.get(), war);
    hints.clear();
    Tap(notice->sceneObject());
    EXPECT_EQ(hints.size(), 1u) << "the open war leads to the guild, which says why it is locked";
}

// A changed row builds a new war: the hall shown takes the new object at once and the notice lets
// the ended one go; taps after it reach only live objects.
TEST_F(CastleWarViewsTest, ChangedRow_NewWar_TheShownHallAndTheNoticeFollow) {
    SandCityWarActivityData* old = War();
    ASSERT_NE(old, nullptr);
    LobbyActivity* hall = OpenHall();
    ASSERT_NE(hall, nullptr);
    ActivityTime* notice = Find<ActivityTime>();
    ASSERT_NE(notice, nullptr);
    LoadRows();
    OpenTime();
    Frames(2);
    SandCityWarActivityData* war = War();
    ASSERT_NE(war, nullptr);
    EXPECT_NE(war, old);
    auto [row, info] = Row(*hall);
    ASSERT_TRUE(row && info);
    EXPECT_EQ(info->dataBase.get(), war) << "the shown hall's rows were built again";
    EXPECT_EQ(notice->m_data, nullptr) << "the new war has not opened";
    EXPECT_FALSE(notice->sceneObject()->active());
    Tap(row);
    EXPECT_EQ(hall->m_data.get(), war);
}

}  // namespace
