#include "helpers/UIHelper.h"

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "core/DebugHelper.h"
#include "core/StoreReviewSwitch.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "helpers/UIHelperHooks.h"

namespace {

std::int32_t Money(PlayerValue value) {
    return static_cast<std::int32_t>(HelperHooks::Player()(value));
}

std::string Compact(std::int64_t n) {
    return TableHelper::GetNumberString(n);
}

void CloseHint() {
    UIHelperHooks::CloseHint()();
}

void ShowOneButton(const std::string& text) {
    static const UIHelperHooks::Action close = [] { CloseHint(); };
    UIHelperHooks::ShowHint()(HintButtons::One, text, GameHelpers::Language(70001), close, {}, {});
}

}  // namespace

std::string UIHelper::MoneyTransform(std::int64_t money, bool isNeedTransform) {
    return isNeedTransform ? Compact(money) : std::to_string(money);
}

std::string UIHelper::GetGold(bool t) {
    return MoneyTransform(Money(PlayerValue::Gold), t);
}
std::string UIHelper::GetBindGold(bool t) {
    return MoneyTransform(Money(PlayerValue::BindGold), t);
}
std::string UIHelper::GetCoin(bool t) {
    return MoneyTransform(Money(PlayerValue::Coin), t);
}
std::string UIHelper::GetBindCoin(bool t) {
    return MoneyTransform(Money(PlayerValue::BindCoin), t);
}
std::int32_t UIHelper::GetGold() {
    return Money(PlayerValue::Gold);
}
std::int32_t UIHelper::GetBindGold() {
    return Money(PlayerValue::BindGold);
}
std::int32_t UIHelper::GetBindCoin() {
    return Money(PlayerValue::BindCoin);
}
std::string UIHelper::GetLeagueDevote(bool t) {
    return MoneyTransform(Money(PlayerValue::LeagueDevote), t);
}

std::string UIHelper::GetEnoughMoney(std::int64_t showMoney, std::int64_t haveMoney) {
    return Format(haveMoney < showMoney ? "[ff0000]{0}/{1}[-]" : "[09E127]{0}/{1}[-]", Compact(showMoney),
                  Compact(haveMoney));
}

std::string UIHelper::GetEnoughCoin(std::int64_t money) {
    return GetEnoughMoney(money, Money(PlayerValue::BindCoin));
}
std::string UIHelper::GetEnoughGold(std::int64_t money) {
    return GetEnoughMoney(money, Money(PlayerValue::Gold));
}
std::string UIHelper::GetEnoughBindGold(std::int64_t money) {
    return GetEnoughMoney(money, Money(PlayerValue::BindGold));
}

std::string UIHelper::GetCost(std::int64_t have, std::int64_t cost) {
    return Format(have < cost ? "[ff0000]{0}/{1}[-]" : "[09E127]{0}/{1}[-]", have, cost);
}

std::int32_t UIHelper::GetItemNumber(std::int32_t id) {
    std::int64_t total = 0;
    for (const auto& stack : HelperHooks::BagStacks()(id))
        total += HelperHooks::FactsOf()(*stack).number;
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
}

std::string UIHelper::GetItem(std::int32_t id, std::int32_t num) {
    const ItemDef* row = ItemDefManagerInstance::instance().GetDataByID(id);
    if (!row) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::ResourseLog,
                                  "策划配的什么鬼，ID 不存在 ， id是" + std::to_string(id));
        return {};
    }
    const std::int32_t have = GetItemNumber(id);
    return Format(have < num ? "{0}X[ff0000]{1}/{2}[-]" : "{0}X[09E127]{1}/{2}[-]", row->m_name, num, have);
}

std::string UIHelper::GetOkWord() {
    if (s_okStr.empty())
        s_okStr = GameHelpers::Language(70001);
    return s_okStr;
}

std::string UIHelper::GetCancalWord() {
    if (s_cancalStr.empty())
        s_cancalStr = GameHelpers::Language(70002);
    return s_cancalStr;
}

std::string UIHelper::GetServerState(std::int32_t state, bool isNew) {
    // A light red: pure red does not read on the login screen's dark faces.
    const char* busy = "[ff6666]";
    const char* colour = "[00A7FF]";
    int text = 1010707;
    if (isNew) {
        colour = "[00ff00]", text = 5500010;
    } else if (state == 1) {
        colour = busy, text = 5500014;
    } else if (state == 2) {
        colour = busy, text = 5500011;
    } else if (state == 10) {
        colour = busy, text = 5500013;
    } else if (state == 100 || state == 1000) {
        colour = "[cccccc]", text = 5500012;
    }
    return colour + GameHelpers::Language(text) + "[-]";
}

