/*
 * Tests the data side of equipment inheritance, where a strengthened source piece passes its level
 * to a target piece. The first tests check which pieces EquipSmritiDataMgr offers for each side;
 * the others hand server replies to the processer and check items, choice, messages, events and
 * the reported price. The chosen and highlighted pieces and the queue of sent prices live in the
 * shared manager. A reply names its pieces by uid, so it is applied to those pieces even when the
 * choice has changed since, while prices are matched to replies in sending order.
 */
#include <memory>
#include <string>
#include <vector>

#include "../EquipTestSupport.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "core/OrderedMap.h"
#include "core/TrackEventManager.h"
#include "equip/inherit/EquipSmritiDataMgr.h"
#include "equip/inherit/Processergs2c_equip_smriti.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/Log.h"
#include "protocol/block_17xxx.pb.h"

namespace {

using ItemPtr = std::shared_ptr<Item>;

// id, quality, use level, career, sex, type
constexpr int kItems[][6] = {{201, 4, 50, 1, 2, 3}, {202, 4, 60, 1, 2, 3}, {203, 3, 60, 1, 2, 3},
                             {204, 4, 50, 2, 2, 3}, {205, 4, 50, 1, 0, 3}, {206, 4, 40, 1, 2, 3},
                             {207, 5, 70, 0, 2, 9}};

class EquipSmritiDataMgrTest : public EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        TableWriter w;
        // The columns of kItems are not in the order of the fields below: d[5] is the type, which
        // tells the medal 207 (type 9) from the equipment (type 3).
        for (const auto& d : kItems) {
            ItemDef def;
            def.m_id = d[0];
            def.m_type = d[5];
            def.m_quality = d[1];
            def.m_uselevel = d[2];
            def.m_usecareer = d[3];
            def.m_usesex = d[4];
            def.m_overlaycnt = 1;
            def.m_starLimit = 12;
            def.SavePublicData(w);
        }
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
        // The player's sex and the table's are numbered differently: with m_sex 1 the pieces
        // marked 2 are offered, and the one marked 0 is not.
        Player().m_info.m_career = 1;
        Player().m_info.m_sex = 1;
        // Refusal codes 1 to 11 have their text at 304502008 plus the code, so code 11 reads
        // 304502019. Code 12 breaks the row with an id of its own, and the base id itself holds
        // the success text.
        for (int k = 1; k <= 11; ++k)
            Text(304502008 + k, "smriti fail " + std::to_string(k));
        Text(304503003, "smriti fail 12");
        Text(304502008, "smriti done");
        // Both events write into one list, so a test can check their order as well as their
        // number.
        UIEM::instance().AddEvent<bool>(UIEventEnum::EquipSmritiEffect, this, nullptr, [this](bool on) {
            events.push_back(on ? "effect on" : "effect off");
        });
        UIEM::instance().AddEvent<>(UIEventEnum::EquipSmritiUI, this, nullptr,
                                    [this] { events.push_back("redraw"); });
    }
    // The slot means an equipment position when worn is true and a bag position otherwise, so the
    // same number may be used once in each.
    static ItemPtr Piece(std::int64_t uid, int itemId, int slot, int strong, bool worn, int bind = 0) {
        auto r = Record(uid, itemId, slot);
        r.set_strong_level(strong);
        r.set_bind(bind);
        return worn ? Worn(static_cast<std::size_t>(slot), r) : Bag(r);
    }
    // Reduces the pieces to their uids in list order, so the comparisons below check the order
    // too.
    static std::vector<std::int64_t> Ids(const std::vector<ItemPtr>& items) {
        std::vector<std::int64_t> ids;
        for (const auto& i : items)
            ids.push_back(i->ID());
        return ids;
    }
    static EquipSmritiDataMgr& Data() { return EquipSmritiDataMgr::instance(); }
    std::vector<std::string> events;
};

