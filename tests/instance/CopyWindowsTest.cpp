#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "InstanceTestSupport.h"
#include "activity/hub/Feast.h"
#include "app/WinMain.h"
#include "boss/PveBossAgainData.h"
#include "config/ItemDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/GlobalTunables.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "instance/CopyMapProcessers.h"
#include "instance/EndlessPurgatoryManager.h"
#include "instance/Leave.h"
#include "instance/Purgatory.h"
#include "instance/TargetManager.h"
#include "instance/UICopyInfoFace.h"
#include "instance/UICopyMapFinishFace.h"
#include "instance/UIPurgatoryFail.h"
#include "items/model/Prop.h"
#include "platform/Device.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Tween.h"
#include "protocol/block_13xxx.pb.h"
#include "pvp/UArenaData.h"
#include "ui/hud/HudTestSupport.h"
#include "ui/widgets/UICommonHint.h"
#include "world/drops/DropItem.h"

namespace {

constexpr int kLeaveId = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_leave_copy_map);
constexpr int kAwardId = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_get_single_boss_award);
constexpr int kBuyId = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_buy_copy_map_cd);

void Screen(int w, int h) {
    auto device = std::make_unique<Engine::TestDevice>();
    device->SetScreenSize(w, h);
    Engine::Device::Install(std::move(device));
}

// The main view with its leave button and objective manager, and the in-copy window's layout.
class CopyWindowsTest : public HudTest {
protected:
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UICopyInterFace", "UI/UICopyInterFace"}, {"UIPurgatoryFail", "UI/UIPurgatoryFail"}};
    }
    void SetUp() override {
        HudTest::SetUp();
        CommonHint::ResetShared();
        DebugHelper::m_debugWarn = true;
        MakePlayer(20);
        view = OpenMain();
        ASSERT_NE(view, nullptr);
        const auto buttons = view->sceneObject()->GetComponentsInChildren<Leave>(true);
        ASSERT_EQ(buttons.size(), 1u);
        leave = buttons.front();
    }
    void TearDown() override {
        SceneHelper::s_currentMapNeedLeave = 0;
        HudTest::TearDown();
    }
    void Items(const std::vector<std::pair<int, int>>& qualities) {
        TableWriter w;
        for (auto [id, quality] : qualities) {
            ItemDef row;
            row.m_id = id;
            row.m_quality = quality;
            row.m_name = "item" + std::to_string(id);
            row.SavePublicData(w);
        }
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Clicks the leave button and answers the question's right button; the question asked, or
    // none when no dialog came.
    std::optional<std::string> ClickLeave() {
        CommonHint::ResetShared();
        leave->ButtonOnClick();
        if (CommonHint::g_text.empty())
            return std::nullopt;
        return CommonHint::g_text;
    }
    UICopyInfoInterFace* OpenCopyWindow() {
        auto* window = ui().OpenUI<UICopyInfoFace>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        Frames(8);
        return window ? window->m_face.Get() : nullptr;
    }
    static std::string TextOf(const Engine::Ref<Engine::UI::Label>& l) {
        return l.Get() ? l.Get()->text() : "";
    }
    static bool Shown(const Engine::Ref<Engine::SceneObject>& o) {
        return o.Get() && o.Get()->activeInHierarchy();
    }

    UIMain* view = nullptr;
    Leave* leave = nullptr;
};

