/*
 * Checks the client's record of castle suit parts: which row each part is at, which looks are
 * worn, and whether the next level can be paid for. The fixture loads a table built in memory,
 * empties the suit list and the bag, and records four UI events in one list. The tests then put
 * parts in by hand, deliver server replies to their handlers, and compare the player data, the
 * recorded events and the manager's answers. In the first two tests the state carries over from
 * row to row, so their rows can't be reordered; the last test sets up each row afresh.
 */
#include <gtest/gtest.h>

#include "PvpTestSupport.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "protocol/block_323xx.pb.h"
#include "pvp/NewShaBaKeManager.h"
#include "pvp/NewShaBaKeProcessers.h"
#include "ui/framework/UIEventManager.h"

namespace {

using namespace NetWorkMessage;
namespace P = ProtoNetWorkMessage;

constexpr int kStone = 8080802;

// Parts 1 to 4 with six levels each; a level's cost is its level in stones, the top has no next.
class CastleSuitDataTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        TableWriter w;
        for (int part = 1; part <= 4; ++part)
            for (int lv = 1; lv <= 6; ++lv) {
                // Part 2 at level 5 gets id 2005, next id 2006 and cost "8080802,5". Level 6 gets
                // next id 0, which ends the chain.
                SbkEquipmentDef row;
                row.m_id = part * 1000 + lv;
                row.m_nextId = lv < 6 ? row.m_id + 1 : 0;
                row.m_place = part;
                row.m_level = lv;
                row.m_consume = std::to_string(kStone) + "," + std::to_string(lv);
                row.SavePublicData(w);
            }
        SbkEquipmentDefManagerInstance::instance().LoadBytes(w.Take());
        Player().m_sbkEquips.clear();
        Stones(0);
        // All four listeners push to the same list, so a comparison checks the order in which
        // events are raised as well as which ones.
        for (UIEventEnum e : {UIEventEnum::newShaBakeSuitFresh, UIEventEnum::MainPlayerWeaponChange,
                              UIEventEnum::MainPlayerClotheChange, UIEventEnum::MainPlayerHeltMetChange})
            UIEM::instance().AddEvent<>(e, this, nullptr,
                                        [this, e] { events.push_back(static_cast<int>(e)); });
    }
    void TearDown() override {
        // The callbacks capture the fixture, so they are removed here, before it is destroyed. The
        // key is the same event and owner they were added with.
        for (UIEventEnum e : {UIEventEnum::newShaBakeSuitFresh, UIEventEnum::MainPlayerWeaponChange,
                              UIEventEnum::MainPlayerClotheChange, UIEventEnum::MainPlayerHeltMetChange})
            UIEM::instance().RemoveEvent(e, this, nullptr);
        HudTest::TearDown();
    }
    static PlayerData& Player() { return GameHelpers::playerData(); }
    // Appends without looking for an entry of the same part, so a part can be in the list twice.
    // LevelUpIdsAndEvents does this with part 3.
    static void Own(int part, int id) {
        auto e = std::make_shared<P::sbk_equip>();
        e->set_part(part);
        e->set_id(id);
        Player().m_sbkEquips.push_back(e);
    }
    // BagHolds empties the bag first, so a call replaces the earlier count instead of adding to
    // it.
    static void Stones(int count) { BagHolds(kStone, count); }
    // Keeps the list's own order, so a comparison also shows that a raised part stays in its place
    // and a new one goes to the end.
    static std::vector<std::pair<int, int>> Owned() {
        std::vector<std::pair<int, int>> out;
        for (const auto& e : Player().m_sbkEquips)
            out.emplace_back(e->part(), e->id());
        return out;
    }
    std::vector<int> events;
};

constexpr int kFresh = static_cast<int>(UIEventEnum::newShaBakeSuitFresh);
constexpr int kWeapon = static_cast<int>(UIEventEnum::MainPlayerWeaponChange);
constexpr int kClothes = static_cast<int>(UIEventEnum::MainPlayerClotheChange);
constexpr int kHelmet = static_cast<int>(UIEventEnum::MainPlayerHeltMetChange);

