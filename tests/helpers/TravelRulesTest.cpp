#include "HelpersTestSupport.h"

#include "config/TableWriter.h"
#include "config/tables/Instances.h"
#include "config/tables/MapsWorld.h"
#include "growth/UISpecialRingDataMgr.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UIPopup.h"
#include "world/scene/SceneHelper.h"

namespace {

class TravelRulesTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        SceneHelper::s_currentMapType = Map_Type::World_Map;
        Text(1011551, "level {0}");
        Text(1011115, "rebirth {0}");
        Text(1011116, "rebirth at most {0}");
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { shown.push_back(t); });
        UIEM::instance().AddEvent<UIPopup::Popup>(
            UIEventEnum::NewPopup, this, nullptr,
            [this](const UIPopup::Popup& p) { shown.push_back("popup " + p.content); });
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
    EXPECT_EQ(shown, std::vector<std::string>{"1011646"});
    UISpecialRingDataMgr::instance().HaveTransmit = true;
    shown.clear();
    EXPECT_FALSE(h.CanTransferToMap(999, 50, 1));
    EXPECT_FALSE(h.CanTransferToMap(10, 39, 1));
    EXPECT_FALSE(h.CanTransportToMap(10, 40, 0));
    EXPECT_TRUE(h.CanTransferToMap(10, 40, 1));
    EXPECT_EQ(shown, (std::vector<std::string>{"level 40", "rebirth 1"}));
    shown.clear();
    EXPECT_FALSE(h.CanTransferToCopyMap(5, 30, 4, true));
    EXPECT_FALSE(h.CanTransferToCopyMap(5, 30, 4, false));
    EXPECT_FALSE(h.CanTransferToCopyMap(5, 29, 4, true));
    EXPECT_TRUE(h.CanTransferToCopyMap(5, 30, 3, true));
    EXPECT_FALSE(h.CanTransferToCopyMap(6, 30, 3, true));
    EXPECT_EQ(shown, (std::vector<std::string>{"rebirth at most 3", "level 30"}));
    EXPECT_TRUE(h.CanTransferToHuanJing(5, 40));
    EXPECT_TRUE(h.CanTransferToHuanJing(5, 60));
    EXPECT_FALSE(h.CanTransferToHuanJing(5, 61));
    EXPECT_FALSE(h.CanTransferToHuanJing(6, 50));
}

}  // namespace
