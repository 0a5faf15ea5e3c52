#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/TestWorld.h"
#include "platform/ui/LayoutChecker.h"

namespace {

// Every path, field and method the gem pages', compose window's and handbook window's layouts
// name exists.
TEST(GemsComposeSuitsLayouts, LayoutsAreSound) {
    Engine::TestWorld world;
    for (const char* name : {"UIPrefab/UIGemInlay.xml", "UIPrefab/UIGemCompound.xml", "UIEquipCompose.xml",
                             "UIEquipHandbook.xml"}) {
        std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/UI/" + name);
        std::stringstream s;
        s << in.rdbuf();
        ASSERT_FALSE(s.str().empty()) << name;
        std::string text;
        for (const auto& problem : Engine::UI::CheckLayout(name, s.str()))
            text += problem.ToString() + "\n";
        EXPECT_TRUE(text.empty()) << name << ":\n" << text;
    }
}

}  // namespace
