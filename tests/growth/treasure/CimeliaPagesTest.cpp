/*
 * Drives the treasure window through its real layout and checks what the player would see: stars,
 * buttons, attribute rows, the cost slider, the level-up tap, the tab chosen on opening and the
 * medal page. Most tests call Open, which puts a row and a stock into UICimeliaDataMgr, opens the
 * window if needed and selects the tab, and then read the widgets of the CimeliaItem it returns.
 * Two tests at the end run the picture animation without any window.
 */
#include <gtest/gtest.h>

#include "GrowthPageTest.h"
#include "core/DebugHelper.h"
#include "growth/medal/UIMedal.h"
#include "growth/treasure/CimeliaDes.h"
#include "growth/treasure/CimeliaItem.h"
#include "growth/treasure/UICimelia.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_26xxx.pb.h"
#include "ui/hud/ForecastDataMgr.h"
#include "ui/widgets/UICommonHint.h"

namespace {

class CimeliaPagesTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({"UICimelia"});
        TableWriter w;
        // Type 1 gets rows 1100 to 1121 at the default cost of 10; type 2 gets rows 2100 to 2102
        // that cost nothing.
        CimeliaRows(w, 1, 1, 0, 21);
        CimeliaRows(w, 1, 2, 0, 2, 0);
        CimeliaDefManagerInstance::instance().LoadBytes(w.Take());
        OpenFunctions({21, 22, 23, 24});
        ConstRow(8, 500);
        Text(302101001, "level");
        Text(302101002, "step");
        Text(302102002, "{0}x{1}");
        Text(70127, "{0}/{1}");
        Text(21125000, "too fast");
        Text(302102012, "{0}:");
        Text(302102013, "{0},{1}");
        Text(302102014, "{0},{1},{2}");
        Text(302102011, "{0}-{1}");
        // Needs the rows loaded above and the career set by StartWith, since the step list is
        // filtered by the player's career.
        UICimeliaDataMgr::instance().GetCimeliaStepsId();
    }
    // Shows one row with a given stock and returns the page item, or null if the window did not
    // open. `rowId` must be in the loaded table, because the row is dereferenced at once to get
    // its type. Later calls in a test reuse the same window, so they also check that old display
    // state is replaced.
    CimeliaItem* Open(int rowId, std::int64_t own) {
        UICimeliaDataMgr& mgr = UICimeliaDataMgr::instance();
        const CimeliaDef* row = CimeliaDefManagerInstance::instance().GetDataByID(rowId);
        const auto type = static_cast<eCimeliaType>(row->m_type);
        mgr.SetCurCimeliaData(type, row);
        // Written straight into the map, before the window opens, so the first build of the page
        // already has the stock.
        mgr.MyCimeliaOwn[type] = own;
        mgr.set_CurCimeliaType(type);
        if (!window)
            window = ui().OpenUI<UICimelia>();
        Frames(5);
        // Raises the event a tab press raises; without it a window that is already open would not
        // be told of the new row.
        UIEM::instance().OnEvent<eCimeliaType, Engine::SceneObject*>(UIEventEnum::CimeliaListBtn, type,
                                                                     nullptr);
        return window ? window->sceneObject()->GetComponentInChildren<CimeliaItem>(true) : nullptr;
    }
    static int LitStars(CimeliaItem* item) {
        int lit = 0;
        Engine::Transform* grid = item->m_StarGrid->transform();
        // Star n is child n of the grid, so counting starts at 1 and child 0 is left out.
        for (int i = 1; i < grid->childCount(); ++i)
            lit += grid->GetChild(i)->sceneObject()->GetComponent<Engine::UI::Sprite>()->spriteName() ==
                   "ui_common_star_101";
        return lit;
    }
    UICimelia* window = nullptr;
};

TEST_F(CimeliaPagesTest, Layouts_NameOnlyWhatExists) {
    for (const char* name : {"UI/UICimelia.xml", "UI/UISpecialRing.xml"}) {
        std::string text;
        // Problems are gathered into one text, so a failure names all of them for that layout and
        // not just the first.
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            text += problem.ToString() + "\n";
        EXPECT_TRUE(text.empty()) << name << ":\n" << text;
    }
}