// The question of each kind of map; the leave flag of the map asks the go-home question whatever
// the kind; kinds without a routine show the button and do nothing.
TEST_F(CopyWindowsTest, LeaveAsksTheQuestionOfTheMapKind) {
    struct Case {
        Map_Type map;
        int needLeave;
        std::optional<std::string> question;
    };
    for (const Case& c :
         {Case{Map_Type::Copy_Map, 0, "70311"}, Case{Map_Type::Copy_Map, 1, "303503003"},
          Case{Map_Type::Feast, 0, "730018"}, Case{Map_Type::Fam, 0, "900247"},
          Case{Map_Type::KungFu, 0, "730027"}, Case{Map_Type::SandCityWar, 0, "901304"},
          Case{Map_Type::ExorciseDemons, 0, "901403"}, Case{Map_Type::BraveTrials, 0, "901404"},
          Case{Map_Type::FamTreasure, 0, "901405"}, Case{Map_Type::BossHome, 0, "70311"},
          Case{Map_Type::Transmigration_Map, 0, "303503003"}, Case{Map_Type::GuildPVP, 0, "303503003"},
          Case{Map_Type::Dreamland_Map, 0, "70311"}, Case{Map_Type::TalentBoss, 0, std::nullopt},
          Case{Map_Type::NewShaBaKe, 0, std::nullopt}}) {
        SceneHelper::s_currentMapType = c.map;
        SceneHelper::s_currentMapNeedLeave = c.needLeave;
        leave->OnOpen();
        EXPECT_TRUE(leave->sceneObject()->active());
        EXPECT_EQ(ClickLeave(), c.question) << static_cast<int>(c.map) << "/" << c.needLeave;
        leave->OnClose();
        EXPECT_EQ(SceneHelper::s_currentMapNeedLeave, 0);
        EXPECT_FALSE(leave->sceneObject()->active());
    }
}

// Confirming sends the leave request; in the tower it also marks the map as being left and closes
// a failed floor's window, which would otherwise follow the player out and count down again.
TEST_F(CopyWindowsTest, ConfirmingLeavesAndTheTowerIsMarkedUnloading) {
    SceneHelper::s_currentMapType = Map_Type::Tower;
    ASSERT_NE(ui().OpenUI<UIPurgatoryFail>(ePanelShowStyle::Nomal, EUICameraType::Normal), nullptr);
    Frames(8);
    leave->OnOpen();
    ASSERT_EQ(ClickLeave(), "70311");
    sent->Clear();
    CommonHint::g_rightEvent();
    EXPECT_EQ(Sent(kLeaveId), 1);
    EXPECT_EQ(EndlessPurgatoryManager::instance().mapLifecycle(), eMapLifecycleType::UnLoading);
    const UIPurgatoryFail* failed = ui().GetUI<UIPurgatoryFail>();
    EXPECT_TRUE(!failed || !failed->sceneObject()->activeInHierarchy()) << "the failed floor's window stays";
}

// In a copy, a drop of quality 3 or more on the ground is warned of first (leaving on the left);
// lesser drops are not.
TEST_F(CopyWindowsTest, ValuableDropsOnTheGroundAreWarnedOf) {
    Items({{1, 2}, {2, 3}});
    SceneHelper::s_currentMapType = Map_Type::Copy_Map;
    leave->OnOpen();
    DropItemManager::instance().Add(10, {1, 0, 1}, 1, {0});
    EXPECT_EQ(ClickLeave(), "70311");
    DropItemManager::instance().Add(11, {2, 0, 1}, 2, {0});
    EXPECT_EQ(ClickLeave(), "301802006");
    sent->Clear();
    CommonHint::g_rightEvent();
    EXPECT_EQ(Sent(kLeaveId), 0) << "staying sends nothing";
    CommonHint::g_leftEvent();
    EXPECT_EQ(Sent(kLeaveId), 1);
}

TEST_F(CopyWindowsTest, LeaveButtonPlacementFollowsTheScreen) {
    // The main view's button, hidden until a copy shows it, places itself before its first
    // shown frame: a wide screen moves it in.
    Screen(2400, 1080);
    leave->OnOpen();
    Frames(2);
    EXPECT_FLOAT_EQ(leave->transform()->localPosition().x, -56.f);
    EXPECT_FLOAT_EQ(leave->transform()->localPosition().y, 68.f);
    // A button places itself once, so the other screens take buttons of their own.
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{2100, 1000}}) {
        Screen(w, h);
        Engine::SceneObject* o = Engine::SceneObject::Create("Leave");
        auto* button = o->AddComponent<Leave>();
        button->OnOpen();
        Frames(2);
        EXPECT_FLOAT_EQ(button->transform()->localPosition().x, -35.f) << w << "x" << h;
        EXPECT_FLOAT_EQ(button->transform()->localPosition().y, 58.f);
        Engine::DestroyNow(o);
    }
}

