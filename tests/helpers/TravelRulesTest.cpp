/*
 * Exercises the travel checks and NPC trips of GameHelpers against config rows that the tests load
 * themselves. The base fixture loads one map and one copy and records messages and popups in a
 * single ordered list, so a test can check both the returned bool and the exact texts raised. The
 * derived fixture adds a captured connection, a qualified player and a clickable NPC, then follows
 * a trip from the request frame through stepped world time to the click. Most inputs live in
 * statics and singletons, so they must be set before the call that reads them.
 */
#include "HelpersTestSupport.h"

#include "config/MonsterPropertyDefManager.h"
#include "config/NpcDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Instances.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "core/resources/GameUnitCreater.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "helpers/GameHelpers.h"
#include "platform/TestWorld.h"
#include "protocol/block_12xxx.pb.h"
#include "shop/UIMall.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "ui/widgets/UIPopup.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHelper.h"
#include "world/units/MonsterManager.h"
#include "world/units/NpcManager.h"

namespace {

class TravelRulesTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        // The map type is a static that outlives the fixture. World_Map is the baseline because it
        // restricts neither kind of teleport; TearDown puts the static back to none.
        SceneHelper::s_currentMapType = Map_Type::World_Map;
        // These three templates make the filled-in number visible, as in "level 40". Ids without a
        // text here turn up in the expectations as the bare id, such as "1011646".
        Text(1011551, "level {0}");
        Text(1011115, "rebirth {0}");
        Text(1011116, "rebirth at most {0}");
        // The handler captures this, so TearDown must remove it under the same owner before the
        // fixture dies.
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { shown.push_back(t); });
        // The "popup " prefix lets popups and plain messages share one list while their relative
        // order stays checkable.
        UIEM::instance().AddEvent<UIPopup::Popup>(
            UIEventEnum::NewPopup, this, nullptr,
            [this](const UIPopup::Popup& p) { shown.push_back("popup " + p.content); });
        // Map 10 wants level 40 to 60 and one rebirth. Copy 5 lies on that map but has a gate of
        // its own: level 30 and one to three rebirths.
        MapDef map;
        map.m_id = 10;
        map.m_minLevel = 40;
        map.m_maxLevel = 60;
        map.m_minZhuansheng = 1;
        TableWriter mw;
        map.SavePublicData(mw);
        MapDefManagerInstance::instance().LoadBytes(mw.Take());
        Copy_infoDef copy;
        copy.m_id = 5;
        copy.m_mapID = 10;
        copy.m_enterLevel = 30;
        copy.m_enterZhuansheng = 1;
        copy.m_maxenterZhuansheng = 3;
        TableWriter cw;
        copy.SavePublicData(cw);
        Copy_infoDefManagerInstance::instance().LoadBytes(cw.Take());
    }
    void TearDown() override {
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
        UIEM::instance().RemoveEvent<UIPopup::Popup>(UIEventEnum::NewPopup, this, nullptr);
        SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
        HelpersTest::TearDown();
    }
    std::vector<std::string> shown;
};

TEST_F(TravelRulesTest, RestrictionsByMapType) {
    struct Case {
        Map_Type type;
        // The polarity differs: true means blocked for teleport and item, but allowed for handle.
        bool teleport, item, handle;
    };
    const Case cases[] = {
        {Map_Type::World_Map, false, false, true},    {Map_Type::Demonstration, true, false, true},
        {Map_Type::Tower, false, true, false},        {Map_Type::FightLand, false, true, false},
        {Map_Type::Dreamland_Map, false, true, true}, {Map_Type::BossHome, false, true, true},
        {Map_Type::GuildPVP, true, true, true},       {Map_Type::Feast, true, true, true},
    };
    for (const Case& c : cases) {
        SceneHelper::s_currentMapType = c.type;
        EXPECT_EQ(GameHelpers::RestrictTeleport(), c.teleport) << static_cast<int>(c.type);
        EXPECT_EQ(GameHelpers::RestrictTeleportItem(), c.item) << static_cast<int>(c.type);
        EXPECT_EQ(GameHelpers::instance().GetMapTypeCanHandle(false), c.handle) << static_cast<int>(c.type);
    }
    // The clear drops whatever the loop raised. Of the two calls on Demonstration just one may
    // speak, with a popup; the true argument then makes the Tower refusal raise its message.
    SceneHelper::s_currentMapType = Map_Type::Demonstration;
    shown.clear();
    GameHelpers::RestrictTeleport();
    GameHelpers::RestrictTeleportItem();
    SceneHelper::s_currentMapType = Map_Type::Tower;
    GameHelpers::instance().GetMapTypeCanHandle(true);
    EXPECT_EQ(shown, (std::vector<std::string>{"popup 100101002", "70347"}));
}