TEST_F(CimeliaPagesTest, LevelPage_StarsButtonStepMarkAndPictureSet_ByLevel) {
    struct Case {
        int level;
        int stars;
        const char* button;
        const char* mark;
        int pictureSet;
    };
    // A full step shows ten stars, not zero: level 10 gives ((10 - 1) % 10) + 1 = 10 stars and
    // mark (10 - 1) / 10 = 0, while level 11 starts again with one star and mark 1. Level 0 is the
    // exception with no star. It comes last on purpose, after the top level, so the lit star has
    // to go out and the level-up button has to come back.
    for (const Case& c : {Case{10, 10, "step", "ui_common_wing_mark_00", 1},
                          Case{11, 1, "level", "ui_common_wing_mark_01", 1},
                          Case{21, 1, "level", "ui_common_wing_mark_02", 2},
                          Case{0, 0, "level", "ui_common_wing_mark_00", 1}}) {
        SCOPED_TRACE(c.level);
        CimeliaItem* item = Open(1100 + c.level, 0);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->iStar, c.stars);
        EXPECT_EQ(LitStars(item), c.stars) << "star n is child n";
        // Ten star entries at every level, so showing another row in the same window must not add
        // more.
        EXPECT_EQ(item->m_ListStar.size(), 10u);
        EXPECT_EQ(TextOf(item->m_LvUpLabel), c.button);
        EXPECT_EQ(item->m_StepsSpr->spriteName(), c.mark);
        EXPECT_EQ(item->currentLevel, c.pictureSet);
        // Level 21 is the last row, with next ID 0, so the maximum button takes the place of the
        // level-up button.
        EXPECT_EQ(Shown(item->m_LvUpBtn), c.level != 21);
        EXPECT_EQ(Shown(item->m_MaxLvBtn), c.level == 21);
    }
    // The description panel shows the step of the level and its stars.
    EXPECT_EQ(CimeliaStarCount(19, 10), 9);
    // 20 % 10 would be 0, but a completed step counts as ten stars.
    EXPECT_EQ(CimeliaStarCount(20, 10), 10);
}

TEST_F(CimeliaPagesTest, Attributes_ShowCritAsPercentages_AndTheTopLevelHidesNextValues) {
    CimeliaItem* item = Open(1110, 30);
    ASSERT_NE(item, nullptr);
    // Level 10: attack 20-30, hp 110, crit 50; the next level crit 55.
    ASSERT_EQ(item->m_curListAtr.size(), 3u);
    auto value = [](const Engine::Ref<Engine::SceneObject>& row) {
        return row->transform()->Find("value")->sceneObject()->GetComponent<Engine::UI::Label>()->text();
    };
    // Low and high attack share one row, (10 + 10)-(20 + 10), which is why four filled columns
    // give three rows.
    EXPECT_EQ(value(item->m_curListAtr[0]), "20-30");
    // Crit is stored in thousandths: 50 / 1000 is 5.0%, and the next level's 55 is 5.5%.
    EXPECT_EQ(value(item->m_curListAtr[2]), "5.0%");
    ASSERT_EQ(item->m_nextListAtr.size(), 3u);
    // A next row names its attribute as the current row does, then its value.
    const std::string crit = item->m_curListAtr[2]->GetComponent<Engine::UI::Label>()->text();
    EXPECT_EQ(item->m_nextListAtr[2]->GetComponent<Engine::UI::Label>()->text(), crit + " 5.5%");
    EXPECT_FALSE(Shown(item->m_MaxValue));
    // 30 owned against a cost of 10 is a ratio of 3; the slider stops at 1 while the label keeps
    // the true numbers.
    EXPECT_FLOAT_EQ(item->m_ConsumSlider->value(), 1.0f);
    EXPECT_EQ(TextOf(item->m_ConsumNum), "30/10");

    item = Open(1121, 7);
    EXPECT_TRUE(Shown(item->m_MaxValue));
    for (const auto& row : item->m_nextListAtr)
        EXPECT_FALSE(Shown(row));
    // At the top level there is nothing to pay for, so the slider is full even though 7 is below
    // the row's cost of 10.
    EXPECT_FLOAT_EQ(item->m_ConsumSlider->value(), 1.0f);
}

