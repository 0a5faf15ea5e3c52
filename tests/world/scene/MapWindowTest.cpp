/*
 * Opens the map window over a small invented map and checks how world positions become picture
 * positions, how markers, lists and the walking path are drawn, and what taps and clicks set in
 * motion. The fixture fills the tables and the map config, then points the global map data at that
 * config; tests open the window and step the world until its layout is there. Clicks are judged by
 * the auto-walk singleton's target and flags, and map transfers by the captured network frames.
 * The later tests reuse the fixture for the menu, the pop list and the world map icons.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/MonsterPropertyDefManager.h"
#include "config/NpcDefManager.h"
#include "config/TableWriter.h"
#include "config/XmlConfigMap.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UITreeDump.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapCurrent.h"
#include "world/scene/MapData.h"
#include "world/scene/MapPopList.h"
#include "world/scene/MenuWorldMap.h"
#include "world/scene/SceneGroup.h"
#include "world/scene/UIMap.h"
#include "world/scene/WorldMap.h"

namespace {

// Builds one position element with x, y and z children. std::to_string writes six decimals, so 20
// goes in as 20.000000.
std::string Point(const char* name, Engine::Vector3 p) {
    return std::string("<") + name + "><x value=\"" + std::to_string(p.x) + "\"/><y value=\"" +
           std::to_string(p.y) + "\"/><z value=\"" + std::to_string(p.z) + "\"/></" + name + ">";
}

class MapWindowTest : public UITest {
protected:
    // Sets up map 1001 with its NPCs, monsters and portals. Walking is stopped and auto-fight
    // switched off, because the tests read both from a singleton they share.
    void SetUp() override {
        Engine::ResetSingletons();
        Start({{"UIMap", DataFile("UI/UIMap.xml")}, {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        AutoRealize::instance().StopFindWay();
        AutoRealize::instance().set_AutoFightState(false);
        SceneGroupInstance::instance().Load(std::string("<s><e mapID=\"1001\" sceneName=\"Map_Town\"/></s>"));
        world.WriteResource("Texture/NewMapSpriteBg/Map_Town.xml", "<Object name=\"picture\"/>");
        MapSize(300, 200);
        TableWriter nw;
        for (int id : {501, 502}) {
            NpcDef npc;
            npc.m_id = id;
            npc.m_name = "npc" + std::to_string(id);
            npc.SavePublicData(nw);
        }
        NpcDefManagerInstance::instance().LoadBytes(nw.Take());
        TableWriter mw;
        // The three types take different paths in the lists test: 601 gets an ordinary marker, 602
        // a boss marker with head and level, and 603 is left out of the monster list.
        for (auto [id, type] : {std::pair{601, 1}, std::pair{602, 6}, std::pair{603, 17}}) {
            MonsterPropertyDef m;
            m.m_id = id;
            m.m_monster_type = type;
            m.m_name = "monster" + std::to_string(id);
            m.m_level = 30;
            m.m_head = "head" + std::to_string(id);
            m.SavePublicData(mw);
        }
        MonsterPropertyDefManagerInstance::instance().LoadBytes(mw.Take());
        TableWriter tw;
        // Doors 701 and 702 share a destination text and 703 has another, which lets the pop list
        // test see two portals merged into one item. Portal 704 in the config below has no row
        // here and still counts in the window's portal list.
        for (int id : {701, 702, 703}) {
            TransdoorsDef door;
            door.m_id = id;
            door.m_desMapId = 1002;
            door.m_desLanguage = id == 703 ? 9001 : 9000;
            door.SavePublicData(tw);
        }
        TransdoorsDefManagerInstance::instance().LoadBytes(tw.Take());
        // The order and the repeats matter. NPC 502 stands before 501, and the list keeps that
        // order. Monster 601 spawns at 10, 11 and 12: its marker is put on the last spawn, while a
        // click on its list entry walks to the first. There are four portals, one more than the
        // window has markers for.
        config.Load(
            "<map><sections><npcdef class=\"NpcDef\">"
            "<npc><id value=\"502\"/>" +
            Point("position", {20, 0, 30}) +
            "</npc>"
            "<npc><id value=\"501\"/>" +
            Point("position", {40, 0, 50}) +
            "</npc></npcdef>"
            "<monsterdef class=\"MonsterDef\">"
            "<monster><id value=\"601\"/>" +
            Point("position", {10, 0, 10}) +
            "</monster>"
            "<monster><id value=\"602\"/>" +
            Point("position", {60, 0, 60}) +
            "</monster>"
            "<monster><id value=\"601\"/>" +
            Point("position", {11, 0, 11}) +
            "</monster>"
            "<monster><id value=\"603\"/>" +
            Point("position", {5, 0, 5}) +
            "</monster>"
            "<monster><id value=\"601\"/>" +
            Point("position", {12, 0, 12}) +
            "</monster></monsterdef>"
            "<portaldef class=\"PortalDef\">"
            "<portal><id value=\"701\"/>" +
            Point("position", {90, 0, 10}) +
            "<radius value=\"2\"/></portal>"
            "<portal><id value=\"702\"/>" +
            Point("position", {95, 0, 10}) +
            "<radius value=\"2\"/></portal>"
            "<portal><id value=\"703\"/>" +
            Point("position", {100, 0, 10}) +
            "<radius value=\"2\"/></portal>"
            "<portal><id value=\"704\"/>" +
            Point("position", {100, 0, 20}) +
            "<radius value=\"2\"/></portal>"
            "</portaldef></sections></map>");
        MapData& map = GameGlobalData::instance().mapData();
        map.m_mapID = 1001;
        // The global map data borrows this pointer; the config stays a member of the fixture.
        map.m_mapData = &config;
    }
    // The config is destroyed with the fixture, so the borrowed pointer has to be dropped before
    // that.
    void TearDown() override { GameGlobalData::instance().mapData().m_mapData = nullptr; }

    // Loads a table whose single row is map 1001 with the given world size. A window that is
    // already open takes up a new size when its Init is called again, as the sizing test does.
    static void MapSize(float w, float h) {
        MapconfigDef row;
        row.m_id = 1001;
        row.m_mapWidth = w;
        row.m_mapHight = h;
        TableWriter w1;
        row.SavePublicData(w1);
        MapconfigDefManagerInstance::instance().LoadBytes(w1.Take());
    }
    // The layout arrives some steps after OpenUI returns, so the world is stepped before the map
    // part is looked up. Gives null if either the window or its map is missing, which is why
    // callers assert on the result before using it.
    MapCurrent* Open() {
        window = ui().OpenUI<UIMap>();
        world.Step(5);
        return window && window->m_map ? window->m_map.Get() : nullptr;
    }
    static std::vector<std::string> Texts(MenuWorldMap* menu) {
        std::vector<std::string> out;
        for (Engine::UI::Label* l : menu->Items())
            out.push_back(l->text());
        return out;
    }
    // Counts the entries that are switched on. Marker and segment lists keep hidden objects for
    // reuse, so their size alone doesn't tell what is drawn. A null entry counts as hidden.
    static int Shown(const std::vector<Engine::Ref<Engine::Transform>>& list) {
        int n = 0;
        for (const auto& t : list)
            n += t && t->sceneObject()->active();
        return n;
    }

    XmlConfigMap config;
    UIMap* window = nullptr;
};

TEST_F(MapWindowTest, Layouts_AreSound) {
    for (const char* name : {"UI/UIMap.xml", "UI/MinMap.xml", "UI/Loading.xml"}) {
        // Problems are added as separate failures without stopping, so one run reports the
        // problems of all three layouts.
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            ADD_FAILURE() << problem.ToString();
    }
}

TEST_F(MapWindowTest, PictureSizing_ByMapSize) {
    struct Case {
        float w, h;
        int tw, th;
        float sx, sy;
    };
    // A map whose longer side is 512 or less is enlarged until that side is 512: 300 x 200 becomes
    // 512 x 341, as 512 * 200 / 300 = 341.3 is cut. Larger maps keep their size. The scale is
    // world units per picture unit, 300 / 512 = 0.5859375, and uses the cut height, 200 / 341. The
    // last case pins a height of 420 for 421, and the scale follows it.
    const Case cases[] = {{300, 200, 512, 341, 0.5859375f, 200.0f / 341},
                          {256, 256, 512, 512, 0.5f, 0.5f},
                          {600, 400, 600, 400, 1, 1},
                          {400, 600, 400, 600, 1, 1},
                          {512, 421, 512, 420, 1, 421.0f / 420}};
    MapCurrent* map = Open();
    ASSERT_NE(map, nullptr);
    for (const Case& c : cases) {
        // The order matters: Init works from the table row, so the row has to be replaced first.
        MapSize(c.w, c.h);
        map->Init();
        EXPECT_EQ(map->mapTextureWidth, c.tw) << c.w << "x" << c.h;
        EXPECT_EQ(map->mapTextureHeight, c.th) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(map->mapScaleWhidt, c.sx) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(map->mapScaleHight, c.sy) << c.w << "x" << c.h;
    }
    MapSize(300, 200);
    map->Init();
    // Picture positions are measured from the picture's centre, so the middle of the 300 x 200
    // world comes out near zero. The world's origin lies half a picture to the left and down: -512
    // / 2 = -256 and -341 / 2 = -170.5.
    const Engine::Vector2 centre = map->GetMapPoint(150, 0, 100);
    EXPECT_NEAR(centre.x, 0, 0.3f);
    EXPECT_NEAR(centre.y, 0, 0.3f);
    const Engine::Vector2 corner = map->GetMapPoint(0, 0, 0);
    EXPECT_FLOAT_EQ(corner.x, -256);
    EXPECT_FLOAT_EQ(corner.y, -170.5f);
}

TEST_F(MapWindowTest, WorldToPictureToWorld_RoundTrip_AndATapWalksThere) {
    MapCurrent* map = Open();
    ASSERT_NE(map, nullptr);
    Engine::Camera* camera = root->UICamera.Get();
    ASSERT_NE(camera, nullptr);
    // Screen pixels per picture unit. It comes to 1 here, so a picture offset can be added to the
    // centre's screen position as it is.
    const float s = 720.0f / 720;
    const Engine::Vector3 centre = camera->WorldToScreenPoint(map->mMapObj->transform()->position());
    // World x runs along the picture's x and world z along its y. For the third point, x = 37.5
    // gives 37.5 / 0.5859375 - 256 = -192, and the way back has to return 37.5 within 0.01.
    for (Engine::Vector3 w :
         {Engine::Vector3{0, 0, 0}, Engine::Vector3{150, 0, 100}, Engine::Vector3{37.5f, 0, 180}}) {
        const Engine::Vector2 onPicture = map->GetMapPoint(w);
        const Engine::Vector2 screen{centre.x + onPicture.x * s, centre.y + onPicture.y * s};
        const Engine::Vector3 back = map->ScreenToWorld(screen);
        EXPECT_NEAR(back.x, w.x, 0.01f);
        EXPECT_NEAR(back.z, w.z, 0.01f);
    }
    // A tap on the bottom-left corner walks to world (0, 0, 0), on this map, for nothing special.
    AutoRealize::instance().set_AutoFightState(true);
    // This and the auto-fight flag above are given values that the tap has to clear, so the checks
    // below can't pass on the starting state.
    AutoRealize::instance().m_useType = eShoesUseType::Monster;
    UIEM::instance().OnEvent(UIEventEnum::MapTouchPress, Engine::Vector2{centre.x - 256, centre.y - 170.5f});
    // The walk itself needs the player's unit on a mesh; its target is set either way.
    ASSERT_TRUE(AutoRealize::instance().Target().has_value());
    EXPECT_EQ(AutoRealize::instance().Target()->targetUUID, 1001);
    EXPECT_NEAR(AutoRealize::instance().Target()->targetPos.x, 0, 0.01f);
    EXPECT_NEAR(AutoRealize::instance().Target()->targetPos.z, 0, 0.01f);
    EXPECT_FALSE(AutoRealize::instance().AutoFightState());
    EXPECT_EQ(AutoRealize::instance().m_useType, eShoesUseType::None);

    // A finger on the picture walks to the point under it, not to the corner the mouse never left.
    const Engine::Vector2 aim = map->GetMapPoint(Engine::Vector3{150, 0, 100});
    Engine::InputDriver::BeginTouch(3, Engine::Vector2{centre.x + aim.x * s, centre.y + aim.y * s});
    // One step with the finger down and one after it is lifted let the window see the press and
    // the release in different frames.
    world.Step(1);
    Engine::InputDriver::EndTouch(3);
    world.Step(1);
    ASSERT_TRUE(AutoRealize::instance().Target().has_value());
    EXPECT_NEAR(AutoRealize::instance().Target()->targetPos.x, 150, 0.5f);
    EXPECT_NEAR(AutoRealize::instance().Target()->targetPos.z, 100, 0.5f);
}

TEST_F(MapWindowTest, PlayerMarker_ArrowTurnsWithTheFacing_CoordinatesCutTowardZero) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Player");
    auto* control = o->AddComponent<MainCharacterController>();
    o->AddComponent<MainCharacter>()->m_control = control;
    MapCurrent* map = Open();
    ASSERT_NE(map, nullptr);
    struct Case {
        Engine::Vector3 forward;
        float degrees;
    };
    // With no rotation the arrow stands for a player facing -z, down on the picture. Facing +z
    // therefore needs a half turn, and facing +x a quarter turn.
    const Case cases[] = {{{0, 0, 1}, 180}, {{1, 0, 0}, 90}, {{-1, 0, 0}, 270}, {{0, 0, -1}, 0}};
    o->transform()->set_position({123.9f, 5, -0.7f});
    for (const Case& c : cases) {
        o->transform()->set_rotation(Engine::Quaternion::LookRotation(c.forward));
        world.Step(1);
        const float z = map->mMainFlagQua->localEulerAngles().z;
        // Adding 360 before fmod brings a negative angle into range, so -90 would be read as 270.
        EXPECT_NEAR(std::fmod(z + 360, 360), c.degrees, 0.1f) << c.forward.x << "," << c.forward.z;
    }
    // Of the position (123.9, 5, -0.7), x and z are shown and the height is not. Cutting toward
    // zero gives 123 and 0, where rounding down would give -1 for z and rounding to nearest would
    // give 124 for x.
    EXPECT_EQ(map->mMainFlagpos->text(), "123,0");
}

// The names are placed as the map opens; the player then walks under one. Its arrow is drawn
// beneath the name, which stays whole, and its coordinates stand off the picture, clear of every
// name, wherever it walks.
TEST_F(MapWindowTest, PlayerMarker_WalkedUnderAName_LeavesTheNameWhole) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Player");
    auto* control = o->AddComponent<MainCharacterController>();
    o->AddComponent<MainCharacter>()->m_control = control;
    o->transform()->set_position({150, 0, 100});
    MapCurrent* map = Open();
    ASSERT_NE(map, nullptr);
    using Rect = std::vector<float>;
    struct Seen {
        Rect rect;
        std::vector<float> draw;
        std::string label;
    };
    // Returns the first object of the map window that is active, has a rectangle and satisfies the
    // match. If there is none, the result keeps its empty fields, which callers have to check
    // before trusting a comparison.
    const auto find = [](const nlohmann::json& dump, auto&& match) {
        Seen seen;
        for (const auto& e : dump["objects"]) {
            const std::string path = e.value("path", "");
            if (path.find("UIMap") == std::string::npos || !e.value("activeInHierarchy", false) ||
                !e.contains("rect") || !match(path, e))
                continue;
            seen = {e["rect"].get<Rect>(), e.value("draw", std::vector<float>{}), e.value("label", "")};
            break;
        }
        return seen;
    };
    // Rectangles are held as low x, low y, high x, high y. The comparisons are strict, so two that
    // merely share an edge don't meet, and an empty rectangle meets nothing.
    const auto meet = [](const Rect& a, const Rect& b) {
        return a.size() == 4 && b.size() == 4 && a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
    };
    const auto named = [](const std::string& who) {
        return [who](const std::string&, const nlohmann::json& e) { return e.value("label", "") == who; };
    };
    // This first dump serves to find where the name stands. Both rectangles compared later come
    // from a second dump, taken after the player has moved.
    const Seen name = find(UITreeDump::Build(), named("npc501"));
    ASSERT_EQ(name.rect.size(), 4u) << "the NPC's name is shown";
    // The middle of the name's rectangle is turned back into a world position, which puts the
    // player exactly under the name.
    o->transform()->set_position(
        map->ScreenToWorld({(name.rect[0] + name.rect[2]) / 2, (name.rect[1] + name.rect[3]) / 2}));
    world.Step(2);
    const nlohmann::json dump = UITreeDump::Build();
    const Seen arrow = find(dump, [](const std::string& path, const nlohmann::json&) {
        return path.ends_with("/MainFlag/Arrow");
    });
    const Seen under = find(dump, named("npc501"));
    ASSERT_TRUE(meet(arrow.rect, under.rect)) << "the arrow stands on the name";
    // The draw keys are vectors and compare element by element, the first difference deciding. The
    // smaller key is drawn earlier and so lies beneath.
    EXPECT_LT(arrow.draw, under.draw) << "the arrow is drawn beneath the name";
    const Seen where = find(dump, [](const std::string& path, const nlohmann::json&) {
        return path.ends_with("/PlayerPos/Value");
    });
    // A label with text also proves that the object was found. Without it the rectangle would be
    // empty and the loop below would pass without comparing anything.
    EXPECT_FALSE(where.label.empty());
    for (const auto& e : dump["objects"]) {
        const std::string path = e.value("path", "");
        if (path.find("/CurrentMapObj/Map/") != std::string::npos && e.contains("label") &&
            e.contains("rect") && e.value("activeInHierarchy", false))
            EXPECT_FALSE(meet(e["rect"].get<Rect>(), where.rect)) << path << " under the coordinates";
    }
}

TEST_F(MapWindowTest, Path_SegmentsAreMadeOnceAndReused_FlagOnTheLastCorner) {
    MapCurrent* map = Open();
    ASSERT_NE(map, nullptr);
    auto shownSegments = [&] { return Shown(map->pathList); };
    // Segments join neighbouring corners, so a single corner makes no segment but still carries
    // the target flag. The five corners further down make four segments.
    AutoRealize::instance().m_navPath.corners = {{10, 0, 10}};
    map->Ref(false);
    world.Step(1);
    EXPECT_EQ(shownSegments(), 0);
    EXPECT_TRUE(map->mTargetFlag->sceneObject()->active());
    EXPECT_EQ(map->mTargetFlaggpos->text(), "10,10");
    AutoRealize::instance().m_navPath.corners = {
        {0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {20, 0, 10}, {20, 0, 20}};
    map->Ref(false);
    world.Step(1);
    EXPECT_EQ(shownSegments(), 4);
    ASSERT_EQ(map->pathList.size(), 4u);
    // The first segment runs 10 world units along x: 10 / 0.5859375 picture units, turned 90.
    auto* first = map->pathList[0]->sceneObject()->GetComponent<Engine::UI::Sprite>();
    // 10 / 0.5859375 is 17.07, cut to a height of 17.
    EXPECT_EQ(first->height(), static_cast<int>(10 / 0.5859375f));
    EXPECT_NEAR(map->pathList[0]->localEulerAngles().z, 90, 0.1f);
    AutoRealize::instance().m_navPath.corners = {{0, 0, 0}, {10, 0, 0}};
    // With true, the drawn path is left alone: four segments stay although the corners now make
    // one. The following call with false shows one and hides the other three, which remain in the
    // list for reuse.
    map->Ref(true);
    world.Step(1);
    EXPECT_EQ(shownSegments(), 4);
    map->Ref(false);
    world.Step(1);
    EXPECT_EQ(shownSegments(), 1);
    EXPECT_EQ(map->pathList.size(), 4u);
    // An empty path hides the flag as well, unlike the path of a single corner above.
    AutoRealize::instance().m_navPath.corners.clear();
    map->Ref(false);
    world.Step(1);
    EXPECT_FALSE(map->mTargetFlag->sceneObject()->active());
}

TEST_F(MapWindowTest, Lists_MonsterOncePerIdAtItsLastSpawn_NoCarriage_PortalsBeyondTheMarkersListedOnly) {
    MapCurrent* map = Open();
    ASSERT_NE(map, nullptr);
    // The lists are NPCs, monsters and portals, in that order. Names follow the config's order,
    // not the ids, so 502 comes before 501, and the three spawns of 601 give one entry.
    ASSERT_EQ(map->MenuLists2.size(), 3u);
    EXPECT_EQ(Texts(map->MenuLists2[0].Get()), (std::vector<std::string>{"npc502", "npc501"}));
    EXPECT_EQ(Texts(map->MenuLists2[1].Get()), (std::vector<std::string>{"monster601", "monster602"}));
    EXPECT_EQ(map->MenuLists2[2]->Items().size(), 4u);
    EXPECT_EQ(Shown(map->m_NpcFlag), 2);
    // Two monsters are listed but one ordinary marker is shown, because 602 has its marker among
    // the bosses.
    EXPECT_EQ(Shown(map->m_MonsterFlag), 1);
    const Engine::Vector2 last = map->GetMapPoint(12, 0, 12);
    EXPECT_FLOAT_EQ(map->m_MonsterFlag[0]->localPosition().x, last.x);
    // The world boss is drawn with its head, name and level.
    ASSERT_FALSE(map->m_BossFlag.empty());
    EXPECT_TRUE(map->m_BossFlag[0]->sceneObject()->active());
    EXPECT_EQ(map->m_BossFlag[0]->spriteName(), "head602");
    EXPECT_EQ(map->m_BossFlaglevel[0]->text(), "(30)级");
    // Three portal markers, four portals: the fourth is listed but not drawn.
    EXPECT_EQ(Shown(map->m_TransFlag), 3);
    // Lists start closed; a header click opens its list.
    EXPECT_FALSE(map->MenuLists2[0]->sceneObject()->active());
    map->OnClickMenuItem(0);
    EXPECT_TRUE(map->MenuLists2[0]->sceneObject()->active());
    map->OnClickCloseMenuItem(0);
    EXPECT_FALSE(map->MenuLists2[0]->sceneObject()->active());
}

TEST_F(MapWindowTest, ItemClick_MonsterWalksThenFights_NpcWalks_UnknownIdDoesNothing) {
    MapCurrent* map = Open();
    ASSERT_NE(map, nullptr);
    std::vector<Engine::Vector3> flags;
    // The handler writes to a local vector, so it has to be removed before the test body ends.
    UIEM::instance().AddEvent<Engine::Vector3>(UIEventEnum::MapCurrentMenusClick, this, nullptr,
                                               [&](const Engine::Vector3& v) { flags.push_back(v); });
    AutoRealize::instance().set_AutoFightState(true);
    // The first argument is a kind counted from 1, here 1 for NPCs and 2 for monsters, whereas
    // MenuLists2 is indexed from 0.
    map->OnItemClick(2, 601);
    EXPECT_FALSE(AutoRealize::instance().AutoFightState());
    EXPECT_TRUE(AutoRealize::instance().bReachTargetAutoFight);
    EXPECT_EQ(AutoRealize::instance().m_useType, eShoesUseType::Monster);
    // The walk goes to 601's first spawn, (10, 0, 10), not to the last one, where its marker is.
    EXPECT_EQ(AutoRealize::instance().Target()->targetPos, Engine::Vector3(10, 0, 10));
    map->OnItemClick(1, 501);
    EXPECT_EQ(AutoRealize::instance().m_useId, 501);
    EXPECT_EQ(AutoRealize::instance().Target()->targetPos, Engine::Vector3(40, 0, 50));
    map->OnItemClick(3, 999);
    // The two clicks on known ids raised one event apiece; the unknown id 999 raised none.
    EXPECT_EQ(flags.size(), 2u);
    UIEM::instance().RemoveEvent<Engine::Vector3>(UIEventEnum::MapCurrentMenusClick, this, nullptr);
}

TEST_F(MapWindowTest, CommandBeforeTheLayout_IsAppliedOnceItLoaded) {
    struct Case {
        const char* command;
        bool world;
    };
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"2", false}}) {
        // The old window is deleted and a step is run, so that the next OpenUI starts without a
        // layout. The command is then given before any step, while the layout is still to come.
        ui().DelUI<UIMap>();
        world.Step(1);
        UIMap* w = ui().OpenUI<UIMap>();
        ASSERT_NE(w, nullptr);
        w->SetCommand(c.command);
        world.Step(5);
        ASSERT_TRUE(w->m_map);
        // Of the three commands, "1" shows the world map. "0" and "2" both show the current map.
        EXPECT_EQ(w->m_map->WorldMapObj->active(), c.world) << c.command;
        EXPECT_EQ(w->m_map->CurrentMapObj->active(), !c.world) << c.command;
    }
}

class MenuAndPopListTest : public MapWindowTest {};

TEST_F(MenuAndPopListTest, Menu_BadNamesDoNothing_BackgroundCountsEveryChildEverMade) {
    MapCurrent* map = Open();
    ASSERT_NE(map, nullptr);
    MenuWorldMap* menu = map->MenuLists2[0].Get();
    Engine::SceneObject* bg = Engine::SceneObject::Create("bg");
    auto* sprite = bg->AddComponent<Engine::UI::Sprite>();
    // A bare sprite takes the background's place, so its height can be read without the layout's
    // own artwork.
    menu->m_background = sprite;
    // The middle value is the gap of 5 that enters the expected height twice.
    menu->m_padding = {0, 5, 0};
    std::vector<std::pair<int, int>> calls;
    menu->Clear();
    for (int id : {501, 502, 601})
        menu->AddItem(1, id, [&](int k, int i) { calls.emplace_back(k, i); });
    // Clearing keeps the three labels made so far, and the next two items reuse them. The height
    // therefore counts four children, the template among them, although two items are listed: 4 *
    // 36 + 10 = 154.
    menu->Clear();
    menu->AddItem(1, 501, [&](int k, int i) { calls.emplace_back(k, i); });
    menu->AddItem(1, 502, [&](int k, int i) { calls.emplace_back(k, i); });
    menu->Show(1);
    // Template plus three labels ever made: 4 x 36 + 2 x 5.
    EXPECT_EQ(sprite->height(), 4 * 36 + 10);
    Engine::UI::Label* first = menu->Items()[0];
    menu->MemuOnClick(first->sceneObject());
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 501}}));
    // A click reads the kind and the id back from the object's name, parted by a bar. A zero kind,
    // an id that isn't a number and a missing bar are each ignored, so the handler's count stays
    // at one.
    for (const char* name : {"0|5", "1|x", "15"}) {
        first->sceneObject()->set_name(name);
        menu->MemuOnClick(first->sceneObject());
    }
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MenuAndPopListTest, PopList_ItemsStayBoundToTheirTargets) {
    Engine::SceneObject* o = Engine::SceneObject::Create("pop");
    auto* pop = o->AddComponent<MapPopList>();
    world.Step(1);
    // 900 has no row: the only item is 501's, and clicking it walks to 501, not to 900.
    pop->SetPop(1, {{900, {1, 0, 1}}, {501, {40, 0, 50}}, {900, {2, 0, 2}}});
    EXPECT_EQ(pop->items(), std::vector<std::string>{"npc501"});
    // Ids are the keys here: 900 is given twice and counts once, and it is kept although it has no
    // row and therefore no item.
    EXPECT_EQ(pop->Dic().size(), 2u);
    pop->HandleClick();
    ASSERT_TRUE(pop->isOpen());
    Engine::UI::Label* item = pop->listObject()->GetComponentInChildren<Engine::UI::Label>();
    ASSERT_NE(item, nullptr);
    // The item's name is its index in the shown items, not an id. That index has to lead past the
    // skipped 900 to 501.
    EXPECT_EQ(item->sceneObject()->name(), "0");
    AutoRealize::instance().set_AutoFightState(true);
    pop->OnItemClick(item);
    EXPECT_FALSE(AutoRealize::instance().AutoFightState());
    EXPECT_EQ(AutoRealize::instance().Target()->targetPos, Engine::Vector3(40, 0, 50));
    EXPECT_EQ(AutoRealize::instance().m_useType, eShoesUseType::NPC);
    // Two portals to the same destination text are listed once; a new call replaces the items.
    pop->SetPop(3, {{701, {90, 0, 10}}, {702, {95, 0, 10}}, {703, {100, 0, 10}}});
    EXPECT_EQ(pop->items().size(), 2u);
    // Index 7 lies beyond the two items, so the click has to be ignored. The old target is cleared
    // first, so a target found afterwards could only come from this click.
    item->sceneObject()->set_name("7");
    AutoRealize::instance().m_autoTarget.reset();
    pop->OnItemClick(item);
    EXPECT_FALSE(AutoRealize::instance().Target().has_value());
}

TEST_F(MenuAndPopListTest, WorldMapIcon_LimitTextAndColour_ConfirmDuringAPendingChangeSendsNothing) {
    std::optional<SentFrames> sent;
    sent.emplace();
    ASSERT_TRUE(sent->connected());
    LanguageManager::instance().m_language.InsertOrAssign(1011752, "rebirth {0}-{1}");
    LanguageManager::instance().m_language.InsertOrAssign(1011754, "level {0}-{1}");
    MapDef plain;
    plain.m_id = 1001;
    // Map 1002 has both a level and a rebirth limit. The icon shows the rebirth text, filled in
    // from the lowest and highest rebirth as 2-5.
    MapDef both;
    both.m_id = 1002;
    both.m_minLevel = 40;
    both.m_minZhuansheng = 2;
    both.m_maxshowZhuansheng = 5;
    TableWriter mw;
    plain.SavePublicData(mw);
    both.SavePublicData(mw);
    MapDefManagerInstance::instance().LoadBytes(mw.Take());
    TableWriter iw;
    for (auto [id, target] : {std::pair{1, 1001}, std::pair{2, 1002}}) {
        MapiconConfigureDef icon;
        icon.m_id = id;
        icon.m_target_id = target;
        icon.m_icon_name = "empty";
        // The icon's title is the part before the semicolon, so "Map1;24" is shown as Map1.
        icon.m_front = "Map" + std::to_string(id) + ";24";
        icon.SavePublicData(iw);
    }
    MapiconConfigureDefManagerInstance::instance().LoadBytes(iw.Take());
    MapCurrent* map = Open();
    ASSERT_NE(map, nullptr);
    // Switching to the world map fills the icon list that is read below.
    map->WorldMapBtnCallBack();
    world.Step(1);
    WorldMap* worldMap = map->WorldMapObj->GetComponent<WorldMap>();
    ASSERT_EQ(worldMap->m_List.size(), 2u);
    MapMaxVantle* first = worldMap->m_List[0].Get();
    MapMaxVantle* second = worldMap->m_List[1].Get();
    EXPECT_EQ(first->m_limitLabel, "");
    EXPECT_EQ(first->m_limitOutline, MapMaxVantle::kMet);
    // With no limit the text after the colour code is empty, but the code itself is still written.
    EXPECT_EQ(first->m_label->text(), "[5BC436]");
    EXPECT_FALSE(first->m_icon->sceneObject()->active());
    EXPECT_EQ(first->m_name->text(), "Map1");
    EXPECT_EQ(second->m_limitLabel, "rebirth 2-5");
    EXPECT_EQ(second->m_limitOutline, MapMaxVantle::kNotMet);
    EXPECT_EQ(second->TargetMapID, 1002);
    EXPECT_NE(second->m_name.Get(), first->m_name.Get());

    auto requests = [&] {
        int n = 0;
        for (const auto& f : sent->Frames())
            n += f.id == 12039;
        return n;
    };
    UISpecialRingDataMgr::instance().HaveTransmit = true;
    // Level 50 meets map 1002's minimum of 40, so it is the rebirth limit that holds back the
    // second icon.
    GameGlobalData::instance().playerData().m_info.m_level = 50;
    GameGlobalData::instance().mapData().set_m_isChangingMap(true);
    // Map 1001 has no limits, so the pending change is what stops this request.
    first->CanFly();
    EXPECT_EQ(requests(), 0);
    GameGlobalData::instance().mapData().set_m_isChangingMap(false);
    second->CanFly();
    EXPECT_EQ(requests(), 0);
    first->CanFly();
    ASSERT_EQ(requests(), 1);
    ProtoNetWorkMessage::c2gs_pre_transfer_shoes request;
    ASSERT_TRUE(request.ParseFromString(sent->Frames().back().body));
    EXPECT_EQ(request.map_data_id(), 1001);
    EXPECT_EQ(request.use_type(), 8);
    // The request that went out sets the pending flag itself. The dialog check below relies on it:
    // the flag is still set when the first confirmation is refused.
    EXPECT_TRUE(GameGlobalData::instance().mapData().m_isChangingMap());
    EXPECT_FALSE(window->sceneObject()->activeInHierarchy());

    // Through the icon's click and its confirmation: refused while a change is pending, the map
    // window staying open and the dialog closing.
    ui().OpenUI<UIMap>();
    world.Step(2);
    first->SendMapMsg();
    world.Step(5);
    auto* dialog = ui().GetUI<UICommonHint>();
    ASSERT_NE(dialog, nullptr);
    CommonHint* hint = dialog->sceneObject()->GetComponentInChildren<CommonHint>(true);
    ASSERT_NE(hint, nullptr);
    hint->OnClickRight();
    EXPECT_EQ(requests(), 1);
    EXPECT_TRUE(window->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(dialog->sceneObject()->activeInHierarchy());
    // With the flag cleared, the same click and confirmation go through: the count rises to 2 and
    // the window closes. The hint found earlier is used again, as the dialog was hidden and not
    // destroyed.
    GameGlobalData::instance().mapData().set_m_isChangingMap(false);
    first->SendMapMsg();
    world.Step(5);
    hint->OnClickRight();
    EXPECT_EQ(requests(), 2);
    EXPECT_FALSE(window->sceneObject()->activeInHierarchy());
}

}  // namespace
