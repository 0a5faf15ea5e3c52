/*
 * Opens the auction window for tests, on config tables that are built in memory. Cases load their
 * item and auction rows first, then call Open, feed listings through Browse or a reply of their
 * own, and reach the panels with Part. The tables go into manager singletons through the same
 * LoadBytes call in each helper.
 */
#pragma once

#include <string>
#include <vector>

#include "AuctionFrames.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "config/tables/PaymentShops.h"
#include "platform/SceneObject.h"
#include "shop/AuctionHouse.h"
#include "shop/AuctionProcessers.h"
#include "shop/UAuctionData.h"
#include "shop/UIActionHouse.h"
#include "ui/hud/HudTestSupport.h"
#include "ui/widgets/UICommonHint.h"

// The cases name only the columns they need.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

struct ItemRow {
    // Cases fill the fields by position, so their order matters: {1001, 3, 4, 70, 1} is item 1001
    // of type 3, quality 4, use level 70 and career 1.
    int id = 0;
    int type = 1;
    int quality = 1;
    int useLevel = 0;
    int career = 0;
    int zs = 0;
    int useType = 0;
    int equipment = 0;
};

// The data pack's auction window on a fresh engine, with item, auction and constant rows.
class AuctionWindowTest : public HudTest {
protected:
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UIAuctionHouse", "UI/UIAuctionHouse"}, {"UICommonHint", "UI/UICommonHint"}};
    }
    void SetUp() override {
        HudTest::SetUp();
        // The hint's text and confirm callback are static and would carry over from the previous
        // case; the quota test expects the text to be empty at first.
        CommonHint::ResetShared();
        // Cells are id, integer value and list text. Other cases count on these values, such as
        // the fee rate of 0.03, the limit of 20 and the level bands up to 130.
        Consts({{42, 0, "80;90;100;110;120;130"}, {64, 3, ""}, {65, 20, ""}, {71, 4, ""}});
    }
    static void Consts(const std::vector<std::tuple<int, int, std::string>>& cells) {
        TableWriter w;
        for (const auto& [id, value, list] : cells) {
            ConstDefineDef row;
            row.m_id = id;
            row.m_value_int = value;
            row.m_value_list = list;
            row.SavePublicData(w);
        }
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static void Items(const std::vector<ItemRow>& rows) {
        TableWriter w;
        for (const ItemRow& r : rows) {
            ItemDef row;
            row.m_id = r.id;
            row.m_type = r.type;
            row.m_quality = r.quality;
            row.m_uselevel = r.useLevel;
            row.m_usecareer = r.career;
            row.m_usesex = 2;
            row.m_zhuanshengLv = r.zs;
            row.m_usetype = r.useType;
            row.m_equipment = r.equipment;
            row.m_overlaycnt = 999;
            // The name follows from the id, so a case can search for "item1002" without setting a
            // name.
            row.m_name = "item" + std::to_string(r.id);
            row.SavePublicData(w);
        }
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Auction rows: item id, custody fee per piece, gold and coin advice.
    static void Auctions(const std::vector<std::tuple<int, int, int, int>>& rows) {
        TableWriter w;
        // {2001, 3, 50, 5000} costs 3 per piece to keep, so three pieces show a storage fee of 9,
        // and the advised gold price is 50.
        for (const auto& [id, keep, gold, coin] : rows) {
            AuctionDef row;
            row.m_id = id;
            row.m_keep_coin = keep;
            row.m_advice_price = gold;
            row.m_advice_coin_price = coin;
            row.SavePublicData(w);
        }
        AuctionDefManagerInstance::instance().LoadBytes(w.Take());
    }

    UIActionHouse* Open() {
        UIActionHouse* window = ui().OpenUI<UIActionHouse>();
        Frames(6);
        return window;
    }
    template <class C>
    C* Part() {
        // Passing true includes inactive objects, so the panel of a tab that is not selected is
        // found as well. The result is null when the window is not open.
        UIActionHouse* window = ui().GetUI<UIActionHouse>();
        return window ? window->sceneObject()->GetComponentInChildren<C>(true) : nullptr;
    }
    void Browse(std::initializer_list<ProtoNetWorkMessage::auction_info> listings) {
        ProtoNetWorkMessage::gs2c_auction_search search;
        for (const auto& l : listings)
            *search.add_auctions() = l;
        search.set_num(search.auctions_size());
        DeliverCopy<NetWorkMessage::Processergs2c_auction_search>(search);
    }
};
