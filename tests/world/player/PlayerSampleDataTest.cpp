/*
 * Reads prefab XML from the source tree's data folder, then parses and instantiates it in a test
 * world, where a reported problem fails the test. Models have their cast clip searched for two
 * event names as well. A failed ASSERT in the loop also ends the run for the names after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Prefab.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"

namespace {

// A file that cannot be opened gives an empty string, so callers check for that.
std::string Read(const std::string& relative) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every player body, the revive flash and the career rings load without a problem; the bodies'
// cast clip carries the sound and hit moments the cast state listens for.
TEST(PlayerSampleDataTest, BodiesAndEffectsLoad_CastClipsCarrySoundAndHit) {
    Engine::TestWorld world;
    std::vector<std::string> files;
    for (const char* career : {"ZS", "FS", "DS"})
        for (const char* sex : {"M", "F"})
            files.push_back(std::string("Models/L01_") + career + "_" + sex + "_neiyi");
    for (const char* effect : {"fuhuo", "guangquan_yellow", "guangquan_blue", "guangquan_green"})
        files.push_back(std::string("Effect/") + effect);
    for (const std::string& name : files) {
        SCOPED_TRACE(name);
        const std::string text = Read(name + ".xml");
        ASSERT_FALSE(text.empty());
        std::string error;
        auto prefab = Engine::Prefab::Parse(name, name + ".xml", text, error);
        ASSERT_TRUE(prefab) << error;
        std::vector<std::string> problems;
        EXPECT_TRUE(prefab->Instantiate(nullptr, &problems));
        // The message is built only when the check fails, so front() is not reached on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        if (name.rfind("Models/", 0) == 0) {
            const auto clip = text.find("skill:1.1:");
            ASSERT_NE(clip, std::string::npos);
            // The clip's entry runs up to the next ';', which keeps events of later clips out of
            // the search.
            const std::string events = text.substr(clip, text.find(';', clip) - clip);
            EXPECT_NE(events.find("Sound@"), std::string::npos);
            EXPECT_NE(events.find("Hit@"), std::string::npos);
        }
    }
}

}  // namespace
