/*
 * Drives the player's bag both by direct calls and through the network handlers that feed it, and
 * checks what follows: stored slots, walk order, events, reminders, gain messages and prompts. A
 * handler finds its message in m_ProtoObj, tells bag from warehouse by the package type and then
 * changes the store, which raises the events. Reminders are only queued by a change and run when
 * the frame ends. Prompt queues and the shop and guide flags live in shared instances, so the
 * loops over cases set them anew each time.
 */
#include "../ItemsTestSupport.h"
#include "growth/wings/UIWingMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "items/store/BagProcessers.h"
#include "items/store/ItemManager.h"
#include "items/tips/UIEquipmentTips.h"
#include "items/tips/UIGoodsTips.h"
#include "items/tips/UIWingGoodsTips.h"
#include "platform/Loop.h"
#include "shop/UIShopData.h"
#include "social/ZRedDotSocialReminders.h"
#include "tasks/UGuideData.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

constexpr int kPotion = 50000000;
constexpr int kGoldBar = 80000015;
constexpr int kWeapon10 = 10010002;
constexpr int kWeapon20 = 10010003;
constexpr int kRing = 10090001;

class ItemManagerTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        Items({{kPotion, 5, 5, 1},
               {kGoldBar, 8, 0, 4, 0, 0, 0, 2, 0, 999},
               {kWeapon10, 3, 0, 3, 1, 10, 1},
               {kWeapon20, 3, 0, 3, 1, 20, 1},
               {kRing, 3, 0, 1, 9, 10, 0},
               {45000001, 4, 0, 1, 0, 0, 0, 2, 45, 99, 2}});
        Player().m_info.m_career = 1;
        Player().m_info.m_sex = 1;
        Player().m_info.m_level = 30;
    }
    // Slots in the order the store walks them, which depends on earlier adds and removals and not
    // on the slot numbers.
    std::vector<int> Walk() const {
        std::vector<int> slots;
        for (const auto& [slot, item] : Bag().PackageItems())
            slots.push_back(slot);
        return slots;
    }
    static std::vector<UIEquipmentTips::Prompt> Prompts() {
        UIEquipmentTips* tips = UIManager::instance().GetUI<UIEquipmentTips>();
        return tips ? tips->m_queue : std::vector<UIEquipmentTips::Prompt>{};
    }
    // The listener is registered under this test object and appends to its messages. A test that
    // calls this repeatedly takes the listener off again after each round.
    void WatchMessages() {
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
    }
    // The handler reads its message from m_ProtoObj, so that must be set before process(). It gets
    // a copy, and the caller may go on to change its own message and run it again.
    template <class P, class M>
    static void Run(const M& message) {
        P handler;
        handler.m_ProtoObj = std::make_shared<M>(message);
        handler.process();
    }
    std::vector<std::string> messages;
};

TEST_F(ItemManagerTest, WalkOrderReusesTheLastFreedPlace) {
    for (int slot : {1, 2, 3})
        Bag().AddItem(Owned(slot, kPotion, 1, slot));
    // Freed places are reused last in, first out. Removing 2 and then 1 frees the second place and
    // then the first, so slot 4 takes the first place and slot 5 the second: 4, 5, 3.
    Bag().RemoveItem(2);
    Bag().RemoveItem(1);
    Bag().AddItem(Owned(4, kPotion, 1, 4));
    Bag().AddItem(Owned(5, kPotion, 1, 5));
    EXPECT_EQ(Walk(), (std::vector<int>{4, 5, 3}));
    // GetDicItem counts by walk position, not by slot: position 1 is slot 5. A position equal to
    // the count answers null.
    EXPECT_EQ(Bag().GetDicItem(1)->PackagePos(), 5);
    EXPECT_EQ(Bag().GetDicItem(Bag().ItemCount()), nullptr);
    // A rewritten slot keeps its place.
    Bag().AddItem(Owned(6, kRing, 1, 5));
    EXPECT_EQ(Walk(), (std::vector<int>{4, 5, 3}));
    EXPECT_EQ(Bag().GetItem(5)->ItemID(), kRing);
}

