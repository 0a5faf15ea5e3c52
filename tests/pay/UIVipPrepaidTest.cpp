#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PayTestSupport.h"
#include "config/ItemDefManager.h"
#include "config/tables/Items.h"
#include "items/model/Item.h"
#include "pay/UIVipPrepaid.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_16xxx.pb.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIVipPrepaidBroadcastEvent.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::GameCode;

class UIVipPrepaidTest : public PayTest {
protected:
    void SetUp() override {
        StartPay({"UIVipPrepaid", "HoldOn"});
        Text(100004, "{0} gold");
        Text(100011, "${0}");
        Text(100003, "VIP{0}");
        Text(100013, "+{0}");
        Text(100014, "{0}/{1} yuan");
        TableWriter w;
        for (const auto& [money, level] :
             std::vector<std::pair<int, int>>{{0, 0}, {100, 1}, {10000, 4}, {50000, 15}}) {
            VipDef row;
            row.m_money = money;
            row.m_viplevel = level;
            row.SavePublicData(w);
        }
        VipDefManagerInstance::instance().LoadBytes(w.Take());
    }
    VipPrepaidPanel* Open(VIPShowType type, bool pickBeforeLoad = true) {
        UIVipPrepaid* window = UIManager::instance().OpenUI<UIVipPrepaid>();
        if (!window)
            return nullptr;
        if (pickBeforeLoad)
            window->ShowVIPPanel(type);
        Frames(6);
        if (!pickBeforeLoad)
            window->ShowVIPPanel(type);
        Frames(1);
        return window->sceneObject()->GetComponentInChildren<VipPrepaidPanel>(true);
    }
    UIPaidList* List() {
        UIVipPrepaid* window = UIManager::instance().GetUI<UIVipPrepaid>();
        return window ? window->sceneObject()->GetComponentInChildren<UIPaidList>(true) : nullptr;
    }
    // The pay list of ids 2.. with these kinds, priced 10, 20, ...
    void Offers(const std::vector<int>& kinds) {
        std::vector<Offer> offers;
        std::map<int, std::string> products;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const int id = static_cast<int>(i) + 2;
            offers.push_back({id, kinds[i], 10 * (id - 1), 100, id == 2 ? 300 : 0, 30});
            products[id] = "p" + std::to_string(id);
        }
        Rows(offers, products);
        PayList(offers);
    }
};

TEST_F(UIVipPrepaidTest, Layout_NamesOnlyWhatExists) {
    std::string text;
    for (const auto& problem :
         Engine::UI::CheckLayout("UI/UIVipPrepaid.xml", DataFile("UI/UIVipPrepaid.xml")))
        text += problem.ToString() + "\n";
    EXPECT_TRUE(text.empty()) << text;
}

// A page picked before the layout has loaded is shown once it has; the card page hides the level
// and the progress and shows its background.
TEST_F(UIVipPrepaidTest, CardPagePickedBeforeLoad_ShownOnLoad) {
    VipPrepaidPanel* shell = Open(VIPShowType::VipCard);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->m_curType, VIPShowType::VipCard);
    EXPECT_TRUE(Shown(shell->m_vipCardBgTexture));
    EXPECT_FALSE(Shown(shell->m_curVIPProgressSpr));
    EXPECT_FALSE(Shown(shell->m_obj1));
    EXPECT_FALSE(Shown(shell->m_obj2));
    EXPECT_FALSE(Shown(shell->m_prepaidPanel));
    EXPECT_FALSE(shell->m_curVIPLevel->transform()->parent()->sceneObject()->activeInHierarchy());
}

