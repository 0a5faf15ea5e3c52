#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

#include "platform/ClassRegistry.h"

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
    static std::string GetLeagueDevote(bool isNeedTransform);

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

    // --- shortage hints ---

    // Two buttons: cancel, or close everything and open the recharge window.
    static void ShowNoGold();
    static void ShowNoGold(int lanugeId);
    static void ShowNoPoint();
    static void ShowNoCoin();
    static void ShowNoLeagueDevote();
    static void ShowHintOnlyOK(const std::string& str);
    static void ShowHintOkCancal(const std::string& text, std::function<void()> cancal,
                                 std::function<void()> ok);
    // At the highest VIP level only a one-button note.
    static void ShowGoVip();

    // First recharge, daily recharge or the VIP prepaid page, whichever is on offer; in
    // store-review mode always the prepaid page.
    static void OpenRechargeWnd();
    // The same choice without the store-review test; with isPushRelevan, closing the opened window
    // returns to U.
    template <class U>
    static void OpenRechargeWnd(bool isPushRelevan);

    // Offers to look at the item or to buy the missing count.
    static void QuickToBuy(std::int32_t iNeedItemId, const std::string& str, std::int32_t iNeedNum,
                           std::int32_t iHaveNum);

private:
    enum class RechargeWindow { FirstPay, DailyPay, VipPrepaid };
    static RechargeWindow ChooseRechargeWindow(bool reviewMode);
    static void OpenVipPrepaid();
    // The template's work; an empty key pushes no return.
    static void OpenRechargeWndReturningTo(const std::string& returnKey);
};

template <class U>
void UIHelper::OpenRechargeWnd(bool isPushRelevan) {
    OpenRechargeWndReturningTo(isPushRelevan ? Engine::ClassRegistry::TypeName(typeid(U)) : std::string{});
}
