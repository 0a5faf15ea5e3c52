/*
 * Checks how the icon text of a title row, a name and a kind number parted by a comma, turns into
 * a picture that can be asked for by kind. Rows are written with a TableWriter, loaded by the
 * manager and then looked up by id. The second test looks at what is left when a load breaks off
 * and when another load follows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/TableReader.h"
#include "config/TableWriter.h"
#include "config/TitleDefManager.h"
#include "platform/Log.h"

namespace {

TEST(WingsTitlesFashionTables, TitleIconGivesItsNameUnderItsKind) {
    struct Case {
        std::string icon;
        // Kept apart from sprites because a text that cannot be read still counts as an icon:
        // "title_y" has hasMap true and no picture.
        bool hasMap;
        std::vector<std::pair<std::int32_t, std::string>> sprites;
    };
    // Spaces around the number are accepted, parts after the second are ignored, and an empty name
    // before the comma is still a picture.
    const Case cases[] = {
        {"", false, {}},
        {"title_hero,0", true, {{0, "title_hero"}}},
        {"ui_title_anim_3,1", true, {{1, "ui_title_anim_3"}}},
        {"title_x,1,ignored,too", true, {{1, "title_x"}}},
        {"title_s, 2 ", true, {{2, "title_s"}}},
        {",0", true, {{0, ""}}},
        // Not a name and a kind: no picture rather than a guessed one.
        {"title_y", true, {}},
        {"title_z,a", true, {}},
    };
    Engine::Log::SetEcho(false);
    TableWriter writer;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        TitleDef row;
        row.m_id = 500 + i;
        row.m_icon = cases[i].icon;
        row.SavePublicData(writer);
    }
    TitleDefManager table;
    table.LoadBytes(writer.bytes());
    // One entry per row, including the row with the empty icon.
    EXPECT_EQ(table.iconData().size(), std::size(cases));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].icon);
        const TitleDefExtra* extra = table.GetExtraDataByID(500 + i);
        ASSERT_NE(extra, nullptr);
        ASSERT_EQ(extra->HasIcon(), cases[i].hasMap);
        // One name at most, under its own kind only.
        for (std::int32_t kind = 0; kind < 3; ++kind) {
            std::optional<std::string> expected;
            for (const auto& [k, name] : cases[i].sprites)
                if (k == kind)
                    expected = name;
            const auto sprite = extra->Sprite(kind);
            EXPECT_EQ(sprite.has_value(), expected.has_value()) << kind;
            if (sprite && expected)
                EXPECT_EQ(*sprite, *expected);
        }
    }
    // Id 507 is 500 plus index 7, the row "title_z,a": its unreadable kind is logged with the
    // table and the id. Turning the echo off does not keep the entry out of the log.
    EXPECT_TRUE(Engine::Log::Contains("TitleDef 507"));
    EXPECT_EQ(table.GetExtraDataByID(499), nullptr);
}

// The names point into the rows' texts: a load that stops at a repeated id keeps the rows before
// it and their pictures, and a second load gives only its own.
TEST(WingsTitlesFashionTables, TitlePicturesStayWithTheRowsALoadKeeps) {
    // The bytes reach LoadBytes as a temporary that is gone before the names are checked, so the
    // names must rest on something the table keeps.
    const auto bytes = [](const std::vector<std::pair<std::int32_t, std::string>>& rows) {
        TableWriter writer;
        for (const auto& [id, icon] : rows) {
            TitleDef row;
            row.m_id = id;
            row.m_icon = icon;
            row.SavePublicData(writer);
        }
        return writer.Take();
    };
    Engine::Log::SetEcho(false);
    TitleDefManager table;
    // The fourth row repeats id 1, so the load throws there with three rows in place. Id 1 keeps
    // "first" under kind 0, and nothing of "second,1" may appear under kind 1.
    EXPECT_THROW(table.LoadBytes(bytes({{1, "first,0"}, {2, "anim_2,1"}, {3, "bad"}, {1, "second,1"}})),
                 TableReadError);
    EXPECT_EQ(table.iconData().size(), 3u);
    EXPECT_EQ(table.GetExtraDataByID(1)->Sprite(0), "first");
    EXPECT_FALSE(table.GetExtraDataByID(1)->Sprite(1));
    EXPECT_EQ(table.GetExtraDataByID(2)->Sprite(1), "anim_2");
    EXPECT_TRUE(table.GetExtraDataByID(3)->HasIcon());
    EXPECT_FALSE(table.GetExtraDataByID(3)->Sprite(0));

    // Id 2 moves from kind 1 to kind 0, so a picture left over from the first load would be seen
    // under kind 1.
    table.LoadBytes(bytes({{2, "other,0"}}));
    EXPECT_EQ(table.iconData().size(), 1u);
    EXPECT_EQ(table.GetExtraDataByID(1), nullptr);
    EXPECT_EQ(table.GetExtraDataByID(2)->Sprite(0), "other");
    EXPECT_FALSE(table.GetExtraDataByID(2)->Sprite(1));
}

}  // namespace
