/*
 * Feeds two word tables and the guild reward parser small inputs with gaps in them. One templated
 * check serves both word tables: it loads three rows, expects the one without a word to be skipped
 * with a warning, then appends a repeated id and expects a throw. The reward parser is static, so
 * its cases are plain cell strings and need no table.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "config/FobiddenWordDefManager.h"
#include "config/GuildTaskRewardDefManager.h"
#include "config/KeywordDefManager.h"
#include "platform/Log.h"

namespace {

// Word points to the member that holds the text, because the two row types name that field
// differently.
template <class Manager, class Def, TableString Def::*Word>
void EmptyWordsAreLeftOut() {
    Engine::Log::SetEcho(false);
    Engine::Log::Clear();
    TableWriter writer;
    for (const auto& [id, word] : std::vector<std::pair<int, const char*>>{{7, "坏蛋"}, {2, ""}, {3, "gm"}}) {
        Def row;
        row.m_id = id;
        row.*Word = word;
        row.SavePublicData(writer);
    }
    Manager table;
    table.LoadBytes(writer.bytes());
    ASSERT_EQ(table.data().size(), 2u) << table.m_fileName;
    EXPECT_EQ(table.data().at(0).second.*Word, "坏蛋");
    EXPECT_EQ(table.data().at(1).second.*Word, "gm");
    EXPECT_EQ(table.GetDataByID(2), nullptr);
    EXPECT_TRUE(Engine::Log::Contains(table.m_fileName + ": row 2", Engine::LogSeverity::Warning));

    // A repeated id is still an error.
    Def again;
    again.m_id = 7;
    again.*Word = "x";
    again.SavePublicData(writer);
    // The writer still holds the first three rows, so this load reads ids 7, 2, 3 and then 7
    // again. The first 7 and the 3 stay, which makes two rows.
    EXPECT_THROW(table.LoadBytes(writer.bytes()), TableReadError);
    EXPECT_EQ(table.data().size(), 2u);
}

TEST(GuildTeamChatTables, KeywordsAndForbiddenWordsWithoutAWordAreLeftOut) {
    EmptyWordsAreLeftOut<KeywordDefManager, KeywordDef, &KeywordDef::m_key>();
    EmptyWordsAreLeftOut<FobiddenWordDefManager, FobiddenWordDef, &FobiddenWordDef::m_word>();
}

TEST(GuildTeamChatTables, GuildTaskRewardsAreTheEntriesOfThreeOrMoreParts) {
    using R = std::vector<std::array<int, 2>>;
    const std::pair<const char*, R> cases[] = {
        {"40000001,5,1", {{40000001, 5}}},  // one entry needs no ";"
        {"40000001,5,1;", {{40000001, 5}}},
        {"40000001,5,1;80000010,20,0", {{40000001, 5}, {80000010, 20}}},
        {"40000001,5,x;80000010,20", {{40000001, 5}}},  // the third part is not read, but must be there
        {"40000001,5", {}},
        {"x,5,1;80000010,20,0", {{80000010, 20}}},
        {"", {}},
        {";;", {}},
    };
    // An entry whose id is not a number is dropped by itself: "x,5,1;80000010,20,0" still gives
    // the second reward.
    for (const auto& [cell, rewards] : cases)
        EXPECT_EQ(GuildTaskRewardDefManager::GetRewards(cell), rewards) << cell;
}

}  // namespace
