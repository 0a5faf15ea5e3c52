/*
 * Loads language rows through LanguageDefManager and reads the texts back from LanguageManager,
 * the store they end up in. Both are singletons, and a load adds to the store without clearing it,
 * so an id left by an earlier load counts as a repeat. A row that fails adds nothing, and the rows
 * before it stay. Packing through TableCatalogue checks the same kind of rows but leaves the
 * client's store alone.
 */
#include <gtest/gtest.h>

#include "config/LanguageDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableCatalogue.h"
#include "platform/Singletons.h"

namespace {

class LanguageTest : public ::testing::Test {
protected:
    // The store would otherwise carry ids from one test into the next, where the same id would
    // make a load throw.
    void SetUp() override { Engine::ResetSingletons(); }
    void TearDown() override { Engine::ResetSingletons(); }

    static std::string Rows(const std::vector<std::pair<int, std::string>>& rows) {
        TableWriter w;
        for (const auto& [id, text] : rows) {
            LanguageDef row;
            row.m_languageID = id;
            row.m_chinese = text;
            row.SavePublicData(w);
        }
        return w.Take();
    }
};

TEST_F(LanguageTest, LoadMovesTheTextsIntoTheStore) {
    LanguageDefManagerInstance::instance().LoadBytes(
        Rows({{9101160, "确定"}, {8865201, "[ff0000]{0}[-] 级"}, {42, ""}}));
    const LanguageManager& store = LanguageManager::instance();
    ASSERT_NE(store.GetValueById(8865201), nullptr);
    EXPECT_EQ(*store.GetValueById(8865201), "[ff0000]{0}[-] 级");
    EXPECT_EQ(*store.GetValueById(9101160), "确定");
    // An empty text is stored as such; a missing id answers null.
    ASSERT_NE(store.GetValueById(42), nullptr);
    EXPECT_EQ(*store.GetValueById(42), "");
    EXPECT_EQ(store.GetValueById(1), nullptr);
    EXPECT_EQ(LanguageDefManagerInstance::instance().m_fileName, "LanguageDef");
    EXPECT_EQ(&LanguageDefManagerInstance::instance(),
              &SingleInstance::SingleInstance<LanguageDefManager>::instance());
}

TEST_F(LanguageTest, RepeatedIdFailsAtItsSecondRowAndTheFirstTextStays) {
    try {
        LanguageDefManagerInstance::instance().LoadBytes(Rows({{1, "a"}, {2, "b"}, {1, "c"}}));
        FAIL() << "no error";
    } catch (const TableReadError& e) {
        EXPECT_EQ(e.table(), "LanguageDef");
        // The failing row is the third one. The two before it hold one-letter texts and take six
        // bytes each, so it starts at 2 * 6 = 12.
        EXPECT_EQ(e.rowOffset(), 12u);
    }
    EXPECT_EQ(*LanguageManager::instance().GetValueById(1), "a");
    EXPECT_EQ(*LanguageManager::instance().GetValueById(2), "b");
}

// A repeated id or a text cut short leaves no row of its own behind: the store holds exactly the rows
// before it, and the id of a dropped row stays free.
TEST_F(LanguageTest, ARowThatFailsIsNotKept) {
    std::string cut = Rows({{1, "a"}, {2, "long enough to be on the heap, not in the string"}});
    // Three bytes are taken from the end of the last text, so row 2 has a readable id but an
    // incomplete text.
    cut.resize(cut.size() - 3);
    EXPECT_THROW(LanguageDefManagerInstance::instance().LoadBytes(cut), TableReadError);
    const LanguageManager& store = LanguageManager::instance();
    EXPECT_EQ(store.m_language.size(), 1u);
    EXPECT_EQ(store.GetValueById(2), nullptr);
    // Id 2 is accepted because the cut row did not reserve it. Id 1 then clashes with the first
    // load and ends this one, so id 3 is not reached and the store holds two rows.
    EXPECT_THROW(LanguageDefManagerInstance::instance().LoadBytes(Rows({{2, "b"}, {1, "c"}, {3, "d"}})),
                 TableReadError);
    EXPECT_EQ(store.m_language.size(), 2u);
    EXPECT_EQ(*store.GetValueById(1), "a");
    EXPECT_EQ(*store.GetValueById(2), "b");
    EXPECT_EQ(store.GetValueById(3), nullptr);
}

TEST_F(LanguageTest, SecondLoadFailsAtItsFirstRowBecauseTheStoreIsNotCleared) {
    const std::string bytes = Rows({{7, "x"}});
    LanguageDefManagerInstance::instance().LoadBytes(bytes);
    EXPECT_THROW(LanguageDefManagerInstance::instance().LoadBytes(bytes), TableReadError);
    EXPECT_EQ(*LanguageManager::instance().GetValueById(7), "x");
}

TEST_F(LanguageTest, PackerChecksLanguageFilesWithoutTouchingTheClientsStore) {
    const TableInfo* table = TableCatalogue::Find("LanguageDef");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->declared());
    EXPECT_EQ(&table->instance(), static_cast<ResBinaryFile*>(&LanguageDefManagerInstance::instance()));
    // Id 1 is put into the client's store first, so packing a file that also has an id 1 would
    // throw or change this text if it used that store.
    LanguageManager::instance().m_language.Add(1, "client");
    const std::string bytes = TableCatalogue::Pack(*table, "m_languageID\tm_chinese\n1\tone\n2\ttwo\n");
    EXPECT_EQ(bytes, Rows({{1, "one"}, {2, "two"}}));
    EXPECT_EQ(*LanguageManager::instance().GetValueById(1), "client");
    // Repeats within the packed file itself are still found.
    EXPECT_THROW(TableCatalogue::Pack(*table, "m_languageID\tm_chinese\n1\tone\n1\tagain\n"), TableReadError);
}

}  // namespace
