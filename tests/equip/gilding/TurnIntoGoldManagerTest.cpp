/*
 * Tests the gilding manager without its page: how it turns table rows and a level into attribute
 * text and combat power, how it builds its list, when it shows the red dot, and what it does with
 * each reply code. The fixture loads three table rows and records the events the manager raises.
 * Server messages go in through the real processors, so Init and Reply follow the path of a live
 * message. The manager is a singleton whose list comes from the infos message, so the tests
 * deliver that message before looking up an entry or sending a reply.
 */
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../EquipTestSupport.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Enhancement.h"
#include "config/tables/Items.h"
#include "equip/gilding/TurnIntoGoldManager.h"
#include "equip/gilding/TurnIntoGoldProcessers.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/widgets/UIPopup.h"

namespace {

using Entry = TurnIntoGoldManager::Entry;
constexpr int kMaterial = 40000034;

class TurnIntoGoldManagerTest : public EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        // The attribute kinds used below take their names from these texts: kind 14 reads Hit and
        // kind 100 reads Attack.
        Text(30007, "Hit");
        Text(30001, "Attack");
        Text(302002010, "failed, try again");
        Text(303601004, "gilded");
        Player().m_info.m_career = 1;
        TableWriter w;
        // Part 1: hit, five levels; part 2: the attack range, two levels; part 3: a short cost.
        Row(w, 1, 14, "10;20;30;40;50", "0,3;0,10", "2;3;4;5;6", "40000034,2,0");
        Row(w, 2, 100, "100,150;200,260", "", "3;6", "40000034,5,0");
        // The cost has two fields where the other rows have three, and the red dot test relies on
        // such a cost not being readable.
        Row(w, 3, 14, "10", "", "2", "40000034,1");
        TurnintogoldDefManagerInstance::instance().LoadBytes(w.Take());
        TableWriter iw;
        ItemDef material;
        material.m_id = kMaterial;
        material.m_type = 1;
        material.m_overlaycnt = 999;
        material.SavePublicData(iw);
        ItemDefManagerInstance::instance().LoadBytes(iw.Take());
        UIEM::instance().AddEvent<Entry, bool>(
            UIEventEnum::TurnIntoGoldBack, this, nullptr,
            [this](Entry e, bool ok) { backs.emplace_back(std::move(e), ok); });
        UIEM::instance().AddEvent<UIPopup::Popup>(
            UIEventEnum::NewPopup, this, nullptr,
            [this](const UIPopup::Popup& p) { popups.push_back(p.content); });
        UIEM::instance().AddEvent(UIEventEnum::CancleTurnToGold, this, nullptr, [this] { ++cancels; });
    }
    void TearDown() override {
        // All three handlers capture the fixture and are registered with a singleton, so they are
        // removed before the fixture goes away.
        UIEM::instance().RemoveEvent<Entry, bool>(UIEventEnum::TurnIntoGoldBack, this, nullptr);
        UIEM::instance().RemoveEvent<UIPopup::Popup>(UIEventEnum::NewPopup, this, nullptr);
        UIEM::instance().RemoveEvent(UIEventEnum::CancleTurnToGold, this, nullptr);
        EquipTest::TearDown();
    }
    // Levels are separated by semicolons in the values and qualities, and the two ends of a range
    // by a comma.
    static void Row(TableWriter& w, int part, int kind, const char* values, const char* times,
                    const char* qualities, const char* cost) {
        TurnintogoldDef row;
        row.m_part = part;
        row.m_addAttribute = kind;
        row.m_attribValue = values;
        row.m_turnTimes = times;
        row.m_quality = qualities;
        row.m_cost = cost;
        row.SavePublicData(w);
    }
    static ProtoNetWorkMessage::turn_into_gold Info(int part, int level, int times) {
        ProtoNetWorkMessage::turn_into_gold info;
        info.set_part(part);
        info.set_level(level);
        info.set_times(times);
        return info;
    }
    // An empty list is valid input: the entries come from the table, so every part in it is still
    // present afterwards, at level 0.
    static void Init(std::initializer_list<ProtoNetWorkMessage::turn_into_gold> infos) {
        ProtoNetWorkMessage::gs2c_turn_into_gold_infos msg;
        for (const auto& i : infos)
            *msg.add_infos() = i;
        Deliver<NetWorkMessage::Processergs2c_turn_into_gold_infos>(msg);
    }
    static void Reply(int code, std::optional<ProtoNetWorkMessage::turn_into_gold> info) {
        ProtoNetWorkMessage::gs2c_turn_into_gold msg;
        msg.set_ret_code(code);
        if (info)
            *msg.mutable_info() = *info;
        Deliver<NetWorkMessage::Processergs2c_turn_into_gold>(msg);
    }

    std::vector<std::pair<Entry, bool>> backs;
    std::vector<std::string> popups;
    int cancels = 0;
};

