/*
 * Exercises the credit page through what a player sees: listed rows, price and credit labels,
 * covers and the purchase panel. The fixture fills the item table and the player, Goods loads shop
 * rows into MallManager, and Show builds the page, which reads both on its first activation. Goods
 * therefore has to run before Show; without it the page sees an empty shop. Later changes to the
 * player reach the page only through a new showing or an event, and the test triggers each by
 * hand.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "../helpers/HelpersTestSupport.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "helpers/GameHelpers.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_21xxx.pb.h"
#include "shop/CreditShopPanel.h"
#include "shop/MallManager.h"
#include "shop/UIMallInfo.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

// The credit page of the lottery layout, built on its own.
class CreditShopTest : public UITest {
protected:
    void SetUp() override {
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        const std::string lottery = DataFile("UI/UILottery.xml");
        // The slice is found by exact text, so the indentation, the attribute order and the
        // closing tags of the layout all matter. The check on from must stay ahead of substr,
        // which throws when its start is npos.
        const std::size_t from = lottery.find("    <Object name=\"CreditShop\" active=\"false\"");
        const std::size_t to = lottery.find("\n  </Object>\n</Object>", from);
        ASSERT_NE(from, std::string::npos);
        // Root and RightContent are wrapped around the slice because Show finds the page by the
        // path RightContent/CreditShop.
        const std::string page =
            "<Object name=\"Root\" layer=\"UI\"><Object name=\"RightContent\" layer=\"UI\">\n" +
            lottery.substr(from, to - from) + "\n</Object></Object>";
        Start({{"CreditPage", page}});
        TableWriter w;
        // The two items differ in use type: 0 for the plain 9001, 29 for 9002, the one whose cell
        // is covered for a player without a guild.
        for (const auto& [id, useType] : std::vector<std::pair<int, int>>{{9001, 0}, {9002, 29}}) {
            ItemDef item;
            item.m_id = id;
            item.m_name = "Item" + std::to_string(id);
            item.m_quality = 3;
            item.m_usetype = useType;
            item.m_usesex = 2;
            item.m_type = 1;
            item.SavePublicData(w);
        }
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
        PlayerData& player = GameHelpers::playerData();
        player.m_info.m_career = 1;
        player.m_info.m_sex = 1;
        // Larger than 32 bits can hold, so a narrowed credit would show up in the label.
        player.m_credit = 12345678901LL;
    }
    // The price is ten times the id, so a price label tells which row a cell holds: row 3 reads
    // 30.
    void Goods(const std::vector<std::tuple<int, int, int, int>>& rows) {  // id, item, career, sex
        ProtoNetWorkMessage::gs2c_get_shop_items reply;
        reply.set_shop_type(7);
        for (const auto& [id, item, career, sex] : rows) {
            auto* row = reply.add_shop_items();
            row->set_shop_id(id);
            row->set_item_data_id(item);
            row->set_item_type(7);
            row->set_price_type(8);
            row->set_price(id * 10);
            row->set_sell_price(id * 10);
            row->set_career(career);
            row->set_sex(sex);
            row->set_max_buy_num(10);
        }
        MallManager::instance().Init(reply);
    }
    CreditShopPanel* Show() {
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/CreditPage");
        EXPECT_TRUE(prefab);
        root = prefab->Instantiate(nullptr);
        Engine::SceneObject* page = root->transform()->Find("RightContent/CreditShop")->sceneObject();
        // The layout leaves the page inactive, so this is its first showing, and it happens after
        // the goods are loaded.
        page->set_active(true);
        world.Step(1, 1.0f / 30);
        return page->GetComponent<CreditShopPanel>();
    }
    Engine::SceneObject* root = nullptr;
};

TEST_F(CreditShopTest, FirstShow_FiltersCareerAndImpliedSex_ClickOpensThePanelOnTheRow) {
    // For a player of career 1 and sex 1, rows 2 and 4 fall out by career and row 5 by sex alone;
    // career 4 and sex 2 admit everyone.
    Goods({{1, 9001, 4, 2},
           {2, 9001, 2, 2},
           {3, 9001, 1, 1},
           {4, 9001, 3, 2},
           {5, 9001, 4, 3},
           {6, 9002, 4, 2}});
    CreditShopPanel* page = Show();
    ASSERT_NE(page, nullptr);
    std::vector<int> listed;
    // Inactive cells are skipped before mData is read, because a hidden cell may hold no data.
    for (const auto& cell : page->mClassCreditShopItemList)
        if (cell.mObj->active())
            listed.push_back(cell.mData->m_id);
    EXPECT_EQ(listed, (std::vector<int>{1, 3, 6})) << "career 1 implies sex 1";
    EXPECT_EQ(page->mLabelMyCredit->text(), "12345678901");
    // Cells are indexed by place in the filtered list, so 0, 1 and 2 hold rows 1, 3 and 6.
    EXPECT_EQ(page->mClassCreditShopItemList[1].mCreditLab->text(), "30");
    EXPECT_FALSE(page->mClassCreditShopItemList[0].mask->sceneObject()->active());
    EXPECT_TRUE(page->mClassCreditShopItemList[2].mask->sceneObject()->active())
        << "a guild item without a guild";
    GameHelpers::playerData().m_info.m_leagueName = "Guild";
    page->sceneObject()->set_active(false);
    page->sceneObject()->set_active(true);
    EXPECT_FALSE(page->mClassCreditShopItemList[2].mask->sceneObject()->active())
        << "the next showing drops the cover";

    Engine::SceneObject* panel = root->transform()->Find("RightContent/CreditShop/BuyPanel")->sceneObject();
    EXPECT_FALSE(panel->active());
    // The click handler is called directly, so no pointer input has to be simulated.
    Engine::UI::EventListener::Get(page->mClassCreditShopItemList[1].mObj.Get())->onClick(nullptr);
    EXPECT_TRUE(panel->active());
    EXPECT_TRUE(page->mClassCreditShopItemList[1].mSelectObj->active());
    EXPECT_EQ(panel->GetComponent<UIMallInfo>()->m_data->m_id, 3);
    Engine::UI::EventListener::Get(page->mClassCreditShopItemList[0].mObj.Get())->onClick(nullptr);
    EXPECT_FALSE(page->mClassCreditShopItemList[1].mSelectObj->active()) << "one selection at a time";

    GameHelpers::playerData().m_credit = 5;
    // Writing m_credit alone does not touch the label; the money event makes the page read it
    // again.
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerMoneyChange, &GameHelpers::playerData());
    EXPECT_EQ(page->mLabelMyCredit->text(), "5");
}

// With no goods the layout's cell is not shown as a row without a name or a price.
TEST_F(CreditShopTest, NoCreditGoods_HidesTheTemplateAndBuildsNothing) {
    CreditShopPanel* page = Show();
    ASSERT_NE(page, nullptr);
    // The single cell is the layout's own template, kept in the list but inactive.
    ASSERT_EQ(page->mClassCreditShopItemList.size(), 1u);
    EXPECT_FALSE(page->mClassCreditShopItemList[0].mObj->active());
    EXPECT_FALSE(page->mClassCreditShopItemList[0].mData);
}

}  // namespace