TEST_F(CimeliaPagesTest, Slider_OfAFreeLevelIsFull_NotADivisionByZero) {
    // Aegis rows cost 0.
    CimeliaItem* item = Open(2101, 0);
    ASSERT_NE(item, nullptr);
    // Cost and stock are both 0 here, so a plain stock / cost would be 0 / 0.
    EXPECT_FLOAT_EQ(item->m_ConsumSlider->value(), 1.0f);
    // And the tap sends: owned 0 is not below a cost of 0.
    TimeUtility::PinClock(std::int64_t{1700000010} * 1000);
    item->LevelUpOnClick();
    EXPECT_EQ(Sent(26033), 1);
}

TEST_F(CimeliaPagesTest, LevelUpTap_WaitsForTheReply_ThenForTheCoolDown) {
    // A stock of 100 against a cost of 10 keeps the material check out of the first two parts of
    // the test.
    CimeliaItem* item = Open(1105, 100);
    ASSERT_NE(item, nullptr);
    TimeUtility::PinClock(std::int64_t{1700000010} * 1000);
    item->LevelUpOnClick();
    const auto request = sent->Only<ProtoNetWorkMessage::c2gs_cimelia_level_up>(26033);
    EXPECT_EQ(request.id(), 1105);
    EXPECT_TRUE(UICimeliaDataMgr::instance().m_bLevelUpWaiting);
    // The reply handler picks its wording from this ID, so it has to be stored when the request
    // goes out.
    EXPECT_EQ(UICimeliaDataMgr::instance().CurLvUpId(), 1105);
    // From here on the count of 26033 frames has to stay at 0.
    sent->Clear();
    // Pending: ignored without a text.
    item->LevelUpOnClick();
    EXPECT_TRUE(messages.empty());
    // Answered, but inside the cool-down: the text, nothing sent.
    UICimeliaDataMgr::instance().m_bLevelUpWaiting = false;
    // 400 ms after the first tap. The waiting flag was just lowered by hand, so only the cool-down
    // can stop this tap.
    TimeUtility::PinClock(std::int64_t{1700000010} * 1000 + 400);
    item->LevelUpOnClick();
    EXPECT_EQ(messages, std::vector<std::string>{"too fast"});
    EXPECT_EQ(Sent(26033), 0);
    // Short of material: the offer to get it, nothing sent.
    UICimeliaDataMgr::instance().MyCimeliaOwn[eCimeliaType::BloodJade] = 1;
    // Ten seconds later the cool-down is over, which leaves the stock of 1 against a cost of 10 as
    // the reason for not sending.
    TimeUtility::PinClock(std::int64_t{1700000020} * 1000);
    item->LevelUpOnClick();
    EXPECT_EQ(Sent(26033), 0);
    EXPECT_NE(ui().GetUI<UICommonHint>(), nullptr);
}

TEST_F(CimeliaPagesTest, OpenedFromTheForecast_ShowsTheTabItsEntryNames) {
    TableWriter w;
    CimeliaRows(w, 1, 1, 0, 21);
    CimeliaRows(w, 1, 2, 0, 2, 0);
    CimeliaRows(w, 1, 3, 0, 2, 0);
    // Types 1 and 2 are written again beside type 3 because the table is loaded as a whole.
    CimeliaDefManagerInstance::instance().LoadBytes(w.Take());
    UICimeliaDataMgr& mgr = UICimeliaDataMgr::instance();
    for (int type = 1; type <= 3; ++type)
        mgr.SetCurCimeliaData(static_cast<eCimeliaType>(type),
                              CimeliaDefManagerInstance::instance().GetDataByID(type * 1000 + 100 + 1));
    // The chosen type differs from the forecast's tab 3, so seeing Office proves that the forecast
    // entry won.
    mgr.set_CurCimeliaType(eCimeliaType::BloodJade);
    auto entry = ForecastData::Build(7);
    entry->m_tabIndex = 3;
    ForecastDataMgr::instance().m_lastData = entry;
    ForecastDataMgr::instance().set_IsFromForecast(true);
    // Open is not used here: it raises the tab event itself and would hide which tab the window
    // picks on its own.
    window = ui().OpenUI<UICimelia>();
    Frames(5);
    ASSERT_NE(window, nullptr);
    CimeliaItem* item = window->sceneObject()->GetComponentInChildren<CimeliaItem>(true);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_CimeliaType, eCimeliaType::Office);
    // Closed again, the flag drops and the next opening follows the chosen type.
    window->sceneObject()->GetComponentInChildren<UICimeliaWindow>(true)->CloseWnd();
    EXPECT_FALSE(ForecastDataMgr::instance().IsFromForecast());
}

