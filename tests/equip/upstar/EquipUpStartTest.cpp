/*
 * Tests the equipment star-up page: a list of pieces on the right, the chosen piece with its costs
 * on the left, and the handler that applies the server's reply. The fixture loads small item and
 * star tables; the tests put pieces straight into the player's equipment or bag, then open the
 * forge and switch its star panel on by hand. Clicks are made by calling the page's methods, and
 * results are read from labels, captured frames and the shared hint. Once the panel is open, a
 * changed bag shows only after the test raises an event or sets the piece again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../helpers/HelpersTestSupport.h"
#include "../../ui/UITestWorld.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "equip/forge/ForgeCurrent.h"
#include "equip/forge/UIForge.h"
#include "equip/upstar/EquipUpStartLeft.h"
#include "equip/upstar/EquipUpStartRight.h"
#include "equip/upstar/Processergs2c_equip_star.h"
#include "growth/talent/UIStrong.h"
#include "items/store/EquipPart.h"
#include "login/StoreReviewMgr.h"
#include "platform/Log.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/records.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace {

using ItemPtr = std::shared_ptr<Item>;

// Runs one handler on a decoded copy of the message.
template <class H, class M>
void Deliver(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    // A body that does not parse ends this helper before process() runs, but the calling test goes
    // on.
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// Ids set against the list's filters: kLow fails on use level 49, kMedal on type 9, kGreen on
// quality 2, and kPlain, with quality 0, is accepted only while worn. kWeapon and kCloak pass;
// kFour is there for its four-material cost.
constexpr int kWeapon = 401, kCloak = 402, kLow = 403, kPlain = 404, kMedal = 405, kGreen = 406, kFour = 407;
constexpr int kStone = 501;
// id, type, quality, part, use level
constexpr int kItems[][5] = {{kWeapon, 3, 3, 1, 50}, {kCloak, 3, 4, 14, 50}, {kLow, 3, 5, 2, 49},
                             {kPlain, 3, 0, 2, 60},  {kMedal, 9, 5, 3, 60},  {kGreen, 3, 2, 3, 60},
                             {kFour, 3, 3, 4, 60},   {kStone, 4, 3, 0, 1},   {502, 4, 1, 0, 1},
                             {503, 4, 1, 0, 1},      {504, 4, 1, 0, 1}};

class EquipUpStartTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // Static state outlives a test, so it is cleared both here and in TearDown.
        StoreReviewMgr::ResetStatics();
        TableWriter items;
        for (const auto& d : kItems) {
            ItemDef def;
            def.m_id = d[0];
            def.m_type = d[1];
            def.m_quality = d[2];
            def.m_equipment = d[3];
            def.m_uselevel = d[4];
            def.m_usesex = 2;
            // Materials (type 4) stack to 99, so one bag slot can hold the 3 or 5 stones a case
            // needs.
            def.m_overlaycnt = d[1] == 4 ? 99 : 1;
            def.m_bagicon = "icon" + std::to_string(d[0]);
            def.SavePublicData(items);
        }
        ItemDefManagerInstance::instance().LoadBytes(items.Take());
        TableWriter stars;
        // One star row: star id, number of stars, coin price, cost as "item,count" pairs parted by
        // semicolons, id of the next row, and minimum attack, with the maximum twice that. A next
        // id of 0 marks the top row.
        const auto star = [&](std::int64_t id, int count, int coin, const char* cost, int next, int atk) {
            Equip_starDef row;
            row.m_id = id;
            row.m_star = count;
            row.m_coin = coin;
            row.m_cost_item = cost;
            row.m_next_id = next;
            row.m_atk_min = atk;
            row.m_atk_max = 2 * atk;
            row.SavePublicData(stars);
        };
        // The first row of a piece is its item id times 10: 401 gives 4010, which leads to 4011
        // and then 4012. A piece without a star id of its own is priced from that first row.
        star(std::int64_t{kWeapon} * 10, 0, 800, "501,3", 4011, 0);
        star(4011, 1, 900, "501,3", 4012, 2);
        star(4012, 2, 0, "", 0, 4);
        star(std::int64_t{kFour} * 10, 0, 100, "501,1;502,1;503,1;504,3", 4071, 0);
        star(4071, 0, 0, "", 0, 1);
        Equip_starDefManagerInstance::instance().LoadBytes(stars.Take());
        // The pool test carries 60 pieces, so the bag is opened wider than that.
        Player().m_items.set_CurGridNum(80);
        Start({{"UIForge", DataFile("UI/UIForge.xml")}}, {{"ui_shengxing", "Effect/ui_shengxing"}});
        world.WriteResource("Effect/ui_shengxing.xml", DataFile("Effect/ui_shengxing.xml"));
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
    }
    void TearDown() override { StoreReviewMgr::ResetStatics(); }

    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    static ItemPtr Make(std::int64_t uid, int itemId, int slot, int count = 1, int bind = 0) {
        ProtoNetWorkMessage::item_info r;
        r.set_id(uid);
        r.set_item_id(itemId);
        r.set_count(count);
        r.set_index(slot);
        r.set_bind(bind);
        return std::make_shared<Item>(r);
    }
    // Writes the slot directly, with no check that the item's part fits: kFour, part 4, is worn in
    // the weapon slot this way.
    static ItemPtr Wear(EquipPart part, std::int64_t uid, int itemId, int bind = 0) {
        auto item = Make(uid, itemId, 0, 1, bind);
        Player().m_equips.m_equips[static_cast<std::size_t>(part)].m_Item = item;
        return item;
    }
    static ItemPtr Carry(std::int64_t uid, int itemId, int slot, int count = 1, int bind = 0) {
        auto item = Make(uid, itemId, slot, count, bind);
        Player().m_items.AddItem(item);
        return item;
    }
    void Frames(int n) { world.Step(n, 1.0f / 30.0f); }
    // The forge with its up-star panel shown (no tab reaches it).
    bool OpenPanel() {
        UIForge* window = ui().OpenUI<UIForge>();
        Frames(6);
        ForgeCurrent* host = window ? window->forge.Get() : nullptr;
        Engine::Transform* panel = host ? host->transform()->Find("UpStartPanel") : nullptr;
        if (!panel)
            return false;
        panel->sceneObject()->set_active(true);
        Frames(2);
        // The argument true also finds components on inactive objects. A missing half makes the
        // result false, so ASSERT_TRUE(OpenPanel()) guards later uses of both pointers.
        left = panel->sceneObject()->GetComponentInChildren<EquipUpStartLeft>(true);
        right = panel->sceneObject()->GetComponentInChildren<EquipUpStartRight>(true);
        return left && right;
    }
    // Uids in cell order. The pool can hold more cells than pieces, so cells without an item are
    // passed over.
    std::vector<std::int64_t> Listed() const {
        std::vector<std::int64_t> ids;
        for (const auto& ref : right->mList.cells())
            if (EquipUpStartItem* cell = ref.Get(); cell && cell->m_item)
                ids.push_back(cell->m_item->ID());
        return ids;
    }
    std::string MaterialText(std::size_t i) const { return left->mMaterialNum[i]->text(); }

    EquipUpStartLeft* left = nullptr;
    EquipUpStartRight* right = nullptr;
    std::vector<std::string> messages;
};

// The figures beside the pieces fit 10000 if worn + 1000 * quality + 1000 - 100 * part. The cloak
// gives 10000 + 4000 + 1000 - 1400 = 13600, below the weapon's 10000 + 3000 + 1000 - 100 = 13900
// despite its higher quality. The same weapon carried counts 3900 and so comes last.
TEST_F(EquipUpStartTest, List_WornFirstHeavierFirstByItsOwnFilters) {
    Wear(EquipPart::PiFeng, 2, kCloak);    // 13600
    Wear(EquipPart::Weapon, 1, kWeapon);   // 13900
    Wear(EquipPart::Head, 3, kLow);        // use level 49
    Wear(EquipPart::NeckLace, 4, kPlain);  // quality 0 worn: listed, 10800
    Wear(EquipPart::LeftRing, 5, kMedal);
    Wear(EquipPart::RightRing, 6, kGreen);  // quality 2
    Carry(10, kPlain, 0);                   // quality 0 carried: not listed
    Carry(11, kWeapon, 1);                  // 3900
    Carry(12, kGreen, 2);
    ASSERT_TRUE(OpenPanel());
    // Uid 3 fails on level, 5 on type, 6 and 12 on quality, and 10 because quality 0 is accepted
    // only when worn.
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{1, 2, 4, 11}));
    EXPECT_EQ(right->mList.size(), 50u);
    // Opening selects the first entry, and the selection mark is placed on that cell by making it
    // the cell's child.
    ASSERT_NE(left->currentItem, nullptr);
    EXPECT_EQ(left->currentItem->ID(), 1);
    EXPECT_TRUE(right->mChoose->active());
    EXPECT_EQ(right->mChoose->transform()->parent(), right->mList.at(0)->transform());
    // A bag piece never shows the can-up mark; the worn weapon does once its stones are there.
    EXPECT_FALSE(right->mList.at(3)->m_canUp->active());
    EXPECT_FALSE(right->mList.at(0)->m_canUp->active());
    // Three stones are just what row 4010 asks for; the event makes the open list work out its
    // marks again.
    Carry(20, kStone, 5, 3);
    UIEM::instance().OnEvent(UIEventEnum::EquipUpStartRef);
    EXPECT_TRUE(right->mList.at(0)->m_canUp->active());
}

TEST_F(EquipUpStartTest, List_PoolGrowsNeverShrinksAndAnEmptyListClearsThePage) {
    for (int i = 0; i < 60; ++i)
        Carry(100 + i, kWeapon, i);
    ASSERT_TRUE(OpenPanel());
    EXPECT_EQ(right->mList.size(), 60u);
    // RemoveItem takes a slot number. Slots 5 to 59 go, which leaves the pieces in slots 0 to 4
    // and 55 cells without an item.
    for (int i = 5; i < 60; ++i)
        Player().m_items.RemoveItem(i);
    UIEM::instance().OnEvent(UIEventEnum::EquipUpStartRef);
    EXPECT_EQ(right->mList.size(), 60u);
    EXPECT_EQ(Listed().size(), 5u);
    for (int i = 0; i < 5; ++i)
        Player().m_items.RemoveItem(i);
    std::vector<std::int64_t> shown;
    // Listening starts after the bag was emptied, so the single 0 stands for the null item
    // announced by the one event raised below.
    UIEM::instance().AddEvent<std::shared_ptr<Item>>(
        UIEventEnum::EquipUpStartItemChange, this, nullptr,
        [&](const std::shared_ptr<Item>& item) { shown.push_back(item ? item->ID() : 0); });
    UIEM::instance().OnEvent(UIEventEnum::EquipUpStartRecaver);
    EXPECT_EQ(shown, std::vector<std::int64_t>{0});
    EXPECT_FALSE(right->mChoose->active());
    EXPECT_EQ(left->m_EquipName->text(), "");
}

TEST_F(EquipUpStartTest, Page_MaterialsAsNeededOverHeldAtMostThreeAndTheTopRow) {
    // The needs are one each of 501, 502 and 503 and three of 504. The player gets one 501 and one
    // 504, so the first material is met and the other three are short.
    const auto four = Wear(EquipPart::Weapon, 1, kFour);
    Carry(20, kStone, 0, 1);
    Carry(21, 504, 1, 1);
    ASSERT_TRUE(OpenPanel());
    ASSERT_EQ(left->currentItem, four);
    EXPECT_EQ(left->MaterialItem.size(), 4u);
    // The need comes before the amount held: 1/0 means one needed and none held. Green marks
    // enough, red too few.
    EXPECT_EQ(MaterialText(0), "[00ff00]1/1[-]");
    EXPECT_EQ(MaterialText(1), "[ff0000]1/0[-]");
    // Index of the first short material, here 502; the short ones after it do not replace it.
    EXPECT_EQ(left->materialhasindex, 1);
    EXPECT_FALSE(left->materialhas);
    EXPECT_TRUE(left->mMaterial[2]->transform()->parent()->sceneObject()->active());
    // The top row: the note instead of the button, no costs (its empty cost string is an error).
    four->SetEquipStart(4071, 0);
    // Setting the piece again must also clear what row 4070 left on the page: four materials, a
    // price and the old attribute text.
    left->SetDataforItem(four);
    EXPECT_FALSE(left->m_UpStartButton->active());
    EXPECT_TRUE(left->m_label->active());
    EXPECT_TRUE(left->MaterialItem.empty());
    EXPECT_EQ(left->m_MoneyNum->text(), "");
    EXPECT_EQ(left->m_OldAttribute[0]->text(), "");
}

TEST_F(EquipUpStartTest, UpStart_CoinsByEitherPurseAndBoundMaterials) {
    // Row 4010 asks for 800 coins and three of item 501. The purses are tested one by one and not
    // summed: 500 + 500 is refused though it makes 1000. Unbound stones go first: 3 unbound beside
    // 5 bound sends bind 0, while 1 unbound beside 5 bound has to use bound ones and sends bind 1.
    struct Case {
        const char* what;
        int bindCoin, coin;
        int unbound, bound;
        int pieceBind;
        bool dialog;   // the bound-material question
        int sentBind;  // -1: nothing sent
    };
    const Case cases[] = {
        {"bound coins alone cover it", 1000, 0, 3, 0, 0, false, 0},
        {"neither purse alone covers it", 500, 500, 3, 0, 0, false, -1},
        {"bound stones needed, unbound piece asks", 1000, 0, 1, 5, 0, true, 1},
        {"bound stones needed, bound piece sends", 1000, 0, 1, 5, 1, false, 1},
        {"unbound stones suffice", 1000, 0, 3, 5, 0, false, 0},
    };
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one player, so the worn weapon and both stone slots are cleared first; a
        // leftover stack would change the count.
        Player().m_equips.m_equips[static_cast<std::size_t>(EquipPart::Weapon)].m_Item.reset();
        for (int slot = 0; slot < 2; ++slot)
            Player().m_items.RemoveItem(slot);
        const auto weapon = Wear(EquipPart::Weapon, 1, kWeapon, c.pieceBind);
        if (c.unbound)
            Carry(20, kStone, 0, c.unbound, 0);
        if (c.bound)
            Carry(21, kStone, 1, c.bound, 1);
        Player().m_bindCoin = c.bindCoin;
        Player().m_coin = c.coin;
        if (!left) {
            ASSERT_TRUE(OpenPanel());
        }
        // The weapon is a new object with the same uid, so the page has to be given it; otherwise
        // it would go on working with the previous case's piece.
        left->SetDataforItem(weapon);
        sent.Clear();
        // The hint text and its callback are shared statics. Without the reset, a dialog from an
        // earlier case could pass for this one's.
        CommonHint::ResetShared();
        messages.clear();
        left->UpStartCallBack();
        const bool coinsOk = c.bindCoin >= 800 || c.coin >= 800;
        EXPECT_EQ(left->m_MoneyNum->text(), coinsOk ? "[00ff00]800[-]" : "[ff0000]800[-]");
        if (c.dialog) {
            EXPECT_TRUE(sent.Frames().empty());
            EXPECT_EQ(CommonHint::g_text, "1011275");
            ASSERT_TRUE(CommonHint::g_rightEvent);
            // The selection moves on before the player answers: the answer is for the weapon.
            left->SetDataforItem(nullptr);
            // Calling the stored callback is the player's yes. The request checked below still
            // names uid 1, so the question must hold on to its own piece.
            CommonHint::g_rightEvent();
        }
        if (c.sentBind < 0) {
            // A refusal for coins sends nothing; accepting its hint points the guide at start 2,
            // row 1.
            EXPECT_TRUE(sent.Frames().empty());
            EXPECT_NE(CommonHint::g_text.find("70811"), std::string::npos);
            ASSERT_TRUE(CommonHint::g_rightEvent);
            CommonHint::g_rightEvent();
            EXPECT_EQ(UIStrong::m_startIndex, 2);
            EXPECT_EQ(UIStrong::m_rowIndex, 1);
            continue;
        }
        const auto request = sent.Only<ProtoNetWorkMessage::c2gs_equip_star>(17029);
        EXPECT_EQ(request.equip_id(), 1);
        EXPECT_EQ(request.pos(), 2);
        EXPECT_EQ(request.bind(), c.sentBind);
    }
}

TEST_F(EquipUpStartTest, UpStart_ShortStonesOpenTheGuideAtTheMaterialRow) {
    Wear(EquipPart::Weapon, 1, kWeapon);
    Carry(20, kStone, 0, 1);
    ASSERT_TRUE(OpenPanel());
    SentFrames sent;
    // One stone is held of the three needed. The refusal shows a message and leaves a callback in
    // the hint; accepting it opens the guide at row 5, where missing coins led to row 1.
    CommonHint::ResetShared();
    left->UpStartCallBack();
    EXPECT_TRUE(sent.Frames().empty());
    EXPECT_EQ(messages, std::vector<std::string>{"1011290"});
    ASSERT_TRUE(CommonHint::g_rightEvent);
    CommonHint::g_rightEvent();
    EXPECT_EQ(UIStrong::m_rowIndex, 5);
    EXPECT_NE(ui().GetUI<UIStrong>(), nullptr);
}

TEST_F(EquipUpStartTest, UpStart_AnEmptiedPageAsksNothingForThePieceItRemembers) {
    const auto weapon = Wear(EquipPart::Weapon, 1, kWeapon);
    Carry(20, kStone, 0, 3);
    Player().m_bindCoin = 1000;
    ASSERT_TRUE(OpenPanel());
    SentFrames sent;
    CommonHint::ResetShared();
    // A null item empties the page but leaves currentItem on the weapon. currentItem alone is
    // therefore no proof that a piece is shown, and the click must not act on it although coins
    // and stones would suffice.
    left->SetDataforItem(nullptr);
    EXPECT_EQ(left->currentItem, weapon);
    left->UpStartCallBack();
    EXPECT_TRUE(sent.Frames().empty());
    EXPECT_TRUE(CommonHint::g_text.empty());
    left->SetDataforItem(weapon);
    left->UpStartCallBack();
    EXPECT_EQ(sent.Only<ProtoNetWorkMessage::c2gs_equip_star>(17029).equip_id(), 1);
}

TEST_F(EquipUpStartTest, Reply_AppliedByItsUuidEvenAfterTheSelectionMoved) {
    const auto weapon = Wear(EquipPart::Weapon, 1, kWeapon);
    const auto carried = Carry(11, kWeapon, 0);
    ASSERT_TRUE(OpenPanel());
    ASSERT_EQ(left->currentItem, weapon);
    // The request left for the worn weapon; the player then picked the carried one.
    left->SetDataforItem(carried);
    ProtoNetWorkMessage::gs2c_equip_star reply;
    // Row 4011 has a count of 1, so applying it gives EquipStart 1; the reply's bind flag is taken
    // over as well.
    reply.set_equip_id(1);
    reply.set_star_id(4011);
    reply.set_bind(1);
    Deliver<NetWorkMessage::Processergs2c_equip_star>(reply);
    EXPECT_EQ(weapon->EquipStartID(), 4011);
    EXPECT_EQ(weapon->EquipStart(), 1);
    EXPECT_EQ(weapon->Bind(), 1);
    EXPECT_EQ(carried->EquipStart(), 0);
    // The shown piece is only redrawn: no star flash on it.
    EXPECT_EQ(left->currentItem, carried);
    // The flash is a child object of the star sprite, so the child count tells whether it played.
    EXPECT_EQ(left->m_StartList[0]->transform()->childCount(), 0);
    EXPECT_EQ(left->m_StartList[0]->spriteName(), EquipUpStartLeft::Start_Blak);
    // Its own reply flashes its first star.
    reply.set_equip_id(11);
    Deliver<NetWorkMessage::Processergs2c_equip_star>(reply);
    EXPECT_EQ(carried->EquipStart(), 1);
    EXPECT_EQ(left->m_StartList[0]->spriteName(), EquipUpStartLeft::Start_Bor);
    EXPECT_EQ(left->m_StartList[0]->transform()->childCount(), 1);
    EXPECT_EQ(left->m_StartList[1]->spriteName(), EquipUpStartLeft::Start_Blak);
    // A star id of count 0 leaves every star dark.
    reply.set_star_id(std::int64_t{kWeapon} * 10);
    Deliver<NetWorkMessage::Processergs2c_equip_star>(reply);
    for (const auto& s : left->m_StartList)
        EXPECT_EQ(s->spriteName(), EquipUpStartLeft::Start_Blak);
    // A piece the player no longer has: logged, nothing raised.
    int refreshes = 0;
    // Registered this late so that only a refresh raised by the reply for the unknown uid 99 would
    // be counted.
    UIEM::instance().AddEvent<>(UIEventEnum::EquipUpStartRef, this, nullptr, [&] { ++refreshes; });
    Engine::Log::Clear();
    reply.set_equip_id(99);
    Deliver<NetWorkMessage::Processergs2c_equip_star>(reply);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(Engine::Log::Contains("升星出错,服务器返回的装备ID未找到"));
}

}  // namespace
