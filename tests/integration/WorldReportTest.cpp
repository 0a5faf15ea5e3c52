#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "protocol/block_14xxx.pb.h"

namespace {

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The real client in the world: a monster the server announces shows in its world report where
// the server put it, and leaves it with the server's disappear list.
TEST(WorldReportTest, UnitsTheServerAnnouncesAreReportedWhereTheServerPutThem) {
    DevServerProcess server({"--empty-bulletin"});
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    ClientRun run;
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
             "report" + std::to_string(::getpid()), "--frames", "750", "--world-report", "30"},
            120000);
    });
    const bool entered = server.WaitForCount("recv game 25005", 1, 60000) >= 1;
    if (entered) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ProtoNetWorkMessage::gs2c_look_info_monster look;
        look.set_id(777);
        look.set_monster_data_id(20001);
        look.set_hp(30);
        look.set_hpmax(30);
        look.set_x(500000);
        look.set_y(300000);
        server.Command("push game 14007 " + Hex(look.SerializeAsString()));
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
        ProtoNetWorkMessage::gs2c_actor_disapearlist gone;
        gone.add_id_list(777);
        server.Command("push game 14012 " + Hex(gone.SerializeAsString()));
    }
    player.join();
    ASSERT_TRUE(entered) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("unit 777 monster 5.00 0.00 3.00")) << run.output;
    // The last report, after the disappear list, has no such unit.
    const std::string last = run.output.substr(run.output.rfind("world "));
    EXPECT_EQ(last.find("unit 777"), std::string::npos) << last;
}

}  // namespace
