/*
 * Checks what using or wearing an item from the goods tips does: the request sent, the message or
 * confirmation raised, the window opened and whether the tips close. The tests fill small config
 * tables through TableWriter, put an item in bag slot 3, open its tips and call UseCallBack,
 * UseBtnCallBack or UseTenBtnCallBack. Server time, VIP limits, use counts and CommonHint live in
 * shared state, so a case sets or resets what it depends on before it acts.
 */
#include <gtest/gtest.h>

#include "TipsTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Bosses.h"
#include "config/tables/PaymentShops.h"
#include "config/tables/TasksGuide.h"
#include "equip/forge/UIForge.h"
#include "equip/inherit/EquipSmritiDataMgr.h"
#include "growth/fashion/fashionMgr.h"
#include "growth/ghost/MoHunMgr.h"
#include "items/store/EquipMents.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_19xxx.pb.h"
#include "world/scene/MapData.h"

namespace {

using S = eShowGoodTipsType;
using ProtoNetWorkMessage::GameCode;
constexpr int kUse = static_cast<int>(GameCode::cmd_c2gs_use_item);

class GoodsTipsUseTest : public TipsTest {
protected:
    GoodsTipsManager& Manager() { return GoodsTipsManager::instance(); }
    // The item's tips open on it from the bag, as a button's action finds them.
    std::shared_ptr<Item> OpenOn(int id, int count = 1) {
        // The slot is fixed at 3, so a test that opens again with a new item empties that slot
        // first. Unlike its namesake in the actions test, this helper leaves the send log alone
        // and callers clear it themselves.
        auto item = Put(id, 3, count);
        Open(S::SHOW_PACKAGE, item);
        return item;
    }
    std::vector<ProtoNetWorkMessage::c2gs_use_item> Uses() const {
        return SentOf<ProtoNetWorkMessage::c2gs_use_item>(GameCode::cmd_c2gs_use_item);
    }
    // Loads a table with the single row of VIP level 0. The limits are a comma-separated list with
    // one place for each kind of exp ball.
    static void VipLimits(const std::string& limits) {
        TableWriter w;
        VipDef row;
        row.m_money = 0;
        row.m_viplevel = 0;
        row.m_add_exp_item = limits;
        row.SavePublicData(w);
        VipDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Replaces the global row with id 1. The tests use it to place the player below or at the top
    // level.
    static void MaxLevel(int level) {
        TableWriter w;
        GlobalVariableDef row;
        row.m_id = 1;
        row.m_maxLevel = level;
        row.SavePublicData(w);
        GlobalVariableDefManagerInstance::instance().LoadBytes(w.Take());
    }
};

// The use rules by the item's row: the request sent, the message posted, whether the tips close.
TEST_F(GoodsTipsUseTest, UseRulesInOrder) {
    // Server time is in milliseconds and the opening time in seconds, so both name the same
    // instant. The product is about 1.7e12, hence the 64-bit factor.
    WinMain::set_ServerTime(std::int64_t{1700000000} * 1000);
    ActivityManager::instance().openServerTime = 1700000000;
    struct Case {
        const char* what;
        ItemDef row;
        int sent;             // the request sent, 0 for none
        std::string message;  // the floating message, empty for none
        bool tipsOpen;
    };
    // Builds rows with id 100; the level defaults to 0, so a case that does not name one is not
    // stopped by the level.
    auto row = [](int type, int detail, int use, int level = 0) {
        ItemDef r = Row(100, type, detail);
        r.m_usetype = use;
        r.m_uselevel = level;
        return r;
    };
    ItemDef chestDay = row(7, 4, 1);
    // The server has only just opened, so a chest that asks for 5 is refused as too early.
    chestDay.m_param2 = 5;
    ItemDef chestGold = row(7, 2, 1);
    chestGold.m_param2 = 100;
    ItemDef fashion = row(4, 0, 47);
    // Matches fashion_id 7 in the owned list filled before the loop.
    fashion.m_param1 = 7;
    // A task item names its task; the task row names the item that grants it.
    ItemDef taskItem = row(6, 0, 0, 10);
    taskItem.m_param1 = 5001;
    {
        TableWriter w;
        TaskDef task;
        task.m_id = 5001;
        task.m_useItemId = 100;
        task.SavePublicData(w);
        TaskDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // This row has an id of its own, which is why the loop opens the item by the row's id instead
    // of by 100.
    ItemDef fightSoul = row(4, 0, 1);
    fightSoul.m_id = 4040001;
    Case cases[] = {
        {"task item above the level", row(6, 0, 0, 60), 0, "800013", false},
        {"task item", taskItem, static_cast<int>(GameCode::cmd_c2gs_accept_task), "", false},
        {"vip exp", row(4, 0, 32), kUse, "", false},
        {"window field empty", row(1, 0, 0), 0, "", false},
        {"normal detail 1", row(1, 1, 1), 0, "", false},
        {"expend detail 5", row(4, 5, 1), 0, "", false},
        {"chest before its day", chestDay, 0, "1011419", true},
        {"chest above the gold", chestGold, 0, "304505043", true},
        {"fight soul closed", fightSoul, 0, "4040001", true},
        {"fashion owned for ever", fashion, 0, "1011156", false},
        {"any other item", row(5, 5, 4), kUse, "", false},
    };
    {
        auto owned = std::make_shared<ProtoNetWorkMessage::fashion_info>();
        owned->set_fashion_id(7);
        // A time left of -1 marks the fashion as owned for ever, so using the item again would
        // gain nothing.
        owned->set_left_time(-1);
        fashionMgr::instance().m_equipedfashionList = {owned};
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bag().RemoveItem(3);
        // The table is replaced in each case, so the item must be created after it to pick up the
        // new row.
        Items({c.row});
        auto item = OpenOn(c.row.m_id);
        sent.Clear();
        messages.clear();
        Manager().UseCallBack(item);
        Frames(2);
        const auto ids = SentIds();
        // Zero stands for an empty log. Together with the limit of one below, this rules out a
        // second request behind the expected one.
        EXPECT_EQ(ids.empty() ? 0 : ids.front(), c.sent);
        EXPECT_LE(ids.size(), 1u);
        EXPECT_EQ(messages.empty() ? std::string() : messages.front(), c.message);
        EXPECT_EQ(TipsOpen(), c.tipsOpen);
    }
    // The direct vip-exp use carries its use type.
    Bag().RemoveItem(3);
    Items({row(4, 0, 32)});
    auto vip = OpenOn(100);
    sent.Clear();
    Manager().UseCallBack(vip);
    ASSERT_EQ(Uses().size(), 1u);
    // The type sent is the row's use type 32, with one piece from slot 3.
    EXPECT_EQ(Uses()[0].type(), 32);
    EXPECT_EQ(Uses()[0].num(), 1);
    EXPECT_EQ(Uses()[0].index(), 3);
}

TEST_F(GoodsTipsUseTest, WindowField_ForgeTabsAndUnknownNames) {
    WinMain::set_ServerTime(std::int64_t{1700000000} * 1000);
    ActivityManager::instance().openServerTime = 1700000000;
    // At 5 the god-cast tab is still closed for a server that opened at this instant; at 1, set
    // further down, the same instant is enough.
    Consts({Const(132, 5)});
    ItemDef r = Row(100, 4);
    // The window's name and the tab to open on, split by a semicolon.
    r.m_uiName = "UIForge;12";
    Items({r});
    auto item = OpenOn(100);
    Manager().UseCallBack(item);
    Frames(2);
    EXPECT_EQ(messages, std::vector<std::string>{"1011421"});
    EXPECT_FALSE(TipsOpen());
    // The refusal has to come before the window is created, not after.
    EXPECT_EQ(ui().GetUI<UIForge>(), nullptr);

    // God-cast open: the forge opens on tab 12.
    Consts({Const(132, 1)});
    messages.clear();
    // The refused use closed the tips, so they are opened again for the second attempt.
    Open(S::SHOW_PACKAGE, item);
    Manager().UseCallBack(item);
    Frames(2);
    EXPECT_TRUE(messages.empty());
    ASSERT_NE(ui().GetUI<UIForge>(), nullptr);
    EXPECT_EQ(ui().GetUI<UIForge>()->This, 12);
    EXPECT_FALSE(TipsOpen());

    // A name the window registry does not know opens nothing and only closes the tips.
    for (const char* name : {"NoSuchWindow", "A;B;C;D"}) {
        SCOPED_TRACE(name);
        r.m_uiName = name;
        Bag().RemoveItem(3);
        Items({r});
        item = OpenOn(100);
        // Counted with the tips already open, so only a further window could change the number.
        const auto windows = ui().Windows().size();
        Manager().UseCallBack(item);
        Frames(2);
        EXPECT_FALSE(TipsOpen());
        EXPECT_EQ(ui().Windows().size(), windows);
    }
}

TEST_F(GoodsTipsUseTest, SummonItem_MapChecksThenConfirmation) {
    ItemDef r = Row(100, 11);
    r.m_usetype = 1;  // a use type of 0 would go by the window field
    Items({r});
    {
        TableWriter w;
        MonsterPropertyDef m;
        m.m_id = 20001;
        m.m_name = "Boar";
        m.SavePublicData(w);
        MonsterPropertyDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Ties item 100 to the monster on the given map; map 0 in the row leaves the place open.
    auto summon = [](int map) {
        TableWriter w;
        CallBossDef row;
        row.m_itemid = 100;
        row.m_mapid = map;
        row.m_monsterid = 20001;
        row.SavePublicData(w);
        CallBossDefManagerInstance::instance().LoadBytes(w.Take());
    };
    // The item's name fills the first place and the monster's the second, giving item100>Boar.
    Text(10155, "{0}>{1}");
    struct Case {
        int rowMap, here;
        const char* text;
        // The row's map 1002 does not match 1001, so the first case is refused. Map 301 refuses
        // the summon even when the row names no map. The passing case stays last, because its
        // confirmation is pressed after the loop.
        bool tipsOpen;
    } cases[] = {{1002, 1001, "10162", false}, {0, 301, "10163", false}, {0, 1001, "item100>Boar", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.here);
        summon(c.rowMap);
        GameGlobalData::instance().mapData().m_mapID = c.here;
        Bag().RemoveItem(3);
        auto item = OpenOn(100);
        sent.Clear();
        CommonHint::ResetShared();
        Manager().UseCallBack(item);
        Frames(2);
        EXPECT_EQ(CommonHint::g_text, c.text);
        // Both refusals close the tips, while the confirmation keeps them open until it is
        // answered.
        EXPECT_EQ(TipsOpen(), c.tipsOpen);
        EXPECT_TRUE(SentIds().empty());
    }
    // Confirmed with the money for it: the use request, and the tips close.
    CommonHint::g_rightEvent();
    Frames(2);
    ASSERT_EQ(Uses().size(), 1u);
    EXPECT_EQ(Uses()[0].num(), 1);
    EXPECT_FALSE(TipsOpen());
}

// The wear checks in order, each ending with its message; all met, the equip request.
TEST_F(GoodsTipsUseTest, WearChecksInOrder_ThenTheEquipRequest) {
    // Each of the first four rows breaks one rule: career, sex, rebirth, level. The last shows the
    // open values: career 0 and sex 2 fit this player, and level 50 is still allowed where 60 is
    // not.
    struct Case {
        int career, sex, zs, level;
        const char* message;
    } cases[] = {
        {2, 1, 0, 10, "70080"},   {1, 0, 0, 10, "100101001"}, {1, 1, 3, 10, "1011113"},
        {1, 1, 0, 60, "1011552"}, {0, 2, 0, 50, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "worn");
        ItemDef r = Row(100, 3);
        r.m_equipment = 1;
        r.m_usecareer = c.career;
        r.m_usesex = c.sex;
        r.m_zhuanshengLv = c.zs;
        r.m_uselevel = c.level;
        Bag().RemoveItem(3);
        Items({r});
        auto item = OpenOn(100);
        sent.Clear();
        messages.clear();
        // The null worn item means that nothing is being replaced, so no inheritance offer comes
        // into play.
        Manager().UseBtnCallBack(S::SHOW_PACKAGE, item, nullptr);
        Frames(2);
        if (c.message) {
            EXPECT_EQ(messages, std::vector<std::string>{c.message});
            EXPECT_TRUE(SentIds().empty());
            // A refused wear leaves the tips open, whereas the task item refused for its level in
            // UseCallBack closes them.
            EXPECT_TRUE(TipsOpen());
        } else {
            const auto equip = SentOf<ProtoNetWorkMessage::c2gs_equip_item>(GameCode::cmd_c2gs_equip_item);
            ASSERT_EQ(equip.size(), 1u);
            EXPECT_EQ(equip[0].index(), 3);
            // The part follows from m_equipment 1 in the row.
            EXPECT_EQ(equip[0].part(), static_cast<int>(EquipPart::Weapon));
            EXPECT_FALSE(TipsOpen());
        }
    }
    // From worn tips the button takes off the part selected last.
    Player().m_equips.m_CurrentPart = EquipPart::Boot;
    sent.Clear();
    // This item was never put in the bag; the request is built from the selected part, not from a
    // slot.
    Manager().UseBtnCallBack(S::SHOW_EQUIP, std::make_shared<Item>(100), nullptr);
    const auto off = SentOf<ProtoNetWorkMessage::c2gs_unequip_item>(GameCode::cmd_c2gs_unequip_item);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(off[0].part(), static_cast<int>(EquipPart::Boot));
}

// Replacing a strengthened piece with a bare one of higher level: the equip request, then the offer;
// taken, the forge opens on inheritance and gets its two items 0.6 s later.
TEST_F(GoodsTipsUseTest, InheritanceOffer_ForgeGetsBothItemsAfterTheDelay) {
    ItemDef oldRow = Row(100, 3);
    oldRow.m_equipment = 1;
    oldRow.m_uselevel = 10;
    ItemDef newRow = Row(101, 3);
    newRow.m_equipment = 1;
    newRow.m_uselevel = 40;
    Items({oldRow, newRow});
    ProtoNetWorkMessage::item_info record;
    record.set_id(77);
    record.set_item_id(100);
    // Strong level 3 on the worn piece against none on the new one is what makes the offer appear.
    record.set_strong_level(3);
    auto worn = std::make_shared<Item>(record);
    Player().m_equips.GetEquipMent(EquipPart::Weapon)->m_Item = worn;
    auto item = OpenOn(101);
    sent.Clear();
    Manager().UseBtnCallBack(S::SHOW_PACKAGE, item, worn);
    // The equip request does not wait for the answer to the offer; it is out before either side is
    // pressed.
    EXPECT_EQ(SentIds(), std::vector<int>{static_cast<int>(GameCode::cmd_c2gs_equip_item)});
    EXPECT_EQ(CommonHint::g_text, "1011138");
    EXPECT_EQ(CommonHint::g_rightLabel, "70001");
    // Here the right side accepts, as in the sale and unlike the guild delete.
    CommonHint::g_rightEvent();
    ASSERT_NE(ui().GetUI<UIForge>(), nullptr);
    // The forge opens at once on tab 8, but its items are not there yet.
    EXPECT_EQ(ui().GetUI<UIForge>()->This, 8);
    Frames(15);  // 0.5 s
    EXPECT_EQ(EquipSmritiDataMgr::instance().CurBeforeSmritiItem, nullptr);
    // 15 + 6 = 21 frames are 0.7 s at 30 frames a second, just past the delay; after the first 15
    // the items must still be missing.
    Frames(6);
    // The worn piece is the one that gives and the new piece the one that receives; swapped, the
    // strength would go the wrong way.
    EXPECT_EQ(EquipSmritiDataMgr::instance().CurBeforeSmritiItem, worn);
    EXPECT_EQ(EquipSmritiDataMgr::instance().CurAfterSmritiItem, item);
}

// Batch use of copy items sends one request per use left; of exp balls one request of the count
// left within the VIP limit. Counts past the limit and kinds outside the VIP list send nothing.
TEST_F(GoodsTipsUseTest, BatchLimits) {
    ItemDef ghost = Row(100, 1);
    ghost.m_usetype = 49;
    ItemDef ball = Row(47100007, 1, 2);
    ball.m_usetype = 21;
    ItemDef farBall = Row(47100009, 1, 2);
    Items({ghost, ball, farBall});
    // The 5 under 193 is the cap on copy uses that the ghost cases count against.
    Consts({Const(193, 5), Const(189, 0, "0;0")});
    // The loop writes into this record, so it has to exist first.
    MoHunMgr::instance().m_moyuInfo = std::make_shared<ProtoNetWorkMessage::gs2c_ghost_copy_info>();
    struct GhostCase {
        int rest;
        std::size_t requests;
        bool capMessage;
    } ghosts[] = {{3, 2, false}, {5, 0, true}, {0, 5, false}};
    for (const GhostCase& c : ghosts) {
        SCOPED_TRACE(c.rest);
        MoHunMgr::instance().m_moyuInfo->set_rest_times(c.rest);
        Bag().RemoveItem(3);
        auto item = OpenOn(100, 7);
        sent.Clear();
        messages.clear();
        Manager().UseTenBtnCallBack(item);
        EXPECT_EQ(Uses().size(), c.requests);
        for (const auto& use : Uses())
            EXPECT_EQ(use.num(), 1);
        EXPECT_EQ(messages == std::vector<std::string>{"9101009"}, c.capMessage);
        // Copy items close the tips even when the cap stops every request; exp balls further down
        // keep them open in that case.
        EXPECT_FALSE(TipsOpen());
    }

    // Puts the top level well above the player, so that the top-level hint does not hide the limit
    // checks.
    MaxLevel(100);
    VipLimits("0,10,0");
    struct BallCase {
        int id, used, held;
        int sentNum;  // 0: nothing sent
    } balls[] = {{47100007, 4, 20, 6}, {47100007, 4, 3, 3}, {47100007, 12, 20, 0}, {47100009, 0, 20, 0}};
    for (const BallCase& c : balls) {
        SCOPED_TRACE(c.used);
        // The middle count belongs to ball 47100007, as does the middle 10 in the VIP limits.
        GameGlobalData::instance().m_expballUseCount = {0, c.used, 0};
        Bag().RemoveItem(3);
        auto item = OpenOn(c.id, c.held);
        sent.Clear();
        Manager().UseTenBtnCallBack(item);
        if (c.sentNum == 0) {
            EXPECT_TRUE(SentIds().empty());
            EXPECT_TRUE(TipsOpen());
        } else {
            ASSERT_EQ(Uses().size(), 1u);
            EXPECT_EQ(Uses()[0].num(), c.sentNum);
        }
    }
    // At the limit: the VIP offer instead; at the top level: the hint.
    GameGlobalData::instance().m_expballUseCount = {0, 10, 0};
    Bag().RemoveItem(3);
    auto item = OpenOn(47100007, 5);
    CommonHint::ResetShared();
    Manager().UseCallBack(item);
    EXPECT_TRUE(SentIds().empty() || Uses().empty());
    EXPECT_FALSE(CommonHint::g_text.empty());
    // Now the player counts as being at the top level. The use count still stands at the limit, so
    // the hint shows that the level is checked first.
    MaxLevel(50);
    CommonHint::ResetShared();
    Manager().UseTenBtnCallBack(item);
    EXPECT_EQ(CommonHint::g_text, "902351");
}

}  // namespace
