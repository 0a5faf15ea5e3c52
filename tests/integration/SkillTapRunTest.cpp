#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

namespace {

const std::string kSlot0 =
    "UIRootInstrance/UI Root/Camera/Anchor/Panel/Anchor(BottomRight)/SkillButton/Button1";

long long Int(const nlohmann::json& v) {
    if (v.is_string())
        return std::stoll(v.get<std::string>());
    return v.is_number() ? v.get<long long>() : 0;
}

// The real client, logged in by itself but with no auto play, is taken to the field by the
// server; a chicken is spawned beside it and the input script taps the first skill slot through
// the pointer path, as a finger would, until well past the kill. The server's frame log tells the
// rest.
class SkillTapRunTest : public ::testing::Test {
protected:
    SkillTapRunTest() {
        m_log = client.dataDir().parent_path() / (client.dataDir().filename().string() + "-frames.jsonl");
        std::filesystem::remove(m_log);
    }
    ~SkillTapRunTest() override {
        std::error_code ec;
        if (!HasFailure())
            std::filesystem::remove(m_log, ec);
    }

    struct Logged {
        std::string dir;
        int id = 0;
        long long ms = 0;
        nlohmann::json fields;
    };
    std::vector<Logged> Frames(const std::string& dir, int id) const {
        std::vector<Logged> out;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("dir", "") == dir && j.value("id", 0) == id)
                out.push_back({dir, id, j.value("ms", 0LL), j.value("fields", nlohmann::json::object())});
        }
        return out;
    }
    // The values of the single-property updates of one kind, in order.
    std::vector<long long> Singles(int type) const {
        std::vector<long long> out;
        for (const auto& f : Frames("send", 12010))
            if (Int(f.fields.value("type", nlohmann::json(0))) == type)
                out.push_back(Int(f.fields.value("value", nlohmann::json(0))));
        return out;
    }
    bool Effect(int type) const {
        for (const auto& f : Frames("send", 12020))
            for (const auto& entry : f.fields.value("effectlist", nlohmann::json::array()))
                for (const auto& e : entry.value("effects", nlohmann::json::array()))
                    if (Int(e.value("effect_type", nlohmann::json(0))) == type)
                        return true;
        return false;
    }

    ClientProcess client;
    std::filesystem::path m_log;
};

TEST_F(SkillTapRunTest, TapsOnSlotZeroCastAtTheSpawnedMonster_UntilItDiesAndDrops) {
    DevServerProcess server({"--log", m_log.string()});
    ASSERT_GT(server.httpPort(), 0);
    const auto scriptFile = client.dataDir() / "script.txt";
    {
        std::ofstream script(scriptFile);
        // The bar of the town, then time for the server's transfer to the field and the spawn.
        script << "waitfor " << kSlot0 << " 60\nwait 12\n";
        for (int i = 0; i < 20; ++i)
            script << "tap " << kSlot0 << " 10\nwait 1.2\n";
        script << "quit\n";
    }
    const std::string account = "skilltap" + std::to_string(::getpid());
    ClientRun run;
    std::thread player([&] {
        run = client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--set",
                          "autoLogin=true", "--account", account, "--input-script", scriptFile.string(),
                          "--frames", "3600"},
                         180000);
    });
    const bool entered = server.WaitForCount("recv game 25007", 1, 60000) == 1;
    std::string spawned;
    if (entered) {
        server.Command("transfer 1002");
        if (server.WaitForCount("recv game 12041", 1, 10000) == 1) {
            // The field's born point is (8, 8): the chicken stands 1.5 away, within every reach.
            std::this_thread::sleep_for(std::chrono::seconds(3));
            server.Command("spawn 20001 9.5 8 1002");
            spawned = server.WaitFor("ok spawn ", 5000);
        }
    }
    player.join();
    ASSERT_TRUE(entered) << run.output;
    ASSERT_FALSE(spawned.empty()) << run.output;
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("arrived on map 1002 (Map_Field)")) << run.output;
    EXPECT_TRUE(run.Printed("input script: tap " + kSlot0)) << run.output;
    const long long monster = std::stoll(spawned.substr(9));

    // The slot's skill, as the role's properties placed it (the log leaves out a place of 0), and
    // the role's HP then.
    long long slotSkill = 0;
    long long hp = 0;
    for (const auto& f : Frames("send", 12008)) {
        hp = Int(f.fields.value("hp", nlohmann::json(0)));
        for (const auto& s : f.fields.value("skills", nlohmann::json::array()))
            if (Int(s.value("place", nlohmann::json(0))) == 0)
                slotSkill = Int(s.value("skill_id", nlohmann::json(0)));
    }
    ASSERT_NE(slotSkill, 0);

    const auto casts = Frames("recv", 12017);
    ASSERT_FALSE(casts.empty()) << run.output;
    // A kill that counts for the role's kill task sends the task run back to the fight, with its
    // own choice of skills: the taps are the casts before the task first heard of a kill.
    const auto progress = Frames("send", 19005);
    const long long firstProgress =
        progress.empty() ? std::numeric_limits<long long>::max() : progress.front().ms;
    for (const auto& cast : casts)
        if (cast.ms < firstProgress) {
            EXPECT_EQ(Int(cast.fields.value("skill_id", nlohmann::json(0))), slotSkill);
        }
    const Logged& first = casts.front();
    EXPECT_EQ(Int(first.fields.value("skill_id", nlohmann::json(0))), slotSkill);
    EXPECT_EQ(Int(first.fields.value("targetid", nlohmann::json(0))), monster);
    // Cast at the server time less 300 ms, within a few frames of when the server read it (the
    // request leaves on the connection's worker after the step that entered the cast).
    EXPECT_NEAR(static_cast<double>(Int(first.fields.value("time", nlohmann::json(0)))),
                static_cast<double>(first.ms - 300), 150.0);
    // Answered: the cast shown to its viewers, then its effects.
    const auto shown = Frames("send", 12018);
    const auto effects = Frames("send", 12020);
    ASSERT_FALSE(shown.empty());
    ASSERT_FALSE(effects.empty());
    EXPECT_GE(effects.front().ms, first.ms);
    // Taps went on until the kill: its effect, the removal a second later and a drop on the ground.
    EXPECT_TRUE(Effect(5));
    EXPECT_FALSE(Frames("send", 14012).empty());
    EXPECT_FALSE(Frames("send", 14009).empty());
    // The kill's experience raised the logged experience; the chicken's blows lowered the HP.
    const auto exp = Singles(5);
    ASSERT_FALSE(exp.empty());
    EXPECT_GT(exp.front(), 0);  // a new role starts at 0
    const auto hps = Singles(6);
    ASSERT_FALSE(hps.empty());
    EXPECT_LT(hps.back(), hp);
}

}  // namespace