// The objective panel of the current kind, as the main view places them, shows in place of the
// task list with the leave button; the world map closes it.
TEST_F(CopyWindowsTest, ObjectivePanelPerMapKind) {
    // The HUD's parts move under the UI root's screen-edge anchors when they start.
    auto* manager = root->sceneObject()->GetComponentInChildren<TargetManager>(true);
    auto* tower = root->sceneObject()->GetComponentInChildren<Purgatory>(true);
    auto* feast = root->sceneObject()->GetComponentInChildren<Feast>(true);
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(feast, nullptr);
    EXPECT_EQ(manager->m_dic.at(Map_Type::Tower).Get(), tower);
    EXPECT_EQ(manager->m_dic.at(Map_Type::Feast).Get(), feast);
    EXPECT_EQ(tower->m_leave.Get(), leave) << "the panels share the view's leave button";
    EXPECT_FALSE(tower->sceneObject()->active());
    EXPECT_FALSE(leave->sceneObject()->active());

    EventCounter events({UIEventEnum::Transmigrate_Stop});
    SceneHelper::s_currentMapType = Map_Type::Tower;
    UIEM::instance().OnEvent(UIEventEnum::OpenTarget);
    EXPECT_TRUE(tower->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(leave->sceneObject()->activeInHierarchy());
    EXPECT_EQ(leave->m_action, MapTypePolicy::LeaveRoutine::Purgatory);

    SceneHelper::s_currentMapType = Map_Type::Feast;
    UIEM::instance().OnEvent(UIEventEnum::OpenTarget);
    EXPECT_FALSE(tower->sceneObject()->active());
    EXPECT_TRUE(feast->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(leave->sceneObject()->active()) << "the feast's panel wants the button too";

    SceneHelper::s_currentMapType = Map_Type::World_Map;
    UIEM::instance().OnEvent(UIEventEnum::CloseTarget);
    EXPECT_FALSE(feast->sceneObject()->active());
    EXPECT_FALSE(leave->sceneObject()->active());
    EXPECT_EQ(manager->m_current.Get(), nullptr);
    const int stops = events[UIEventEnum::Transmigrate_Stop];
    EXPECT_GT(stops, 0);
    UIEM::instance().OnEvent(UIEventEnum::CloseTarget);
    EXPECT_GT(events[UIEventEnum::Transmigrate_Stop], stops) << "closing with nothing shown still stops";
}

// No shipped panel goes without the leave button, so this one is made in code: closing it leaves
// the button another panel showed.
TEST_F(CopyWindowsTest, APanelWithoutTheLeaveButtonLeavesItAlone) {
    Engine::SceneObject* host = Engine::SceneObject::Create("Targets");
    auto* manager = host->AddComponent<TargetManager>();
    Engine::SceneObject* towerObj = Engine::SceneObject::Create("Tower");
    towerObj->transform()->SetParent(host->transform(), false);
    auto* tower = towerObj->AddComponent<TargetBase>();
    tower->m_type = Map_Type::Tower;
    tower->m_leave = Engine::Ref<Leave>(leave);
    Engine::SceneObject* feastObj = Engine::SceneObject::Create("Feast");
    feastObj->transform()->SetParent(host->transform(), false);
    auto* feast = feastObj->AddComponent<TargetBase>();
    feast->m_type = Map_Type::Feast;
    feast->m_isNeedLeaveButton = false;
    feast->m_leave = Engine::Ref<Leave>(leave);
    Frames(2);
    ASSERT_EQ(manager->m_dic.size(), 2u);
    SceneHelper::s_currentMapType = Map_Type::Tower;
    manager->OpenTarget();
    EXPECT_TRUE(leave->sceneObject()->active());
    SceneHelper::s_currentMapType = Map_Type::Feast;
    manager->OpenTarget();
    EXPECT_TRUE(feastObj->active());
    EXPECT_FALSE(leave->sceneObject()->active()) << "closing the tower's panel closed the button";
    feast->Close();
    EXPECT_FALSE(feastObj->active());
}

// The countdown's two forms, each in its own unit.
TEST_F(CopyWindowsTest, CopyCountdownTexts) {
    Text(30052, "left ");
    Text(30053, "{0}m");
    Text(303503002, "{0}s");
    struct Case {
        std::int64_t ms;
        bool longForm;
        const char* text;
    };
    for (const Case c :
         {Case{75000, true, "left 1m15s"}, Case{75000, false, "left 01:15"}, Case{999, true, "left 0"},
          Case{-5000, false, "left 0"}, Case{3600000, false, "left 60:00"}}) {
        EXPECT_EQ(UICopyInfoInterFace::CountdownText(c.ms, c.longForm), c.text) << c.ms;
    }
}

// A copy with kill progress: the copy background with the kill text and rewards; the copy's end
// brings the reward buttons; a plain map shows the rows in their colours.
TEST_F(CopyWindowsTest, InCopyWindowViews) {
    Text(304505036, "{0}{1}");
    LoadCopies({{.id = 9, .mapId = 500, .boss = "101,1;102,3", .lucky = "2001,1,0"}});
    CopyMapManager& copies = CopyMapManager::instance();
    copies.m_dic[9] = CopyMap(9, 1, "");
    copies.m_curItem = copies.Get(9);
    SceneHelper::s_currentMapType = Map_Type::Copy_Map;
    copies.InitCurCopyMap(500);
    UICopyInfoInterFace* face = OpenCopyWindow();
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(Shown(face->copyBg));
    EXPECT_FALSE(Shown(face->normalBg));
    EXPECT_EQ(TextOf(face->copy_insLabel), "[ff0000]0/4");
    ASSERT_GE(face->copy_items.size(), 2u);
    EXPECT_TRUE(face->copy_items[0]->sceneObject()->active());
    EXPECT_FALSE(face->copy_items[1]->sceneObject()->active());
    EXPECT_GT(face->endtime, 0);

    ProtoNetWorkMessage::gs2c_copy_monster_count kill;
    kill.set_type(1);
    kill.set_count(3);
    DeliverCopy<NetWorkMessage::Processergs2c_copy_monster_count>(kill);
    EXPECT_EQ(TextOf(face->copy_insLabel), "[ff0000]3/4");
    UIEM::instance().OnEvent(UIEventEnum::CopyMap_Over);
    EXPECT_TRUE(Shown(face->onebutton));
    EXPECT_TRUE(Shown(face->doublebutton));
    EXPECT_FALSE(Shown(face->leavebutton));
    kill.set_count(4);
    DeliverCopy<NetWorkMessage::Processergs2c_copy_monster_count>(kill);
    EXPECT_EQ(TextOf(face->copy_insLabel), "[00ff00]4/4");
    EXPECT_TRUE(Shown(face->onebutton)) << "a late kill count keeps the reward buttons";
    EXPECT_TRUE(Shown(face->doublebutton));
    EXPECT_FALSE(Shown(face->leavebutton));

    // Elsewhere the plain background: one row per boss, green when done; only row 1 has a blank.
    SceneHelper::s_currentMapType = Map_Type::Dreamland_Map;
    copies.m_NumberNow = {1, 2};
    face->Ref();
    EXPECT_TRUE(Shown(face->normalBg));
    EXPECT_EQ(TextOf(face->m_numberLabel1), " [00ff00]1/1");
    EXPECT_EQ(TextOf(face->m_numberLabel2), "[ff0000]2/3");
    EXPECT_EQ(TextOf(face->m_numberLabel3), "");
    UIEM::instance().OnEvent(UIEventEnum::CopyMap_Over);
    EXPECT_FALSE(Shown(face->onebutton)) << "no reward buttons outside the copy kinds";
}

// The countdown runs from the copy's load to its end, a kill's refresh gives no time back, and a
// copy with no record of its own (the armour bosses, the refine trial) counts down its row's time.
// The armour boss's line names the boss before the kill and after it.
TEST_F(CopyWindowsTest, CopyCountdownRunsFromTheLoadAndTheBossLineStays) {
    Text(30052, "left ");
    Text(30053, "{0}m");
    Text(303503002, "{0}s");
    TableWriter m;
    MonsterPropertyDef monster;
    monster.m_id = 9001;
    monster.m_name = "guard";
    monster.SavePublicData(m);
    MonsterPropertyDefManagerInstance::instance().LoadBytes(m.Take());
    LoadCopies({{.id = 57, .mapId = 700, .listType = 26, .type = 26}});
    CopyMapManager& copies = CopyMapManager::instance();
    copies.m_curItem = copies.Get(57);
    ASSERT_EQ(copies.m_curItem, nullptr) << "a copy of this kind keeps no record";
    copies.nowBossId = 9001;
    SceneHelper::s_currentMapType = Map_Type::HuanJiaBoss;
    WinMain::PinServerTime(1'000'000);
    copies.InitCurCopyMap(700);
    UICopyInfoInterFace* face = OpenCopyWindow();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(TextOf(face->copy_timeLabel), "left 10:00");
    EXPECT_EQ(TextOf(face->m_bossName), "击杀：guard");
    EXPECT_EQ(TextOf(face->m_bosskillLbl), "[ff0000](0/1)[-]");

    WinMain::PinServerTime(1'000'000 + 125'000);
    ProtoNetWorkMessage::gs2c_copy_monster_count kill;
    kill.set_type(1);
    kill.set_count(1);
    DeliverCopy<NetWorkMessage::Processergs2c_copy_monster_count>(kill);
    UIEM::instance().OnEvent(UIEventEnum::CopyMap_Over);
    Frames(1);
    EXPECT_EQ(TextOf(face->copy_timeLabel), "left 07:55") << "the kill's refresh started the time again";
    EXPECT_EQ(TextOf(face->m_bossName), "击杀：guard") << "the boss line went blank after the kill";
    EXPECT_EQ(TextOf(face->m_bosskillLbl), "[00ff00](1/1)[-]");
    EXPECT_TRUE(Shown(face->doneleavebutton));
    DeliverCopy<NetWorkMessage::Processergs2c_copy_monster_count>(kill);
    EXPECT_EQ(TextOf(face->m_bossName), "击杀：guard");
    EXPECT_EQ(TextOf(face->m_bosskillLbl), "[00ff00](1/1)[-]");
    WinMain::PinServerTime(std::nullopt);
}

// Copies that share one scene map (the personal bosses do) load the row that was asked for, its
// name and its boss, not the last row on the map.
TEST_F(CopyWindowsTest, ASharedMapLoadsTheCopyAskedFor) {
    Text(304505036, "{0}{1}");
    LoadCopies({{.id = 51, .mapId = 800, .boss = "201,1"}, {.id = 52, .mapId = 800, .boss = "205,1"}});
    Text(1051, "first boss");
    Text(1052, "last boss");
    CopyMapManager& copies = CopyMapManager::instance();
    copies.m_dic[51] = CopyMap(51, 1, "");
    copies.m_dic[52] = CopyMap(52, 1, "");
    const struct {
        int asked;
        int boss;
        const char* name;
    } cases[] = {{51, 201, "first boss"}, {52, 205, "last boss"}, {0, 205, "last boss"}};
    for (const auto& c : cases) {
        copies.m_curItem = c.asked ? copies.Get(c.asked) : nullptr;
        copies.InitCurCopyMap(800);
        ASSERT_EQ(copies.m_monsterID.size(), 1u);
        EXPECT_EQ(copies.m_monsterID[0], c.boss) << c.asked;
        EXPECT_EQ(copies.m_copyMapName, c.name) << c.asked;
    }
}

TEST_F(CopyWindowsTest, InTheNewCastleWarThePanelStaysHidden) {
    SceneHelper::s_currentMapType = Map_Type::NewShaBaKe;
    auto* window = ui().OpenUI<UICopyInfoFace>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    Frames(8);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->m_face.Get(), nullptr);
    EXPECT_FALSE(window->m_face->sceneObject()->active());
    window->Show();
    EXPECT_FALSE(window->m_face->sceneObject()->active());
}

// The double reward asks once; with the remember toggle ticked and confirmed it goes at once
// afterwards; the left button forgets the choice again.
TEST_F(CopyWindowsTest, DoubleRewardRemembersTheChoice) {
    LoadCopies({{.id = 9, .mapId = 500}});
    CopyMapManager& copies = CopyMapManager::instance();
    copies.m_dic[9] = CopyMap(9, 1, "");
    copies.m_curItem = copies.Get(9);
    SceneHelper::s_currentMapType = Map_Type::Copy_Map;
    UICopyInfoInterFace* face = OpenCopyWindow();
    ASSERT_NE(face, nullptr);
    GameHelpers::playerData().m_gold = 10;
    sent->Clear();
    face->doubleBtnClick();
    EXPECT_EQ(Sent(kAwardId), 0) << "too few yuanbao";
    GameHelpers::playerData().m_gold = 100;
    CommonHint::ResetShared();
    face->doubleBtnClick();
    ASSERT_TRUE(CommonHint::g_toggleEvent);
    CommonHint::g_toggleEvent(true);
    CommonHint::g_rightEvent();
    EXPECT_EQ(Sent(kAwardId), 1);
    EXPECT_EQ(Sent(kLeaveId), 1);
    CommonHint::ResetShared();
    face->doubleBtnClick();
    EXPECT_FALSE(CommonHint::g_toggleEvent) << "no dialog the second time";
    EXPECT_EQ(Sent(kAwardId), 2);
    ui().RemoveDontShowAgain(UICopyInfoInterFace::kDontShowName);
    face->doubleBtnClick();
    CommonHint::g_toggleEvent(true);
    CommonHint::g_leftEvent();
    EXPECT_FALSE(ui().DontShowAgain(UICopyInfoInterFace::kDontShowName));
}

// A refresh during an arena fight restarts the one countdown instead of adding one beside it.
TEST_F(CopyWindowsTest, ArenaCountdownIsOnePerWindow) {
    GlobalVariableDef global;
    global.m_id = 1;
    global.m_arenatime = 90;
    global.m_pVE_wait_time = 10;
    TableWriter w;
    global.SavePublicData(w);
    GlobalVariableDefManagerInstance::instance().LoadBytes(w.Take());
    SceneHelper::s_currentMapType = Map_Type::FightLand;
    UArenaData::instance().m_currentplayername = "Foe";
    UICopyInfoInterFace* face = OpenCopyWindow();
    ASSERT_NE(face, nullptr);
    Frames(30 * 5);
    const std::string later = TextOf(face->endtimeLabel);
    face->Ref();
    Frames(1);
    EXPECT_NE(TextOf(face->endtimeLabel), later) << "the countdown started again from the full time";
    EXPECT_EQ(TextOf(face->endtimeLabel), TimeUtility::TimeToStr(90));
    EXPECT_EQ(TextOf(face->m_numberLabel1), "Foe 0/1");
}

// The info panel stands at the left edge on every screen: on one wider than 2.1 : 1 as far in as
// the HUD's chat, not mid-screen, and it slides as far there as anywhere, its arrow left in view.
TEST_F(CopyWindowsTest, InfoPanelKeepsToTheLeftEdge) {
    struct Case {
        int width, height;
        Map_Type map;
        float x;
    };
    for (const Case c : {Case{1280, 720, Map_Type::Copy_Map, 160}, Case{2340, 1080, Map_Type::Copy_Map, 211},
                         Case{2340, 1080, Map_Type::Guild_Copy_Map, 211}}) {
        Screen(c.width, c.height);
        SceneHelper::s_currentMapType = c.map;
        UICopyInfoInterFace* face = OpenCopyWindow();
        ASSERT_NE(face, nullptr);
        EXPECT_FLOAT_EQ(face->transform()->localPosition().x, c.x) << c.width;
        EXPECT_FLOAT_EQ(face->transform()->localPosition().y, -333) << c.width;
        ASSERT_NE(face->tp.Get(), nullptr);
        EXPECT_FLOAT_EQ(face->tp->transform()->localPosition().x, 0) << c.width;
        EXPECT_FLOAT_EQ(face->tp->to.x, -310) << c.width;
        // Slid away, the arrow that brings it back still lies on the screen.
        ASSERT_NE(face->hideBtn.Get(), nullptr);
        const float arrow = face->hideBtn->transform()->localPosition().x - 20;
        EXPECT_GE(face->transform()->localPosition().x + face->tp->to.x + arrow, 0) << c.width;
        ui().DelUI<UICopyInfoFace>();
        Frames(2);
    }
}

// The arena's result stands alone: the info panel is put away while it shows and comes back
// when it closes.
TEST_F(CopyWindowsTest, ArenaResultPutsTheInfoPanelAway) {
    UArenaData::instance().m_challenge_msgs = {Challenge_Msg{"", "", 1, 0}};
    SceneHelper::s_currentMapType = Map_Type::FightLand;
    UICopyInfoInterFace* face = OpenCopyWindow();
    ASSERT_NE(face, nullptr);
    UICopyAllFace* all = ui().GetUI<UICopyInfoFace>()->MeshController();
    ASSERT_NE(all, nullptr);
    UIEM::instance().OnEvent(UIEventEnum::CopyMap_Over);
    Frames(1);
    EXPECT_TRUE(all->m_face->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(face->sceneObject()->active());
    all->Close();
    EXPECT_FALSE(all->m_face->sceneObject()->active());
    EXPECT_TRUE(face->sceneObject()->active());
}

class FinishPanelTest : public CopyWindowsTest {
protected:
    void TearDown() override {
        WinMain::ResetServerTime();
        CopyWindowsTest::TearDown();
    }
    static void SetServerSeconds(std::int64_t seconds) { WinMain::set_ServerTime(seconds * 1000 + 100); }
    UICopyMapFinishFace* Finish(Map_Type map) {
        SceneHelper::s_currentMapType = map;
        UICopyInfoInterFace* face = OpenCopyWindow();
        auto* window = ui().GetUI<UICopyInfoFace>();
        UICopyAllFace* all = window ? window->MeshController() : nullptr;
        if (!face || !all || !all->m_face.Get())
            return nullptr;
        all->m_face->sceneObject()->set_active(true);
        Frames(1);
        return all->m_face.Get();
    }
    void Tunables(int wait) {
        GlobalVariableDef global;
        global.m_id = 1;
        global.m_pVE_wait_time = wait;
        TableWriter w;
        global.SavePublicData(w);
        GlobalVariableDefManagerInstance::instance().LoadBytes(w.Take());
    }
};

// The arena's result: won or lost by the last record; the panel leaves by itself after the
// wait time, and in the copy kinds after 60 s.
TEST_F(FinishPanelTest, ResultAndAutomaticLeave) {
    Tunables(10);
    SetServerSeconds(1000);
    UArenaData& arena = UArenaData::instance();
    arena.m_challenge_msgs = {Challenge_Msg{"", "", 1, 0}};
    arena.MsgReward = {{80000001, 500}};
    UICopyMapFinishFace* finish = Finish(Map_Type::FightLand);
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(arena.m_currentValue);
    EXPECT_TRUE(Shown(finish->winEffect));
    EXPECT_FALSE(Shown(finish->loseEffect));
    EXPECT_TRUE(Shown(finish->m_go[0]));
    EXPECT_FALSE(Shown(finish->m_go[1]));
    sent->Clear();
    SetServerSeconds(1009);
    Frames(2);
    EXPECT_EQ(Sent(kLeaveId), 0);
    SetServerSeconds(1010);
    Frames(2);
    EXPECT_EQ(Sent(kLeaveId), 1);
    EXPECT_FALSE(arena.m_currentValue);
    Frames(2);
    EXPECT_EQ(Sent(kLeaveId), 1) << "it acts once";

    arena.m_challenge_msgs.push_back(Challenge_Msg{"", "", 0, 0});
    finish->sceneObject()->set_active(false);
    finish->sceneObject()->set_active(true);
    EXPECT_FALSE(arena.m_currentValue);
    EXPECT_TRUE(Shown(finish->loseEffect));
}

TEST_F(FinishPanelTest, CopyKindsWaitSixtySeconds) {
    Tunables(10);
    SetServerSeconds(2000);
    LoadCopies({{.id = 9, .mapId = 500}});
    UICopyMapFinishFace* finish = Finish(Map_Type::PersonBoss);
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->waittime, 60);
    EXPECT_TRUE(Shown(finish->onebutton));
    sent->Clear();
    SetServerSeconds(2059);
    Frames(2);
    EXPECT_EQ(Sent(kLeaveId), 0);
    SetServerSeconds(2060);
    Frames(2);
    EXPECT_EQ(Sent(kLeaveId), 1);
}

// The again part: a free entry left, one to buy at the price of the next purchase, or none left;
// without a copy record there is nothing to enter again and the button hides.
TEST_F(FinishPanelTest, AgainTypes) {
    Tunables(10);
    Text(301802001, "free {0}/{1}");
    Text(301802002, "buy {0} {1}/{2}");
    Text(301802003, "none {0}/{1}");
    LoadCopies({{.id = 9, .mapId = 500, .price = "20,80000010;50,80000011", .freeCd = 2}});
    CopyMapManager& copies = CopyMapManager::instance();
    copies.m_dic[9] = CopyMap(9, 2, "");
    copies.set_infoId(9);
    UICopyMapFinishFace* finish = Finish(Map_Type::Dreamland_Map);
    ASSERT_NE(finish, nullptr);
    CopyMap& copy = copies.m_dic[9];
    struct Case {
        int enter, bought, canBuy;
        int type;
        const char* text;
    };
    for (const Case c :
         {Case{1, 0, 3, 1, "free 1/2"}, Case{2, 1, 3, 2, "buy 50 1/3"}, Case{5, 3, 3, 3, "none 3/3"}}) {
        copy.m_enterCount = c.enter;
        copy.m_buyCount = c.bought;
        copy.m_canBuyCount = c.canBuy;
        finish->SetTipsLabel(9);
        EXPECT_EQ(finish->againType, c.type);
        EXPECT_EQ(TextOf(finish->countLabel), c.text);
    }
    copy.m_enterCount = 2;
    copy.m_buyCount = 0;
    finish->SetTipsLabel(9);
    sent->Clear();
    finish->AgainOnClick();
    EXPECT_EQ(Sent(kBuyId), 1);
    EXPECT_EQ(Sent(kLeaveId), 1);
    EXPECT_TRUE(PveBossAgainData::instance().isAgain);

    copies.set_infoId(0);
    finish->sceneObject()->set_active(true);
    EXPECT_EQ(finish->againType, 0);
    EXPECT_FALSE(Shown(finish->AgainBtn));
    EXPECT_TRUE(Engine::Log::Contains("no copy record"));
}

// A re-entry the player may not make (here: below the copy's level) is dropped, so leaving some
// later copy does not carry the player back into this one.
TEST_F(CopyWindowsTest, AgainRefused_ForgetsTheReEntry) {
    TableWriter w;
    Copy_infoDef row;
    row.m_id = 9;
    row.m_mapID = 500;
    row.m_enterLevel = 99;
    row.m_maxenterZhuansheng = 10;
    row.SavePublicData(w);
    Copy_infoDefManagerInstance::instance().LoadBytes(w.Take());
    PveBossAgainData& again = PveBossAgainData::instance();
    again.isAgain = true;
    again.againMapID = 9;
    again.againMapType = 1;
    const int before = Sent(static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map));
    again.PreGoAgain();
    EXPECT_FALSE(again.isAgain);
    again.PreGoAgain();
    EXPECT_EQ(Sent(static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map)), before);
}

}  // namespace