TEST_F(EquipSmritiDataMgrTest, Sources_StrengthenedCarriedForThePlayerThenWornMinusTheChosen) {
    Piece(1, 201, 0, 3, false);
    Piece(2, 204, 1, 3, false);  // another career: not offered from the bag
    Piece(3, 205, 2, 3, false);  // the other sex
    Piece(4, 201, 3, 0, false);  // not strengthened
    Piece(5, 207, 4, 3, false);  // a medal
    Piece(6, 204, 5, 2, true);   // worn: career and sex do not matter
    Piece(7, 206, 0, 1, true);
    // Carried pieces come first, then worn ones by equipment position: 7 sits in position 0 and 6
    // in position 5, although 6 was put on first.
    EXPECT_EQ(Ids(Data().GetEquipItems(EquipSmritiType::BeforeSmriti)), (std::vector<std::int64_t>{1, 7, 6}));
    // Without a chosen source there is nothing to measure a target against, so the target list is
    // empty. A type value outside the two sides also gives an empty list.
    EXPECT_TRUE(Data().GetEquipItems(EquipSmritiType::AfterSmriti).empty());
    EXPECT_TRUE(Data().GetEquipItems(static_cast<EquipSmritiType>(3)).empty());
    // The chosen source leaves the list; a merely highlighted one stays.
    Data().CurBeforeSmritiItem = Player().m_items.GetPackageItemByID(1);
    Data().NextBeforeSmritiItem = Player().m_equips.GetEquipMentItemByID(7);
    EXPECT_EQ(Ids(Data().GetEquipItems(EquipSmritiType::BeforeSmriti)), (std::vector<std::int64_t>{7, 6}));
}

TEST_F(EquipSmritiDataMgrTest, Targets_UnstrengthenedOfAtLeastTheSourcesLevelAndQuality) {
    Data().CurBeforeSmritiItem = Piece(1, 201, 0, 3, false);  // quality 4, use level 50
    Piece(2, 201, 1, 0, false);                               // equal: qualifies
    Piece(3, 202, 2, 0, false);                               // higher use level
    Piece(4, 203, 3, 0, false);                               // lower quality
    Piece(5, 206, 4, 0, false);                               // lower use level
    Piece(6, 202, 5, 1, false);                               // strengthened
    Piece(7, 204, 6, 0, false);                               // another career, carried
    Piece(8, 204, 7, 0, true);                                // the same worn
    // Level 50 and quality 4 are the lower bounds, both inclusive. Piece 2 equals them and 3
    // exceeds the level, while 8 has the wrong career but is let in because it is worn.
    EXPECT_EQ(Ids(Data().GetEquipItems(EquipSmritiType::AfterSmriti)), (std::vector<std::int64_t>{2, 3, 8}));
    // A chosen target leaves its own list, just as a chosen source does.
    Data().CurAfterSmritiItem = Player().m_items.GetPackageItemByID(3);
    EXPECT_EQ(Ids(Data().GetEquipItems(EquipSmritiType::AfterSmriti)), (std::vector<std::int64_t>{2, 8}));
}

// Builds the reply with the source's entry first and the target's second. The return code is left
// unset and so reads 0, which means success. The star limits 12 and 15 differ, so swapped entries
// would be noticed.
ProtoNetWorkMessage::gs2c_equip_smriti Success(std::int64_t src, std::int64_t dest) {
    ProtoNetWorkMessage::gs2c_equip_smriti reply;
    auto* a = reply.add_change_infos();
    a->set_equip_id(src);
    a->set_strong_level(0);
    a->set_stars_limit(12);
    auto* b = reply.add_change_infos();
    b->set_equip_id(dest);
    b->set_strong_level(5);
    b->set_stars_limit(15);
    return reply;
}