TEST_F(TurnIntoGoldManagerTest, AttributeTextsValuesAndMaximum) {
    const struct {
        int part, level;
        std::string text;
        int att1, att2;
        float fighting;
        bool isMax;
        int quality;
    } cases[] = {
        {1, 0, "Hit:0", 0, 0, 0.0f, false, 1},     {2, 0, "Attack:0-0", 0, 0, 0.0f, false, 1},
        {1, 3, "Hit:30", 30, 0, 300.0f, false, 4}, {2, 1, "Attack:100-150", 100, 150, 250.0f, false, 3},
        {1, 5, "Hit:50", 50, 0, 500.0f, true, 6},  {1, 6, "", 0, 0, 0.0f, false, 1},
        {9, 1, "", 0, 0, 0.0f, false, 1},
    };
    // Level n reads the nth entry, so part 1 at level 3 gives value 30 and quality 4, and the last
    // entry marks the maximum. A range adds both ends to the combat power: 100 plus 150 is 250.
    // Level 0 shows zeros, while a level past the table or an unknown part gives an empty text.
    for (const auto& c : cases) {
        // The outputs start at the values that the cases without a table entry expect to find
        // afterwards, including a quality of 1.
        int a1 = 0, a2 = 0, quality = 1;
        float fighting = 0.0f;
        bool isMax = false;
        EXPECT_EQ(TurnIntoGoldManager::GetAttributeValue(c.part, a1, a2, fighting, isMax, quality, c.level),
                  c.text)
            << c.part << "/" << c.level;
        EXPECT_EQ(std::tuple(a1, a2, fighting, isMax, quality),
                  std::tuple(c.att1, c.att2, c.fighting, c.isMax, c.quality))
            << c.part << "/" << c.level;
    }
    // Quality 1 has no sprite; from 2 on the sprite number is one lower than the quality.
    EXPECT_EQ(TurnIntoGoldManager::GetQualitySprite(1), "");
    EXPECT_EQ(TurnIntoGoldManager::GetQualitySprite(2), "ui_common_touch_gold_quality_01");
    EXPECT_EQ(TurnIntoGoldManager::GetQualitySprite(6), "ui_common_touch_gold_quality_05");
}

TEST_F(TurnIntoGoldManagerTest, ListFollowsTheTableAndSumsFighting) {
    // Part 7 is not in the table; part 3 is not sent.
    Init({Info(2, 1, 4), Info(1, 1, 2), Info(7, 3, 0)});
    auto& mgr = TurnIntoGoldManager::instance();
    ASSERT_EQ(mgr.mTurnIntoGoldList.size(), 3u);
    // The infos were sent with part 2 first, but the list has the order of the table. Part 7 is
    // dropped and part 3 is filled in at level 0.
    EXPECT_EQ(mgr.mTurnIntoGoldList[0]->turnintoGold.part(), 1);
    EXPECT_EQ(mgr.mTurnIntoGoldList[1]->turnintoGold.times(), 4);
    EXPECT_EQ(mgr.mTurnIntoGoldList[2]->turnintoGold.level(), 0);
    // Part 1 has 10 hit, worth 100, and part 2 adds both ends of its range. Part 3 is at level 0
    // and adds nothing.
    EXPECT_EQ(mgr.GetFighting(), 100 + 250);
    // Must-success count of the level's entry; past the last entry none, so no progress divides by 0.
    EXPECT_EQ(mgr.mTurnIntoGoldList[0]->MustSuccessCount(), 10);
    // Part 1 at level 1 reads the second entry of its times, whose second number is 10. Part 2 has
    // an empty times text, so it yields 0.
    EXPECT_EQ(mgr.mTurnIntoGoldList[1]->MustSuccessCount(), 0);
}

