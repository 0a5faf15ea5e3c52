#pragma once

#include <cstdint>
#include <memory>

#include "items/model/eItemType.h"

class Item;
class ItemDef;
namespace ProtoNetWorkMessage {
class shop_item;
}

// One goods row: a shop's row as the server sent it, or an auction listing offered as goods
// (mall type -1).
class MallData {
public:
    static constexpr std::int32_t kAuctionMall = -1;

    const ItemDef* m_def = nullptr;
    std::int32_t m_id = 0;
    std::int32_t m_itemID = 0;
    eItemType m_itemType = eItemType::NONE;
    std::int32_t m_mallType = 0;
    // 2 yuanbao, 3 bind coin, 4 bind yuanbao, 8 credit points.
    std::int16_t m_priceType = 0;
    std::int32_t m_price = 0;
    // 0: no limit. Day goods: the per-player count of the slot.
    std::int32_t m_limit = 0;
    std::int32_t m_boughtNumber = 0;
    // Day goods: the slot is order - 1.
    std::int32_t m_order = 0;
    std::int32_t m_sellPrice = 0;
    // 4: any career; sex 2: either sex.
    std::int32_t m_career = 0;
    std::int32_t m_sex = 0;
    std::int32_t m_InputRange = 99;
    std::int64_t m_ItemlongId = 0;
    std::int32_t m_MaxLimit = 0;
    std::int32_t m_merge_times = 0;
    std::int32_t m_start_day = 0;
    bool isNew = false;
    bool isCanShow = false;
    bool isHot = false;

    void Init(const ProtoNetWorkMessage::shop_item& row);
    // An auction listing as goods: count pieces at price each.
    void Init(const Item& item, std::int32_t price, std::int16_t priceType, std::int32_t count,
              std::int64_t id);
    // The goods are sold to a player of this career and sex.
    bool ForPlayer(std::int32_t career, std::int32_t sex) const {
        return (m_career == 4 || m_career == career) && (m_sex == 2 || m_sex == sex);
    }
};

// The base of the goods cells of the mall and of the guild mall.
class UIMallNoteBase {
public:
    virtual ~UIMallNoteBase() = default;
    virtual void SetMallData(std::shared_ptr<MallData> data) { (void)data; }
};
