/*
 * Tests the rebirth page and the handlers of its replies. SetUp builds the page from its layout,
 * and the tests then call it directly: tables, texts and the player's level and experience go in,
 * its labels and the sent frames come out. Page, handlers and red dots meet through the global
 * event and dot managers, so the pill test opens the page with Show for it to hear the events.
 */
#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "../../items/tips/TipsTestSupport.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "core/MessageBase.h"
#include "growth/ZRedDotGrowthReminders.h"
#include "growth/rebirth/ZsProcessers.h"
#include "growth/rebirth/characterReBirth.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/Label.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "shop/MallManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

using ProtoNetWorkMessage::GameCode;

template <class H, class M>
void Deliver(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    // A message at its defaults has an empty body, which the handler has to accept as well.
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

class RebirthTest : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        // Two pill cells, of which just the first has an item, 3001, so an item 3002 counts as no
        // pill of this page.
        MallManager::instance().m_xiuWeiDanItemsArr = {3001, 0};
        world.WriteResource("UI/UIPrefab/RebirthPanel.xml", DataFile("UI/UIPrefab/RebirthPanel.xml"));
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIPrefab/RebirthPanel");
        ASSERT_TRUE(prefab);
        Engine::SceneObject* obj = prefab->Instantiate(nullptr);
        ASSERT_NE(obj, nullptr);
        page = obj->GetComponent<characterReBirth>();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override { TipsTest::TearDown(); }
    static void Levels(int id, const char* exp) {
        TableWriter w;
        PlayerExpDef row;
        row.m_id = id;
        row.m_exp = exp;
        row.SavePublicData(w);
        PlayerExpDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static void Rebirths(std::initializer_list<std::pair<int, const char*>> rows) {
        TableWriter w;
        for (const auto& [level, prop] : rows) {
            ZhuanshengAttDef row;
            row.m_zhuanshengLv = level;
            row.m_prop = prop;
            row.m_useZSExp = 1000 * level;
            row.SavePublicData(w);
        }
        ZhuanshengAttDefManagerInstance::instance().LoadBytes(w.Take());
    }
    characterReBirth* page = nullptr;
};

// The level after is one lower when the held experience falls short of the row below the current
// level: at 60, 12345677 against 12345678 gives 59, and one more point keeps 60. Level 81 stays
// even with nothing held. The gain comes from that row, not from the held experience: 369 is 3
// (constant 101) times 123, the whole part of 12345678 / 100000.
TEST_F(RebirthTest, Exchange_GainAndTheLevelAfter) {
    Text(304504003, "{0} left {1}");
    Text(304504010, "now {0}");
    Text(304504011, "after {0}");
    Consts({Const(101, 3), Const(61, 5)});
    const struct {
        int level;
        const char* exp;
        std::int64_t have;
        const char* after;
    } cases[] = {{60, "12345678", 12345677, "after 59"},
                 {60, "12345678", 12345678, "after 60"},
                 {81, "12345678", 0, "after 81"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Levels(c.level - 1, c.exp);
        Player().m_info.m_level = c.level;
        Player().m_info.m_exp = c.have;
        // Three uses out of the five in constant 61 leave 2; the five uses further down leave 0,
        // written in another colour.
        page->updateCostTime({0, 3});
        page->updateLevel();
        EXPECT_EQ(page->CurLevelLabel->text(), "now " + std::to_string(c.level));
        EXPECT_EQ(page->NextLevelLabel->text(), c.after);
        EXPECT_EQ(page->ExchangeLabel->text(), "369 left [53E818FF]2");
    }
    page->updateCostTime({1, 5});
    page->updateLevel();
    EXPECT_EQ(page->ExchangeLabel->text(), "369 left [FF8080FF]0");
}

TEST_F(RebirthTest, AttributeLines_ByCareerAndAMissingCurrentRow) {
    Text(304504002, "{0}/{1}");
    // Each line's word: attack, physical and magic defence, health, dodge, hit.
    for (const auto& [id, word] : {std::pair<int, const char*>{1011678, "A "},
                                   {1011679, "P "},
                                   {1011682, "M "},
                                   {1011680, "H "},
                                   {304504012, "D "},
                                   {304504013, "R "}})
        Text(id, word);
    Levels(49, "100");
    // The values run from 1 to 11 in writing order, so a line shows which pair it came from.
    // Career 1 reads attack from 6 and 7 and defence from 12; career 2 uses 8, 9 and 13; career 3
    // uses 10, 11 and 13. Health is 2, dodge 15 and hit 14 for all three.
    Rebirths({{1, "6,1;7,2;8,3;9,4;10,5;11,6;12,7;13,8;2,9;15,10;14,11"}});
    // The table has no row 0, so the current side prints zeros while the next side uses row 1.
    Player().m_zsLevel = 0;
    Player().m_zsExp = 1000;
    const std::tuple<int, const char*, const char*> careers[] = {
        {1, "A 1-2\nP 7\nH 9\nD 10\nR 11\n", "A 0-0\nP 0\nH 0\nD 0\nR 0\n"},
        {2, "A 3-4\nM 8\nH 9\nD 10\nR 11\n", "A 0-0\nM 0\nH 0\nD 0\nR 0\n"},
        {3, "A 5-6\nM 8\nH 9\nD 10\nR 11\n", "A 0-0\nM 0\nH 0\nD 0\nR 0\n"}};
    for (const auto& [career, lines, none] : careers) {
        Player().m_info.m_career = career;
        page->updateLevel();
        EXPECT_EQ(page->CurNumLabel->text(), none) << "no current row: nothing gained yet";
        EXPECT_EQ(page->NextNumLabel->text(), lines);
    }
    EXPECT_EQ(page->CostLabel->text(), "[53E818FF]1000/1000");
    // Equal to the cost: the level-up goes out.
    SentFrames sent;
    page->rebirthBtnClick();
    // The recorder starts just before the tap, so this one frame is the level-up.
    EXPECT_EQ(sent.Frames().size(), 1u);
}

// The pill chosen to buy is ringed on its own cell, the other's ring hidden.
TEST_F(RebirthTest, PillChosen_RingedOnItsCell) {
    ASSERT_TRUE(page->buyBtn1Choose && page->buyBtn2Choose);
    // Checks the parents first, as two rings wired the wrong way round would still toggle in the
    // steps below.
    EXPECT_EQ(page->buyBtn1Choose->transform()->parent()->sceneObject()->name(), "Item1");
    EXPECT_EQ(page->buyBtn2Choose->transform()->parent()->sceneObject()->name(), "Item2");
    page->item2Click();
    EXPECT_TRUE(page->buyBtn2Choose->active());
    EXPECT_FALSE(page->buyBtn1Choose->active());
    page->item1Click();
    EXPECT_TRUE(page->buyBtn1Choose->active());
    EXPECT_FALSE(page->buyBtn2Choose->active());
}

// A count of 2 is announced and then items arrive. 3002 is not in the page's list and is passed
// over; the first 3001, in slot 5, triggers one use of both; the count is then spent, so the one
// in slot 6 does nothing.
TEST_F(RebirthTest, BoughtPills_UsedOnceWhenTheFirstArrives) {
    Items({{3001, 1}, {3002, 1}});
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    page->Show();
    sent.Clear();
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::Transmigrate_SetAutoUseItemCount, 2);
    UIEM::instance().OnEvent(UIEventEnum::Transmigrate_AutoUseItem, Put(3002, 4));
    EXPECT_TRUE(sent.Frames().empty());
    UIEM::instance().OnEvent(UIEventEnum::Transmigrate_AutoUseItem, Put(3001, 5));
    UIEM::instance().OnEvent(UIEventEnum::Transmigrate_AutoUseItem, Put(3001, 6));
    const auto use =
        sent.Only<ProtoNetWorkMessage::c2gs_use_item>(static_cast<int>(GameCode::cmd_c2gs_use_item));
    EXPECT_EQ(use.num(), 2);
    EXPECT_EQ(use.index(), 5);
    // Hidden, the page no longer listens.
    page->Hide();
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::Transmigrate_SetAutoUseItemCount, 1);
    // The count was back at 0 after the use, and the 1 sent after Hide did not reach it.
    EXPECT_EQ(page->m_autoUseCount, 0);
}