TEST_F(EquipSmritiDataMgrTest, Success_RefreshesBothPiecesUnboundAndTheChoice) {
    // Both pieces start bound, which makes the unbinding checked below visible.
    const auto src = Piece(1, 201, 0, 5, true, 1);
    const auto dest = Piece(2, 202, 0, 0, false, 1);
    Data().CurBeforeSmritiItem = src;
    Data().CurAfterSmritiItem = dest;
    Deliver<NetWorkMessage::Processergs2c_equip_smriti>(Success(1, 2));
    EXPECT_EQ(src->Level(), 0);
    EXPECT_EQ(src->CurrentStarsLimit(), 12);
    EXPECT_EQ(dest->Level(), 5);
    EXPECT_EQ(dest->CurrentStarsLimit(), 15);
    EXPECT_EQ(src->Bind(), 0);
    EXPECT_EQ(dest->Bind(), 0);
    // Success keeps both choices, so the finished pair can stay on display.
    EXPECT_EQ(Data().CurBeforeSmritiItem, src);
    EXPECT_EQ(Data().CurAfterSmritiItem, dest);
    // The effect has to be announced before the redraw.
    EXPECT_EQ(events, (std::vector<std::string>{"effect on", "redraw"}));
    EXPECT_EQ(messages, std::vector<std::string>{"smriti done"});
}

TEST_F(EquipSmritiDataMgrTest, ReplyAfterTheChoiceChanged_RefreshesItsOwnPiecesOnly) {
    const auto src = Piece(1, 201, 0, 5, false);
    const auto dest = Piece(2, 202, 1, 0, false);
    const auto other = Piece(3, 201, 2, 4, false);
    // The request left for 1 and 2; the player then switched tabs and chose another source.
    Data().ClearData();
    Data().CurBeforeSmritiItem = other;
    Deliver<NetWorkMessage::Processergs2c_equip_smriti>(Success(1, 2));
    // Pieces 1 and 2 are found by the uids in the reply. Going by the choice would have reset
    // piece 3, which was selected later and must stay at 4.
    EXPECT_EQ(src->Level(), 0);
    EXPECT_EQ(dest->Level(), 5);
    EXPECT_EQ(other->Level(), 4);
    EXPECT_EQ(Data().CurBeforeSmritiItem, other);
    // The empty target side stays empty: a reply does not put its own pieces into the choice.
    EXPECT_EQ(Data().CurAfterSmritiItem, nullptr);
    EXPECT_EQ(messages, std::vector<std::string>{"smriti done"});
}

TEST_F(EquipSmritiDataMgrTest, ChosenPieceNoLongerHeld_EmptiesThatSide) {
    // This source exists only as an object and is in neither the bag nor the worn slots. Looking
    // up uid 1 therefore finds nothing and clears that side, while the target is found and kept.
    Data().CurBeforeSmritiItem = std::make_shared<Item>(Record(1, 201, 0));
    const auto dest = Piece(2, 202, 1, 0, false);
    Data().CurAfterSmritiItem = dest;
    Deliver<NetWorkMessage::Processergs2c_equip_smriti>(Success(1, 2));
    EXPECT_EQ(Data().CurBeforeSmritiItem, nullptr);
    EXPECT_EQ(Data().CurAfterSmritiItem, dest);
}

TEST_F(EquipSmritiDataMgrTest, RefusalCodes_ShowTheirTextAndChangeNothing) {
    const auto src = Piece(1, 201, 0, 5, false, 1);
    Data().CurBeforeSmritiItem = src;
    // Codes at both ends of the known range, then two without a text of their own. Those show the
    // raw code, so an unexpected answer is still visible to the player.
    const struct {
        int code;
        const char* text;
    } cases[] = {{1, "smriti fail 1"},
                 {11, "smriti fail 11"},
                 {12, "smriti fail 12"},
                 {13, "m_ProtoObj.ret_code == 13"},
                 {-1, "m_ProtoObj.ret_code == -1"}};
    for (const auto& c : cases) {
        messages.clear();
        // The refusal still carries full change entries for uids 1 and 2. The source staying at
        // level 5 shows that the code is checked before any entry is applied.
        auto reply = Success(1, 2);
        reply.set_ret_code(c.code);
        Deliver<NetWorkMessage::Processergs2c_equip_smriti>(reply);
        EXPECT_EQ(messages, std::vector<std::string>{c.text}) << c.code;
    }
    EXPECT_EQ(src->Level(), 5);
    EXPECT_EQ(src->Bind(), 1);
    EXPECT_TRUE(events.empty());
}

