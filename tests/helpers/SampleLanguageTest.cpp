#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

// The sample language table as its rows: id to text.
std::map<std::string, std::string> SampleLanguageRows() {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/ConfigFiles/LanguageDef.txt");
    std::map<std::string, std::string> rows;
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos)
            rows[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return rows;
}

// Texts that code shows for a fixed purpose say that purpose: a mail's time left carries its
// number, a refused entry and a lost connection have words of their own, each tip heading names
// its own section.
TEST(SampleLanguageTest, FixedPurposeTexts_SayWhatTheirCallersShow) {
    const auto rows = SampleLanguageRows();
    ASSERT_FALSE(rows.empty());
    struct Case {
        const char* id;
        const char* mustHold;
    };
    for (const Case c : {Case{"80037", "{0}分钟"}, Case{"80038", "{0}小时"}, Case{"80039", "{0}天"},
                         Case{"760043", "角色"}, Case{"404023", "连接"}, Case{"404024", "连接"},
                         // The item tips' headings: the base section's, then the random one's.
                         Case{"300301003", "基础"}, Case{"300301002", "随机"}}) {
        const auto it = rows.find(c.id);
        ASSERT_NE(it, rows.end()) << c.id;
        EXPECT_NE(it->second.find(c.mustHold), std::string::npos) << c.id << ": " << it->second;
    }
}

}  // namespace
