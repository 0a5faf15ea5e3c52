#pragma once

#include <cstdint>
#include <string>

#include "config/tables/PaymentShops.h"

// One recharge item: the server's offer for a pay id and that id's table row.
class Pay {
public:
    const PayDef* m_info = nullptr;
    std::int32_t m_id = 0;
    std::int32_t m_type = 0;
    std::int32_t m_realMoney = 0;
    std::int32_t m_gameMoney = 0;
    std::int32_t m_firstPay = 0;
    std::int32_t m_extraAward = 0;
    std::string m_name;
    std::string m_storeProductID;

    bool IsFirst() const { return m_isFirst; }
    void set_IsFirst(bool v) { m_isFirst = v; }
    // The in-game money the order gives.
    std::int64_t GiveGameMoney() const {
        return std::int64_t{m_gameMoney} + (m_isFirst ? std::int64_t{m_firstPay} : 0);
    }

private:
    bool m_isFirst = false;
};