TEST_F(TurnIntoGoldManagerTest, RedDotNeedsMaterialForAPartBelowItsMaximum) {
    auto& mgr = TurnIntoGoldManager::instance();
    Bag(Record(1, kMaterial, 0, 10));
    EXPECT_FALSE(mgr.SetRedDotReminder());  // no list yet
    Init({Info(1, 5, 0), Info(2, 2, 0), Info(3, 0, 0)});
    // Every part either at its top or, for part 3, with a cost too short to read.
    EXPECT_FALSE(mgr.SetRedDotReminder());
    // Part 2 is now one level below its top of two and costs 5, which the 10 carried cover, so
    // this part alone turns the dot on.
    Init({Info(1, 5, 0), Info(2, 1, 0)});
    EXPECT_TRUE(mgr.SetRedDotReminder());
}

TEST_F(TurnIntoGoldManagerTest, ShortMaterialOffersToBuyStillSendsOnceAndWaits) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    Init({});
    auto& mgr = TurnIntoGoldManager::instance();
    mgr.TurnIntoGold(1);
    // The first call left the waiting flag set, so the second adds no request. The bag is empty,
    // below the cost of 2, yet the one request still goes out.
    mgr.TurnIntoGold(1);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(sent.Only<ProtoNetWorkMessage::c2gs_turn_into_gold>(17043).part(), 1);
    EXPECT_TRUE(mgr.m_turnIntoGoldMsgWaiting);
    Reply(1, Info(1, 0, 1));
    EXPECT_FALSE(mgr.m_turnIntoGoldMsgWaiting);
}

TEST_F(TurnIntoGoldManagerTest, ReplyCodes) {
    Init({});
    auto& mgr = TurnIntoGoldManager::instance();
    // Kept across the replies to show that they change this same entry and do not put a new one in
    // its place.
    const Entry part1 = mgr.Find(1);
    mgr.mPart = 1;
    // 3: the popup and a refresh that failed, with the count taken from the reply.
    Reply(3, Info(1, 0, 2));
    EXPECT_EQ(popups, std::vector<std::string>{"failed, try again"});
    ASSERT_EQ(backs.size(), 1u);
    EXPECT_EQ(backs[0], std::pair(part1, false));
    EXPECT_EQ(part1->turnintoGold.times(), 2);
    // 2: the quick-buy offer only.
    Reply(2, Info(1, 0, 3));
    EXPECT_EQ(backs.size(), 1u);
    // The count is taken over from the reply although no TurnIntoGoldBack event follows, so the
    // entry can be ahead of what listeners last heard.
    EXPECT_EQ(part1->turnintoGold.times(), 3);
    // 0: green text, the entry updated in place.
    Reply(0, Info(1, 2, 0));
    EXPECT_EQ(popups.back(), "[00FF00]gilded");
    ASSERT_EQ(backs.size(), 2u);
    EXPECT_EQ(backs[1], std::pair(part1, true));
    EXPECT_EQ(part1->turnintoGold.level(), 2);
    // The text is worked out again from the new level: level 2 reads the second value, 20.
    EXPECT_EQ(part1->Attributestr, "Hit:20");
}

TEST_F(TurnIntoGoldManagerTest, ReplyUpdatesItsOwnPartAfterTheSelectionMoved) {
    Init({Info(1, 1, 0), Info(2, 0, 0)});
    auto& mgr = TurnIntoGoldManager::instance();
    mgr.mPart = 2;  // the player moved on to another part
    // The entry is found by the part in the reply, not by mPart. Otherwise part 2 would receive
    // the level, and perhaps the part number, meant for part 1.
    Reply(0, Info(1, 2, 0));
    EXPECT_EQ(mgr.Find(1)->turnintoGold.level(), 2);
    EXPECT_EQ(mgr.Find(2)->turnintoGold.level(), 0);
    EXPECT_EQ(mgr.Find(2)->turnintoGold.part(), 2);
    ASSERT_EQ(backs.size(), 1u);
    EXPECT_EQ(backs[0].first, mgr.Find(1));
}

}  // namespace