TEST_F(TravelRulesTest, MapAndCopyEntry) {
    GameHelpers& h = GameHelpers::instance();
    EXPECT_FALSE(h.CanTransferToMap(999, 50, 1));  // no teleport right, even for a missing map
    // A single entry shows that the transmit right is checked before the map is looked up.
    EXPECT_EQ(shown, std::vector<std::string>{"1011646"});
    UISpecialRingDataMgr::instance().HaveTransmit = true;
    shown.clear();
    // With the right granted, a missing map is refused without a message. Level 39 is below 40 and
    // gives "level 40", zero rebirths give "rebirth 1", and 40 with 1 passes, so both minimums are
    // inclusive.
    EXPECT_FALSE(h.CanTransferToMap(999, 50, 1));
    EXPECT_FALSE(h.CanTransferToMap(10, 39, 1));
    EXPECT_FALSE(h.CanTransportToMap(10, 40, 0));
    EXPECT_TRUE(h.CanTransferToMap(10, 40, 1));
    EXPECT_EQ(shown, (std::vector<std::string>{"level 40", "rebirth 1"}));
    shown.clear();
    // The last argument decides whether a refusal is announced: four rebirths exceed three, yet
    // the second call adds no text. The third call breaks both rules and reports only "level 30",
    // so level is checked before rebirth. Three rebirths still pass, and the missing copy 6 fails
    // silently.
    EXPECT_FALSE(h.CanTransferToCopyMap(5, 30, 4, true));
    EXPECT_FALSE(h.CanTransferToCopyMap(5, 30, 4, false));
    EXPECT_FALSE(h.CanTransferToCopyMap(5, 29, 4, true));
    EXPECT_TRUE(h.CanTransferToCopyMap(5, 30, 3, true));
    EXPECT_FALSE(h.CanTransferToCopyMap(6, 30, 3, true));
    EXPECT_EQ(shown, (std::vector<std::string>{"rebirth at most 3", "level 30"}));
    // The cap of 60 is set only on map 10, so the check has to go from the copy to its map. Both
    // ends, 40 and 60, are inside the range.
    EXPECT_TRUE(h.CanTransferToHuanJing(5, 40));
    EXPECT_TRUE(h.CanTransferToHuanJing(5, 60));
    EXPECT_FALSE(h.CanTransferToHuanJing(5, 61));
    EXPECT_FALSE(h.CanTransferToHuanJing(6, 50));
}

// An NPC that counts the clicks it gets.
class CountingNpc : public NPCBase {
public:
    // The base handler is not called, so a click does nothing here except raise the count.
    void OnClick() override { ++clicks; }
    int clicks = 0;
};

class NpcTravelTest : public TravelRulesTest {
protected:
    void SetUp() override {
        TravelRulesTest::SetUp();
        // An optional delays construction to this point; a plain member would be built before any
        // SetUp ran.
        sent.emplace();  // after the singletons were reset, so it is the game connection in use
        ASSERT_TRUE(sent->connected());
        // Transmit right, level 50 and one rebirth together satisfy map 10, so a refusal in the
        // tests below comes from what that test changes.
        UISpecialRingDataMgr::instance().HaveTransmit = true;
        PlayerData& player = GameGlobalData::instance().playerData();
        player.m_info.m_level = 50;
        player.m_zsLevel = 1;
        TableWriter w;
        // The destination text is map id, x, y, z: row 301 leads to map 10 at (12, 3, -4). Row 302
        // has one number too few.
        for (auto [id, des] :
             {std::pair{301, "10,12,3,-4"}, std::pair{302, "10,1,2"}, std::pair{303, "999,1,2,3"}}) {
            NpcDef npc;
            npc.m_id = id;
            npc.m_des = des;
            npc.SavePublicData(w);
        }
        NpcDefManagerInstance::instance().LoadBytes(w.Take());
        npc = Engine::SceneObject::Create("npc")->AddComponent<CountingNpc>();
        npc->Info().m_configID = 301;
        // The dictionary key 1 differs from config id 301, so the trip can find this NPC only
        // through its m_configID.
        NpcManager::instance().m_dic.Add(1, npc);
    }
    static MapData& Map() { return GameGlobalData::instance().mapData(); }

