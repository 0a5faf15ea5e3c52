/*
 * Builds the mini map panel straight from its prefab and checks the texts it shows, the list of
 * lines a player can switch to and the button that shows or hides other players' meshes. Tests
 * change the game's singletons and static map type, call the panel's callbacks and then look at
 * labels, events and captured network frames. The fixture steps the world and the timed tasks
 * together, because parts of the panel refresh only over time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/Label.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/MinMap.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneHelper.h"

namespace {

class MinMapTest : public UITest {
protected:
    void SetUp() override {
        Engine::ResetSingletons();
        Start({{"MinMap", DataFile("UI/MinMap.xml")}});
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        // The map type and the preloading state are static members of SceneHelper, so they are set
        // by hand here and put back in TearDown for the tests that follow.
        SceneHelper::s_currentMapType = Map_Type::World_Map;
        SceneHelper::ReSetPreLoading();
        for (auto [id, text] :
             {std::pair{1011637, "line {0}"}, std::pair{1022, "idle({0})"}, std::pair{1020, "busy({0})"},
              std::pair{1023, "full({0})"}, std::pair{300701001, "safe"}, std::pair{300701002, "wild"},
              std::pair{9100, "Town"}})
            LanguageManager::instance().m_language.InsertOrAssign(id, text);
        MapconfigDef row;
        row.m_id = 1001;
        // The row holds a language id, not the name itself: 9100 is looked up and gives "Town".
        row.m_mapName = 9100;
        TableWriter w;
        row.SavePublicData(w);
        MapconfigDefManagerInstance::instance().LoadBytes(w.Take());
        GameGlobalData::instance().mapData().m_mapID = 1001;
        Engine::SceneObject* o = Engine::SceneObject::Create("Player");
        player = o->AddComponent<MainCharacterController>();
        o->AddComponent<MainCharacter>()->m_control = player;
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/MinMap");
        ASSERT_TRUE(prefab);
        panel = prefab->Instantiate()->GetComponent<MinMap>();
        ASSERT_NE(panel, nullptr);
        Frames(2);
    }
    void TearDown() override {
        SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
        SceneHelper::ReSetPreLoading();
    }
    // Timed tasks are run by hand after each step. At the default step, the 20 frames used for the
    // coordinates make two thirds of a second.
    void Frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    int Sent(int id) const {
        int n = 0;
        for (const auto& f : sent->Frames())
            n += f.id == id;
        return n;
    }
    std::vector<std::string> Buttons() const {
        std::vector<std::string> out;
        for (const auto& b : panel->m_PreList)
            if (b && b->active())
                out.push_back(b->name() + " " + b->GetComponentInChildren<Engine::UI::Label>(true)->text());
        return out;
    }
    std::optional<SentFrames> sent;
    MainCharacterController* player = nullptr;
    MinMap* panel = nullptr;
};

TEST_F(MinMapTest, ShowsNameFlagAndCoordinatesCutTowardZero) {
    EXPECT_EQ(panel->m_mapname->text(), "Town");
    // The flag reads "wild" before any event has come; the event with true turns it to "safe".
    EXPECT_EQ(panel->m_mapflag->text(), "wild");
    UIEM::instance().OnEvent(UIEventEnum::MapFlag, true);
    EXPECT_EQ(panel->m_mapflag->text(), "safe");
    player->transform()->set_position({-0.7f, 3, 12.9f});
    Frames(20);
    // -0.7 becomes 0 and 12.9 becomes 12, both cut toward zero; the height of 3 isn't shown.
    EXPECT_EQ(panel->m_pos->text(), "(0,12)");
}

TEST_F(MinMapTest, LineGrid_RowsOfThree_ReusedButtonsKeepTheirTexts) {
    GameHelpers::instance().m_lineStates = {{1, 1}, {2, 2}, {4, 7}};
    panel->SetLine(3);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"1 busy(line 1)", "2 full(line 2)", "3 idle(line 3)"}));
    GameHelpers::instance().m_lineStates = {{1, 0}};
    panel->SetLine(5);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"1 busy(line 1)", "2 full(line 2)", "3 idle(line 3)",
                                                   "4 idle(line 4)", "5 idle(line 5)"}));
    const Engine::Vector3 origin = panel->m_startPos;
    struct Case {
        std::size_t i;
        float x, y;
    };
    // Columns are 140 apart and rows 80, going down. Index 4 is row 1, column 1, hence (140, -80).
    for (const Case& c : {Case{0, 0, 0}, Case{2, 280, 0}, Case{3, 0, -80}, Case{4, 140, -80}}) {
        const Engine::Vector3 at = panel->m_PreList[c.i]->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.x - origin.x, c.x) << c.i;
        EXPECT_FLOAT_EQ(at.y - origin.y, c.y) << c.i;
    }
    panel->SetLine(2);
    EXPECT_EQ(Buttons().size(), 2u);
    for (int n : {0, -3}) {
        panel->SetLine(n);
        EXPECT_TRUE(Buttons().empty()) << n;
    }
    // Asking for fewer lines, none or a negative number hides buttons without removing them, so
    // the five ever made are still there.
    EXPECT_EQ(panel->m_PreList.size(), 5u);
}

TEST_F(MinMapTest, LineList_AsksWhileTheCountIsUnknown_RefusedOnSomeMaps) {
    std::vector<std::string> hints;
    UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                           [&](const std::string& t) { hints.push_back(t); });
    Engine::SceneObject* list = panel->m_grid.Get();
    panel->OpenLineCallBack(list);
    EXPECT_TRUE(list->active());
    // The number of lines isn't known yet, so opening the list asks the server for it. Once
    // LinesMax is set to 3 below, opening builds three buttons and sends nothing more.
    EXPECT_EQ(Sent(13005), 1);
    panel->OpenLineCallBack(list);
    EXPECT_FALSE(list->active());
    GameHelpers::instance().LinesMax = 3;
    panel->OpenLineCallBack(list);
    EXPECT_EQ(Sent(13005), 1);
    EXPECT_EQ(Buttons().size(), 3u);
    // Closes the list, so that the refused call after it is an attempt to open.
    panel->OpenLineCallBack(list);
    SceneHelper::s_currentMapType = Map_Type::FightLand;
    panel->OpenLineCallBack(list);
    EXPECT_FALSE(list->active());
    EXPECT_EQ(hints, std::vector<std::string>{"800015"});
    UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
}

TEST_F(MinMapTest, ChoosingALine_SameLineHints_WhilePreparingStillStoresItAndCloses) {
    std::vector<std::string> hints;
    UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                           [&](const std::string& t) { hints.push_back(t); });
    GameHelpers& helpers = GameHelpers::instance();
    helpers.LinesMax = 3;
    helpers.CurrentLines = 2;
    Engine::SceneObject* list = panel->m_grid.Get();
    panel->OpenLineCallBack(list);
    panel->ChangeLineCallBack(panel->m_PreList[1].Get());
    EXPECT_EQ(hints, std::vector<std::string>{"1011351"});
    EXPECT_TRUE(list->active());
    EXPECT_EQ(helpers.NextLines, 0);
    SceneHelper::set_IsPreLoadingMap(true);
    panel->ChangeLineCallBack(panel->m_PreList[2].Get());
    EXPECT_EQ(helpers.NextLines, 3);
    EXPECT_FALSE(list->active());
    UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
}

TEST_F(MinMapTest, SeeButton_FlipsTheFlagAndTellsTheScene_NotOnTowerMaps) {
    std::vector<bool> seen;
    SEM::instance().AddEvent<bool>(Scene::SceneEventEnum::ShowPlayerMesh, this, nullptr,
                                   [&](const bool& b) { seen.push_back(b); });
    MiniMapOtherFunction* side = panel->sceneObject()->GetComponent<MiniMapOtherFunction>();
    ASSERT_NE(side, nullptr);
    side->SeeButton();
    EXPECT_FALSE(GameGlobalData::instance().m_isShowPlayerMesh);
    SceneHelper::s_currentMapType = Map_Type::Tower;
    side->SeeButton();
    // The first press reports false. The press on the tower map adds nothing, so one event is all
    // that was seen.
    EXPECT_EQ(seen, std::vector<bool>{false});
    SEM::instance().RemoveEvent<bool>(Scene::SceneEventEnum::ShowPlayerMesh, this, nullptr);
}

}  // namespace
