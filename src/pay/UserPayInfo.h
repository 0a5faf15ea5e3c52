#pragma once

#include <cstdint>
#include <string>

// The order handed to the channel SDK's payment.
struct UserPayInfo {
    std::int32_t price = 0;
    std::int32_t count = 1;
    std::string productName;
    std::string fixProductDiyId;
    std::string callbackUrl;
    std::string orderNum;
    std::string ext;
    std::string moneyCardNum;
    std::string appProductID;
    // The decimal amount of in-game currency bought.
    std::string giveYuanBaoShu;
};