    Engine::TestWorld world;
    std::optional<SentFrames> sent;
    CountingNpc* npc = nullptr;
};

TEST_F(NpcTravelTest, OnTowerAndFightLandOnlyTheRefusal) {
    for (Map_Type type : {Map_Type::Tower, Map_Type::FightLand}) {
        shown.clear();
        SceneHelper::s_currentMapType = type;
        GameHelpers::GotoNPC(301);
        // Exactly one message is expected: the map type refusal must end the call before a later
        // check can add its own text.
        EXPECT_EQ(shown, std::vector<std::string>{"70347"});
    }
    EXPECT_TRUE(sent->Frames().empty());
    EXPECT_FALSE(Map().m_isChangingMap());
}

TEST_F(NpcTravelTest, FliesThenClicksTheNpc_SoonerOnTheCurrentMap) {
    struct Case {
        int currentMap;
        // The click comes about one second after the request on the NPC's own map and about three
        // seconds after it from another map. The two times bracket that moment.
        float before, after;  // seconds: not yet clicked, clicked
    };
    for (const Case c : {Case{10, 0.9f, 1.1f}, Case{7, 2.9f, 3.1f}}) {
        npc->clicks = 0;
        Map().m_mapID = c.currentMap;
        // The previous round left this flag set, and a set flag would make GotoNPC ignore the new
        // trip.
        Map().set_m_isChangingMap(false);
        GameHelpers::GotoNPC(301);
        const auto msg = sent->Only<ProtoNetWorkMessage::c2gs_pre_transfer_shoes>(12039);
        sent->Clear();
        EXPECT_EQ(msg.map_data_id(), 10);
        // Coordinates travel as integers scaled by 100000, so x = 12 becomes 1200000 and z = -4
        // becomes -400000.
        EXPECT_EQ(msg.x(), 1200000);
        EXPECT_EQ(msg.y(), -400000);  // the wire's y is the world's z
        EXPECT_EQ(msg.z(), 300000);
        EXPECT_EQ(msg.use_type(), 1);
        EXPECT_EQ(msg.use_id(), 301);
        EXPECT_TRUE(Map().m_isChangingMap());
        GameHelpers::GotoNPC(301);  // a second trip while the first is under way goes nowhere
        EXPECT_TRUE(sent->Frames().empty());
        world.Step(static_cast<int>(c.before * 10), 0.1f);
        EXPECT_EQ(npc->clicks, 0) << c.currentMap;
        // Adding 0.5 rounds the step count. In float, 3.1 - 2.9 comes out just under 0.2, so a
        // bare cast of about 1.999998 would give one step in place of two.
        world.Step(static_cast<int>((c.after - c.before) * 10 + 0.5f), 0.1f);
        EXPECT_EQ(npc->clicks, 1) << c.currentMap;
        EXPECT_EQ(NpcManager::instance().CurrentNpc.Get(), npc);
    }
}

TEST_F(NpcTravelTest, NoTripWithoutAPlaceOrARight) {
    GameHelpers::GotoNPC(302);  // only three numbers
    GameHelpers::GotoNPC(404);  // no row
    GameHelpers::GotoNPC(0);
    UISpecialRingDataMgr::instance().HaveTransmit = false;
    GameHelpers::GotoNPC(301);
    // Only the last call speaks. The three trips without a usable place end silently, even though
    // the player had the right at that time.
    EXPECT_EQ(shown, std::vector<std::string>{"1011646"});
    EXPECT_TRUE(sent->Frames().empty());
    EXPECT_FALSE(Map().m_isChangingMap());
}