// Below the top level the bar shows the way to the next level; at the top (or past the levels the
// table holds) it is full. The bar's figures and the words above it count one sum in yuan, the
// table and the total counting hundredths: what is left is the bar's difference, never short of
// what a level asks (74.5 yuan left reads 75).
TEST_F(UIVipPrepaidTest, Progress_NextLevelOrFullAtTheTop) {
    struct Case {
        int vip, total;
        const char* label;
        const char* money;
        bool nextShown;
    };
    for (const Case c : {Case{0, 0, "0/1 yuan", "1", true}, Case{3, 2550, "25/100 yuan", "75", true},
                         Case{3, 10000, "100/100 yuan", "0", true}, Case{1, 300, "1/1 yuan", "", false},
                         Case{15, 0, "500/500 yuan", "", false}}) {
        Player().m_vipLevel = c.vip;
        Player().m_totalGold = c.total;
        VipPrepaidPanel* shell = Open(VIPShowType::Prepaid);
        ASSERT_NE(shell, nullptr);
        EXPECT_EQ(TextOf(shell->m_curVIPProgressLab), c.label) << c.vip;
        if (c.nextShown) {
            EXPECT_EQ(TextOf(shell->m_money), c.money);
        }
        EXPECT_EQ(Shown(shell->m_obj1), c.nextShown) << c.vip;
        EXPECT_EQ(Shown(shell->m_obj2), !c.nextShown) << c.vip;
        UIManager::instance().CloseUI<UIVipPrepaid>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        Frames(1);
    }
}

// Kind 4 offers (the one-yuan purchase has its own window) take no row, not even the first; more
// than six rows show the scroll-down button, which reaches the end in five taps.
TEST_F(UIVipPrepaidTest, Rows_KindFourHidden_ScrollDownInFiveTaps) {
    Offers({4, 4, 0, 0, 0, 0, 0, 0, 0});
    Open(VIPShowType::Prepaid);
    UIPaidList* list = List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->m_createNode.size(), 7u);
    for (const auto& row : list->m_createNode) {
        ASSERT_TRUE(row);
        EXPECT_TRUE(Shown(row));
        ASSERT_NE(row->info, nullptr);
        EXPECT_NE(row->info->m_type, 4);
    }
    ASSERT_TRUE(Shown(list->m_down));
    list->m_downBar->set_value(0);
    for (int tap = 0; tap < 5; ++tap)
        list->OnClickDown();
    EXPECT_FLOAT_EQ(list->m_downBar->value(), 1.0f);
    EXPECT_FALSE(list->m_down->active());
}

// The bonus badge follows the double-first bits pushed by the server.
TEST_F(UIVipPrepaidTest, Row_BadgeByTheDoubleFirstBit) {
    Offers({0, 0});
    Open(VIPShowType::Prepaid);
    PaidNode* row = List()->m_createNode[0].Get();
    ASSERT_NE(row, nullptr);
    for (const auto& [bits, badge, bonus] : std::vector<std::tuple<int, std::string, std::string>>{
             {4, "ui_bt_two", "+30"}, {0, "ui_bt_three", "+300"}}) {
        Player().set_DoubleSingle(bits);
        row->Refresh();
        EXPECT_EQ(row->m_double->spriteName(), badge) << bits;
        EXPECT_EQ(TextOf(row->m_goldIngot), bonus) << bits;
    }
    EXPECT_EQ(TextOf(row->m_goldIngot2), "100 gold") << "the gold the order credits";
}

