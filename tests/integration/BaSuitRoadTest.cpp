/*
 * Moves two pieces of one slot on and off and checks after each step that the client's memory and
 * the server hold the same lists. The client runs inside the test, so its state is read straight
 * from its singletons, while the server's comes as one text line through a control command. Both
 * sides are turned into maps of the same form, which lets ExpectAgree compare them whole. Each
 * request has to settle before the next step or comparison, since the reply is handled only while
 * frames run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "InWorldRoad.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "core/GameGlobalData.h"
#include "growth/basuit/BaEquipMgr.h"
#include "login/ServerDataManager.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "world/player/PlayerData.h"

namespace {

// Two helmets of the sample data's first suit, both for slot 3.
constexpr int kHelmet = 8081003;
constexpr int kWarHelmet = 8081013;
constexpr int kSlot = 3;

// "cell:item:uid" or "type:slot:item:uid" entries of the server's 'ba' state line.
std::map<std::string, std::string> Entries(const std::string& list) {
    std::map<std::string, std::string> out;
    std::stringstream in(list);
    for (std::string entry; std::getline(in, entry, ',');)
        if (!entry.empty()) {
            // The number of colons tells the two forms apart. "4:8081003:77" has two and becomes
            // key "4", value "8081003:77"; "1:3:8081003:77" has three and is split at the second
            // colon into key "1:3" and the same value.
            const auto cut = entry.find(':', entry.find(':') + 1);
            const bool worn = std::count(entry.begin(), entry.end(), ':') == 3;
            out[entry.substr(0, worn ? cut : entry.find(':'))] =
                entry.substr((worn ? cut : entry.find(':')) + 1);
        }
    return out;
}

class BaSuitRoadTest : public InWorldRoadTest {
protected:
    void SetUp() override {
        InWorldRoadTest::SetUp();
        LoadPacked(BaEquipmentDefManagerInstance::instance());
        ASSERT_TRUE(BaEquipmentDefManagerInstance::instance().GetDataByID(kHelmet));
        EnterWorld(server, "basuit", "Bahr");
        // A failed ASSERT inside EnterWorld leaves only that function, so SetUp must look for it
        // and stop here itself.
        ASSERT_FALSE(HasFatalFailure());
        // In the map, the packages go out, and the suit's requests are answered from then on.
        ASSERT_TRUE(FrameUntil([] { return Bag().GetPackageIDItemNum(kWarHelmet) == 1; }, 600));
    }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    static ItemManager& Bag() { return Player().m_items; }
    // Finds by item id and returns the first match, or null when the bag has none. That is exact
    // here because the server gives one piece of each id.
    static std::shared_ptr<Item> Piece(int itemId) {
        for (const auto& [slot, item] : Bag().PackageItems())
            if (item && item->ItemID() == itemId)
                return item;
        return nullptr;
    }
    // Runs frames until the manager no longer waits for a reply. False means it was still waiting
    // when the limit was reached.
    bool Settled() {
        return FrameUntil([] { return !BaEquipMgr::instance().m_pending; }, 600);
    }
    // The client's pieces, as the server's control line writes them.
    static std::map<std::string, std::string> ClientBag() {
        std::map<std::string, std::string> out;
        // Items without a 'ba' equipment row are left out. The key is the position the item itself
        // holds, so a piece whose position went stale after a move shows up as a difference.
        for (const auto& [slot, item] : Bag().PackageItems())
            if (item && BaEquipmentDefManagerInstance::instance().GetDataByID(item->ItemID()))
                out[std::to_string(item->PackagePos())] =
                    std::to_string(item->ItemID()) + ":" + std::to_string(item->ID());
        return out;
    }
    static std::map<std::string, std::string> ClientWorn() {
        std::map<std::string, std::string> out;
        for (const auto& suit : Player().m_BaEquips)
            for (const auto& item : suit->items())
                out[std::to_string(suit->type()) + ":" + std::to_string(item.index())] =
                    std::to_string(item.item_id()) + ":" + std::to_string(item.id());
        return out;
    }
    // The server's worn list and bag, from its control line.
    void ServerState(std::map<std::string, std::string>& worn, std::map<std::string, std::string>& bag) {
        server.Command("ba-state");
        const std::string line = server.WaitFor("ok ba-state", 5000);
        ASSERT_FALSE(line.empty());
        const auto w = line.find("worn=");
        const auto b = line.find(" bag=");
        ASSERT_NE(w, std::string::npos);
        ASSERT_NE(b, std::string::npos);
        // Both marks are five characters long, hence the two fives. From "worn=1:3:8081003:77
        // bag=4:8081013:78" the first cut takes the text between the marks and the second takes
        // the rest; an empty list gives an empty map.
        worn = Entries(line.substr(w + 5, b - w - 5));
        bag = Entries(line.substr(b + 5));
    }
    void ExpectAgree(const char* step) {
        std::map<std::string, std::string> worn, bag;
        ServerState(worn, bag);
        EXPECT_EQ(ClientWorn(), worn) << step;
        EXPECT_EQ(ClientBag(), bag) << step;
    }

    // Built with the fixture, before SetUp logs in, so both pieces are already part of the start
    // settings when the role enters.
    DevServerProcess server{{"--start-ba", std::to_string(kHelmet) + "," + std::to_string(kWarHelmet)}};
};

// Puts a piece on, swaps it for the other and takes that off: after each reply the client's bag
// and worn list are the server's, and each piece keeps its uuid throughout.
TEST_F(BaSuitRoadTest, PutOnSwapTakeOff_TheListsAgreeAndEachPieceKeepsItsUuid) {
    BaEquipMgr& mgr = BaEquipMgr::instance();
    // The requests below name no suit type, while the checks read type 1, so the manager's current
    // type has to be set first.
    mgr.m_curBaEquipType = 1;
    const auto helmet = Piece(kHelmet);
    const auto war = Piece(kWarHelmet);
    ASSERT_TRUE(helmet && war);
    // Copied as plain numbers before anything moves, so later checks compare against the uuids at
    // entry whatever becomes of the item objects.
    const std::int64_t helmetUid = helmet->ID();
    const std::int64_t warUid = war->ID();
    ASSERT_NE(helmetUid, warUid);
    ExpectAgree("at entry");

    ASSERT_TRUE(mgr.ReqEquipOn(kHelmet, helmetUid, helmet->PackagePos(), kSlot));
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Player().GetBaEquipMent(1, kSlot));
    EXPECT_EQ(Player().GetBaEquipMent(1, kSlot)->id(), helmetUid);
    ExpectAgree("put on");

    // Noted before the swap, because the helmet taken off must land in the very cell the other
    // piece leaves.
    const int warCell = war->PackagePos();
    ASSERT_TRUE(mgr.ReqEquipOn(kWarHelmet, warUid, warCell, kSlot));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Player().GetBaEquipMent(1, kSlot)->id(), warUid);
    ASSERT_TRUE(Bag().GetItem(warCell));
    EXPECT_EQ(Bag().GetItem(warCell)->ID(), helmetUid);
    ExpectAgree("swapped");

    ASSERT_TRUE(mgr.ReqEquipDown(kWarHelmet, warUid, kSlot));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Player().GetBaEquipMent(1, kSlot), nullptr);
    // Looked up anew by item id, since the piece may return to a different cell from the one it
    // left.
    ASSERT_TRUE(Piece(kWarHelmet));
    EXPECT_EQ(Piece(kWarHelmet)->ID(), warUid);
    ExpectAgree("taken off");
}

}  // namespace