TEST_F(NpcTravelTest, FreeFlight) {
    // With the transmit right off, a case passes through its thresholds or the shoe alone.
    UISpecialRingDataMgr::instance().HaveTransmit = false;
    PlayerData& player = GameGlobalData::instance().playerData();
    struct Case {
        // The text holds a VIP threshold and then a level threshold, split by either ';' or ','.
        // Reaching one of them is enough: "5;60" passes at VIP 5 with level 1, and "5,60" passes
        // at level 60 with VIP 0.
        const char* flyshoe;
        int vip, level;
        bool shoeInBag, canFly;
    };
    // In the "x;60" case the VIP threshold becomes 0, so VIP 0 reaches it although level 59 misses
    // 60.
    const Case cases[] = {
        {"", 0, 1, false, true},       // no thresholds: the VIP test passes
        {"5,6,7", 0, 1, false, true},  // not two parts: the same
        {"x;60", 0, 59, false, true},  // a part that does not parse counts as 0
        {"5;60", 5, 1, false, true},  {"5,60", 0, 60, false, true},
        {"5;60", 0, 1, true, true},   {"5;60", 4, 59, false, false},  // last: its hint is looked at below
    };
    for (const Case& c : cases) {
        GlobalVariableDef global;
        global.m_id = 1;
        global.m_flyshoe = c.flyshoe;
        TableWriter w;
        global.SavePublicData(w);
        GlobalVariableDefManagerInstance::instance().LoadBytes(w.Take());
        player.m_vipLevel = c.vip;
        player.m_info.m_level = c.level;
        {
            // An empty package list clears the bag. Otherwise the shoe from the sixth case would
            // still be there in the seventh, which expects a refusal.
            ProtoNetWorkMessage::gs2c_bag_items none;
            none.set_type(1);
            player.m_items.PackageListInit(none);
        }
        if (c.shoeInBag) {
            auto shoe = std::make_shared<Item>();
            shoe->m_ItemID = 40000004;
            shoe->m_count = std::make_shared<Counter>(1);
            shoe->m_packagePos = static_cast<std::int32_t>(1);
            player.m_items.AddItem(shoe);
        }
        // The hint fields are static, so the empty text expected of a passing case holds only
        // after this reset.
        CommonHint::ResetShared();
        EXPECT_EQ(GameHelpers::instance().GetCanFly(), c.canFly)
            << c.flyshoe << " " << c.vip << " " << c.level;
        EXPECT_EQ(CommonHint::g_text, c.canFly ? "" : "10061");
    }
    // The shared hint still belongs to the last case, which is why the refused one has to stay at
    // the end of the table. The assertion stops the test before an empty handler could be called.
    ASSERT_TRUE(CommonHint::g_rightEvent);
    EXPECT_EQ(CommonHint::g_rightLabel, "300202001");
    CommonHint::g_rightEvent();
    EXPECT_NE(UIManager::instance().GetUI<UIMall>(), nullptr);
}

TEST_F(NpcTravelTest, InnerCastleOnlyForTheFlagsGuild) {
    GameHelpers& h = GameHelpers::instance();
    EXPECT_FALSE(h.CanTransferToNeiCheng());  // no flag
    EXPECT_TRUE(Engine::Log::Contains("no outer flag"));
    TableWriter w;
    MonsterPropertyDef flagRow;
    flagRow.m_id = 900;
    // The config row's monster type is what makes a unit count as an outer flag; units refer to it
    // through m_configID 900.
    flagRow.m_monster_type = MonsterManager::kNewShaBaKeOuterFlag;
    flagRow.SavePublicData(w);
    MonsterPropertyDefManagerInstance::instance().LoadBytes(w.Take());
    auto addFlag = [](std::int64_t id) {
        auto* flag = OrrinCommon::GameUnitCreater::CreateGameUnit<MonsterBase>();
        flag->Info().m_configID = 900;
        MonsterManager::instance().m_dic.Add(id, flag);
        return flag;
    };
    // Kept as a pointer into the live unit, so each case below can change the flag's guild without
    // building a new flag.
    GameCharacterInfo* flagInfo = &addFlag(1)->Info();
    MonsterBase* fallen = addFlag(2);
    fallen->Info().m_leagueName = "Other";
    fallen->m_bDead = true;  // a fallen flag does not count
    // This must be a reference: assigning to a copy would leave the player's guild unchanged.
    std::string& mine = GameGlobalData::instance().playerData().m_info.m_leagueName;
    struct Case {
        const char *mine, *flag;
        bool pass;
    };
    // Equal names are not enough. The first case has both empty, an unowned flag and a player
    // without a guild, and must fail.
    for (const Case c : {Case{"", "", false}, Case{"A", "", false}, Case{"", "A", false},
                         Case{"A", "B", false}, Case{"A", "A", true}}) {
        mine = c.mine;
        flagInfo->m_leagueName = c.flag;
        EXPECT_EQ(h.CanTransferToNeiCheng(), c.pass) << c.mine << "/" << c.flag;
    }
}

}  // namespace