TEST_F(ItemManagerTest, FullBagRefusesOnlyNewSlots) {
    // Slots 0 to 98 make 99 pieces; slot 99 is the hundredth and last to fit, so slot 100 is
    // refused.
    for (int slot = 0; slot < 99; ++slot)
        ASSERT_TRUE(Bag().AddItem(Owned(slot + 1, kPotion, 1, slot)));
    EXPECT_TRUE(Bag().AddItem(Owned(500, kPotion, 1, 99)));
    EXPECT_EQ(Bag().ItemCount(), 100);
    EXPECT_FALSE(Bag().AddItem(Owned(501, kPotion, 1, 100)));
    // A slot the bag holds is rewritten even when full.
    EXPECT_TRUE(Bag().AddItem(Owned(502, kRing, 1, 7)));
    EXPECT_EQ(Bag().GetItem(7)->ID(), 502);
    EXPECT_EQ(Bag().ItemCount(), 100);
    EXPECT_FALSE(Bag().AddItem(Owned(503, kPotion, 1, -1)));
}

TEST_F(ItemManagerTest, AddAndRemoveRaiseTheirNoticesInOrder) {
    Watch({UIEventEnum::MainPlayerBagAdd, UIEventEnum::MainPlayerBagRemove, UIEventEnum::FightSoul_ItemCount,
           UIEventEnum::Skill_BookCountChange, UIEventEnum::Skill_NodeFresh,
           UIEventEnum::Skill_ActivityStudyUp, UIEventEnum::UpdateGodCastItemCount,
           UIEventEnum::FourInagesRefreshRight, UIEventEnum::LianMoPanelFresh});
    Bag().AddItem(Owned(1, kPotion, 1, 0));
    EXPECT_EQ(events,
              (std::vector<std::string>{"MainPlayerBagAdd", "FightSoul_ItemCount", "Skill_BookCountChange",
                                        "UpdateGodCastItemCount", "FourInagesRefreshRight"}));
    events.clear();
    Bag().RemoveItem(0);
    // Besides its own notice, a removal raises three that an add does not: Skill_NodeFresh,
    // Skill_ActivityStudyUp and LianMoPanelFresh.
    EXPECT_EQ(events,
              (std::vector<std::string>{"MainPlayerBagRemove", "FightSoul_ItemCount", "Skill_BookCountChange",
                                        "Skill_NodeFresh", "Skill_ActivityStudyUp", "UpdateGodCastItemCount",
                                        "FourInagesRefreshRight", "LianMoPanelFresh"}));
    events.clear();
    Bag().RemoveItem(0);
    EXPECT_TRUE(events.empty());
}

