#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/TableWriter.h"
#include "config/TitleDefManager.h"
#include "platform/Log.h"

namespace {

TEST(WingsTitlesFashionTables, TitleIconGivesItsNameUnderItsKind) {
    struct Case {
        std::string icon;
        bool hasMap;
        std::vector<std::pair<std::int32_t, std::string>> sprites;
    };
    const Case cases[] = {
        {"", false, {}},
        {"title_hero,0", true, {{0, "title_hero"}}},
        {"ui_title_anim_3,1", true, {{1, "ui_title_anim_3"}}},
        {"title_x,1,ignored,too", true, {{1, "title_x"}}},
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
    EXPECT_EQ(table.iconData().size(), std::size(cases));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].icon);
        const TitleDefExtra* extra = table.GetExtraDataByID(500 + i);
        ASSERT_NE(extra, nullptr);
        ASSERT_EQ(extra->SpriteList() != nullptr, cases[i].hasMap);
        if (!extra->SpriteList())
            continue;
        ASSERT_EQ(extra->SpriteList()->size(), cases[i].sprites.size());
        for (const auto& [kind, name] : cases[i].sprites)
            EXPECT_EQ(extra->SpriteList()->at(kind), name);
    }
    EXPECT_TRUE(Engine::Log::Contains("TitleDef 505"));
    EXPECT_EQ(table.GetExtraDataByID(499), nullptr);
}

}  // namespace