// The price goes to analytics when the server made the inheritance, and only then.
TEST_F(EquipSmritiDataMgrTest, Price_ReportedOnTheSuccessReplyNotOnARefusal) {
    Piece(1, 201, 0, 5, false);
    Piece(2, 202, 1, 0, false);
    std::vector<float> spent;
    // The handler writes to a local vector by reference, so it has to be removed before this test
    // returns.
    TrackEM::instance().AddEvent<std::string, std::int32_t, float, AssetType>(
        TrackEventEnum::AssetChange, this, nullptr,
        [&](const std::string&, std::int32_t, float price, AssetType type) {
            // Records -1 for another asset type, which makes a price reported in the wrong
            // currency fail the comparison.
            spent.push_back(type == AssetType::Coin ? price : -1);
        });
    // The queue of sent prices is shared, so entries left from earlier use would shift the
    // matching below.
    Data().ClearPending();
    // Two requests wait with 3000 and 4000. The refusal uses up 3000 without reporting it, so the
    // success that follows reports 4000.
    Data().Sent(3000);
    Data().Sent(4000);
    auto refused = Success(1, 2);
    refused.set_ret_code(3);
    Deliver<NetWorkMessage::Processergs2c_equip_smriti>(refused);
    EXPECT_TRUE(spent.empty());
    Deliver<NetWorkMessage::Processergs2c_equip_smriti>(Success(1, 2));
    EXPECT_EQ(spent, std::vector<float>{4000}) << "each reply answers its own request";
    // A request without a price still takes a place in the queue. If it were skipped, later
    // replies would be matched to the wrong price.
    Data().Sent(std::nullopt);
    Deliver<NetWorkMessage::Processergs2c_equip_smriti>(Success(1, 2));
    EXPECT_EQ(spent.size(), 1u) << "a request without a price row reports nothing";
    TrackEM::instance().RemoveEvent<std::string, std::int32_t, float, AssetType>(TrackEventEnum::AssetChange,
                                                                                 this, nullptr);
}

// A reply the second piece cannot take changes neither piece: no strengthening is lost or doubled.
TEST_F(EquipSmritiDataMgrTest, ReplyASecondPieceCannotTake_ChangesNeither) {
    // Makes a bound, carried piece with base attribute 7 at 10 and a strengthening bonus on it
    // equal to the level, so the source has +5 to lose.
    auto withBase = [](std::int64_t uid, int itemId, int slot, int strong) {
        auto r = Record(uid, itemId, slot);
        r.set_strong_level(strong);
        r.set_bind(1);
        auto* line = r.add_based();
        line->set_id(7);
        line->set_value(10);
        auto* bonus = r.add_base_strong();
        bonus->set_id(7);
        bonus->set_value(strong);
        return Bag(r);
    };
    const auto src = withBase(1, 201, 0, 5);
    const auto dest = withBase(2, 202, 1, 0);
    auto reply = Success(1, 2);
    // Adds attribute 7 twice, with 5 and 6, to the second entry. The first entry is still valid,
    // so applying the entries one by one would have set the source to 0 before the second failed.
    for (int value : {5, 6}) {
        auto* line = reply.mutable_change_infos(1)->add_base_strong();
        line->set_id(7);
        line->set_value(value);
    }
    Deliver<NetWorkMessage::Processergs2c_equip_smriti>(reply);
    EXPECT_EQ(src->Level(), 5);
    EXPECT_EQ(src->Bind(), 1);
    EXPECT_EQ(dest->Level(), 0);
    OrderedMap<std::int32_t, std::string> bonus;
    // Reads the bonus itself, since an unchanged level alone would not show that the attribute
    // survived.
    src->GetBaseStrongAttribute(bonus);
    EXPECT_NE(bonus.Find(7), nullptr) << "the source keeps its strengthening";
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(messages.empty());
    // The rejected reply raises no message or event; this log line is where it can be seen.
    EXPECT_TRUE(Engine::Log::Contains("names an attribute twice"));
}

}  // namespace