TEST_F(ItemManagerTest, AddAndRemoveEvaluateTheirRemindersInOrderAtTheFramesEnd) {
    using RedDot::ZRedDotEnum;
    std::vector<int> order;
    // The callback notes the key each time its reminder is evaluated. key is captured by value,
    // since the loop variable is gone when the callback runs.
    for (ZRedDotEnum key :
         {ZRedDotEnum::LotteryKeyReminder, ZRedDotEnum::ShootSoul, ZRedDotEnum::FightSoul,
          ZRedDotEnum::TianFu, ZRedDotEnum::RoleSkill, ZRedDotEnum::Skill, ZRedDotEnum::FourInages,
          ZRedDotEnum::GodCast, ZRedDotEnum::EquipForge, ZRedDotEnum::HuanWuDevelop, ZRedDotEnum::ShenLian})
        RedDot::ZRedDotMgr::instance().InitRedDot(std::make_shared<RedDot::ZRedDotMail>(
            key, [&order, key](bool) { order.push_back(static_cast<int>(key)); }));
    // Drops whatever registering may have evaluated, so only the bag's changes are counted.
    order.clear();
    Bag().AddItem(Owned(1, kPotion, 1, 0));
    EXPECT_TRUE(order.empty()) << "evaluated at the frame's end, not at each change";
    Engine::Loop::RunFrame(1.0f / 30);
    const auto n = [](ZRedDotEnum k) { return static_cast<int>(k); };
    EXPECT_EQ(order,
              (std::vector<int>{n(ZRedDotEnum::LotteryKeyReminder), n(ZRedDotEnum::ShootSoul),
                                n(ZRedDotEnum::FightSoul), n(ZRedDotEnum::TianFu), n(ZRedDotEnum::RoleSkill),
                                n(ZRedDotEnum::Skill), n(ZRedDotEnum::FourInages), n(ZRedDotEnum::GodCast),
                                n(ZRedDotEnum::EquipForge), n(ZRedDotEnum::HuanWuDevelop)}));
    order.clear();
    Bag().RemoveItem(0);
    Engine::Loop::RunFrame(1.0f / 30);
    // A removal asks for FightSoul before ShootSoul, the reverse of an add, and asks for ShenLian
    // too, which an add leaves out.
    const std::vector<int> removal{n(ZRedDotEnum::LotteryKeyReminder),
                                   n(ZRedDotEnum::FightSoul),
                                   n(ZRedDotEnum::ShootSoul),
                                   n(ZRedDotEnum::TianFu),
                                   n(ZRedDotEnum::RoleSkill),
                                   n(ZRedDotEnum::Skill),
                                   n(ZRedDotEnum::FourInages),
                                   n(ZRedDotEnum::GodCast),
                                   n(ZRedDotEnum::EquipForge),
                                   n(ZRedDotEnum::HuanWuDevelop),
                                   n(ZRedDotEnum::ShenLian)};
    EXPECT_EQ(order, removal);
    // Many changes in one frame: each reminder once, in the order first asked.
    order.clear();
    for (int slot = 0; slot < 50; ++slot)
        Bag().AddItem(Owned(slot + 1, kPotion, 1, slot));
    for (int slot = 0; slot < 50; ++slot)
        Bag().RemoveItem(slot);
    Engine::Loop::RunFrame(1.0f / 30);
    // The first add fixed the order, with ShootSoul ahead of FightSoul. ShenLian comes last
    // because only the removals ask for it, after the other ten were already queued.
    EXPECT_EQ(order,
              (std::vector<int>{n(ZRedDotEnum::LotteryKeyReminder), n(ZRedDotEnum::ShootSoul),
                                n(ZRedDotEnum::FightSoul), n(ZRedDotEnum::TianFu), n(ZRedDotEnum::RoleSkill),
                                n(ZRedDotEnum::Skill), n(ZRedDotEnum::FourInages), n(ZRedDotEnum::GodCast),
                                n(ZRedDotEnum::EquipForge), n(ZRedDotEnum::HuanWuDevelop),
                                n(ZRedDotEnum::ShenLian)}));
    order.clear();
    Engine::Loop::RunFrame(1.0f / 30);
    EXPECT_TRUE(order.empty()) << "nothing left for the next frame";
}

TEST_F(ItemManagerTest, CountRisesShowOneGainEachAndGoldBarsRememberTheGain) {
    WatchMessages();
    Bag().AddItem(Owned(1, kPotion, 5, 0));
    google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::change_value> changes;
    // The values are new totals, taken in turn from a start of 5: 8 is a gain of 3, 12 a gain of
    // 4, the second 12 no change and 2 a loss. Only the two gains give a message.
    for (int v : {8, 12, 12, 2}) {
        auto* c = changes.Add();
        c->set_type(1);
        c->set_value(v);
    }
    Bag().ChangeItem(0, changes);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find(" 3"), std::string::npos);
    EXPECT_NE(messages[1].find(" 4"), std::string::npos);
    EXPECT_EQ(Bag().GetItem(0)->number(), 2);

    Bag().AddItem(Owned(2, kGoldBar, 10, 1));
    changes.Clear();
    auto* c = changes.Add();
    c->set_type(1);
    c->set_value(13);
    Bag().ChangeItem(1, changes);
    EXPECT_EQ(Bag().ChangedGoldBar(), 3);
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].item->ItemID(), kGoldBar);
}

