#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedClient.h"
#include "ScriptedRoad.h"
#include "WorldPlayer.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_16xxx.pb.h"

namespace summon_road {

namespace P = ProtoNetWorkMessage;
using P::GameCode;

int Id(GameCode code) {
    return static_cast<int>(code);
}

// The sample's summon item calls 半兽勇士 (20003) on the field.
constexpr int kSummonItem = 48000001, kBoss = 20003, kField = 1002;
const std::string kSummon = kUiAnchors + "Anchor(Center)/UIMain/UIMain(Clone)/Summon";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";

// Another player, over the protocol: it flies to the field and uses its summon item there.
struct Summoner : WorldPlayer {
    bool FlyToTheField() {
        P::c2gs_pre_transfer_shoes ask;
        ask.set_map_data_id(kField);
        game.Send(GameCode::cmd_c2gs_pre_transfer_shoes, ask);
        P::gs2c_pre_transfer_shoes granted;
        if (!game.Receive(GameCode::cmd_gs2c_pre_transfer_shoes, granted, 10000) || granted.ret_code() != 0)
            return false;
        P::c2gs_transfer_shoes go;
        go.set_map_data_id(kField);
        game.Send(GameCode::cmd_c2gs_transfer_shoes, go);
        P::gs2c_change_map moved;
        return game.Receive(GameCode::cmd_gs2c_change_map, moved, 10000) && moved.map_id() == kField;
    }
    // The item from its bag cell (a new role's start items follow the potions).
    void Summon() {
        P::c2gs_use_item use;
        use.set_index(1);
        use.set_item_data_id(kSummonItem);
        use.set_num(1);
        use.set_type(1);
        game.Send(GameCode::cmd_c2gs_use_item, use);
    }
};

// A boss summoned in the world reaches the real client's player in town, at both screens: no
// summon button before; once another player has used a summon item on the field, the local server
// tells every player where the boss stands (21015), the main view shows the summon button, and its
// tap asks, in the game's words, whether to go to 半兽勇士 now; once the boss falls, the end notice
// takes the button away.
TEST(SummonRoadTest, ABossSummonedOnTheField_ThePlayerIsOfferedTheFlight_ItsFallEndsTheOffer) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ClientProcess probe;
        FrameLogFile log(probe.dataDir());
        std::vector<std::string> args = log.ServerArgs();
        args.insert(args.end(), {"--start-items", std::to_string(kSummonItem) + ",1"});
        DevServerProcess server(args);
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const auto dir = road.client.dataDir();
        const char* keep = std::getenv("WALK_PICTURES");
        const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir;
        const std::string size = std::to_string(width);
        const auto shot = [&](const std::string& name) {
            return "dump " + (dir / (name + ".json")).string() + "\npicture " +
                   (pictures / ("Summon-" + name + "-" + size + ".png")).string() + "\n";
        };
        std::ostringstream script;
        script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
               << shot("before") << "waitfor " << kSummon << " 120\nwait 1\n"
               << shot("summoned") << "tap " << kSummon << " 10\n"
               << "waittext 半兽勇士已被召唤，是否立即前往？ 10\nwait 1\n"
               << shot("asked") << "waitgone " << kSummon << " 120\nwait 1\n"
               << shot("gone") << "quit\n";
        ClientRun run;
        std::atomic<bool> ended{false};
        const int w = width, h = height;
        std::thread player([&] {
            run = road.RunAt("summoned", script.str(), 9000, 300000, w, h,
                             {"--set", "autoFight=false", "--screenshot", (dir / "end.png").string()});
            ended = true;
        });
        Summoner summoner;
        bool entered = false, flown = false, killed = false;
        if (AwaitFile(dir / "before.json", ended)) {
            entered = summoner.Enter(server, "summoner" + std::to_string(::getpid()) + size, "召唤师");
            flown = entered && summoner.FlyToTheField();
            if (flown)
                summoner.Summon();
        }
        if (flown && AwaitFile(dir / "asked.json", ended)) {
            // The summoned boss by its unit, as the server showed it.
            std::int64_t unit = 0;
            for (const auto& look : log.Of("send", Id(GameCode::cmd_gs2c_look_info_monster)))
                if (look.value("monster_data_id", 0) == kBoss)
                    unit = FrameLogFile::Int(look, "id");
            if (unit != 0) {
                server.Command("kill " + std::to_string(unit));
                killed = true;
            }
        }
        player.join();
        ASSERT_TRUE(entered);
        ASSERT_TRUE(flown);
        ASSERT_TRUE(PlayedThrough(run));
        EXPECT_TRUE(killed);

        EXPECT_FALSE(road.Page("before.json").Shown(kSummon)) << "nothing summoned yet";
        EXPECT_TRUE(road.Page("summoned.json").Shown(kSummon));
        const DumpTree asked = road.Page("asked.json");
        EXPECT_EQ(asked.Text(kHint + "Text"), "半兽勇士已被召唤，是否立即前往？");
        EXPECT_FALSE(road.Page("gone.json").Shown(kSummon)) << "the fallen boss's offer is gone";

        const auto notices = log.Of("send", 21015);
        ASSERT_GE(notices.size(), 4u) << "to both players, the summon and its end";
        const auto& first = notices.front();
        EXPECT_EQ(first.value("monster_id", 0), kBoss);
        EXPECT_EQ(first.value("type", 0), 1);
        EXPECT_EQ(first.value("map_data_id", 0), kField);
        EXPECT_GT(first.value("left_time", 0), 0);
        EXPECT_TRUE(notices.back().empty() || notices.back().value("monster_id", 0) == 0) << "the end notice";
        log.Finish(HasFailure());
    }
}

}  // namespace summon_road
