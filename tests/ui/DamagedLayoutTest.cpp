#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "helpers/HelperHooks.h"
#include "platform/ClassRegistry.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "support/ShippedWindow.h"
#include "ui/framework/StartProblem.h"
#include "ui/framework/UIPanelBase.h"

namespace {

namespace fs = std::filesystem;

// A window that loads the layout it is given, as every window loads its own.
class LayoutProbeWindow : public UIPanelBase<> {
public:
    static std::string& Layout() {
        static std::string layout;
        return layout;
    }
    int failed = 0;

protected:
    void OnStart() override {
        LoadLayout("LayoutProbe", Layout(), [this](bool ok, Engine::SceneObject*) { failed += ok ? 0 : 1; });
    }
};

}  // namespace

ORRIN_CLASS(LayoutProbeWindow, "LayoutProbeWindow");

namespace {

// Every layout of the shipped data, cut in half and replaced by junk: none reads, the ones a
// player is stuck without stop the start, and any other tells the player which one is missing
// when its window first opens.
class DamagedLayoutTest : public ShippedWindowTest {
protected:
    // A resource folder of links to the packed one, but for UI/, whose layouts are all damaged.
    fs::path DamagedResources(bool cut) {
        const fs::path root = fs::path(testing::TempDir()) / (cut ? "layouts-cut" : "layouts-junk");
        fs::remove_all(root);
        fs::create_directories(root / "UI");
        for (const auto& entry : fs::directory_iterator(PackedResources()))
            if (entry.path().filename() != "UI")
                fs::create_symlink(entry.path(), root / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(PackedResources() / "UI")) {
            const fs::path to = root / "UI" / entry.path().filename();
            if (entry.path().extension() != ".xml" || entry.path().stem() == "UIRoot") {
                fs::create_symlink(entry.path(), to);
                continue;
            }
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            std::ofstream(to, std::ios::binary)
                << (cut ? bytes.substr(0, bytes.size() / 2) : "\x89PNG\r\n\x1a junk");
        }
        return root;
    }
    static std::vector<std::string> ShippedLayouts() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::path(ORRIN_SOURCE_DIR) / "data" / "UI"))
            if (entry.path().extension() == ".xml" && entry.path().stem() != "UIRoot")
                names.push_back(entry.path().stem().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(DamagedLayoutTest, EveryLayoutCutOrJunk_StopsTheStartOrTellsThePlayerWhichIsMissing) {
    const std::vector<std::string> layouts = ShippedLayouts();
    ASSERT_GT(layouts.size(), 100u);
    const std::vector<std::string>& atStart = LayoutsCheckedAtStart();
    for (const std::string& layout : atStart)
        EXPECT_NE(std::find(layouts.begin(), layouts.end(), layout), layouts.end()) << layout;
    // The shipped layouts read: the start goes on.
    EXPECT_EQ(FirstUnreadableStartLayout(), std::nullopt);

    std::vector<std::string> told;
    HelperHooks::FloatingText().Set([&](const std::string& text) { told.push_back(text); });
    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "cut in half" : "junk");
        Engine::Paths::SetResourceRoot(DamagedResources(cut));
        // The shipped layouts read above stay cached otherwise.
        Engine::Resources::Reset();
        for (const std::string& layout : layouts) {
            SCOPED_TRACE(layout);
            EXPECT_FALSE(LayoutReadable(layout));
            if (std::find(atStart.begin(), atStart.end(), layout) != atStart.end())
                continue;
            told.clear();
            LayoutProbeWindow::Layout() = layout;
            Engine::SceneObject* holder = Engine::SceneObject::Create("probe");
            auto* window = holder->AddComponent<LayoutProbeWindow>();
            Frames(5);
            EXPECT_EQ(window->failed, 1);
            EXPECT_EQ(told, std::vector<std::string>{LayoutMissingText(layout)});
            Engine::Destroy(holder);
            Frames(1);
        }
        // Each layout a player is stuck without stops the start, named, whichever is damaged.
        for (const std::string& layout : atStart) {
            const fs::path root = DamagedResources(cut);
            for (const std::string& other : atStart)
                if (other != layout) {
                    fs::remove(root / "UI" / (other + ".xml"));
                    fs::create_symlink(PackedResources() / "UI" / (other + ".xml"),
                                       root / "UI" / (other + ".xml"));
                }
            Engine::Paths::SetResourceRoot(root);
            Engine::Resources::Reset();
            EXPECT_EQ(FirstUnreadableStartLayout(), layout);
        }
    }
    HelperHooks::FloatingText().Set(nullptr);
}

}  // namespace