// A new part starts at its first id; a made one moves to its row's next; a refused reply changes
// nothing. The weapon and the clothes tell the character's look.
TEST_F(CastleSuitDataTest, LevelUpIdsAndEvents) {
    // Part 2 goes in before part 1 so that list order and part order differ; the expected lists
    // below keep part 2 first.
    Own(2, 2005);
    Own(1, 1003);
    const struct {
        const char* name;
        int part, preId, code;
        // The whole list after the row, not the change alone: 3001, made by the first row, is
        // still expected in the last.
        std::vector<std::pair<int, int>> owned;
        std::vector<int> events;
    } cases[] = {
        {"new part 3", 3, 0, 0, {{2, 2005}, {1, 1003}, {3, 3001}}, {kFresh}},
        {"clothes 2005 to 2006", 2, 2005, 0, {{2, 2006}, {1, 1003}, {3, 3001}}, {kFresh, kClothes, kHelmet}},
        {"weapon 1003 to 1004", 1, 1003, 0, {{2, 2006}, {1, 1004}, {3, 3001}}, {kFresh, kWeapon}},
        {"refused", 3, 3001, 2, {{2, 2006}, {1, 1004}, {3, 3001}}, {}},
    };
    for (const auto& c : cases) {
        events.clear();
        NewShaBaKeManager::instance().ReqSbkEquipLevelUp(c.part, c.preId);
        // The reply carries a part and a code but no id, so the new id has to come from the
        // client's side: the row of 2005 names 2006 as its next, and part 3, with no entry yet,
        // gets 3001.
        P::gs2c_sbk_equip_level reply;
        reply.set_part(c.part);
        reply.set_ret_code(c.code);
        Deliver<Processergs2c_sbk_equip_level>(reply);
        EXPECT_EQ(Owned(), c.owned) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
    }
    // A second entry for part 3. The lookup by part stops at 3001, while the id list returns both.
    Own(3, 3005);
    EXPECT_EQ(NewShaBaKeManager::instance().GetSuitPartId(3), 3001) << "the first of a part in list order";
    EXPECT_EQ(NewShaBaKeManager::instance().m_curSuitIds(), (std::vector<int>{2006, 1004, 3001, 3005}));
}

// Showing the clothes changes clothes and helmet, hiding them the clothes only; parts beyond the
// two looks and refused replies change nothing.
TEST_F(CastleSuitDataTest, LookReplies) {
    const struct {
        const char* name;
        bool on;
        int part, code;
        // The flags expected once the row is done, built up from the rows before. Row "part 3 on"
        // expects 1 and 0 only because the weapon was put on and the clothes taken off earlier.
        int weapon, cloth;
        std::vector<int> events;
    } cases[] = {
        {"weapon on", true, 1, 0, 1, 0, {kWeapon}},     {"clothes on", true, 2, 0, 1, 1, {kClothes, kHelmet}},
        {"clothes off", false, 2, 0, 1, 0, {kClothes}}, {"part 3 on", true, 3, 0, 1, 0, {}},
        {"weapon off refused", false, 1, 4, 1, 0, {}},  {"weapon off", false, 1, 0, 0, 0, {kWeapon}},
    };
    Player().m_sbk_WeaponIsEquip = Player().m_sbk_ClothIsEquip = 0;
    for (const auto& c : cases) {
        events.clear();
        if (c.on) {
            P::gs2c_sbk_equip_on reply;
            reply.set_part(c.part);
            reply.set_ret_code(c.code);
            Deliver<Processergs2c_sbk_equip_on>(reply);
        } else {
            P::gs2c_sbk_equip_down reply;
            reply.set_part(c.part);
            reply.set_ret_code(c.code);
            Deliver<Processergs2c_sbk_equip_down>(reply);
        }
        EXPECT_EQ(Player().m_sbk_WeaponIsEquip, c.weapon) << c.name;
        EXPECT_EQ(Player().m_sbk_ClothIsEquip, c.cloth) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
    }
}

// A part not made yet costs its first row, a made one its next level's row, a top level never.
TEST_F(CastleSuitDataTest, CanLevelUpByTheNextCost) {
    const struct {
        const char* name;
        // The rows with made parts list all four, since a part left out would count as not made
        // and cost one stone. From 1002 the next row is 1003, which costs three stones, so two are
        // too few. At 1006 the next id is 0, and even 99 stones don't help.
        std::vector<std::pair<int, int>> owned;
        int stones;
        bool can;
    } cases[] = {
        {"nothing made, one stone", {}, 1, true},
        {"nothing made, no stone", {}, 0, false},
        {"all at level 2, two stones short of 3", {{1, 1002}, {2, 2002}, {3, 3002}, {4, 4002}}, 2, false},
        {"all at level 2, three stones", {{1, 1002}, {2, 2002}, {3, 3002}, {4, 4002}}, 3, true},
        {"all at the top", {{1, 1006}, {2, 2006}, {3, 3006}, {4, 4006}}, 99, false},
    };
    for (const auto& c : cases) {
        Player().m_sbkEquips.clear();
        for (const auto& [part, id] : c.owned)
            Own(part, id);
        Stones(c.stones);
        EXPECT_EQ(NewShaBaKeManager::instance().CheckIsCanLevelUp(), c.can) << c.name;
    }
}

}  // namespace
