#include <memory>
#include <string>
#include <vector>

#include "../growth/treasure/GrowthPageTest.h"
#include "BossTestSupport.h"
#include "boss/UIWorldBossControl.h"
#include "boss/WorldBossManager.h"
#include "config/tables/MapsWorld.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "platform/Prefab.h"
#include "protocol/block_12xxx.pb.h"
#include "world/scene/MapData.h"

namespace {

// The id under which the transfer request is looked for among the sent frames.
constexpr int kShoes = 12039;

constexpr const char* kLayout = R"(<Object name="WorldBoss" layer="UI"><UIWorldBossControl/>
  <Object name="CenterInfos" layer="UI">
    <Object name="WorldList" layer="UI">
      <Object name="WorldBossGrid" layer="UI"><Grid cellWidth="200"/></Object>
      <Object name="WorldNode" active="false" layer="UI"><UIWorldBossNode/><BoxCollider size="200,300,0"/></Object>
    </Object>
    <Object name="LastBtn" layer="UI"/><Object name="NextBtn" layer="UI"/>
  </Object>
  <Object name="BottomInfos" layer="UI">
    <Object name="GoPKButton" layer="UI"><Sprite atlas="Common" sprite="" width="10" height="10"/><BoxCollider size="10,10,0"/><Button normalSprite=""/></Object>
  </Object>
</Object>)";

class WorldBossTabTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({});
        std::vector<MapDef> maps;
        // Map 1004 is left out on purpose: the last case uses it as a boss map whose entry
        // conditions cannot be found.
        for (int id : {1002, 1003}) {
            MapDef map;
            map.m_id = id;
            map.m_type = 1;
            maps.push_back(map);
        }
        LoadRows(MapDefManagerInstance::instance(), maps);
        Player().m_info.m_level = 65;
        UISpecialRingDataMgr::instance().HaveTransmit = true;
    }
    UIWorldBossControl* Open(const std::vector<WorldBossDef>& rows) {
        LoadRows(WorldBossDefManagerInstance::instance(), rows);
        for (WorldBossInfo* boss : WorldBossManager::instance().GetList()) {
            boss->m_bAlive = true;
            boss->m_line = 2;
        }
        std::string error;
        prefab = Engine::Prefab::Parse("WorldBoss", "WorldBoss.xml", kLayout, error);
        // EXPECT rather than ASSERT, since an ASSERT cannot be used in a function that returns a
        // value. A failed parse comes back as null, and the caller asserts on that.
        EXPECT_TRUE(prefab) << error;
        auto* tab = prefab ? prefab->Instantiate()->GetComponent<UIWorldBossControl>() : nullptr;
        if (tab) {
            tab->Show();
            Frames(2);
        }
        return tab;
    }
    // A member, so that the prefab outlives Open() while the tab made from it is in use.
    std::shared_ptr<Engine::Prefab> prefab;
};

// The shoes land on the boss's transfer map, like the beatable tab's; a row without one keeps the
// boss map. The entry conditions are always the boss map's.
TEST_F(WorldBossTabTest, Flight_ToTheTransferMap_EntryCheckedOnTheBossMap) {
    struct Case {
        const char* what;
        int mapId, tranMapId, expected;
    };
    // An expected map of 0 stands for no request. There the transfer map 1003 has a row but the
    // boss map 1004 has none, so a check made on the wrong map would let the request through.
    for (const Case c : {Case{"transfer map", 1002, 1003, 1003}, Case{"no transfer map", 1002, 0, 1002},
                         Case{"transfer map without entry row", 1004, 1003, 0}}) {
        SCOPED_TRACE(c.what);
        WorldBossDef row = BossRow(20003, 1, 60, c.mapId, 11, 9);
        row.m_tranmapID = c.tranMapId;
        UIWorldBossControl* tab = Open({row});
        ASSERT_TRUE(tab);
        // Drops whatever opening the tab sent, so that only the click is judged.
        sent->Clear();
        GameGlobalData::instance().mapData().set_m_isChangingMap(false);
        tab->GoOnClick(nullptr);
        if (c.expected == 0) {
            EXPECT_TRUE(sent->Frames().empty());
        } else {
            const auto shoes = sent->Only<ProtoNetWorkMessage::c2gs_pre_transfer_shoes>(kShoes);
            EXPECT_EQ(shoes.map_data_id(), c.expected);
            // The row's position 11, 9 goes out multiplied by 100000.
            EXPECT_EQ(shoes.x(), 1100000);
            EXPECT_EQ(shoes.y(), 900000);
            EXPECT_EQ(shoes.use_type(), 6);
            EXPECT_EQ(shoes.line_id(), 2);
        }
        Engine::DestroyNow(tab->sceneObject());
        WorldBossManager::instance().Destroy();
    }
}

}  // namespace
