#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "platform/ui/Caption.h"
#include "platform/ui/Text.h"
#include "support/LayoutGeometry.h"

namespace caption_size {

namespace fs = std::filesystem;

const std::string kChat = kUiAnchors + "Anchor(Left)/UIChat/UIChat(Clone)/Chat/";
const std::string kHouse = kUiAnchors + "Anchor(Center)/UIAuctionHouse/UIAuctionHouse(Clone)";
// The smallest size a text reads at, captions of sprites included.
constexpr int kSmallest = 12;

struct Screen {
    int width, height;
};

class CaptionSizeRoadTest : public ::testing::TestWithParam<Screen> {};

// Each sprite under `root` that writes a caption in itself (a channel's badge, a currency) and whose
// box holds a text of the smallest size: the size the painter fits it at, by its caption. The
// badges' 系统 and 世界 and the house's 元宝 were written 7 to 8 px tall, and then the house's rows
// cut their 元宝 and 绑定金币 short (元…).
struct Written {
    std::string caption;
    int px;
    bool whole;
};
std::vector<Written> CaptionSizes(const nlohmann::json& dump, const std::string& root) {
    std::vector<Written> out;
    for (const auto& o : dump["objects"]) {
        const std::string caption = o.value("caption", std::string());
        if (caption.empty() || o.contains("outline") || !o.value("activeInHierarchy", false) ||
            !o.contains("rect") || !layout_geometry::Under(o.value("path", ""), root))
            continue;
        const layout_geometry::Box b = layout_geometry::ReadBox(o.at("rect"));
        const float w = b[2] - b[0], h = b[3] - b[1];
        const float inset = Engine::UI::CaptionFit::Inset(w, h);
        if (h - 2 * inset < kSmallest)
            continue;
        const Engine::UI::CaptionFit fit = Engine::UI::FitCaption(Engine::UI::DecodeUtf8(caption), w, h);
        out.push_back({caption, fit.px, fit.whole()});
    }
    return out;
}

// A line said on the world channel comes back with its channel's badge, and the auction house names
// its currency: each caption is written whole at a text's smallest size or more, at both screens.
TEST_P(CaptionSizeRoadTest, ChannelBadgesAndTheHousesCurrency_ReadAtATextsSize) {
    const Screen s = GetParam();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const auto page = [&](const char* name) { return (dir / (std::string(name) + ".json")).string(); };
    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
    // WALK_PICTURES=DIR keeps a picture of the house's rows.
    const char* pictures = std::getenv("WALK_PICTURES");
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\nwait 2\ntap " << kUiAnchors
           << "Anchor(TopLeft)/MinChat/ChatBtn 10\nwaitfor " << kChat << "Channels/World 30\nwait 1\ntap "
           << kChat << "Channels/World\nwait 1\ntap " << kChat
           << "InputArea/Input\nwait 0.5\ntype 大家好\ntap " << kChat
           << "InputArea/Send\nwaittext 大家好 20\nwait 1\ndump " << page("chat") << "\ntap " << kChat
           << "Exit\nwait 1.5\ntap " << bottom << "HpMp/back\nwait 1\ntap " << bottom
           << "BottomBtn/Auction 10\nwaitfor " << kHouse << "/Browse/Goods/Grid/Row0 30\nwait 2\ndump "
           << page("house") << "\n"
           << (pictures ? "picture " +
                              (fs::path(pictures) / ("UIAuctionHouse-rows-" + size + ".png")).string() + "\n"
                        : std::string())
           << "quit\n";
    std::vector<std::string> extra{"--auto-map", "1001"};
    if (pictures)
        extra.insert(extra.end(), {"--screenshot", (dir / "end.png").string()});
    const ClientRun run = road.RunAt("captionsize" + std::to_string(s.width), script.str(), 4000, 150000,
                                     s.width, s.height, extra);
    ASSERT_TRUE(PlayedThrough(run));
    std::set<std::string> read;
    for (const auto& [name, root] :
         {std::pair{"chat.json", kChat.substr(0, kChat.size() - 1)}, std::pair{"house.json", kHouse}}) {
        const DumpTree t = road.Page(name);
        ASSERT_FALSE(t.tree.is_discarded()) << name;
        for (const Written& w : CaptionSizes(t.tree, root)) {
            read.insert(w.caption);
            EXPECT_GE(w.px, kSmallest)
                << size << " in " << name << ": \"" << w.caption << "\" is written " << w.px << " px tall";
            EXPECT_TRUE(w.whole) << size << " in " << name << ": \"" << w.caption << "\" is cut short";
        }
    }
    for (const char* caption : {"世界", "元宝", "绑定金币"})
        EXPECT_TRUE(read.count(caption)) << size << ": no caption " << caption << " was shown";
}

INSTANTIATE_TEST_SUITE_P(Screens, CaptionSizeRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace caption_size
