/*
 * Checks that rune upgrades and four-images items end up the same on the client and on a local
 * server process. The fixture loads the config tables, enters the world and waits until the runes
 * and the sample item have arrived, so a test starts from known state. A test then sets the
 * managers' selection, sends a request, runs frames until the pending list is empty and compares
 * the client's maps with the server's own report. A derived fixture enters with another career and
 * reads its attack runes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "DevServerProcess.h"
#include "InWorldRoad.h"
#include "ScriptedClient.h"
#include "config/FourPowerUnLockDefManager.h"
#include "config/ItemDefManager.h"
#include "config/tables/FourImagesRefining.h"
#include "core/GameGlobalData.h"
#include "growth/fourimages/FourInagesMgr.h"
#include "growth/runes/RuneStoneManager.h"
#include "login/ChoiceRoleData.h"
#include "net/MapServer.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "world/player/PlayerData.h"

namespace {

using CommonEnum::rune_slot_type;
using CommonEnum::rune_type;

// The sample data's first-level green dragon; its type is 1.
constexpr int kDragon = 47000011;

// "a=b,c=d" into a map.
std::map<std::string, std::string> Pairs(const std::string& list) {
    // Splits at commas, then at the first '=' of each entry: "1:3=500,2:4=600" gives "1:3" ->
    // "500" and "2:4" -> "600". An entry without '=' is dropped, a repeated key keeps its last
    // value, and an empty list gives an empty map.
    std::map<std::string, std::string> out;
    std::stringstream in(list);
    for (std::string entry; std::getline(in, entry, ',');)
        if (const auto eq = entry.find('='); eq != std::string::npos)
            out[entry.substr(0, eq)] = entry.substr(eq + 1);
    return out;
}

// The client's rune code and four-images code against the local server process, driven here
// in-process: the client's managers send, the server answers, the client's handlers apply.
class RuneFourImagesRoadTest : public InWorldRoadTest {
protected:
    void SetUp() override {
        InWorldRoadTest::SetUp();
        ASSERT_GT(server.gamePort(), 0);
        LoadPacked(Soul_infoDefManagerInstance::instance());
        LoadPacked(Soul_unlockDefManagerInstance::instance());
        LoadPacked(FourPowerDefManagerInstance::instance());
        LoadPacked(FourPowerUnLockDefManagerInstance::instance());
        LoadPacked(ItemDefManagerInstance::instance());
        ASSERT_TRUE(FourPowerDefManagerInstance::instance().GetDataByID(kDragon));
        // SetUp runs on the finished object, so the virtual Career() reaches a derived fixture's
        // override here.
        EnterWorld(server, "growth", "Rhune", Career());
        // An ASSERT that fails inside a helper only leaves that helper, so SetUp has to stop
        // itself here.
        ASSERT_FALSE(HasFatalFailure());
        // The first requests of the two features, as the game entry sends them.
        RuneStoneManager::instance().InitRequest();
        FourInagesMgr::instance().RequestFourInagesPartInfo();
        ASSERT_TRUE(FrameUntil([] { return !RuneStoneManager::instance().MyRunes().empty(); }, 600));
        // The equip test counts this item from 1 to 0 and back to 1, so it must be in the bag
        // before a test body starts.
        ASSERT_TRUE(FrameUntil([] { return Bag().GetPackageIDItemNum(kDragon) == 1; }, 600));
    }
    virtual int Career() const { return 1; }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    static ItemManager& Bag() { return Player().m_items; }
    void State(std::map<std::string, std::string>& runes, std::map<std::string, std::string>& four) {
        server.Command("growth-state");
        const std::string line = server.WaitFor("ok growth-state", 5000);
        ASSERT_FALSE(line.empty());
        const auto r = line.find("runes=");
        const auto f = line.find(" four=");
        ASSERT_NE(r, std::string::npos);
        ASSERT_NE(f, std::string::npos);
        // Both markers are six characters long. In "runes=1:3=500 four=" the first is at r and the
        // second at r + 13, so the length is 13 - 6 = 7, which is "1:3=500". With no runes the
        // length is 0 and the map stays empty.
        runes = Pairs(line.substr(r + 6, f - r - 6));
        four = Pairs(line.substr(f + 6));
    }
    // Keys are "slot:type" as numbers, the form the server's line must use for the two maps to
    // compare equal.
    static std::map<std::string, std::string> ClientRunes() {
        std::map<std::string, std::string> out;
        for (const auto& [slot, types] : RuneStoneManager::instance().MyRunes())
            for (const auto& [type, id] : types)
                out[std::to_string(static_cast<int>(slot)) + ":" + std::to_string(static_cast<int>(type))] =
                    std::to_string(id);
        return out;
    }
    static std::map<std::string, std::string> ClientFour() {
        std::map<std::string, std::string> out;
        for (const auto& part : FourInagesMgr::instance().m_partInfos)
            for (const auto& slot : part.infos())
                if (slot.four_power_id() != 0)
                    out[std::to_string(part.part()) + ":" + std::to_string(slot.position())] =
                        std::to_string(slot.four_power_id());
        return out;
    }
    // The step name is printed with a mismatch, since one test calls this after several steps.
    void ExpectAgree(const char* step) {
        std::map<std::string, std::string> runes, four;
        State(runes, four);
        EXPECT_EQ(ClientRunes(), runes) << step;
        EXPECT_EQ(ClientFour(), four) << step;
    }

    DevServerProcess server{{"--start-bind-coins", "100000"}};
};

TEST_F(RuneFourImagesRoadTest, RuneUpgradedTwiceWhileTheSelectionMoves_ThenAFourImagesItemOnAndOff) {
    RuneStoneManager& runes = RuneStoneManager::instance();
    const auto weapon = rune_slot_type::slot_Weapon;
    const std::int32_t first = runes.RuneOf(weapon, rune_type::Huben);
    const std::int32_t other = runes.RuneOf(weapon, rune_type::Wenchang);
    ASSERT_NE(first, 0);
    ASSERT_NE(other, 0);
    const Soul_infoDef* row = Soul_infoDefManagerInstance::instance().GetDataByID(first);
    ASSERT_TRUE(row && row->m_next_id != 0);
    const Soul_infoDef* next = Soul_infoDefManagerInstance::instance().GetDataByID(row->m_next_id);
    // The test upgrades the same rune twice, so its chain needs two further levels: first,
    // row->m_next_id, next->m_next_id.
    ASSERT_TRUE(next && next->m_next_id != 0);
    ExpectAgree("at entry");

    runes.SelectedSlot = weapon;
    runes.SelectedType = rune_type::Huben;
    runes.SelectedStone = first;
    runes.SendUpgrade();
    ASSERT_TRUE(FrameUntil([&runes] { return runes.PendingUpgrades().empty(); }, 600));
    EXPECT_EQ(runes.RuneOf(weapon, rune_type::Huben), row->m_next_id);
    ExpectAgree("first upgrade");

    // The second press, then another rune is chosen before its answer comes back.
    runes.SendUpgrade();
    runes.SelectedType = rune_type::Wenchang;
    runes.SelectedStone = other;
    ASSERT_TRUE(FrameUntil([&runes] { return runes.PendingUpgrades().empty(); }, 600));
    // The answer must land on the rune the request was sent for, not on the one selected when it
    // arrives.
    EXPECT_EQ(runes.RuneOf(weapon, rune_type::Huben), next->m_next_id);
    EXPECT_EQ(runes.RuneOf(weapon, rune_type::Wenchang), other);
    EXPECT_EQ(runes.SelectedStone, other);
    ExpectAgree("second upgrade");

    FourInagesMgr& four = FourInagesMgr::instance();
    four.m_curSelectPart = 2;
    four.m_curSelectSolt = 1;
    four.RequestEquip(kDragon);
    // The player looks at another part before the answer.
    four.m_curSelectPart = 5;
    four.m_curSelectSolt = 2;
    ASSERT_TRUE(FrameUntil([&four] { return four.PendingEquips().empty(); }, 600));
    EXPECT_EQ(four.HeldAt(2, 1), kDragon);
    EXPECT_EQ(four.HeldAt(5, 2), 0);
    // The bag is waited for on its own, so the test does not need it to change in the same frame
    // as the pending list.
    ASSERT_TRUE(FrameUntil([] { return Bag().GetPackageIDItemNum(kDragon) == 0; }, 600));
    ExpectAgree("put on");

    // TakeOff has no argument and goes by the selection, which was moved to 5:2 above, so it is
    // set back to 2:1 where the item sits.
    four.m_curSelectPart = 2;
    four.m_curSelectSolt = 1;
    four.TakeOff();
    ASSERT_TRUE(FrameUntil([&four] { return four.PendingTakeOffs().empty(); }, 600));
    EXPECT_EQ(four.HeldAt(2, 1), 0);
    ASSERT_TRUE(FrameUntil([] { return Bag().GetPackageIDItemNum(kDragon) == 1; }, 600));
    ExpectAgree("taken off");
}

// Only the career differs; the base fixture's own test is not run again for this class.
class TaoistRuneRoadTest : public RuneFourImagesRoadTest {
protected:
    int Career() const override { return 3; }
};

// A taoist's attack rune in every slot is the taoist kind, so the rune page names 道术攻击 for the
// rune's line as for its totals.
TEST_F(TaoistRuneRoadTest, EveryAttackRuneIsTheTaoistKind) {
    ASSERT_TRUE(FrameUntil([] { return Player().m_info.m_career == 3; }, 600));
    // The loop below would pass on an empty map, so the number of slots is fixed first.
    ASSERT_EQ(RuneStoneManager::instance().MyRunes().size(), 4u);
    for (const auto& [slot, types] : RuneStoneManager::instance().MyRunes()) {
        const auto attack = types.find(rune_type::Gouchen);
        ASSERT_NE(attack, types.end()) << static_cast<int>(slot);
        const Soul_infoDef* row = Soul_infoDefManagerInstance::instance().GetDataByID(attack->second);
        ASSERT_NE(row, nullptr) << attack->second;
        EXPECT_EQ(row->m_type, 6) << static_cast<int>(slot);
        EXPECT_GT(row->m_dow_max, 0) << static_cast<int>(slot);
    }
    ExpectAgree("a taoist at entry");
}

}  // namespace
