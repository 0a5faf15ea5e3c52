#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"

namespace {

const std::string kSlot0 =
    "UIRootInstrance/UI Root/Camera/Anchor/Panel/Anchor(BottomRight)/SkillButton/Button1";

long long Int(const nlohmann::json& v) {
    if (v.is_string())
        return std::stoll(v.get<std::string>());
    return v.is_number() ? v.get<long long>() : 0;
}

// The login road to a new role of the creation window's career button, up to the main view once
// the login's notices have gone: the window rolls a career of its own, and each career's first
// slot holds a skill of its own.
std::string NewRoleOf(const std::string& careerButton) {
    const std::string create = walk::Root("UICreateRole"), recent = walk::Root("UIRecentServer"),
                      notice = walk::Root("UINotice");
    return "waitfor " + recent + "Enter 60\nwait 2\ntapif " + notice + "Close 20\nwait 1\ntap " + recent +
           "Enter 10\nwaitfor " + create + "Create 60\nwait 2\ntapif " + create + careerButton +
           " 3\nwait 1.5\ntap " + create + "Create 10\nwaitfor " + kUiAnchors +
           "Anchor(Bottom)/HpMp/back 120\n" + walk::kLoginNoticesGone;
}

// The real client, logged in as a new warrior but with no auto play, is taken to the field by the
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
        script << NewRoleOf("Careers/Career1") << "waitfor " << kSlot0 << " 60\nwait 12\n";
        for (int i = 0; i < 20; ++i)
            script << "tap " << kSlot0 << " 10\nwait 1.2\n";
        script << "quit\n";
    }
    const std::string account = "skilltap" + std::to_string(::getpid());
    ClientRun run;
    std::thread player([&] {
        run = client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--account",
                          account, "--input-script", scriptFile.string(), "--frames", "4800"},
                         240000);
    });
    const bool entered = server.WaitForCount("recv game 25007", 1, 120000) == 1;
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

// Each career's four skills as a newcomer finds them on the bar, each tapped once as a finger
// would, against a chicken held beside the role (one that wanders off leaves the reach) and with a
// few HP gone (not so many that a potion fills the bar): every cast is reported as its row says and
// the server answers as the skill's words promise.
enum class Kind { Strike, Heal, Buff };
struct CareerSkills {
    const char* button;  // the creation window's career button
    const char* name;
    struct Slot {
        int skill;
        Kind kind;
    };
    std::array<Slot, 4> slots;
};

// A skill row's columns the casts are weighed by.
struct Row {
    int mp = 0, power = 0, buff = 0;
};
Row ReadRow(int id) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/ConfigFiles/SkillDef.txt");
    std::string line;
    std::getline(in, line);
    std::vector<std::string> head;
    auto split = [](const std::string& l) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t tab; (tab = l.find('\t', start)) != std::string::npos; start = tab + 1)
            cells.push_back(l.substr(start, tab - start));
        cells.push_back(l.substr(start));
        return cells;
    };
    head = split(line);
    const auto col = [&](const std::vector<std::string>& cells, const std::string& name) {
        const auto at = std::find(head.begin(), head.end(), name);
        const std::size_t i = static_cast<std::size_t>(at - head.begin());
        return at == head.end() || i >= cells.size() || cells[i].empty() ? 0 : std::stoi(cells[i]);
    };
    while (std::getline(in, line)) {
        const auto cells = split(line);
        if (!cells.empty() && cells[0] == std::to_string(id))
            return {col(cells, "m_mp"), col(cells, "m_power"), col(cells, "m_autoJudge")};
    }
    return {};
}

class SkillSlotsRunTest : public ::testing::TestWithParam<CareerSkills> {};

