#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/NpcDefManager.h"

namespace {

std::string Npcs(const std::vector<std::pair<int, const char*>>& rows) {
    TableWriter writer;
    for (const auto& [id, function] : rows) {
        NpcDef row;
        row.m_id = id;
        row.m_function = function;
        row.m_des = "1001,10,0,20";
        row.SavePublicData(writer);
    }
    return writer.Take();
}

TEST(MapsWorldTables, NpcByFunctionIsTheFirstWhoseMainFunctionMatches) {
    NpcDefManager table;
    table.LoadBytes(Npcs({{20001, ""},
                          {20005, "12,300100"},
                          {20010, "37,1;12,5"},
                          {20020, "37"},
                          {20030, "x,37"},
                          {20040, " 41 ,2"},
                          {20050, "52,1"}}));
    const std::pair<int, int> cases[] = {
        {37, 20010},               // two NPCs offer it: the first in file order
        {12, 20005},               // 20010's second service is not its main one
        {41, 20040}, {52, 20050},  // the last row
        {99, 0},                   // nobody: 0, though the last row's function is not 0
        {1, 0},
    };
    for (const auto& [func, npc] : cases)
        EXPECT_EQ(table.getNpcByFunc(func), npc) << func;
    // An empty or unreadable function counts as 0.
    EXPECT_EQ(table.getNpcByFunc(0), 20001);
    NpcDefManager empty;
    EXPECT_EQ(empty.getNpcByFunc(0), 0);
}

}  // namespace
