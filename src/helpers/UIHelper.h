#pragma once

#include <cstdint>
#include <string>

// Money texts, cost colours and the standard words every shop and forge window shows.
class UIHelper {
public:
    inline static bool m_hadShowActivityMallPanel = false;
    inline static std::string s_okStr;
    inline static std::string s_cancalStr;

    static std::string MoneyTransform(std::int64_t money, bool isNeedTransform);
    static std::string GetGold(bool isNeedTransform);
    static std::string GetBindGold(bool isNeedTransform);
    static std::string GetCoin(bool isNeedTransform);
    static std::string GetBindCoin(bool isNeedTransform);
    static std::int32_t GetGold();
    static std::int32_t GetBindGold();
    static std::int32_t GetBindCoin();

    // Red when short, green when enough: cost first, then what is held, both compact.
    static std::string GetEnoughMoney(std::int64_t showMoney, std::int64_t haveMoney);
    static std::string GetEnoughCoin(std::int64_t money);
    static std::string GetEnoughGold(std::int64_t money);
    static std::string GetEnoughBindGold(std::int64_t money);
    // What is held first, then the cost, plain numbers.
    static std::string GetCost(std::int64_t have, std::int64_t cost);
    // Name, needed count and bag count; empty (and logged) for an unknown item.
    static std::string GetItem(std::int32_t id, std::int32_t num);
    static std::int32_t GetItemNumber(std::int32_t id);

    static std::string GetOkWord();
    static std::string GetCancalWord();
    static std::string GetServerState(std::int32_t state, bool isNew);
    static std::string ChangeTime(std::int64_t time, bool isMS);
    static std::string ChangeTime(float time, bool isMS);
};
