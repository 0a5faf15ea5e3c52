/*
 * Runs the automatic play code (target choice, skills, potions, drops, routes between maps,
 * gathering, ground taps) in a small simulated world and checks the resulting state and the frames
 * sent to the server. The fixture builds one player at (10, 0, 10) on a flat floor and gives each
 * test helpers to add monsters and step time. Tests set up tables and map files first, then call
 * the singletons directly or let frames drive them. Since those singletons are reached through
 * static accessors, tests with several cases clear the previous case's state by hand.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/WinMain.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/XmlConfigMap.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/PaymentShops.h"
#include "core/GameDefaultSet.h"
#include "core/GameGlobalData.h"
#include "core/PoolManager.h"
#include "core/SettingData.h"
#include "core/TimeTaskManager.h"
#include "core/resources/GameUnitCreater.h"
#include "helpers/HelpersTestSupport.h"
#include "helpers/LocallySaveFile.h"
#include "platform/Camera.h"
#include "platform/NavMesh.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "protocol/GameCode.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "tasks/TaskAutoRoute.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoPick.h"
#include "world/auto/AutoPlayDriver.h"
#include "world/auto/AutoRealize.h"
#include "world/auto/ClickCheck.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/drops/DropItem.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHelper.h"
#include "world/units/MonsterBase.h"
#include "world/units/MonsterManager.h"
#include "world/units/NPCBase.h"
#include "world/units/NpcManager.h"

namespace {

// Both the fixed step and the length of one Frame, so each Frame advances the world by 0.02 s and
// fifty of them make a second.
constexpr float kStep = 0.02f;

// A 60 x 60 floor from (0, 0) to (60, 60).
std::unique_ptr<Engine::NavMesh> Floor() {
    // The rectangle is given by its centre and its two side lengths, so a centre of (30, 30) with
    // sides of 60 starts at the origin.
    Engine::NavBuildInput in;
    in.AddRectangle({30, 0, 30}, 60, 60);
    return Engine::NavMesh::Build(in);
}

// Builds one element with x, y and z children that carry their number in a value attribute.
// std::to_string writes six decimals, so 40 becomes 40.000000.
std::string Point(const char* name, Engine::Vector3 p) {
    return std::string("<") + name + "><x value=\"" + std::to_string(p.x) + "\"/><y value=\"" +
           std::to_string(p.y) + "\"/><z value=\"" + std::to_string(p.z) + "\"/></" + name + ">";
}

// A map config with the given portals (id, position).
std::string Portals(const std::vector<std::pair<int, Engine::Vector3>>& portals) {
    // An empty list still gives a complete document with an empty portal section, which stands for
    // a map without exits.
    std::string xml = "<map><sections><portaldef class=\"PortalDef\">";
    for (const auto& [id, pos] : portals)
        xml += "<portal><id value=\"" + std::to_string(id) + "\"/>" + Point("position", pos) +
               "<radius value=\"2\"/></portal>";
    return xml + "</portaldef></sections></map>";
}

// Loads the portal table with the given rows (portal id, destination map).
void LoadDoors(std::initializer_list<std::pair<int, int>> doors) {
    // A portal is described in two places: the map file gives its position and this table its
    // destination. The ids passed here must match those given to Portals, or the route search
    // cannot join the two.
    TableWriter tw;
    for (const auto& [id, dest] : doors) {
        TransdoorsDef door;
        door.m_id = id;
        door.m_desMapId = dest;
        door.SavePublicData(tw);
    }
    TransdoorsDefManagerInstance::instance().LoadBytes(tw.Take());
}

}  // namespace

// The world is stepped by hand, so no time passes in it between the calls a test makes unless the
// test runs frames or moves the clock itself.
class AutoRealizeTest : public ::testing::Test {
protected:
    // The order matters: the step length, floor, map id and player data are in place before the
    // player object is created, and the player's position and points are set after its first
    // frame.
    void SetUp() override {
        Engine::Log::SetEcho(false);
        WinMain::PinServerTime(5'000'000);
        Engine::Time::set_fixedStep(kStep);
        Engine::NavMesh::SetCurrent(Floor());
        SceneHelper::s_currentMapType = Map_Type::World_Map;
        GameGlobalData::instance().mapData().m_mapID = 1001;
        PlayerData& player = GameGlobalData::instance().playerData();
        player.m_info.m_pos = {10, 0, 10};
        player.m_info.m_speed = 5;
        GameDefaultSet::s_controlKeyRotoation = Engine::Quaternion::Identity();
        object = Engine::SceneObject::Create("own");
        // The holder and the controller are two components on the same object and are linked by
        // hand; the driver test later reaches the controller through this link.
        auto* holder = object->AddComponent<MainCharacter>();
        unit = object->AddComponent<MainCharacterController>();
        holder->m_control = unit;
        // One frame runs before the position, HP and MP are written, so nothing the new components
        // do in that frame can overwrite the values the tests count on.
        Frame();
        unit->transform()->set_position({10, 0, 10});
        // A maximum of 1000 makes percentages easy to read: 800 HP is exactly 80 % and 500 HP is
        // half.
        unit->Info().m_HP = unit->Info().m_maxHP = 1000;
        unit->Info().m_MP = unit->Info().m_maxMP = 1000;
        Auto().set_Work(true);
        // Drops of item 1 may be picked up; the potion is item 50000000.
        TableWriter iw;
        // Both ids need a row in the item table, because the drop tests use item 1 and the potion
        // tests item 50000000.
        for (int id : {1, 50000000}) {
            ItemDef row;
            row.m_id = id;
            row.SavePublicData(iw);
        }
        ItemDefManagerInstance::instance().LoadBytes(iw.Take());
        // A new account: every pick-up switch is on.
        LocallySaveFile::instance().GetAcc("tester");
        // No target died yet.
        Auto().m_TargetDeathTime = -10;
    }
    // Undoes the settings made through static calls, so that the pinned server time and the floor
    // do not carry over into the next test.
    void TearDown() override {
        GameGlobalData::instance().mapData().m_mapData = nullptr;
        WinMain::PinServerTime(std::nullopt);
        Engine::NavMesh::Reset();
    }

    static AutoRealize& Auto() { return AutoRealize::instance(); }
    // The world moves first and the timers second, so a timer callback sees the positions of the
    // frame just run.
    void Frame() {
        world.Step(1, kStep);
        TimeTaskManager::instance().Update();
    }
    void Frames(float seconds) {
        // Adding 0.5 rounds to the nearest count. Without it a quotient such as 0.4 / 0.02 that
        // comes out just under 20 would be cut to 19 frames.
        const int n = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // The monster is entered in the manager's dictionary by hand, under the same id as in its
    // info. With hp 0 or less it is marked dead but stays listed, so a search still meets it and
    // has to pass over it.
    MonsterBase* Monster(std::int64_t id, Engine::Vector3 pos, int hp = 100) {
        auto* m = OrrinCommon::GameUnitCreater::CreateGameUnit<MonsterBase>();
        m->Info().m_ID = id;
        m->Info().m_objType = eObjectType::NTYPE_MONSTER;
        m->Info().m_HP = hp;
        m->m_bDead = hp <= 0;
        m->transform()->set_position(pos);
        MonsterManager::instance().m_dic.Add(id, m);
        return m;
    }
    // Gives null while nothing is selected, which the tests use to check that a target was
    // refused.
    static MessageCharacterController* Selected() {
        return GameGlobalData::instance().m_seleteChatacter().Get();
    }
    // Picks out the frames with one message id, in the order they are listed. The count covers
    // everything since the fixture was built or since the last sent.Clear().
    std::vector<SentFrames::Frame> Sent(int id) const {
        std::vector<SentFrames::Frame> out;
        for (const auto& f : sent.Frames())
            if (f.id == id)
                out.push_back(f);
        return out;
    }

    // Members are built in this order and destroyed in reverse, so the world exists before the
    // frame recorder and outlives it.
    Engine::TestWorld world;
    SentFrames sent;
    Engine::SceneObject* object = nullptr;
    MainCharacterController* unit = nullptr;
};

TEST_F(AutoRealizeTest, AutoFight_SelectsNearestLivingTargetWithinRange) {
    Auto().BeginAutoFight(true, 15);
    // Pick-up is switched off so that only the choice of a fight target decides the outcome.
    Auto().set_AutoPickup(false);
    Monster(1, {26, 0, 10});  // 16 away: out of range
    Frame();
    EXPECT_EQ(Selected(), nullptr);
    Monster(2, {13, 0, 10}, 0);  // dead
    // This one is 10 away and monster 4 is 14 away. The dead monster is nearest at 3, so distance
    // alone would give the wrong answer.
    MonsterBase* near = Monster(3, {20, 0, 10});
    Monster(4, {24, 0, 10});
    Frame();
    EXPECT_EQ(Selected(), near);
}

TEST_F(AutoRealizeTest, AutoFight_WaitsHalfASecondAfterTheTargetDied) {
    Auto().BeginAutoFight(true, 15);
    Auto().set_AutoPickup(false);
    // Counts as a death at this very moment, replacing the -10 from SetUp that lets the other
    // tests select at once.
    Auto().m_TargetDeathTime = Engine::Time::realTime();
    MonsterBase* m = Monster(1, {14, 0, 10});
    // 0.4 s is 20 frames and still inside the wait; the next 0.2 s brings the total to 0.6 s, past
    // the half second.
    Frames(0.4f);
    EXPECT_EQ(Selected(), nullptr);
    Frames(0.2f);
    EXPECT_EQ(Selected(), m);
}

TEST_F(AutoRealizeTest, DropSearch_WalksToDropsBeyondSelfPickDistanceOnly) {
    struct Case {
        float distance;
        bool walked;
    };
    // The four distances close in on both limits: the lower one lies between 0.7 and 0.9, the
    // upper one between 14.9 and 15.5.
    for (const Case c : {Case{0.9f, true}, Case{0.7f, false}, Case{14.9f, true}, Case{15.5f, false}}) {
        // Drop, walk and remembered target are all cleared, since anything left from the previous
        // distance could decide this one.
        DropItemManager::instance().Clear();
        Auto().StopFindWay();
        Auto().m_CurrentDropTarget.Reset();
        DropItemManager::instance().Add(1, {10 + c.distance, 0, 10}, 1, {0});
        EXPECT_EQ(Auto().AutoPickUp(), c.walked) << c.distance;
        EXPECT_EQ(Auto().AutoMoveState(), c.walked) << c.distance;
    }
}

TEST_F(AutoRealizeTest, DropSearch_TakesTheNearestAndSkipsRequestedOnes) {
    DropItemManager& drops = DropItemManager::instance();
    drops.Add(1, {15, 0, 10}, 1, {0});
    drops.Add(2, {11, 0, 10}, 1, {0});
    // The player stands on drop 2 for a few frames: it sends its own request.
    unit->Info().m_pos = {11, 0, 10.1f};
    for (int i = 0; i < 5; ++i)
        Frame();
    // Seen from here drop 2 is 1 away, drop 3 will be 2 away and drop 1 is 5 away. Drop 3 can
    // therefore win only because drop 2 has already been requested.
    unit->Info().m_pos = {10, 0, 10};
    ASSERT_TRUE(drops.Get(2)->IsSend());
    drops.Add(3, {12, 0, 10}, 1, {0});
    EXPECT_EQ(Auto().CheckDropItems(false), drops.Get(3));
    // Drops 1 and 3 remain as candidates; the requested one is not listed.
    EXPECT_EQ(Auto().m_DropItemTargetsPos.size(), 2u);
    // Five frames on top of the drop gave a single request, so it is not repeated while the answer
    // is awaited.
    EXPECT_EQ(Sent(16001).size(), 1u);
}

TEST_F(AutoRealizeTest, SkillSearch_VisitsEveryOneOfTheNineSlots) {
    MainCharacterSkills& skills = MainCharacterSkills::instance();
    SkillDef row;
    row.m_id = 1001;
    row.m_targetType = 0;
    // The table value is in milliseconds and skilltime in seconds: 800 has to show up as about
    // 0.8, hence the check against 0.79 below.
    row.m_animatingCD = 800;
    // The skill is stored under 100 while the slots hold the full id 1001. The heal test pairs 300
    // with 3001 in the same way.
    skills.Myskills.emplace(100, Skill(row));
    // The one castable skill sits in every slot in turn; the search from each start finds it.
    for (int slot = 0; slot < 9; ++slot) {
        // Nine slots times nine starts give 81 rounds, including those where the search has to
        // wrap from slot 8 to slot 0.
        for (int start = 0; start < 9; ++start) {
            skills.m_slot = {};
            skills.m_slot[static_cast<std::size_t>(slot)] = 1001;
            Auto().UseSkillIndex = start;
            // Leaves whatever state the last cast put the unit in; together with the cleared skill
            // and time below, every round starts alike.
            unit->m_fsmMachine.NextState(nullptr);
            Auto().autoskill = nullptr;
            Auto().skilltime = 0;
            Auto().AutoUseSkill();
            EXPECT_GT(Auto().skilltime, 0.79f) << slot << " from " << start;
            // The next search begins just after the slot that was used: after slot 3 comes 4, and
            // after slot 8 comes 0.
            EXPECT_EQ(Auto().UseSkillIndex, (slot + 1) % 9) << slot << " from " << start;
            skills.Myskills.at(100) = Skill(row);  // no cooldown for the next round
        }
    }
    // Nothing castable: the next search starts one slot further.
    skills.m_slot = {};
    Auto().UseSkillIndex = 4;
    Auto().AutoUseSkill();
    EXPECT_EQ(Auto().UseSkillIndex, 5);
}

// A heal on the first slot waits until the role has lost half its HP: until then the search goes on
// to the blow.
TEST_F(AutoRealizeTest, SkillSearch_AHealWaitsUntilTheRoleIsHurt) {
    MainCharacterSkills& skills = MainCharacterSkills::instance();
    SkillDef heal;
    heal.m_id = 3001;
    heal.m_targetType = 4;
    heal.m_animatingCD = 800;
    SkillDef blow = heal;
    blow.m_id = 1001;
    blow.m_targetType = 0;
    skills.Myskills.emplace(300, Skill(heal));
    skills.Myskills.emplace(100, Skill(blow));
    // Out of a maximum of 1000 these are full, 60 % and exactly half. The heal is chosen only in
    // the last case, so half itself already counts as hurt.
    for (const int hp : {1000, 600, 500}) {
        // Fresh copies of both skills remove the cooldown left by the previous round, which would
        // otherwise influence the choice.
        skills.Myskills.at(300) = Skill(heal);
        skills.Myskills.at(100) = Skill(blow);
        skills.m_slot = {};
        skills.m_slot[0] = 3001;
        skills.m_slot[1] = 1001;
        unit->Info().m_HP = hp;
        Auto().UseSkillIndex = 0;
        unit->m_fsmMachine.NextState(nullptr);
        Auto().skilltime = 0;
        Auto().AutoUseSkill();
        // Stops the test here when nothing was chosen, because the next line reads through the
        // pointer.
        ASSERT_NE(Auto().autoskill, nullptr);
        EXPECT_EQ(Auto().autoskill->GetInfo().m_id, hp > 500 ? 1001 : 3001) << "at HP " << hp;
    }
    unit->Info().m_HP = 1000;
}

TEST_F(AutoRealizeTest, Potions_StrictThresholdAndBuffCheck) {
    auto item = std::make_shared<Item>();
    // The bag entry has its own id, 77, apart from the id of the item's table row, which says what
    // kind of item it is.
    item->m_ID = 77;
    item->m_ItemID = 50000000;
    item->m_packagePos = static_cast<std::int32_t>(0);
    GameGlobalData::instance().playerData().m_items.AddItem(item);
    GameGlobalData::instance().settingData().set_HpLine(80);
    // MP is at its full 1000, well above this line, so only HP can call for a potion here.
    GameGlobalData::instance().settingData().set_SpLine(60);
    unit->Info().m_HP = 800;  // exactly 80 %
    Auto().AutoUseDrug();
    EXPECT_TRUE(Sent(16009).empty());
    EXPECT_FALSE(Auto().bAutoUseGoods);
    // 799 of 1000 is 79.9 %, the first whole value below the line of 80; at exactly 80 % nothing
    // was used.
    unit->Info().m_HP = 799;
    Auto().AutoUseDrug();
    ASSERT_EQ(Sent(16009).size(), 1u);
    EXPECT_TRUE(Auto().bAutoUseGoods);
    // Once per check.
    Auto().AutoUseDrug();
    EXPECT_EQ(Sent(16009).size(), 1u);
}

TEST_F(AutoRealizeTest, Potions_MallPurchaseIsCappedAndAPriceOfZeroBuysNothing) {
    struct Case {
        int price;
        int cap;
        int bought;
    };
    // With 1000 coins at a price of 300 the player can afford 3. A cap of 5 leaves that at 3 and a
    // cap of 2 lowers it to 2. A price of 0 has no affordable count to work out and must send no
    // purchase.
    for (const Case c : {Case{300, 5, 3}, Case{300, 2, 2}, Case{0, 5, 0}}) {
        TableWriter gw;
        GlobalVariableDef global;
        global.m_id = 1;
        global.m_self_buy_medicine = c.cap;
        global.m_self_buy_special_medicine = 1;
        global.SavePublicData(gw);
        GlobalVariableDefManagerInstance::instance().LoadBytes(gw.Take());
        TableWriter sw;
        ShopDef shop;
        shop.m_id = 9;
        shop.m_price_type = 1;
        shop.m_price = c.price;
        shop.SavePublicData(sw);
        ShopDefManagerInstance::instance().LoadBytes(sw.Take());
        PlayerData& player = GameGlobalData::instance().playerData();
        player.m_coin = 1000;
        // Ten grids leave the bag room for the purchase, so that money and cap alone set the
        // amount.
        player.m_items.set_CurGridNum(10);
        sent.Clear();
        SupplementDef def;
        def.m_itemID = 50000000;
        def.m_shopID = 9;
        def.m_type = 1;
        Auto().ShopBuy(def);
        const auto buys = Sent(21006);
        if (c.bought == 0) {
            EXPECT_TRUE(buys.empty()) << c.price;
            // No frame was sent in this case, so there is no buys[0] to parse.
            continue;
        }
        ASSERT_EQ(buys.size(), 1u) << c.price << "/" << c.cap;
        ProtoNetWorkMessage::c2gs_shop_buy msg;
        ASSERT_TRUE(msg.ParseFromString(buys[0].body));
        EXPECT_EQ(msg.num(), c.bought);
        EXPECT_EQ(msg.shop_id(), 9);
    }
}

TEST_F(AutoRealizeTest, Route_TwoLegsAcrossMapsAreWalkedOneByOne) {
    // From 1001 doors lead to 1002 and 3000, and from 1002 to 2001 and back to 1001. The search
    // has to pass over 3000, which has no portals written here, and must not circle through 1001.
    LoadDoors({{11, 1002}, {12, 3000}, {21, 2001}, {22, 1001}});
    world.WriteResource("Xml/1001.xml", Portals({{12, {40, 0, 40}}, {11, {50, 0, 10}}}));
    world.WriteResource("Xml/1002.xml", Portals({{22, {5, 0, 5}}, {21, {30, 0, 50}}}));
    Auto().BeginFindWay(AutoTarget(2001, {20, 0, 20}));
    ASSERT_TRUE(Auto().FindMapState());
    // Each leg pairs the map it leads to with the portal to walk to: first 1002 by way of (50, 0,
    // 10), then 2001 by way of (30, 0, 50).
    ASSERT_EQ(Auto().SelectWay.size(), 2u);
    EXPECT_EQ(Auto().SelectWay.begin()->first, 1002);
    EXPECT_EQ(Auto().m_endPos, Engine::Vector3(50, 0, 10));
    // The change to 1002: the first leg goes, the walk heads for the portal to 2001.
    GameGlobalData::instance().mapData().m_mapID = 1002;
    // The map id must be changed before this call, which compares the route with the map the
    // player is now on and sets the next end point.
    Auto().FindNextWay();
    EXPECT_TRUE(Auto().FindMapState());
    EXPECT_EQ(Auto().m_endPos, Engine::Vector3(30, 0, 50));
    // The change to 2001: the walk goes to the target.
    GameGlobalData::instance().mapData().m_mapID = 2001;
    Auto().FindNextWay();
    // On the target map no portal is left to find, so this state ends while the walk to the final
    // point goes on.
    EXPECT_FALSE(Auto().FindMapState());
    EXPECT_EQ(Auto().m_endPos, Engine::Vector3(20, 0, 20));
    // A map no portal chain reaches ends the walk at once.
    Auto().BeginFindWay(AutoTarget(4000, {1, 0, 1}));
    EXPECT_FALSE(Auto().AutoMoveState());
}

// The walk to a portal ends standing on it while the map change is awaited, not stepping back and
// forth across the point with a move report each frame.
TEST_F(AutoRealizeTest, Route_StandsOnThePortalWhileTheChangeIsAwaited) {
    LoadDoors({{11, 1002}});
    world.WriteResource("Xml/1001.xml", Portals({{11, {30, 0, 10}}}));
    world.WriteResource("Xml/1002.xml", Portals({}));
    Auto().BeginFindWay(AutoTarget(1002, {20, 0, 20}));
    ASSERT_TRUE(Auto().FindMapState());
    Frames(6);  // 20 units at 5 a second, with time to spare
    EXPECT_LT(Engine::Vector3::Distance(unit->transform()->position(), {30, 0, 10}), 0.5f);
    // Forgets the reports made on the way, so that the last second counts only what a standing
    // player sends.
    sent.Clear();
    Frames(1);
    EXPECT_TRUE(Sent(static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_player_move)).empty());
    EXPECT_TRUE(unit->m_fsmMachine.IsState(CharacterStateType::IDLE_STATE));
    // The test never changes the map id, so the route must stay open although the unit is idle.
    EXPECT_TRUE(Auto().FindMapState());
}

TEST_F(AutoRealizeTest, Arrival_DistanceByPurposeInTheGroundPlane) {
    struct Case {
        bool pickup;
        float distance;
        bool arrived;
    };
    // When picking up, the arrival distance lies between 0.45 and 0.6; otherwise it lies between
    // 1.4 and 1.6.
    for (const Case c : {Case{true, 0.45f, true}, Case{true, 0.6f, false}, Case{false, 1.4f, true},
                         Case{false, 1.6f, false}}) {
        Auto().StopFindWay();
        Auto().set_AutoPickup(c.pickup);
        Auto().set_AutoFightState(false);
        unit->transform()->set_position({10, 0, 10});
        // The target is 3 higher than the player. Were height counted, the distance would exceed 3
        // in every case and none would arrive.
        Auto().BeginFindWay(AutoTarget(1001, {10 + c.distance, 3, 10}));
        // The second query walks to the ground point; the end keeps the height asked for.
        ASSERT_TRUE(Auto().AutoMoveState());
        EXPECT_EQ(Auto().m_endPos.y, 3);
        unit->transform()->set_position({10, 0, 10});
        // Calls the update alone without running a frame, so the distance judged is exactly the
        // one set up above.
        Auto().Update();
        EXPECT_EQ(!Auto().AutoMoveState(), c.arrived) << c.pickup << " " << c.distance;
    }
}

TEST_F(AutoRealizeTest, ReachTargetAutoFight_StartsAutoFightOnArrival) {
    Auto().BeginFindWayAndReachTargetAutoFight(AutoTarget(1001, {30, 0, 10}));
    ASSERT_TRUE(Auto().AutoMoveState());
    EXPECT_FALSE(Auto().AutoFightState());
    // The 20 units take about 4 s at speed 5, so 6 s is enough to arrive and switch over.
    Frames(6);
    EXPECT_FALSE(Auto().AutoMoveState());
    EXPECT_TRUE(Auto().AutoFightState());
    EXPECT_LT(Engine::Vector3::Distance(unit->transform()->position(), {30, 0, 10}), 1.6f);
}

TEST_F(AutoRealizeTest, TurningAutoFightOffForgetsTheDrop) {
    Auto().BeginAutoFight(true, 15);
    // The drop lies 4 away, too far to be taken from where the player stands, so the next frame
    // makes it a target to walk to.
    DropItemManager::instance().Add(1, {14, 0, 10}, 1, {0});
    Frame();
    ASSERT_TRUE(Auto().IsPickingUp());
    Auto().BeginAutoFight(false, 15);
    EXPECT_FALSE(Auto().IsPickingUp());
}

TEST_F(AutoRealizeTest, ResetForNewRole_ForgetsRouteTargetsAndTimers) {
    Auto().BeginFindWay(AutoTarget(1001, {30, 0, 10}));
    Auto().BeginAutoFight(true, 15);
    // Gives the fields values other than their reset ones, so that the checks below can tell a
    // reset from a field never touched.
    Auto().m_useType = eShoesUseType::Task;
    Auto().UseSkillIndex = 5;
    Auto().ResetForNewRole();
    EXPECT_FALSE(Auto().AutoMoveState());
    EXPECT_FALSE(Auto().AutoFightState());
    EXPECT_FALSE(Auto().Target().has_value());
    EXPECT_EQ(Auto().m_useType, eShoesUseType::None);
    EXPECT_EQ(Auto().UseSkillIndex, 0);
    // SetUp had switched this on, so after a reset automatic play has to be enabled again for the
    // next role.
    EXPECT_FALSE(Auto().m_bWork);
}

TEST_F(AutoRealizeTest, TaskRoute_AWalkThatFailsBreaksOffTheNewRoute) {
    bool oldRan = false;
    bool newRan = false;
    TaskAutoRoute::instance().AutoRouteBreak(TaskPath{1001, {30, 0, 10}}, [&] { oldRan = true; });
    ASSERT_TRUE(Auto().AutoMoveState());
    Engine::NavMesh::Reset();  // the next walk finds no path
    TaskAutoRoute::instance().AutoRouteBreak(TaskPath{1001, {40, 0, 10}}, [&] { newRan = true; });
    EXPECT_FALSE(Auto().AutoMoveState());
    EXPECT_FALSE(TaskAutoRoute::instance().enabled());
    EXPECT_FALSE(TaskAutoRoute::instance().m_finish);
    // Reports an arrival by hand. Neither follow-up may run: the second route replaced the first
    // and was then broken off itself.
    TaskAutoRoute::instance().AutoRouteFinish();
    EXPECT_FALSE(oldRan);
    EXPECT_FALSE(newRan);
}

TEST_F(AutoRealizeTest, TaskRoute_ArrivalRunsTheFollowUpOnce) {
    int ran = 0;
    TaskAutoRoute::instance().AutoRouteBreak(TaskPath{1001, {20, 0, 10}}, [&] { ++ran; });
    // The 10 units take about 2 s, and the time left over would reveal a follow-up that ran again.
    Frames(4);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(TaskAutoRoute::instance().enabled());
}

TEST_F(AutoRealizeTest, AutoPick_ClicksTheNearestGatherableWithinSix) {
    auto npc = [](std::int64_t id, Engine::Vector3 pos, int func) {
        auto* n = OrrinCommon::GameUnitCreater::CreateGameUnit<NPCBase>();
        n->npcfunc = func;
        n->transform()->set_position(pos);
        NpcManager::instance().m_dic.Add(id, n);
        return n;
    };
    npc(1, {16, 0, 10}, 3);     // exactly 6: not a candidate
    npc(2, {14, 0, 10}, 1);     // not gatherable
    npc(3, {15, 0, 10}, 3);     // 5
    npc(4, {10, 0, 14.5f}, 3);  // 4.5: the nearest
    const auto pickers = AutoPick::GetPickNpc(AutoPick::kRange);
    ASSERT_EQ(pickers.size(), 2u);
    // The candidates are not sorted by distance: the first is 5 away although another is at 4.5,
    // so whoever uses the list has to look for the nearest.
    EXPECT_NEAR(pickers[0].distance(), 5, 1e-4);
    int closes = 0;
    UIEM::instance().AddEvent<>(UIEventEnum::ProgressClose, this, &closes, [&closes] { ++closes; });
    AutoPick::instance().Stop();  // off already: no event
    EXPECT_EQ(closes, 0);
    AutoPick::instance().Start();
    EXPECT_TRUE(AutoPick::instance().enabled());
    AutoPick::instance().Stop();
    EXPECT_EQ(closes, 1);
    // The handler refers to a local variable, so it must be removed, under the same pair of keys,
    // before the test returns.
    UIEM::instance().RemoveEvent<>(UIEventEnum::ProgressClose, this, &closes);
}

TEST_F(AutoRealizeTest, AutoPlayDriver_FightsHereOrRoutesToTheAutoMap) {
    LoadDoors({{11, 1002}});
    world.WriteResource("Xml/1001.xml", Portals({{11, {50, 0, 10}}}));
    world.WriteResource("Xml/1002.xml",
                        "<map><sections><monsterdef class=\"MonsterDef\"><monster><id value=\"601\"/>" +
                            Point("position", {20, 0, 20}) + "</monster></monsterdef></sections></map>");
    Auto().set_Work(false);
    auto* driver = Engine::SceneObject::Create("driver")->AddComponent<AutoPlayDriver>();
    Engine::Settings::Override("autoMap", "1002");
    Frames(1.5f);
    EXPECT_FALSE(Auto().AutoMoveState());  // nothing before the first map change has ended
    Auto().set_Work(true);
    Frames(1.5f);
    EXPECT_EQ(driver->TargetMap(), 1002);
    ASSERT_TRUE(Auto().Target().has_value());
    // For a target on another map this field holds the map id.
    EXPECT_EQ(Auto().Target()->targetUUID, 1002);
    EXPECT_TRUE(Auto().bReachTargetAutoFight);
    EXPECT_TRUE(Auto().FindMapState());
    // A page tapped on the way can end the route and leave auto fight on short of the run's map;
    // once it has stood there finding nothing, the route starts again.
    Auto().StopFindWay();
    // Recreates the stranded state: fighting is on, no route is left, and there is no monster on
    // map 1001 to find.
    Auto().set_AutoFightState(true);
    MainCharacter::instance()->m_control.Get()->Stop();
    Frames(1.5f);
    EXPECT_FALSE(Auto().FindMapState());
    // The earlier 1.5 s was too short to count as stranded; this wait goes past the limit and
    // leaves time for the driver to act.
    Frames(AutoPlayDriver::kStrandedSeconds + 2.5f);
    EXPECT_TRUE(Auto().FindMapState()) << "auto fight left on short of map 1002 routes there again";
    // On the auto map itself it fights at once.
    Auto().StopFindWay();
    Auto().set_AutoFightState(false);
    // The player is still on map 1001, so the wanted map and the current one are now the same and
    // no route is needed.
    Engine::Settings::Override("autoMap", "1001");
    Frames(1.5f);
    EXPECT_TRUE(Auto().AutoFightState());
    // The player's own tap switching auto fight off is kept: the driver does not switch it on again,
    // until the player does.
    Auto().BeginAutoFight(false, 15);
    AutoPlayDriver::PlayerSwitchedAutoFight(false);
    // Waits for several of the driver's pauses, so that it has more than one chance to switch
    // fighting on again.
    Frames(3 * AutoPlayDriver::kPause);
    EXPECT_FALSE(Auto().AutoFightState());
    EXPECT_FALSE(Auto().AutoMoveState());
    AutoPlayDriver::PlayerSwitchedAutoFight(true);
    // Leaves fighting off, so that if it is on at the end only the driver can have done it.
    Auto().BeginAutoFight(false, 15);
    Frames(1.5f);
    EXPECT_TRUE(Auto().AutoFightState()) << "the driver plays on once the player has switched it on";
    EXPECT_NE(AutoPlayTally::instance().Summary(7).find("level 7"), std::string::npos);
    // TearDown does not touch this override, so the test sets it to 0 itself.
    Engine::Settings::Override("autoMap", "0");
}

TEST_F(AutoRealizeTest, ClickCheck_GroundTapWalksAndTheAutoFightGuardWarnsFirst) {
    Engine::SceneObject* eye = Engine::SceneObject::Create("Main Camera");
    eye->transform()->set_position({30, 0.5f, -20});
    eye->AddComponent<Engine::Camera>()->set_isMain(true);
    ClickCheck* click = ClickCheck::instance();
    ASSERT_TRUE(click);
    const Engine::Vector2 centre(640, 360);
    std::vector<std::string> heard;
    UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, &heard,
                                           [&heard](const std::string& text) { heard.push_back(text); });
    // Without auto fight the tap walks to the ground the ray meets first (23 ahead).
    EXPECT_TRUE(click->HandleTouch(centre));
    ASSERT_TRUE(Auto().AutoMoveState());
    EXPECT_TRUE(Auto().ClickMove());
    // The camera stands at z -20, and 23 ahead of it is z 3.
    EXPECT_NEAR(Auto().Target()->targetPos.z, 3, 0.6f);
    // The click ring stands where the walk goes, and a second later is back in its pool.
    using Common::Pool::Orrin::PoolManager;
    Engine::SceneObject* ring = Engine::SceneObject::Find(ClickCheck::kClickRing);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->active());
    EXPECT_EQ(ring->transform()->position(), Auto().Target()->targetPos);
    // The two waits lie on either side of one second: the ring is still shown at 0.9 s and gone at
    // 1.1 s.
    Frames(0.9f);
    EXPECT_TRUE(ring->active());
    Frames(0.2f);
    EXPECT_FALSE(ring->active());
    EXPECT_EQ(PoolManager::instance().m_poolSet.count(ClickCheck::kClickRing), 1u);
    Auto().StopFindWay();
    // With auto fight on: warn, then (within 3 s) stop fighting and walk, then after 4 s warn again.
    Auto().BeginAutoFight(true, 15);
    click->HandleTouch(centre);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(Auto().AutoFightState());
    EXPECT_FALSE(Auto().AutoMoveState());
    // Moves the clock without running a frame, so the fight and walk states checked next come from
    // the tap itself.
    Engine::Time::AdvanceFakeClock(2);
    click->HandleTouch(centre);
    EXPECT_FALSE(Auto().AutoFightState());
    EXPECT_TRUE(Auto().AutoMoveState());
    Auto().StopFindWay();
    Auto().BeginAutoFight(true, 15);
    Engine::Time::AdvanceFakeClock(4);
    click->HandleTouch(centre);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(Auto().AutoFightState());
    UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, &heard);
}

TEST_F(AutoRealizeTest, ClickCheck_NeedCheckStaysOffWhileTheGuideShows) {
    ClickCheck::SetCheck(false);
    ClickCheck::IsGuideOpen = true;
    // While this flag is set, a request to turn checking on is ignored; once it is cleared,
    // checking can be turned on again.
    ClickCheck::set_NeedCheck(true);
    EXPECT_FALSE(ClickCheck::NeedCheck());
    ClickCheck::IsGuideOpen = false;
    ClickCheck::SetCheck(true);
    EXPECT_TRUE(ClickCheck::NeedCheck());
}

TEST_F(AutoRealizeTest, PortalSearch_DenseMapsStayLinearAndKeepTheFirstChain) {
    // Maps 1..12 each link to every other; only map 12 leads to 99. Without remembering the maps
    // searched in full this is a search over every ordering of the maps.
    TableWriter tw;
    for (int m = 1; m <= 12; ++m) {
        std::vector<std::pair<int, Engine::Vector3>> portals;
        for (int d = 1; d <= 13; ++d) {
            // Leaves out a door from a map to itself, and the door to 99 on every map but 12.
            if (d == m || (d == 13 && m != 12))
                continue;
            TransdoorsDef door;
            // Gives each door its own id from map and number: door 13 of map 12 is 1213 and leads
            // to 99.
            door.m_id = m * 100 + d;
            door.m_desMapId = d == 13 ? 99 : d;
            door.SavePublicData(tw);
            portals.emplace_back(door.m_id, Engine::Vector3(static_cast<float>(d), 0, 10));
        }
        world.WriteResource("Xml/" + std::to_string(m) + ".xml", Portals(portals));
    }
    TransdoorsDefManagerInstance::instance().LoadBytes(tw.Take());
    GameGlobalData::instance().mapData().m_mapID = 1;
    Auto().BeginFindWay(AutoTarget(99, {5, 0, 5}));
    // The depth-first order's first chain: 1 -> 2 -> 3 -> ... -> 12 -> 99.
    ASSERT_EQ(Auto().SelectWay.size(), 12u);
    // Leg 0 leads to map 2 and leg 10 to map 12; the last leg breaks this pattern and is checked
    // on its own.
    for (std::size_t i = 0; i + 1 < Auto().SelectWay.size(); ++i)
        EXPECT_EQ(Auto().SelectWay[i].first, static_cast<int>(i) + 2);
    EXPECT_EQ(Auto().SelectWay.back().first, 99);
}