TEST_P(SkillSlotsRunTest, EachSlotCastsAsItsSkillSays_TheServerAnswersWithItsRow) {
    const CareerSkills& career = GetParam();
    ClientProcess client;
    const auto dir = client.dataDir();
    const auto log = dir.parent_path() / (dir.filename().string() + "-frames.jsonl");
    DevServerProcess server({"--log", log.string()});
    ASSERT_GT(server.httpPort(), 0);
    const std::string bar = kUiAnchors + "Anchor(BottomRight)/SkillButton/";
    const std::string hp = kUiAnchors + "Anchor(Bottom)/HpMp/hpValue";
    const char* buttons[] = {"Button1", "Wheel/Button2", "Wheel/Button3", "Wheel/Button4"};
    std::ostringstream script;
    script << NewRoleOf(career.button)
           // The field, the chicken and the hurt come from the server meanwhile.
           << "waittext 比奇城郊 60\nwait 8\n";
    for (int i = 0; i < 4; ++i)
        script << "dump " << (dir / ("before" + std::to_string(i) + ".json")).string() << "\ntap " << bar
               << buttons[i] << " 10\nwait 2.2\ndump "
               << (dir / ("after" + std::to_string(i) + ".json")).string() << "\n";
    // A swipe up on the first button aims at players: the stranger beside the role is chosen; a
    // swipe down aims at monsters again and lets him go.
    script << "drag " << bar << "Button1 0 60\nwait 1\ndump " << (dir / "up.json").string() << "\ndrag "
           << bar << "Button1 0 -60\nwait 1\ndump " << (dir / "down.json").string() << "\nquit\n";
    std::ofstream(dir / "script.txt") << script.str();
    ClientRun run;
    std::thread player([&] {
        run = client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--account",
                          std::string("slots") + career.name + std::to_string(::getpid()), "--input-script",
                          (dir / "script.txt").string(), "--frames", "6000", "--set", "autoFight=false"},
                         240000);
    });
    const bool entered = server.WaitForCount("recv game 25007", 1, 120000) == 1;
    std::string spawned;
    if (entered) {
        server.Command("transfer 1002");
        if (server.WaitForCount("recv game 12041", 1, 10000) == 1) {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            server.Command("spawn 20001 9.5 8 1002");
            spawned = server.WaitFor("ok spawn ", 5000);
            server.Command("add-player 路人");
            server.Command("hold on");
            server.Command("hurt 12");
        }
    }
    player.join();
    ASSERT_TRUE(entered) << run.output;
    ASSERT_FALSE(spawned.empty()) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const long long monster = std::stoll(spawned.substr(9));

    std::vector<nlohmann::json> frames;
    {
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("server", "") == "game" && j.contains("id"))
                frames.push_back(std::move(j));
        }
    }
    const auto field = [](const nlohmann::json& f, const char* name) {
        return Int(f["fields"].value(name, nlohmann::json(0)));
    };
    long long self = 0;
    for (const auto& f : frames)
        if (f["dir"] == "send" && f["id"] == 12008)
            self = field(f, "player_id");
    ASSERT_NE(self, 0);
    const auto label = [&](const std::string& file) {
        std::ifstream in(dir / file);
        const auto tree = nlohmann::json::parse(in, nullptr, false);
        const nlohmann::json* e = tree.is_discarded() ? nullptr : DumpEntry(tree, hp);
        return e ? e->value("label", "") : std::string();
    };

    for (int i = 0; i < 4; ++i) {
        const auto& slot = career.slots[static_cast<std::size_t>(i)];
        const Row row = ReadRow(slot.skill);
        SCOPED_TRACE(std::string(career.name) + " slot " + std::to_string(i) + " skill " +
                     std::to_string(slot.skill));
        // The cast report, and the MP the role held before it.
        std::size_t at = frames.size();
        long long mp = -1;
        for (std::size_t k = 0; k < frames.size(); ++k) {
            const auto& f = frames[k];
            if (f["dir"] == "send" && f["id"] == 12008)
                mp = field(f, "mp");
            if (f["dir"] == "send" && f["id"] == 12010 && field(f, "type") == 7)
                mp = field(f, "value");
            if (f["dir"] == "recv" && f["id"] == 12017 && field(f, "skill_id") == slot.skill) {
                at = k;
                break;
            }
        }
        ASSERT_LT(at, frames.size()) << "no cast reported";
        const long long target = field(frames[at], "targetid");
        EXPECT_EQ(target, slot.kind == Kind::Strike ? monster : slot.kind == Kind::Heal ? self : 0);
        // The server's answers to it, in the frames it sent before the next request it read.
        bool shown = false, struck = false, buffed = false;
        long long healed = -1, mpAfter = -1, hpAfter = -1;
        for (std::size_t k = at + 1; k < frames.size() && frames[k]["dir"] != "recv"; ++k) {
            const auto& f = frames[k];
            const int id = f["id"];
            if (id == 12018 && field(f, "casterid") == self && field(f, "skillid") == slot.skill)
                shown = true;
            if (id == 12010 && field(f, "type") == 7 && mpAfter < 0)
                mpAfter = field(f, "value");
            if (id == 12010 && field(f, "type") == 6)
                hpAfter = field(f, "value");
            if (id == 12013 && field(f, "buff_id") == row.buff)
                buffed = true;
            if (id == 12020 && field(f, "casterid") == self)
                for (const auto& entry : f["fields"].value("effectlist", nlohmann::json::array()))
                    for (const auto& e : entry.value("effects", nlohmann::json::array())) {
                        const long long type = Int(e.value("effect_type", nlohmann::json(0)));
                        const long long to = Int(entry.value("targetid", nlohmann::json(0)));
                        if (type == 2 && to == monster && Int(e.value("data", nlohmann::json(0))) > 0)
                            struck = true;
                        if (type == 4 && to == self)
                            healed = Int(e.value("data", nlohmann::json(0)));
                    }
        }
        EXPECT_TRUE(shown) << "the cast was not shown to its viewers";
        EXPECT_EQ(mpAfter, mp - row.mp) << "the MP taken is not the row's";
        EXPECT_EQ(struck, slot.kind == Kind::Strike);
        EXPECT_EQ(buffed, slot.kind == Kind::Buff);
        if (slot.kind == Kind::Heal) {
            // More than the power was gone: the whole power comes back, and the bar shows it.
            EXPECT_EQ(healed, row.power);
            EXPECT_GT(hpAfter, 0);
            const std::string before = label("before" + std::to_string(i) + ".json"),
                              after = label("after" + std::to_string(i) + ".json");
            ASSERT_FALSE(before.empty());
            EXPECT_GT(std::stoi(after), std::stoi(before)) << before << " then " << after;
        } else {
            EXPECT_EQ(healed, -1);
        }
    }

    const std::string head = kUiAnchors + "Anchor(Top)/OtherHeadInfo/Name";
    const auto page = [&](const char* file) {
        std::ifstream in(dir / file);
        return DumpTree{nlohmann::json::parse(in, nullptr, false)};
    };
    const DumpTree up = page("up.json"), down = page("down.json");
    EXPECT_TRUE(up.Shown(head)) << "no player chosen by the swipe up";
    EXPECT_EQ(up.Text(head), "路人");
    EXPECT_FALSE(down.Shown(head) && down.Text(head) == "路人") << "the swipe down kept the player";
}

INSTANTIATE_TEST_SUITE_P(
    Careers, SkillSlotsRunTest,
    ::testing::Values(
        CareerSkills{
            "Careers/Career1",
            "warrior",
            {{{10011, Kind::Strike}, {10031, Kind::Strike}, {10041, Kind::Strike}, {10051, Kind::Buff}}}},
        CareerSkills{
            "Careers/Career2",
            "mage",
            {{{20011, Kind::Strike}, {20031, Kind::Strike}, {20041, Kind::Strike}, {20051, Kind::Buff}}}},
        CareerSkills{
            "Careers/Career3",
            "taoist",
            {{{30011, Kind::Heal}, {30031, Kind::Strike}, {30041, Kind::Strike}, {30051, Kind::Buff}}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
