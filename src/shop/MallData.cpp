/*
 * Fills a goods row from one of two sources, a server shop row or an auction item, so that the
 * purchase panels can treat both alike. Each overload writes only the fields its source knows, and
 * the others keep their previous or default values.
 */
#include "shop/MallData.h"

#include "config/ItemDefManager.h"
#include "items/model/Item.h"
#include "protocol/records.pb.h"

void MallData::Init(const ProtoNetWorkMessage::shop_item& row) {
    isNew = false;
    isCanShow = true;
    isHot = row.hot() == 1;
    m_id = row.shop_id();
    m_itemID = row.item_data_id();
    m_def = ItemDefManagerInstance::instance().GetDataByID(m_itemID);
    m_mallType = row.item_type();
    m_priceType = static_cast<std::int16_t>(row.price_type());
    m_price = row.price();
    m_order = row.order();
    m_limit = row.limit();
    m_sellPrice = row.sell_price();
    m_boughtNumber = row.buy_times();
    m_career = row.career();
    m_sex = row.sex();
    m_MaxLimit = row.max_buy_num();
    m_InputRange = row.max_buy_num();
    m_merge_times = row.merge_times();
    m_start_day = row.start_day();
}

void MallData::Init(const Item& item, std::int32_t price, std::int16_t priceType, std::int32_t count,
                    std::int64_t id) {
    m_itemID = item.ItemID();
    m_def = item.info();
    m_mallType = kAuctionMall;
    m_priceType = priceType;
    m_limit = count;
    m_sellPrice = price;
    m_itemType = item.ItemType();
    // The listing's count serves as both limit and input range; on a fresh row m_boughtNumber is
    // 0, so the whole count remains buyable.
    m_InputRange = count;
    m_ItemlongId = id;
}
