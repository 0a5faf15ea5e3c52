/*
 * Follows a line from DebugHelper to the printed log and to the per-category store read through
 * DebugManager, and separately checks the numbered files of DebugSaveFileManager. Two static
 * switches steer the first path: m_debug lets lines through at all, and the tests turn on
 * m_showInWindow before they read the store.
 */
#include <gtest/gtest.h>

#include "CoreTestWorld.h"
#include "core/DebugManager.h"
#include "core/DebugSaveFileManager.h"
#include "platform/PersistentFiles.h"

namespace {

using OrrinCommon::DebugTools::DebugManager;
using OrrinCommon::DebugTools::DebugSaveFileManager;
using DebugHelperTest = CoreTest;

TEST_F(DebugHelperTest, PrintedLine_CategoryName_Literal_Text_AtItsSeverity) {
    DebugHelper::LogError(DebugTypeEnum::NetWorkLog, "lost");
    DebugHelper::LogWarning(DebugTypeEnum::UI, "odd");
    // A value without a category name is printed as its number.
    DebugHelper::Log(static_cast<DebugTypeEnum>(42), "plain");
    EXPECT_TRUE(Engine::Log::Contains("NetWorkLog log :   lost", Engine::LogSeverity::Error));
    EXPECT_TRUE(Engine::Log::Contains("UI log :   odd", Engine::LogSeverity::Warning));
    EXPECT_TRUE(Engine::Log::Contains("42 log :   plain", Engine::LogSeverity::Message));
}

TEST_F(DebugHelperTest, SwitchedOffOrEmpty_PrintsAndFilesNothing) {
    // Storing is on, so the null at the end is owed to the other switch and the empty text.
    DebugHelper::m_showInWindow = true;
    DebugHelper::m_debug = false;
    DebugHelper::Log(DebugTypeEnum::RunningLog, "hidden");
    DebugHelper::m_debug = true;
    DebugHelper::LogError(DebugTypeEnum::RunningLog, "");
    EXPECT_TRUE(Engine::Log::Lines().empty());
    EXPECT_EQ(DebugManager::instance().GetData(DebugTypeEnum::RunningLog), nullptr);
}

TEST_F(DebugHelperTest, Store_KeepsLatest120PerCategory) {
    DebugHelper::m_showInWindow = true;
    for (int i = 0; i < 121; ++i)
        DebugHelper::Log(DebugTypeEnum::Task, "line " + std::to_string(i));
    DebugHelper::Log(DebugTypeEnum::Skill, "other");
    const auto* task = DebugManager::instance().GetData(DebugTypeEnum::Task);
    ASSERT_NE(task, nullptr);
    ASSERT_EQ(task->m_data.size(), 120u);
    EXPECT_EQ(task->m_data.front().m_data, "line 1");
    EXPECT_EQ(DebugManager::instance().GetData(DebugTypeEnum::Skill)->m_data.size(), 1u);
    // A category that was never written to has no record, not an empty one.
    EXPECT_EQ(DebugManager::instance().GetData(DebugTypeEnum::MsgLog), nullptr);
}

TEST_F(DebugHelperTest, NodeText_IsLongDateTwoBlanksText) {
    using namespace std::chrono;
    OrrinCommon::DebugTools::DebugNodeData node("hello", system_clock::now());
    const std::string text = node.ToString();
    // Seven characters are the two blanks and "hello"; the date before them varies with the clock.
    EXPECT_EQ(text.substr(text.size() - 7), "  hello");
    EXPECT_NE(text.find(", "), std::string::npos);
}

TEST_F(DebugHelperTest, FileLog_RotatesAfterPassingTheLimit_AndOnStop) {
    DebugSaveFileManager* m = DebugSaveFileManager::instance();
    ASSERT_NE(m->m_file, nullptr);
    const std::string folder = "DebugLog/" + m->m_foldPath + "/";
    m->AddLog(std::string(5099, 'a'));  // 5100 bytes with its line end
    EXPECT_EQ(m->m_file->m_index, 0);
    // The size is checked after the write, so the line that crosses the limit stays whole in the
    // old file: 5100 bytes are still allowed, 5130 are not.
    m->AddLog(std::string(29, 'b'));  // 5130: over the limit, closed after writing
    EXPECT_EQ(m->m_file->m_index, 1);
    EXPECT_EQ(Engine::PersistentFiles::ReadText(folder + "Debug_log0.txt")->size(), 5130u);
    m->AddLog("next");
    EXPECT_EQ(*Engine::PersistentFiles::ReadText(folder + "Debug_log1.txt"), "next\n");
    // Stop moves on to the next file although this one holds five bytes; Save then lets go of the
    // file.
    m->Stop();
    EXPECT_EQ(m->m_file->m_index, 2);
    EXPECT_TRUE(Engine::PersistentFiles::FileExists(folder + "Debug_log2.txt"));
    m->Save();
    EXPECT_EQ(m->m_file, nullptr);
}

}  // namespace
