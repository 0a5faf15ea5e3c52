/*
 * Walks a player over map portals and checks the requests that leave the client, then covers
 * portal circles, traps, red village areas and the reply about lines. Portal tests build their
 * configuration from XML text, move the player and count the captured frames with id 13002. Traps
 * and lines go the other way: a message is delivered to its handler and the resulting state is
 * read back. Much of that state sits in singletons, so the fixture loads the tables and sets the
 * current map before each test.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include <pugixml.hpp>
#include "config/IXmlCofig.h"
#include "config/TableWriter.h"
#include "config/XmlConfigMap.h"
#include "config/tables/MapsWorld.h"
#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "platform/NavAgent.h"
#include "protocol/block_13xxx.pb.h"
#include "world/SceneTestSupport.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapClick.h"
#include "world/scene/MapData.h"
#include "world/scene/RedVillageHelper.h"
#include "world/scene/SceneProcessers.h"
#include "world/scene/Trap.h"
#include "world/scene/TrapManager.h"
#include "world/scene/UpdateChuanSongZhenActive.h"

namespace {

class TrapsAndPortalsTest : public SceneTest {
protected:
    // The tables are written to bytes and loaded the way packed data would be. Doors 7 and 8 both
    // lead to map 1002, while the player is on map 1001, so the two ids can't be confused in a
    // request.
    void SetUp() override {
        SceneTest::SetUp();
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        MapDef map;
        map.m_id = 1002;
        TableWriter mw;
        map.SavePublicData(mw);
        MapDefManagerInstance::instance().LoadBytes(mw.Take());
        TableWriter tw;
        for (int id : {7, 8}) {
            TransdoorsDef door;
            door.m_id = id;
            door.m_desMapId = 1002;
            door.SavePublicData(tw);
        }
        TransdoorsDefManagerInstance::instance().LoadBytes(tw.Take());
        GameGlobalData::instance().mapData().m_mapID = 1001;
    }
    static PortalXmlConfig Portals(const std::string& xml) {
        pugi::xml_document doc;
        doc.load_string(xml.c_str());
        PortalXmlConfig config;
        config.Load(doc.first_child());
        return config;
    }
    // The height is written as 0 whatever the caller needs, since these tests vary only x and z.
    // std::to_string gives six decimals, so a radius of 0.01 survives as 0.010000.
    static std::string Point(const char* name, float x, float z) {
        return std::string("<") + name + "><x value=\"" + std::to_string(x) +
               "\"/><y value=\"0\"/><z value=\"" + std::to_string(z) + "\"/></" + name + ">";
    }
    static std::string Portal(int id, float x, float z, float radius) {
        return "<portal><id value=\"" + std::to_string(id) + "\"/>" + Point("position", x, z) +
               "<radius value=\"" + std::to_string(radius) + "\"/></portal>";
    }
    // Counts from the start of the test, not since the last call, so the expected numbers are
    // running totals.
    int Requests() const {
        int n = 0;
        for (const auto& f : sent->Frames())
            n += f.id == 13002;
        return n;
    }
    // Sets the position and checks the portals at once, without waiting for the frame loop to do
    // it.
    void Walk(MainCharacterController* player, Engine::Vector3 to) {
        player->Info().m_pos = to;
        MapClick::instance()->CheckPortals();
    }
    // Optional so that it is built in SetUp, after the base fixture has been set up.
    std::optional<SentFrames> sent;
};

TEST_F(TrapsAndPortalsTest, Portal_TriggersOnceInsideTheRadius_NoRetriggerUntilLeft) {
    MainCharacterController* player = MakePlayer({0, 0, 0});
    MapClick::instance()->CreatePorClickPos(Portals("<portals>" + Portal(7, 10, 10, 5) + "</portals>"));
    struct Case {
        Engine::Vector3 at;
        int requests;
    };
    // Distance + 1 must be within the radius: 3.9 is in, 4.1 is not.
    const Case steps[] = {
        {{14.1f, 3, 10}, 0}, {{13.9f, 3, 10}, 1}, {{12, 0, 10}, 1}, {{30, 0, 30}, 1}, {{10, 0, 10}, 2}};
    // The first step is 4.1 from the centre and 4.1 + 1 exceeds 5; the second is 3.9 away and
    // triggers. Both stand 3 units up: with height counted, the second would be about 4.9 away and
    // would fail, so only x and z matter. The step to {12, 0, 10} stays inside and sends nothing,
    // {30, 0, 30} leaves, and {10, 0, 10} enters again for the second request.
    for (const Case& c : steps) {
        // Each accepted request marks a change; let the previous one lapse.
        GameGlobalData::instance().mapData().set_m_isChangingMap(false);
        Walk(player, c.at);
        EXPECT_EQ(Requests(), c.requests) << c.at.x;
    }
    // The frame loop checks on every 20th frame by itself.
    GameGlobalData::instance().mapData().set_m_isChangingMap(false);
    player->Info().m_pos = {30, 0, 30};
    // These frames must include a check while the player is outside. Otherwise the portal would
    // still count as occupied and the return would send nothing.
    Frames(20);
    player->Info().m_pos = {10, 0, 10};
    Frames(20);
    EXPECT_EQ(Requests(), 3);
    // The target comes from the record of door 7 in the table, not from the portal's XML.
    EXPECT_EQ(GameGlobalData::instance().mapData().m_nextMapID, 1002);
    ProtoNetWorkMessage::c2gs_pre_changemap_at_transport request;
    ASSERT_TRUE(request.ParseFromString(sent->Frames().back().body));
    EXPECT_EQ(request.map_data_id(), 1001);
}

TEST_F(TrapsAndPortalsTest, Portal_ArrivingInside_PendingChange_TinyRadius_OverlapEarlierWins) {
    MainCharacterController* player = MakePlayer({10, 0, 10});
    Engine::TestWorld& w = world;
    w.WriteResource("Effect/fx_sences/chuansongzhen.xml", "<Object name=\"circle\"/>");
    MapClick::instance()->CreatePorClickPos(Portals(
        "<portals>" + Portal(8, 11, 10, 4) + Portal(7, 10, 10, 5) + Portal(9, 50, 50, 0.01f) + "</portals>"));
    MapClick* click = MapClick::instance();
    ASSERT_EQ(click->m_info.size(), 3u);
    EXPECT_EQ(click->m_infoObj.size(), 2u);
    // Arriving inside the circle sends nothing.
    ASSERT_TRUE(click->m_in.has_value());
    // The player stands on the centre of 7 and 1 away from 8, yet 8 is recorded because it's
    // listed first. Having it recorded is what makes the next check at the same spot no entry.
    EXPECT_EQ(*click->m_in, 8);
    Walk(player, {10, 0, 10});
    EXPECT_EQ(Requests(), 0);
    // Inside both circles: the first of the section wins.
    Walk(player, {40, 0, 40});
    // This point is 0.5 from both centres, so distance can't decide between them and the order of
    // the list does.
    Walk(player, {10.5f, 0, 10});
    EXPECT_EQ(click->CheckInfo()->id, 8);
    EXPECT_EQ(Requests(), 1);
    // A pending change: the step in is swallowed and staying inside does nothing more.
    Walk(player, {40, 0, 40});
    GameGlobalData::instance().mapData().set_m_isChangingMap(true);
    Walk(player, {10.5f, 0, 10});
    GameGlobalData::instance().mapData().set_m_isChangingMap(false);
    Walk(player, {10.5f, 0, 10});
    EXPECT_EQ(Requests(), 1);
    // A portal of radius 0.01 never triggers.
    Walk(player, {50, 0, 50});
    // Even at the very centre the distance plus 1 is 1, far above 0.01.
    EXPECT_EQ(Requests(), 1);
}

TEST_F(TrapsAndPortalsTest, PortalCircles_OnlyThoseCloserThan25AreShown_Every30Frames) {
    MakePlayer({0, 0, 0});
    Engine::SceneObject* parent = Engine::SceneObject::Create("circles");
    auto* circles = parent->AddComponent<UpdateChuanSongZhenActive>();
    Engine::SceneObject* near = Engine::SceneObject::Create("near");
    Engine::SceneObject* edge = Engine::SceneObject::Create("edge");
    near->transform()->SetParent(parent->transform(), false);
    edge->transform()->SetParent(parent->transform(), false);
    // With the player at the origin this child is 5 away on the ground; its height of 100 must not
    // count. The other is exactly 25 away and must be hidden, so the limit itself is excluded.
    // Each child starts in the opposite state to the one expected.
    near->transform()->set_localPosition({3, 100, 4});
    edge->transform()->set_localPosition({15, 0, 20});
    near->set_active(false);
    // Collects the children, including the inactive one, so they have to be attached before this
    // call.
    circles->StartCheck();
    EXPECT_EQ(circles->m_Childs.size(), 2u);
    Frames(31);
    EXPECT_TRUE(near->active());
    EXPECT_FALSE(edge->active());
    circles->ClearCheck();
    EXPECT_FALSE(circles->isON);
}

TEST_F(TrapsAndPortalsTest, Traps_AddRemoveClear_DuplicateKeepsTheFirst_HandlerPlacesIt) {
    std::unordered_map<int, MessageBase::Builder*> table;
    ClassFinder::Finder::FindClassByID("NetWorkMessage", table);
    EXPECT_TRUE(table.contains(14010));
    EXPECT_TRUE(table.contains(13006));

    ProtoNetWorkMessage::gs2c_look_info_trap look;
    // The two ids differ in role: 501 is the key in the manager, while the data id 3 becomes the
    // trap's m_id.
    look.set_id(501);
    look.set_trap_data_id(3);
    // Coordinates arrive multiplied by 100000, and the message's y is the world's z: 1250000
    // becomes x 12.5 and -300000 becomes z -3.
    look.set_x(1250000);
    look.set_y(-300000);
    Deliver<NetWorkMessage::Processergs2c_look_info_trap>(look);
    TrapManager& traps = TrapManager::instance();
    Trap* trap = traps.Find(501);
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->m_id, 3);
    EXPECT_EQ(trap->transform()->position(), Engine::Vector3(12.5f, 0, -3));
    // Its model bound, the trap stands on the mesh with an agent that never moves.
    trap->MeshSetOver();
    auto* agent = trap->sceneObject()->GetComponent<Engine::NavAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->speed(), 0);
    EXPECT_EQ(agent->radius(), 0);
    EXPECT_FALSE(agent->obstacleAvoidance());
    // The key is taken, so the call is refused and the trap already there stays, the same object
    // as before.
    EXPECT_FALSE(traps.Add(501, 4, {}));
    EXPECT_EQ(traps.Find(501), trap);
    EXPECT_TRUE(traps.Add(502, 4, {}));
    // The reference turns false once its trap is destroyed. That shows Remove destroys the object
    // as well as dropping the entry; the raw pointer must not be used after it.
    Engine::Ref<Trap> kept(trap);
    traps.Remove(999);
    EXPECT_EQ(traps.Count(), 2u);
    traps.Remove(501);
    EXPECT_FALSE(kept);
    EXPECT_EQ(traps.Count(), 1u);
    traps.Clear();
    EXPECT_EQ(traps.Count(), 0u);
    traps.Remove(502);
    EXPECT_EQ(traps.Count(), 0u);
}

TEST_F(TrapsAndPortalsTest, RedVillage_OnlyInsideARedVillageArea_FalseWithoutConfig) {
    GamePlayerInfo info;
    info.m_pos = {5, 0, 5};
    EXPECT_FALSE(RedVillageHelper::IsInRedVillage(info));
    XmlConfigMap config;
    // Two corner points span each area. {5, 0, 5} lies in the type 0 area and gives false; {25, 0,
    // 5} lies in the type 2 area and gives true.
    config.Load("<map><sections><safeareadef class=\"SafeAreaDef\"><area areainfotype=\"0\">" +
                Point("position", 0, 0) + Point("position", 10, 10) + "</area><area areainfotype=\"2\">" +
                Point("position", 20, 0) + Point("position", 30, 10) +
                "</area></safeareadef></sections></map>");
    GameGlobalData::instance().mapData().m_mapData = &config;
    EXPECT_FALSE(RedVillageHelper::IsInRedVillage(info));
    info.m_pos = {25, 0, 5};
    EXPECT_TRUE(RedVillageHelper::IsInRedVillage(info));
    // The global data holds a plain pointer to the local config, so it's cleared before the config
    // goes out of scope.
    GameGlobalData::instance().mapData().m_mapData = nullptr;
}

TEST_F(TrapsAndPortalsTest, Lines_ReplyStoresCountAndStates) {
    // A leftover from an earlier reply: it must be gone afterwards, since a reply replaces the
    // states and doesn't merge into them.
    GameHelpers::instance().m_lineStates[9] = 1;
    ProtoNetWorkMessage::gs2c_get_lines reply;
    reply.set_lines(3);
    for (auto [id, state] : {std::pair{1, 0}, std::pair{2, 2}}) {
        auto* line = reply.add_line_infos();
        line->set_line_id(id);
        line->set_state(state);
    }
    Deliver<NetWorkMessage::Processergs2c_get_lines>(reply);
    EXPECT_EQ(GameHelpers::instance().LinesMax, 3);
    EXPECT_EQ(GameHelpers::instance().m_lineStates, (std::map<std::int32_t, std::int32_t>{{1, 0}, {2, 2}}));
}

}  // namespace
