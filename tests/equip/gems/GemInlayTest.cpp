/*
 * Exercises the gem inlay page from the lists it shows to the messages it sends and the replies it
 * applies. The fixture loads item, equipment, stone and global tables; each test then dresses the
 * player or fills the bag, opens the page, and clicks holes and cells through their event
 * listeners. The right side uses one list for equipment, hole punchers and gems, and what it shows
 * follows the hole clicked on the left. The left side keeps the state of the holes of the current
 * piece. Items and their stones are set up before the page opens, because the tests read the lists
 * and hole states straight afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../ui/UITestWorld.h"
#include "../EquipTestSupport.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/Enhancement.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "equip/gems/GemInlayLeft.h"
#include "equip/gems/GemInlayRight.h"
#include "equip/gems/GemProcessers.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/store/EquipPart.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::GameCode;

constexpr int kSword = 101;     // 5 holes: 100, 200, 300, 400, 500 coins
constexpr int kHelmet = 102;    // 6 holes
constexpr int kRing = 103;      // 9 holes: more than the page has
constexpr int kPlain = 104;     // quality 1
constexpr int kMageRobe = 105;  // career 2
constexpr int kCritGem = 900;   // level 1
constexpr int kCritGem9 = 909;  // level 9
constexpr int kHpGem = 100;

class GemInlayTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        TableWriter items;
        // id, type, detail type, quality, use level, career
        const int defs[][6] = {{kSword, 3, 0, 3, 10, 1},    {kHelmet, 3, 0, 2, 10, 0},
                               {kRing, 3, 0, 4, 10, 1},     {kPlain, 3, 0, 1, 10, 1},
                               {kMageRobe, 3, 0, 3, 10, 2}, {kCritGem, 2, 9, 2, 1, 0},
                               {kCritGem9, 2, 9, 2, 9, 0},  {kHpGem, 2, 1, 2, 1, 0},
                               {40000008, 1, 0, 2, 1, 0},   {40000010, 1, 0, 2, 1, 0}};
        for (const auto& d : defs) {
            ItemDef def;
            def.m_id = d[0];
            def.m_type = d[1];
            def.m_detailtype = d[2];
            def.m_quality = d[3];
            def.m_uselevel = d[4];
            def.m_usecareer = d[5];
            def.m_usesex = 2;
            def.m_name = "item" + std::to_string(d[0]);
            def.m_bagicon = "icon" + std::to_string(d[0]);
            def.m_equipment = 1;
            // Type 3 is the equipment in this table and does not stack; gems and punchers stack up
            // to 99.
            def.m_overlaycnt = d[1] == 3 ? 1 : 99;
            def.SavePublicData(items);
        }
        ItemDefManagerInstance::instance().LoadBytes(items.Take());
        TableWriter equipment;
        for (const auto& [id, holes] : {std::pair{kSword, 5}, std::pair{kHelmet, 6}, std::pair{kRing, 9}}) {
            EquipmentDef row;
            row.m_id = id;
            row.m_max_hole = holes;
            // Pairs of hole number and coins, separated by semicolons. The last pair names hole 3
            // a second time, so the parsing of this text also meets a repeated key.
            row.m_hole_coin = "1,100;2,200;3,300;4,400;5,500;3,333";
            row.SavePublicData(equipment);
        }
        EquipmentDefManagerInstance::instance().LoadBytes(equipment.Take());
        TableWriter stones;
        for (int id : {kCritGem, kCritGem9, kHpGem}) {
            StoneDef row;
            row.m_id = id;
            // These types match the second field of the stones given to a piece: a hole of type 9
            // takes the crit gems and one of type 1 the HP gem.
            row.m_type = id == kHpGem ? 1 : 9;
            row.m_level = id == kCritGem9 ? 9 : 1;
            row.m_unload_coin = 77;
            row.m_desc = "desc" + std::to_string(id);
            row.SavePublicData(stones);
        }
        StoneDefManagerInstance::instance().LoadBytes(stones.Take());
        TableWriter global;
        GlobalVariableDef g;
        g.m_id = 1;
        g.m_gemInlayLevel = 5;
        g.SavePublicData(global);
        GlobalVariableDefManagerInstance::instance().LoadBytes(global.Take());
        // Each text is its own id followed by its arguments, so a label check shows both which
        // text was used and what was put into it, as in 404006:400.
        LanguageManager::instance().m_language.InsertOrAssign(404006, "404006:{0}");
        for (int id : {404009, 404011})
            LanguageManager::instance().m_language.InsertOrAssign(id, std::to_string(id) + ":{0}:{1}");
        // Items of career 1 or career 0 suit this player; the robe of career 2 is there to be
        // filtered out.
        Player().m_info.m_career = 1;
        Player().m_items.set_CurGridNum(50);
        Start({{"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        world.WriteResource("UI/UIPrefab/UIGemInlay.xml", DataFile("UI/UIPrefab/UIGemInlay.xml"));
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
    }
    void TearDown() override {
        // The handler captures the fixture, while the event manager is a singleton that outlives
        // it, so it has to be removed before the fixture is destroyed.
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
    }

    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    static std::shared_ptr<Item> Make(std::int64_t uid, int itemId, int slot, int count = 1) {
        ProtoNetWorkMessage::item_info r;
        r.set_id(uid);
        r.set_item_id(itemId);
        r.set_count(count);
        r.set_index(slot);
        return std::make_shared<Item>(r);
    }
    // Writes straight into the equipment slot instead of going through the bag, so the piece
    // counts as worn. The returned pointer is the same object the player data holds, and later
    // changes to it are seen by the page.
    std::shared_ptr<Item> Wear(EquipPart part, std::int64_t uid, int itemId) {
        auto item = Make(uid, itemId, 0);
        Player().m_equips.m_equips[static_cast<std::size_t>(part)].m_Item = item;
        return item;
    }
    std::shared_ptr<Item> Carry(std::int64_t uid, int itemId, int slot, int count = 1) {
        auto item = Make(uid, itemId, slot, count);
        EXPECT_TRUE(Player().m_items.AddItem(item));
        return item;
    }
    // Returns void so that the ASSERT macros can be used. Call it after the player's items are in
    // place.
    void Open() {
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIPrefab/UIGemInlay");
        ASSERT_TRUE(prefab);
        page = prefab->Instantiate(root->Center->transform());
        ASSERT_NE(page, nullptr);
        world.Step(3, 1.0f / 30.0f);
        left = page->GetComponentInChildren<GemInlayLeft>(true);
        right = page->GetComponentInChildren<GemInlayRight>(true);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
    }
    // Gives the item ids in the order the cells show them and leaves out empty cells. It works for
    // whichever kind of item the list holds at the time.
    std::vector<std::int64_t> Listed() const {
        std::vector<std::int64_t> ids;
        for (const auto& ref : right->mList.cells())
            if (GemEquipItem* cell = ref.Get(); cell && cell->m_item)
                ids.push_back(cell->m_item->ID());
        return ids;
    }
    Engine::SceneObject* Hole(std::size_t w) const { return left->m_gemBacks[w]->sceneObject(); }
    // Runs the handler the page registered on the hole. The index is zero-based, so ClickHole(4)
    // is the fifth widget.
    void ClickHole(std::size_t w) { Engine::UI::EventListener::Get(Hole(w))->onClick(Hole(w)); }
    // Replaces all stones of the item. Each entry starts with the hole number, counted from 1,
    // then the hole's type and the id of the gem in it, with 0 for an empty hole.
    static void Stones(Item& item, std::vector<Stone_Item_Info> stones) { item.m_stones = std::move(stones); }

    Engine::SceneObject* page = nullptr;
    GemInlayLeft* left = nullptr;
    GemInlayRight* right = nullptr;
    std::vector<std::string> messages;
};

TEST_F(GemInlayTest, EquipmentList_FiltersAndWeightOrder) {
    Wear(EquipPart::Weapon, 1, kSword);
    Wear(EquipPart::Head, 2, kPlain);  // quality 1
    Carry(10, kHelmet, 0);             // career 0: listed
    Carry(11, kMageRobe, 1);           // another career
    Carry(12, kPlain, 2);              // quality 1
    Carry(13, kRing, 3);
    Open();
    // The worn sword comes first although the ring has the higher quality. Among the bag items the
    // ring of quality 4 comes before the helmet of quality 2, even though the helmet lies in the
    // earlier slot. Both plain pieces and the robe are left out.
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{1, 13, 10}));
    // Three entries are listed, yet the list keeps 50 cells; the rest are empty.
    EXPECT_EQ(right->mList.size(), 50u);
    EXPECT_EQ(left->m_CurrentItem->ID(), 1) << "the first entry is shown on the page";
    EXPECT_EQ(GameHelpers::instance().GemInlayCurrentEquip->ID(), 1);
}

TEST_F(GemInlayTest, HoleStates_AndAClickOnALaterUnopenedHoleSelectsTheNextToOpen) {
    auto sword = Wear(EquipPart::Weapon, 1, kSword);
    // Three holes are open and the second holds a crit gem. In BoxState an open empty hole is 1, a
    // filled one is the gem's id, and an unopened or hidden one is 0, which gives 1, 900, 1, 0, 0,
    // 0.
    Stones(*sword, {{1, 9, 0, 0}, {2, 9, kCritGem, 0}, {3, 1, 0, 0}});
    Carry(20, 40000008, 0);
    Open();
    // Widgets 1 to 3: open-empty, filled, open-empty; 4 and 5 unopened; 6 hidden (5 holes).
    EXPECT_EQ(left->BoxState, (std::vector<std::int32_t>{1, kCritGem, 1, 0, 0, 0}));
    EXPECT_TRUE(Hole(4)->active());
    EXPECT_FALSE(Hole(5)->active());
    EXPECT_EQ(left->m_gemBacks[0]->spriteName(), "fra_baojikuang");
    EXPECT_EQ(left->m_gemBacks[3]->spriteName(), "fra_weijiesuokuang");
    // This local is captured by reference in the handler below, so the handler is removed again
    // before the test returns.
    std::vector<std::tuple<bool, int, int>> opened;
    UIEM::instance().AddEvent<bool, std::int32_t, eItemStoneType>(
        UIEventEnum::GemInlayTipsOpen, this, nullptr, [&](bool gem, std::int32_t hole, eItemStoneType t) {
            opened.emplace_back(gem, hole, static_cast<int>(t));
        });
    ClickHole(4);  // widget 5
    // Holes open in order. With three open, a click on the fifth widget selects index 3, which is
    // hole 4, and the price shown is that hole's 400 and not the 500 of hole 5.
    EXPECT_EQ(left->CurrrentIndex, 3) << "hole 4 is the one to open";
    EXPECT_EQ(GameHelpers::instance().GemInlayCurrentCoin, 400);
    EXPECT_EQ(left->m_Label->text(), "404006:400");
    EXPECT_EQ(left->m_choose->transform()->parent(), Hole(4)->transform())
        << "the marker stays where clicked";
    EXPECT_EQ(Listed(), std::vector<std::int64_t>{20}) << "the punchers";
    ClickHole(2);
    // The event counts holes from 1, unlike CurrrentIndex: the third widget reports hole 3, with
    // true for gem and type 1 from the stone set above.
    EXPECT_EQ(opened.back(), std::make_tuple(true, 3, 1));
    EXPECT_EQ(left->m_Label->text(), "404009:5:" + GameHelpers::instance().GetStoneTypeName(
                                                       eItemStoneType::Item_Stone_Type_HP, false));
    UIEM::instance().RemoveEvent<bool, std::int32_t, eItemStoneType>(UIEventEnum::GemInlayTipsOpen, this,
                                                                     nullptr);
}

TEST_F(GemInlayTest, GemList_FitsTheHoleTypeAndLevelAndInlaysWithTheGemsBind) {
    auto sword = Wear(EquipPart::Weapon, 1, kSword);
    Stones(*sword, {{1, 9, 0, 0}});
    Carry(30, kHpGem, 0, 5);
    auto crit = Carry(31, kCritGem, 1, 4);
    Carry(32, kCritGem9, 2, 4);
    // The gem is bound while the sword is not, and that difference is what makes the first click
    // ask before sending.
    crit->set_Bind(1);
    Open();
    ClickHole(0);
    // Only one of the three gems fits. The HP gem has the wrong type for a hole of type 9, and the
    // level 9 crit gem has the right type but too high a level.
    EXPECT_EQ(Listed(), std::vector<std::int64_t>{31});
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    GemEquipItem* cell = right->mList.at(0);
    Engine::UI::EventListener::Get(cell->sceneObject())->onClick(cell->sceneObject());
    EXPECT_TRUE(sent.Frames().empty()) << "a bound gem for an unbound piece asks first";
    ASSERT_NE(ui().GetUI<UICommonHint>(), nullptr);
    EXPECT_EQ(right->mChoose->transform()->parent(), cell->transform())
        << "the highlight moves while it asks";
    // Once the sword is bound as well, there is nothing left to ask, and the same click on the
    // same cell sends the request at once.
    sword->set_Bind(1);
    Engine::UI::EventListener::Get(cell->sceneObject())->onClick(cell->sceneObject());
    const auto inlay =
        sent.Only<ProtoNetWorkMessage::c2gs_stone_inlay>(static_cast<int>(GameCode::cmd_c2gs_stone_inlay));
    EXPECT_EQ(inlay.op_type(), 1);
    EXPECT_EQ(inlay.pos(), 2);
    EXPECT_EQ(inlay.equip_id(), 1);
    // The hole number is sent counted from 1, so the first widget goes out as hole 1.
    EXPECT_EQ(inlay.hole_id(), 1);
    EXPECT_EQ(inlay.stone_data_id(), kCritGem);
    EXPECT_EQ(inlay.bind(), 1);
}

TEST_F(GemInlayTest, Replies_ApplyToTheirOwnPieceAndRedraw) {
    auto sword = Wear(EquipPart::Weapon, 1, kSword);
    // The helmet lies in the bag while the page shows the worn sword, so a reply for the helmet
    // reveals whether the reply's own equip id is used.
    auto helmet = Carry(10, kHelmet, 0);
    Open();
    int refreshes = 0;
    UIEM::instance().AddEvent<>(UIEventEnum::GemInlayRefresh, this, nullptr, [&] { ++refreshes; });
    ProtoNetWorkMessage::gs2c_stone_hole hole;
    hole.set_equip_id(10);
    hole.mutable_hole()->set_hole_id(1);
    hole.mutable_hole()->set_type(9);
    // Code 0 leaves the piece as it was but still raises a refresh; code 1 also adds the hole. The
    // message is reused, so only the code differs between the first two deliveries.
    hole.set_ret_code(0);
    Deliver<NetWorkMessage::Processergs2c_stone_hole>(hole);
    EXPECT_TRUE(helmet->GetStone_Item_Info().empty()) << "code 0 changes nothing";
    EXPECT_EQ(refreshes, 1);
    hole.set_ret_code(1);
    Deliver<NetWorkMessage::Processergs2c_stone_hole>(hole);
    ASSERT_EQ(helmet->GetStone_Item_Info().size(), 1u);
    EXPECT_TRUE(sword->GetStone_Item_Info().empty()) << "the reply's piece, not the one shown";
    EXPECT_EQ(refreshes, 2);
    hole.set_equip_id(999);
    // The code is still 1 here, so the unknown id 999 alone is what keeps the refresh count at 2.
    Deliver<NetWorkMessage::Processergs2c_stone_hole>(hole);
    EXPECT_EQ(refreshes, 2) << "a piece the player does not have: no redraw";
    UIEM::instance().RemoveEvent<>(UIEventEnum::GemInlayRefresh, this, nullptr);
}

}  // namespace