TEST_F(RebirthTest, Replies_CodesToTextsAndEventOrder) {
    // Codes 1 to 3 each have a text; 0 and 4 stay silent.
    const std::pair<int, std::string> exchange[] = {
        {0, ""}, {1, "t304504006"}, {2, "t304504007"}, {3, "t304504008"}, {4, ""}};
    // The text spells out its own id, so a message shows which id the handler picked.
    for (int id : {304504004, 304504005, 304504006, 304504007, 304504008})
        Text(id, "t" + std::to_string(id));
    for (const auto& [code, text] : exchange) {
        messages.clear();
        ProtoNetWorkMessage::gs2c_zs_exchange reply;
        reply.set_ret_code(code);
        Deliver<NetWorkMessage::Processergs2c_gs2c_zs_exchange>(reply);
        EXPECT_EQ(messages.empty() ? std::string() : messages[0], text) << code;
    }
    std::vector<std::string> order;
    UIEM::instance().AddEvent(UIEventEnum::UpdateZSLevelUp, this, nullptr, [&] { order.push_back("event"); });
    auto dot = std::make_shared<RedDot::ZRedDotSamsara>(RedDot::ZRedDotEnum::SamsaraZS,
                                                        [&](bool) { order.push_back("dot"); });
    RedDot::ZRedDotMgr::instance().InitRedDot(dot);
    // Forgets calls made while the dot was being set up.
    order.clear();
    Deliver<NetWorkMessage::Processergs2c_gs2c_zs_level_up>(ProtoNetWorkMessage::gs2c_zs_level_up());
    EXPECT_EQ(order, (std::vector<std::string>{"event", "dot"}));
    messages.clear();
    ProtoNetWorkMessage::gs2c_zs_level_up refused;
    refused.set_ret_code(2);
    Deliver<NetWorkMessage::Processergs2c_gs2c_zs_level_up>(refused);
    EXPECT_EQ(messages, (std::vector<std::string>{"t304504005"}));
    // Starts at -1 so that the zeros below prove the event came.
    std::array<std::int32_t, 2> seen{-1, -1};
    UIEM::instance().AddEvent<std::array<std::int32_t, 2>>(
        UIEventEnum::UpdateCostTime, this, nullptr, [&](const std::array<std::int32_t, 2>& t) { seen = t; });
    Deliver<NetWorkMessage::Processergs2c_gs2c_zs_info>(ProtoNetWorkMessage::gs2c_zs_info());
    EXPECT_EQ(seen, (std::array<std::int32_t, 2>{0, 0}));
    // Both listeners hold references to locals of this test, so they have to go before it returns.
    UIEM::instance().RemoveEvent(UIEventEnum::UpdateZSLevelUp, this, nullptr);
    UIEM::instance().RemoveEvent<std::array<std::int32_t, 2>>(UIEventEnum::UpdateCostTime, this, nullptr);
}

}  // namespace
