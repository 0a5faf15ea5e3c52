/*
 * Carries the order, currency, amounts, item and level of one payment as a single value, so a
 * charge event needs only one argument.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// A payment as analytics reports it.
struct TrackChargeInfo {
    TrackChargeInfo() = default;
    // The strings are taken by value and moved in. Level comes before iapAmount here, the reverse
    // of TrackGame::Game_SetPayment, and a swap would still compile.
    TrackChargeInfo(std::string orderId, std::string paymentType, std::string currencyType,
                    float currencyAmount, float virtualCurrencyAmount, std::string iapName,
                    std::int32_t level, std::int32_t iapAmount)
        : OrderId(std::move(orderId)),
          PaymentType(std::move(paymentType)),
          CurrencyType(std::move(currencyType)),
          CurrencyAmount(currencyAmount),
          VirtualCurrencyAmount(virtualCurrencyAmount),
          IapName(std::move(iapName)),
          Level(level),
          IapAmount(iapAmount) {}

    std::string OrderId;
    std::string PaymentType;
    std::string CurrencyType;
    float CurrencyAmount = 0;
    float VirtualCurrencyAmount = 0;
    std::string IapName;
    std::int32_t Level = 0;
    std::int32_t IapAmount = 0;
};