TEST_F(ItemManagerTest, ListMessageStartsANewOrderAndRefusesRepeatedSlots) {
    Bag().AddItem(Owned(1, kPotion, 1, 9));
    ProtoNetWorkMessage::gs2c_bag_items list;
    list.set_type(1);
    *list.add_items() = Record(2, kPotion, 1, 4);
    *list.add_items() = Record(3, kPotion, 1, 2);
    // The list replaces what the bag held, so slot 9 is gone, and the walk follows the message, 4
    // before 2.
    Bag().PackageListInit(list);
    EXPECT_EQ(Walk(), (std::vector<int>{4, 2}));
    *list.add_items() = Record(4, kPotion, 1, 4);
    // The third record names slot 4 again and the call throws; the bag then holds slots 4 and 2 in
    // message order.
    EXPECT_THROW(Bag().PackageListInit(list), std::runtime_error);
    EXPECT_EQ(Walk(), (std::vector<int>{4, 2}));
    list.set_type(1);
    // An empty list is valid: it clears the bag and still raises its event.
    list.clear_items();
    Watch({UIEventEnum::MainPlayerBagList});
    Bag().PackageListInit(list);
    EXPECT_EQ(Bag().ItemCount(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"MainPlayerBagList"}));
}

TEST_F(ItemManagerTest, MoneyIdsAnswerTheWallet) {
    Player().m_bindCoin = 70;
    Bag().AddItem(Owned(1, 80000004, 5, 0));
    // Id 80000004 is a currency, so by default the wallet's 70 is given and the pile of 5 in the
    // bag is passed over. With 0 as the second argument the bag's own pile is counted.
    EXPECT_EQ(Bag().GetPackageIDItemNum(80000004), 70);
    EXPECT_EQ(Bag().GetPackageIDItemNum(80000004, 0), 5);
}

// The handlers of the bag messages, by package type.
class BagProcessersTest : public ItemManagerTest {};

TEST_F(BagProcessersTest, TypeFourIsLoggedAndIgnored) {
    ProtoNetWorkMessage::gs2c_bag_add_item add;
    add.set_type(4);
    *add.mutable_add_item() = Record(1, kPotion, 1, 0);
    Run<NetWorkMessage::Processergs2c_bag_add_item>(add);
    ProtoNetWorkMessage::gs2c_bag_delete_items del;
    del.set_type(4);
    Run<NetWorkMessage::Processergs2c_bag_delete_items>(del);
    ProtoNetWorkMessage::gs2c_item_change change;
    change.set_temp(4);
    Run<NetWorkMessage::Processergs2c_item_change>(change);
    int wtf = 0;
    // The comparison binds tighter than +=, so each matching line adds one. Exactly 3 is expected,
    // one per handler, which needs a log with no such line from before.
    for (const Engine::LogLine& line : Engine::Log::Lines())
        wtf += line.severity == Engine::LogSeverity::Error && line.text == "WTF!";
    EXPECT_EQ(wtf, 3);
    EXPECT_EQ(Bag().ItemCount(), 0);
}

TEST_F(BagProcessersTest, GainOfPotionsShowsItsCount) {
    WatchMessages();
    ProtoNetWorkMessage::gs2c_bag_add_item add;
    add.set_type(1);
    *add.mutable_add_item() = Record(1, kPotion, 5, 0);
    Run<NetWorkMessage::Processergs2c_bag_add_item>(add);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(" 5"), std::string::npos);
    EXPECT_TRUE(Prompts().empty());
    EXPECT_EQ(Bag().ItemCount(), 1);
}