// A row orders through the shared flag: a second row sends nothing while the first is open, and
// showing the page again does not re-open ordering under an open order. While the server has not
// answered, the page says so over its rows, however long that takes; the reply takes the note down.
TEST_F(UIVipPrepaidTest, RowTaps_OneOrderOpen_ThePageSaysItWaits) {
    Text(VipPayManager::kOrderWaitsText, "waiting for the server");
    Offers({0, 0});
    Open(VIPShowType::Prepaid);
    UIPaidList* list = List();
    const auto note = []() -> std::string {
        UIVipPrepaid* window = UIManager::instance().GetUI<UIVipPrepaid>();
        Engine::Transform* at =
            window ? window->sceneObject()->transform()->Find("UIVipPrepaid(Clone)/Prepaid/OrderWait")
                   : nullptr;
        if (!at || !at->sceneObject()->activeInHierarchy())
            return "";
        auto* label = at->Find("Label")->sceneObject()->GetComponent<Engine::UI::Label>();
        return label ? label->text() : "?";
    };
    EXPECT_EQ(note(), "");
    list->m_createNode[0]->Tap();
    list->m_createNode[1]->Tap();
    EXPECT_EQ(Orders(GameCode::cmd_c2gs_recharge), std::vector<int>{2});
    EXPECT_TRUE(Shown(list->m_createNode[1]->m_select));
    EXPECT_FALSE(Shown(list->m_createNode[0]->m_select));
    EXPECT_EQ(note(), "waiting for the server");
    UIManager::instance().CloseUI<UIVipPrepaid>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    Frames(1);
    Open(VIPShowType::Prepaid);
    EXPECT_EQ(note(), "waiting for the server") << "opened again while the order waits";
    List()->m_createNode[1]->Tap();
    EXPECT_EQ(Orders(GameCode::cmd_c2gs_recharge), std::vector<int>{2});
    Frames(20 * 30);
    List()->m_createNode[1]->Tap();
    EXPECT_EQ(Orders(GameCode::cmd_c2gs_recharge), std::vector<int>{2}) << "no reply yet after 20 s";
    EXPECT_EQ(note(), "waiting for the server");
    OrderReply(41);
    EXPECT_EQ(note(), "");
    Frames(9 * 30);  // the channel never answers: the payment's own wait ends
    List()->m_createNode[1]->Tap();
    EXPECT_EQ(Orders(GameCode::cmd_c2gs_recharge), (std::vector<int>{2, 3}));
    EXPECT_EQ(Sent(static_cast<int>(GameCode::cmd_c2gs_use_item)), 0) << "no reel in the bag";
}

// The reel for the row's price is used with the order; while an order is open the tap sends
// neither the order nor a reel, so no reel is spent on an order that never goes out.
TEST_F(UIVipPrepaidTest, RowTap_ReelForThePrice_NoneWithoutAnOrder) {
    Offers({0, 0, 0, 0});  // prices 10, 20, 30, 40
    {
        ProtoNetWorkMessage::gs2c_bag_items none;
        none.set_type(1);
        Player().m_items.PackageListInit(none);
    }
    TableWriter w;
    for (const int id : {60001, 60002}) {
        ItemDef row;
        row.m_id = id;
        row.SavePublicData(w);
    }
    ItemDefManagerInstance::instance().LoadBytes(w.Take());
    for (const auto& [id, price] : std::vector<std::pair<int, int>>{{60001, 10}, {60002, 30}}) {
        auto reel = std::make_shared<Item>();
        reel->m_ID = id;
        reel->m_ItemID = id;
        reel->m_ItemType = eItemType::NORMAL_ITEM;
        reel->m_detailtype = 3;
        reel->m_param4 = price;
        reel->m_count = std::make_shared<Counter>(1);
        reel->m_packagePos = id - 60000;
        Player().m_items.AddItem(reel);
    }
    Open(VIPShowType::Prepaid);
    const auto usedItems = [this] {
        std::vector<std::int64_t> ids;
        for (const auto& f : sent->Frames())
            if (f.id == static_cast<int>(GameCode::cmd_c2gs_use_item)) {
                ProtoNetWorkMessage::c2gs_use_item m;
                m.ParseFromString(f.body);
                ids.push_back(m.item_data_id());
            }
        return ids;
    };
    Manager().TakeOrder();
    List()->m_createNode[2]->Tap();
    EXPECT_TRUE(usedItems().empty());
    EXPECT_TRUE(Orders(GameCode::cmd_c2gs_recharge).empty());
    Manager().ReleaseOrder();
    List()->m_createNode[2]->Tap();
    EXPECT_EQ(usedItems(), std::vector<std::int64_t>{60002});
    EXPECT_EQ(Orders(GameCode::cmd_c2gs_recharge), std::vector<int>{4});
}

}  // namespace