std::string UIHelper::ChangeTime(std::int64_t time, bool isMS) {
    if (isMS)
        time /= 1000;
    std::string text = std::to_string(time / 3600 % 24) + GameHelpers::Language(1011176) +
                       std::to_string(time / 60 % 60) + GameHelpers::Language(1011526) +
                       std::to_string(time % 60) + GameHelpers::Language(1011377);
    if (time >= 86400)
        text = std::to_string(time / 86400) + GameHelpers::Language(70128) + text;
    return text;
}

std::string UIHelper::ChangeTime(float time, bool isMS) {
    return ChangeTime(static_cast<std::int64_t>(time), isMS);
}

// --- shortage hints ---

void UIHelper::ShowNoGold() {
    ShowNoGold(100016);
}

void UIHelper::ShowNoGold(int lanugeId) {
    static const UIHelperHooks::Action cancel = [] { CloseHint(); };
    static const UIHelperHooks::Action recharge = [] {
        CloseHint();
        UIHelperHooks::CloseAllWindows()();
        OpenRechargeWnd();
    };
    UIHelperHooks::ShowHint()(HintButtons::Two, GameHelpers::Language(lanugeId), GameHelpers::Language(70002),
                              cancel, GameHelpers::Language(100032), recharge);
}

void UIHelper::ShowNoPoint() {
    ShowOneButton(GameHelpers::Language(70137));
}

void UIHelper::ShowNoCoin() {
    ShowOneButton(GameHelpers::Language(70052));
}

void UIHelper::ShowNoLeagueDevote() {
    ShowOneButton(GameHelpers::Language(100001009));
}

void UIHelper::ShowHintOnlyOK(const std::string& str) {
    ShowOneButton(str);
}

void UIHelper::ShowHintOkCancal(const std::string& text, std::function<void()> cancal,
                                std::function<void()> ok) {
    UIHelperHooks::ShowHint()(HintButtons::Two, text, GameHelpers::Language(70002), std::move(cancal),
                              GameHelpers::Language(70001), std::move(ok));
}

void UIHelper::ShowGoVip() {
    if (GameHelpers::VIPLevel() >= UIHelperHooks::MaxVipLevel()()) {
        ShowHintOnlyOK(GameHelpers::Language(902341));
        return;
    }
    static const UIHelperHooks::Action cancel = [] { CloseHint(); };
    static const UIHelperHooks::Action goVip = [] {
        UIHelperHooks::CloseAllWindows()();
        CloseHint();
        UIHelperHooks::OpenVipWindow()(true, {});
    };
    UIHelperHooks::ShowHint()(HintButtons::Two, GameHelpers::Language(300001003),
                              GameHelpers::Language(70002), cancel, GameHelpers::Language(300001004), goVip);
}

UIHelper::RechargeWindow UIHelper::ChooseRechargeWindow(bool reviewMode) {
    if (!reviewMode) {
        const bool dailyTurn = UIHelperHooks::DailyPayTurn()();
        if (UIHelperHooks::FirstPayOnOffer()() && !dailyTurn)
            return RechargeWindow::FirstPay;
        if (dailyTurn)
            return RechargeWindow::DailyPay;
    }
    return RechargeWindow::VipPrepaid;
}

void UIHelper::OpenVipPrepaid() {
    UIHelperHooks::OpenVipWindow()(false, {});
}

void UIHelper::OpenRechargeWnd() {
    switch (ChooseRechargeWindow(StoreReviewSwitch::IsInReview)) {
        case RechargeWindow::FirstPay:
            UIHelperHooks::OpenFirstPay()({});
            return;
        case RechargeWindow::DailyPay:
            UIHelperHooks::OpenDailyPay()({});
            return;
        case RechargeWindow::VipPrepaid:
            OpenVipPrepaid();
            return;
    }
}

void UIHelper::OpenRechargeWndReturningTo(const std::string& returnKey) {
    switch (ChooseRechargeWindow(false)) {
        case RechargeWindow::FirstPay:
            UIHelperHooks::OpenFirstPay()(returnKey);
            return;
        case RechargeWindow::DailyPay:
            UIHelperHooks::OpenDailyPay()(returnKey);
            return;
        case RechargeWindow::VipPrepaid:
            UIHelperHooks::OpenVipWindow()(false, returnKey);
            return;
    }
}

void UIHelper::QuickToBuy(std::int32_t iNeedItemId, const std::string& str, std::int32_t iNeedNum,
                          std::int32_t iHaveNum) {
    if (iNeedItemId == GameHelpers::GetConstInt(eConstDefine::CoinSupplement)) {
        HelperHooks::FloatingText()(GameHelpers::Language(70052));
        return;
    }
    UIHelperHooks::OfferQuickBuy()(iNeedItemId, str, iNeedNum, iHaveNum);
}