TEST_F(BagProcessersTest, BetterWeaponIsOfferedAndKeptEvenInTheGuide) {
    LocallySaveFile::instance().GetAcc("hero");
    LocallySaveFile::instance().set_EquBlueResolution(true);
    // The worn weapon is the measure. The cases called worse bring the same kWeapon10 and only
    // equal it, and a tie counts as no improvement.
    auto worn = Owned(100, kWeapon10, 1, 5);
    Player().m_equips.m_equips[5].m_Item = worn;
    struct Case {
        const char* name;
        int weapon;
        bool guide;
        int type;
        std::size_t prompts;
        bool decomposed;
        bool refused = false;
    };
    const Case cases[] = {
        {"better, outside the guide", kWeapon20, false, 1, 1, false},
        {"better, in the guide: no prompt, still kept", kWeapon20, true, 1, 0, false},
        {"worse: decomposed", kWeapon10, false, 1, 0, true},
        {"out of the warehouse: never decomposed", kWeapon10, false, 6, 0, false},
        {"better, refused by the bag: nothing at all", kWeapon20, false, 1, 0, false, true},
        {"worse, refused by the bag: never decomposed", kWeapon10, false, 1, 0, false, true},
    };
    int slot = 0;
    for (const Case& c : cases) {
        // The window may not exist yet, and once it does its queue keeps prompts from one case to
        // the next.
        if (UIEquipmentTips* tips = UIManager::instance().GetUI<UIEquipmentTips>())
            tips->m_queue.clear();
        messages.clear();
        WatchMessages();
        UGuideData::instance().IsGuideIng = c.guide;
        ProtoNetWorkMessage::gs2c_bag_add_item add;
        add.set_type(c.type);
        *add.mutable_add_item() = Record(slot + 1, c.weapon, 1, c.refused ? -1 : slot);
        // Each case gets a cell and id of its own, so no earlier weapon is overwritten. A refused
        // case sends cell -1, which the bag turns down even while it has room.
        ++slot;
        const int held = Bag().ItemCount();
        Run<NetWorkMessage::Processergs2c_bag_add_item>(add);
        EXPECT_EQ(Prompts().size(), c.prompts) << c.name;
        if (c.refused) {
            // The handler has to heed what AddItem answers: a piece that was not stored must not
            // be announced or decomposed.
            EXPECT_TRUE(messages.empty()) << c.name;
            EXPECT_EQ(Bag().ItemCount(), held) << c.name;
        }
        const bool decomposed = std::any_of(messages.begin(), messages.end(), [](const std::string& m) {
            return m.rfind("decomposed", 0) == 0;
        });
        EXPECT_EQ(decomposed, c.decomposed) << c.name;
        // Taken off before the next round adds it again; left in place, one message could be
        // recorded twice.
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
    }
}

