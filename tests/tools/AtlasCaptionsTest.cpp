/*
 * Joins two inputs on the sprite name: captions from the built atlas in the binary directory, and
 * icon pairs from the fashion table in the source tree. The atlas must be built before the test
 * runs, and table rows without exactly two icons are passed over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Empty parts in the middle are kept but a trailing one is dropped: "a;;b" gives three parts, "a;"
// gives one.
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);)
        out.push_back(part);
    return out;
}

// The data pack captions each look of a fashion drawn once for each sex under one name with its
// sex: the wardrobe lists both, and two cells both reading 龙吟袍 told the player nothing.
TEST(AtlasCaptionsTest, AFashionsTwoLooks_ReadApart) {
    std::ifstream atlasIn(fs::path(ORRIN_BINARY_DIR) / "resources" / "Common.atlas");
    // With exceptions off, a missing or malformed file gives a discarded value, which the
    // assertion below reports.
    const nlohmann::json atlas = nlohmann::json::parse(atlasIn, nullptr, false);
    ASSERT_TRUE(atlas.is_object()) << "the data pack is not built";
    std::map<std::string, std::string> caption;
    for (const auto& s : atlas["sprites"])
        caption[s.value("name", "")] = s.value("caption", "");
    std::ifstream rows(fs::path(ORRIN_SOURCE_DIR) / "data" / "ConfigFiles" / "NewFashionDef.txt");
    std::string line;
    std::getline(rows, line);
    const std::vector<std::string> header = Split(line, '\t');
    std::size_t icon = 0;
    while (icon < header.size() && header[icon] != "m_fashionIcon")
        ++icon;
    ASSERT_LT(icon, header.size());
    int pairs = 0;
    while (std::getline(rows, line)) {
        const std::vector<std::string> cells = Split(line, '\t');
        if (cells.size() <= icon)
            continue;
        const std::vector<std::string> looks = Split(cells[icon], ';');
        if (looks.size() != 2)
            continue;
        ++pairs;
        // A name the atlas lacks reads as an empty caption, so it fails here too.
        EXPECT_FALSE(caption[looks[0]].empty()) << looks[0];
        EXPECT_NE(caption[looks[0]], caption[looks[1]])
            << cells[0] << ": " << looks[0] << " and " << looks[1];
    }
    // Without a single pair the loop would pass having compared nothing.
    EXPECT_GT(pairs, 0) << "the sample fashions hold a look for each sex";
}

}  // namespace
