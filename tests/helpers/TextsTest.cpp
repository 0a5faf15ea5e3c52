/*
 * Checks the texts, colours, sprite names and number forms that GameHelpers and Caption give out.
 * Language returns the id itself when the table has no text, so an expected value such as "20012"
 * shows which id was picked without loading that text. A test that needs a real format sets it
 * with Text before calling the helper. Several cases also read the log, so the calls before such a
 * check are part of it.
 */
#include "HelpersTestSupport.h"

#include <map>

#include "config/Strength_costDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/CharacterCombat.h"
#include "helpers/Caption.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"

namespace {

// Adds nothing to HelpersTest; each test sets the texts it needs.
class TextsTest : public HelpersTest {};

TEST_F(TextsTest, LanguageFallsBackToTheIdForMissingAndEmptyTexts) {
    Text(5, "five");
    Text(6, "");
    EXPECT_EQ(GameHelpers::Language(5), "five");
    // A row with an empty text is treated like a missing one, so the screen shows an id rather
    // than nothing.
    EXPECT_EQ(GameHelpers::Language(6), "6");
    EXPECT_EQ(GameHelpers::Language(1011176), "1011176");
}

// A caption ends in one ":" whatever the table gives: bare, with its own, or full-width.
TEST_F(TextsTest, CaptionEndsInOneColon) {
    Text(7, "物理攻击");
    Text(8, "生命:");
    Text(9, "等级\uFF1A");
    // The bare text gains a colon, the second keeps its own without a double, and the full-width
    // one is replaced by the plain form.
    EXPECT_EQ(Caption::Of(7), "物理攻击:");
    EXPECT_EQ(Caption::Of(8), "生命:");
    EXPECT_EQ(Caption::Of(9), "等级:");
    EXPECT_EQ(Caption::Of(std::string()), "") << "nothing to caption";
}

TEST_F(TextsTest, NamesPickTheirLanguageIds) {
    GameHelpers& h = GameHelpers::instance();
    // The texts must be set before the array below, because its initializers already call the
    // helpers. Ids without a text here come back as their own digits.
    Text(60100, "{0}级");
    Text(4200007, "转");
    Text(20014, "Lv{0}");
    // Both strings are owned copies, so the temporaries returned by the helpers may go.
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {GameHelpers::GetCareer(2), "20012"},
        {GameHelpers::GetCareer(0), ""},
        {h.GetOccupationString(0), "1011230"},
        {GameHelpers::GetLevel(45), "Lv45"},
        {h.GetLevelString(0), "1011550"},
        {h.GetLevelString(2), "70级"},
        {h.GetLevelString(8), "5转"},
        {h.GetLevelString(9), ""},
        {h.GetPkStateString(6), "Ui_Main_zhandouType_gongsha"},
        {h.GetPkStatetext(2), "10002"},
        {h.GetPkStatetext(0), ""},
        {h.GetNewAuctionTypeString(702), "1010529"},
        {h.GetAuctionTypeString(1), ""},
        {h.GetStoneTypeName(eItemStoneType::NONE, true), "error"},
        {h.GetStoneTypeName(eItemStoneType::Item_Stone_Type_Exp, false), "404018"},
        {h.GetStoneBackNameByType(eItemStoneType::Length), ""},
        {h.GetAttributeStringByType(7), "30001"},
        {h.GetAttributeStringByType(eAttributeType::Max_PhyAttack), "1011189"},
        {h.GetAttributeStringByType(36), "1010733"},
        {GameHelpers::GetBuffTypeStr(eBuffType::BUFF_TYPE_TAOATK), "30005"},
        {GameHelpers::GetNumChinese(10), "1013265"},
        {GameHelpers::GetNumChinese(11), ""},
        {h.GetTransmigrationLevel(80, 0), "80"},
        {h.GetTransmigrationLevel(80, 2), "2转80"},
        {GameHelpers::CarrerSprite(2, 0), "Ui_Tx_fashi_nv_small"},
        {GameHelpers::CarrerSprite(3, 7), "Ui_Tx_daoshi_nan_small"},
        {GameHelpers::GetCareer(Career_Type::Warrior, Sex_Type::NoneSex, true), "Ui_Tx_zhanshi_small"},
        {GameHelpers::GetCareer(Career_Type::Master, Sex_Type::Male, false), "Ui_Tx_fashi_nan"},
        // A record whose career is not known yet names no portrait.
        {GameHelpers::GetCareer(static_cast<Career_Type>(0), Sex_Type::Female, true), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
    // The result is not the career passed on: 3 gives 1, 4 gives 3 and 0 gives 0.
    EXPECT_EQ(h.GetSexByCareer(3), 1);
    EXPECT_EQ(h.GetSexByCareer(4), 3);
    EXPECT_EQ(h.GetSexByCareer(0), 0);
}

TEST_F(TextsTest, AttributeWithoutNameIsLoggedOnlyByTheEnumerationForm) {
    GameHelpers& h = GameHelpers::instance();
    // Cast to the enumeration, 36 has no text and is logged. As a plain int it found 1010733 in
    // NamesPickTheirLanguageIds, so the argument's type decides.
    EXPECT_EQ(h.GetAttributeStringByType(static_cast<eAttributeType>(36)), "");
    EXPECT_TRUE(Engine::Log::Contains("未找到对应属性类型字符串：36"));
    // Without this the message from 36 would still be in the log and the last check would fail.
    Engine::Log::Clear();
    EXPECT_EQ(h.GetAttributeStringByType(eAttributeType::Lucky_Value), "");
    EXPECT_FALSE(Engine::Log::Contains("未找到"));
}

TEST_F(TextsTest, QualityPalettes) {
    GameHelpers& h = GameHelpers::instance();
    // For one quality: a text wrapped in its colour, the colour as a format, the bare colour tag
    // and the icon.
    struct Case {
        int q;
        const char* wrapped;
        const char* format;
        const char* color;
        const char* icon;
    };
    // The strings are compared exactly, and the helpers differ in letter case and in some colours,
    // so one cannot stand for another. Qualities 0 and 7 lie outside 1 to 6: the first two helpers
    // fall back to F4A460, the colour tag to E2E2E2 and the icon to number 06.
    const Case cases[] = {
        {1, "[E2E2E2]x[-]", "[e2e2e2]{0}[-]", "[E2E2E2]", "ui_common_equip_quality_01"},
        {2, "[09E127]x[-]", "[09e127]{0}[-]", "[00d12c]", "ui_common_equip_quality_02"},
        {5, "[E8DB0F]x[-]", "[E8DB0F]{0}[-]", "[ff9c00]", "ui_common_equip_quality_05"},
        {6, "[FF0000]x[-]", "[FF0000]{0}[-]", "[ff0000]", "ui_common_equip_quality_06"},
        {0, "[F4A460]x[-]", "[F4A460]{0}[-]", "[E2E2E2]", "ui_common_equip_quality_06"},
        {7, "[F4A460]x[-]", "[F4A460]{0}[-]", "[E2E2E2]", "ui_common_equip_quality_06"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(h.GetStringByQuality("x", c.q), c.wrapped) << c.q;
        EXPECT_EQ(GameHelpers::GetColorFormatByQuality(c.q), c.format) << c.q;
        EXPECT_EQ(GameHelpers::GetQualityColor(c.q), c.color) << c.q;
        EXPECT_EQ(h.GetQualityIconName(c.q), c.icon) << c.q;
    }
    // With one argument the same name gives the quality's own text. For 6 it has none and returns
    // the error text.
    EXPECT_EQ(h.GetStringByQuality(3), "1011702");
    EXPECT_EQ(h.GetStringByQuality(6), "[F4A460]错误色[-]");
    // These messages come from the loop above, for its qualities 7 and 0.
    EXPECT_TRUE(Engine::Log::Contains("品质为：7配置错误，默认给白色"));
    EXPECT_TRUE(Engine::Log::Contains("品质颜色配错了! 0"));
}

TEST_F(TextsTest, AttributeLinesJoinMinimumAndMaximum) {
    GameHelpers& h = GameHelpers::instance();
    // One format takes a name with minimum and maximum, the other a name with a single value.
    Text(302102014, "{0}:{1}-{2}");
    Text(302102013, "{0}:{1}");
    std::vector<std::string> lines;
    // 6 and 7 are the two ends of one attribute and join into "10-20". 12 comes without its
    // partner and gets the single form.
    h.GetAnalysisBaseAttribute({{6, 10}, {7, 20}, {12, 5}}, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"30001:10-20", "30003:5"}));
    lines.clear();
    // A maximum without its minimum gives no line at all.
    h.GetAnalysisBaseAttribute({{7, 20}}, lines);
    EXPECT_TRUE(lines.empty());
    std::string text = "kept";
    // When nothing can be put together the call returns false and leaves the caller's text alone.
    EXPECT_FALSE(h.CheckListAssemblyAttribute(12, {{12, 1}}, text));
    EXPECT_EQ(text, "kept");
}

TEST_F(TextsTest, NumbersWithTheTenThousandUnit) {
    GameHelpers& h = GameHelpers::instance();
    // From 10000 on, the number is divided by 10000 and cut, not rounded, to two decimals: 123456
    // is 12.3456 and shows 12.34. Zeros at the end are dropped, negative numbers stay plain, and a
    // very large quotient turns to the exponent form with seven digits.
    const std::pair<std::int64_t, const char*> cases[] = {
        {9999, "9999"},
        {10000, "1万"},
        {123456, "12.34万"},
        {100000, "10万"},
        {-50000, "-50000"},
        {99999999, "9999.99万"},
        {std::int64_t{123456789012}, "1.234568E+07万"},
    };
    for (const auto& [n, want] : cases)
        EXPECT_EQ(h.ShowNumWithUnit(n), want) << n;
}

TEST_F(TextsTest, StrengthenFramesAndStrictLevels) {
    Item item;
    item.m_strongLevel = 0;
    EXPECT_EQ(GameHelpers::GetStrengthBgSprite(item), "");
    item.m_strongLevel = 3;
    EXPECT_EQ(GameHelpers::GetStrengthBgSprite(item), "ui_common_attr_bk_04");
    // The strengthen level is still 3, so this shows that a god-cast level goes before it.
    item.m_GodCastLevel = 2;
    EXPECT_EQ(GameHelpers::GetStrengthBgSprite(item), "ui_common_godcast_2");
    EXPECT_EQ(GameHelpers::GetStrengthBgSprite(0), "");
    EXPECT_EQ(GameHelpers::GetStrengthBgSprite(4, 80, 12), "");  // row 48012 absent
    // The row id is the three parts written together, as 4, 80 and 12 make 48012. These make
    // 9999999999, more than an int holds, which throws, while a row that is just absent gives an
    // empty name.
    EXPECT_THROW(GameHelpers::GetStrengthBgSprite(99, 999, 99999), std::invalid_argument);
}

TEST_F(TextsTest, TransmigrationLevelFromTheLevelTable) {
    TableWriter w;
    // A level cell is either a plain level or a transmigration text and a level split by ";".
    for (const auto& [id, level] : {std::pair{1, "45"}, std::pair{2, "1转;50"}}) {
        PlayerExpDef row;
        row.m_id = id;
        row.m_level = level;
        row.SavePublicData(w);
    }
    PlayerExpDefManagerInstance::instance().LoadBytes(w.Take());
    Text(10035, "{0}级");
    GameHelpers& h = GameHelpers::instance();
    // The bool picks the form that reads the level table; an int there, as in (80, 2), means a
    // number of transmigrations. True puts the level into text 10035, false leaves it bare.
    EXPECT_EQ(h.GetTransmigrationLevel(1, true), "45级");
    EXPECT_EQ(h.GetTransmigrationLevel(1, false), "45");
    // A cell with two parts is joined as it stands, and the level format is not applied.
    EXPECT_EQ(h.GetTransmigrationLevel(2, true), "1转50");
    // Without a row, the number passed in is shown.
    EXPECT_EQ(h.GetTransmigrationLevel(3, true), "3");
}

}  // namespace