TEST_F(BagProcessersTest, DeleteSkipsEmptySlotsAndCountsWishes) {
    WatchMessages();
    Bag().AddItem(Owned(1, 45000001, 3, 7));
    ProtoNetWorkMessage::gs2c_bag_delete_items del;
    del.set_type(1);
    // Cell 4 is empty and gives no message, and cell 7 behind it is still handled. Its three
    // pieces count twice each, hence x6.
    del.add_indexs(4);
    del.add_indexs(7);
    Run<NetWorkMessage::Processergs2c_bag_delete_items>(del);
    EXPECT_EQ(Bag().ItemCount(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("x6"), std::string::npos);
}

TEST_F(BagProcessersTest, OpenBagAndWarehouseChangeRaises) {
    Watch({UIEventEnum::UnlockPackage, UIEventEnum::WHouseBagList});
    Bag().set_CurGridNum(50);
    // add_grids is unset and reads 0, so the message raises no event; 5 then takes the bag from 50
    // to 55 cells.
    ProtoNetWorkMessage::gs2c_open_bag open;
    Run<NetWorkMessage::Processergs2c_open_bag>(open);
    EXPECT_TRUE(events.empty());
    open.set_add_grids(5);
    Run<NetWorkMessage::Processergs2c_open_bag>(open);
    EXPECT_EQ(Bag().CurGridNum(), 55);
    EXPECT_EQ(events, (std::vector<std::string>{"UnlockPackage"}));
    events.clear();
    // This call raises WHouseBagList by itself, and the change below raises it again, hence two in
    // the list.
    Bag().AddWhouseItem(Owned(1, kPotion, 1, 0));
    ProtoNetWorkMessage::gs2c_item_change change;
    change.set_temp(2);
    change.set_index(0);
    auto* c = change.add_changes();
    c->set_type(1);
    c->set_value(4);
    Run<NetWorkMessage::Processergs2c_item_change>(change);
    EXPECT_EQ(events, (std::vector<std::string>{"WHouseBagList", "WHouseBagList"}));
    EXPECT_EQ(Bag().GetWarehouseItem(0)->number(), 4);
    ProtoNetWorkMessage::gs2c_item_info info;
    // With code 2 no tips open; the next test leaves the code at its default 0, and there they do.
    info.set_ret_code(2);
    Run<NetWorkMessage::Processergs2c_item_info>(info);
    EXPECT_EQ(UIManager::instance().GetUI<UIGoodsTips>(), nullptr);
}

// A linked item found by the server opens the wing tips for a wing piece, the general tips else.
TEST_F(BagProcessersTest, ItemInfoReply_WingPieceOpensTheWingTips) {
    Items({{kPotion, 5, 5, 1}, {71100001, 12}});
    ProtoNetWorkMessage::gs2c_item_info info;
    *info.mutable_item() = Record(9, 71100001, 1, 0);
    Run<NetWorkMessage::Processergs2c_item_info>(info);
    UIWingGoodsTips* wingTips = UIManager::instance().GetUI<UIWingGoodsTips>();
    ASSERT_NE(wingTips, nullptr);
    EXPECT_EQ(wingTips->This, 4);
    ASSERT_NE(UIWingMgr::instance().m_curShowItem, nullptr);
    EXPECT_EQ(UIWingMgr::instance().m_curShowItem->ItemID(), 71100001);
    EXPECT_EQ(UIManager::instance().GetUI<UIGoodsTips>(), nullptr);
    *info.mutable_item() = Record(9, kPotion, 1, 0);
    Run<NetWorkMessage::Processergs2c_item_info>(info);
    EXPECT_NE(UIManager::instance().GetUI<UIGoodsTips>(), nullptr);
}

TEST_F(BagProcessersTest, SaleAnswer_RelistsOnlyAShownShopOnSuccess) {
    struct Case {
        int result;
        bool shopShown;
        std::uint8_t mode;
        const char* raised;
    };
    // An event needs result 1 and a shown shop. Mode 3 then raises ShopFlite and mode 2
    // ShopItemChange, while mode 1 raises nothing. Results 0 and 2 stay silent even with the shop
    // shown.
    const Case cases[] = {{1, true, 3, "ShopFlite"}, {1, true, 2, "ShopItemChange"},
                          {1, true, 1, ""},          {1, false, 3, ""},
                          {0, true, 3, ""},          {2, true, 2, ""}};
    std::string raised;
    eItemType filter = eItemType::NONE;
    // The pair of this and &raised identifies the listener, and RemoveEvent below must pass the
    // same pair. The callbacks hold references to locals, so they have to be gone before the test
    // returns.
    UIEM::instance().AddEvent<eItemType>(UIEventEnum::ShopFlite, this, &raised, [&](eItemType t) {
        raised = "ShopFlite";
        filter = t;
    });
    UIEM::instance().AddEvent<std::uint8_t>(UIEventEnum::ShopItemChange, this, &raised,
                                            [&](std::uint8_t) { raised = "ShopItemChange"; });
    UIShopData::m_CurrentItemType = eItemType::GEM_ITEM;
    for (const Case& c : cases) {
        raised.clear();
        GameHelpers::instance().IsCurrentShop = c.shopShown;
        UIShopData::m_CurrentType = c.mode;
        ProtoNetWorkMessage::gs2c_bag_sell_items reply;
        reply.set_result(c.result);
        Run<NetWorkMessage::Processergs2c_bag_sell_items>(reply);
        // int{} makes the mode print as a number; a uint8_t goes to a stream as a character.
        EXPECT_EQ(raised, c.raised) << c.result << " " << c.shopShown << " " << int{c.mode};
    }
    EXPECT_EQ(filter, eItemType::GEM_ITEM);
    UIEM::instance().RemoveEvent<eItemType>(UIEventEnum::ShopFlite, this, &raised);
    UIEM::instance().RemoveEvent<std::uint8_t>(UIEventEnum::ShopItemChange, this, &raised);
    // These flags are shared by the whole process, so they are put back for the tests that follow.
    GameHelpers::instance().IsCurrentShop = false;
    UIShopData::m_CurrentType = 0;
}

}  // namespace