TEST_F(CimeliaPagesTest, MedalPage_IsWiredInTheTreasureWindow_AndShowsTheStock) {
    Open(1101, 5);
    ASSERT_NE(window, nullptr);
    // The medal page is inactive while a treasure tab shows, as the last check confirms, so the
    // lookup passes true to find it anyway.
    UIMedal* medal = window->sceneObject()->GetComponentInChildren<UIMedal>(true);
    ASSERT_NE(medal, nullptr);
    EXPECT_TRUE(medal->m_LvUpBtn && medal->m_LvUpBtnLabel && medal->MainMedal && medal->NextMainMedal &&
                medal->HaveCoin && medal->HaveHonor && medal->HaveRanXue && medal->Rule);
    EXPECT_EQ(medal->Attributes.size(), 4u);
    EXPECT_EQ(medal->NextAttributes.size(), 4u);
    EXPECT_EQ(medal->NeedMaterialNum.size(), 2u);
    Player().m_info.m_honor = 420;
    // The honor changed after the window was built, so the label has to be refreshed before it can
    // show 420.
    medal->SetNeedLabel();
    EXPECT_EQ(TextOf(medal->HaveHonor), "420");
    EXPECT_FALSE(medal->sceneObject()->activeInHierarchy()) << "a treasure tab hides the medal page";
}

TEST(CimeliaPictureAnimationTest, MovesOnOncePerPeriod_AndLoadsEachFrameOnce) {
    Engine::TestWorld world;
    for (int i = 1; i <= 6; ++i)
        world.WriteResource("Texture/BloodJade/DragonSpirit_1_" + std::to_string(i) + ".texture",
                            R"({"width": 64, "height": 64})");
    CimeliaPictureAnimation picture;
    std::vector<std::string> shown;
    std::string path;
    // Ten seconds at thirty frames a second with a 0.2 s period: fifty frames, not three hundred.
    for (int frame = 0; frame < 300; ++frame) {
        // Step returns true only when the picture moves on, and then `path` names the new frame;
        // on other frames `path` is left unused.
        if (picture.Step(1.0f / 30, 0.2f, eCimeliaType::DragonSpirit, 1, path)) {
            shown.push_back(path);
            picture.Texture(path);
        }
        ASSERT_LE(picture.index, picture.count);
    }
    // 10 s / 0.2 s is 50 changes. Adding 1/30 three hundred times in floats can miss the last one,
    // so 49 passes too.
    EXPECT_GE(shown.size(), 49u);
    EXPECT_LE(shown.size(), 50u);
    EXPECT_EQ(shown[0], "Texture/BloodJade/DragonSpirit_1_1");
    EXPECT_EQ(shown[6], "Texture/BloodJade/DragonSpirit_1_1") << "six frames, then round again";
    // Texture was called for each of the roughly fifty changes, yet the six files were loaded once
    // each and then reused.
    EXPECT_EQ(picture.loads, 6u);
}

// A set whose frames are not shipped leaves the picture blank: that is said, once per frame, and
// the frame is not looked for again.
TEST(CimeliaPictureAnimationTest, AMissingFrame_IsReportedOnce) {
    Engine::TestWorld world;
    DebugHelper::m_debugError = true;
    // The count below covers the whole log, so earlier entries have to go first.
    Engine::Log::Clear();
    CimeliaPictureAnimation picture;
    EXPECT_EQ(picture.Texture("Texture/BloodJade/Aegis_9_1"), nullptr);
    EXPECT_EQ(picture.Texture("Texture/BloodJade/Aegis_9_1"), nullptr);
    EXPECT_EQ(Engine::Log::Count("treasure picture frame missing: Texture/BloodJade/Aegis_9_1",
                                 Engine::LogSeverity::Error),
              1u);
    // A failed lookup does not count as a load, although it is remembered.
    EXPECT_EQ(picture.loads, 0u);
}

}  // namespace
