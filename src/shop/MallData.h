#pragma once

#include <cstdint>

class ItemDef;

// One goods of a mall tab as the shop list reported it.
struct MallData {
    const ItemDef* m_def = nullptr;
    std::int32_t m_price = 0;
    // 0: no limit.
    std::int32_t m_limit = 0;
    std::int32_t m_boughtNumber = 0;
    std::int32_t m_id = 0;
    std::int32_t m_mallType = 0;
    std::int16_t m_priceType = 0;
    std::int32_t m_sellPrice = 0;
    // 4: any career; sex 2: either sex.
    std::int32_t m_career = 0;
    std::int32_t m_sex = 0;
    bool isHot = false;
    bool isNew = false;
};

// The base of a mall goods cell.
class UIMallNoteBase {
public:
    virtual ~UIMallNoteBase() = default;
    virtual void SetMallData(const MallData& data) = 0;
};
