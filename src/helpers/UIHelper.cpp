#include "helpers/UIHelper.h"

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "login/StoreReviewMgr.h"
#include "net/MapServer.h"
#include "pay/DailyPayData.h"
#include "pay/VIPHelper.h"
#include "pay/VipPayManager.h"
#include "protocol/block_17xxx.pb.h"
#include "shop/QuickBuyController.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace {

PlayerData& Player() {
    return GameGlobalData::instance().playerData();
}

std::string Compact(std::int64_t n) {
    return TableHelper::GetNumberString(n);
}

constexpr HintType kOneButton = HintType::Center | HintType::Text;
constexpr HintType kTwoButtons = HintType::Both | HintType::Text;
constexpr HintType kTwoButtonsAndClose = HintType::Exit | HintType::Both | HintType::Text;

UICommonHint* OpenHint() {
    return UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void CloseHint() {
    UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void ShowOneButton(const std::string& text) {
    static const UICommonHint::Action close = [] { CloseHint(); };
    if (UICommonHint* hint = OpenHint())
        hint->SetHint(kOneButton, text, GameHelpers::Language(70001), close);
}

}  // namespace

std::string UIHelper::MoneyTransform(std::int64_t money, bool isNeedTransform) {
    return isNeedTransform ? Compact(money) : std::to_string(money);
}

std::string UIHelper::GetGold(bool t) {
    return MoneyTransform(Player().m_gold, t);
}
std::string UIHelper::GetBindGold(bool t) {
    return MoneyTransform(Player().m_bindGold, t);
}
std::string UIHelper::GetCoin(bool t) {
    return MoneyTransform(Player().m_coin, t);
}
std::string UIHelper::GetBindCoin(bool t) {
    return MoneyTransform(Player().m_bindCoin, t);
}
std::int32_t UIHelper::GetGold() {
    return Player().m_gold;
}
std::int32_t UIHelper::GetBindGold() {
    return Player().m_bindGold;
}
std::int32_t UIHelper::GetBindCoin() {
    return Player().m_bindCoin;
}
std::string UIHelper::GetLeagueDevote(bool t) {
    return MoneyTransform(Player().m_league_devote(), t);
}

std::string UIHelper::GetEnoughMoney(std::int64_t showMoney, std::int64_t haveMoney) {
    return Format(haveMoney < showMoney ? "[ff0000]{0}/{1}[-]" : "[09E127]{0}/{1}[-]", Compact(showMoney),
                  Compact(haveMoney));
}

std::string UIHelper::GetEnoughCoin(std::int64_t money) {
    return GetEnoughMoney(money, Player().m_bindCoin);
}
std::string UIHelper::GetEnoughGold(std::int64_t money) {
    return GetEnoughMoney(money, Player().m_gold);
}
std::string UIHelper::GetEnoughBindGold(std::int64_t money) {
    return GetEnoughMoney(money, Player().m_bindGold);
}

std::string UIHelper::GetCost(std::int64_t have, std::int64_t cost) {
    return Format(have < cost ? "[ff0000]{0}/{1}[-]" : "[09E127]{0}/{1}[-]", have, cost);
}

std::int32_t UIHelper::GetItemNumber(std::int32_t id) {
    std::int64_t total = 0;
    for (const auto& stack : Player().m_items.GetPackageIDItem(id))
        total += stack->number();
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
    const char* colour = "[00A7FF]";
    int text = 1010707;
    if (isNew) {
        colour = "[00ff00]", text = 5500010;
    } else if (state == 1) {
        colour = "[ff0000]", text = 5500014;
    } else if (state == 2) {
        colour = "[ff0000]", text = 5500011;
    } else if (state == 10) {
        colour = "[ff0000]", text = 5500013;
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
    static const UICommonHint::Action cancel = [] { CloseHint(); };
    static const UICommonHint::Action recharge = [] {
        CloseHint();
        UIManager::instance().CloseAllUI();
        OpenRechargeWnd();
    };
    if (UICommonHint* hint = OpenHint())
        hint->SetHint(kTwoButtons, GameHelpers::Language(lanugeId), GameHelpers::Language(70002), cancel,
                      GameHelpers::Language(100032), recharge);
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
    if (UICommonHint* hint = OpenHint())
        hint->SetHint(kTwoButtons, text, GameHelpers::Language(70002), std::move(cancal),
                      GameHelpers::Language(70001), std::move(ok));
}

void UIHelper::ShowGoVip() {
    if (GameHelpers::VIPLevel() >= VipPayManager::GetMaxVipLv()) {
        ShowHintOnlyOK(GameHelpers::Language(902341));
        return;
    }
    static const UICommonHint::Action cancel = [] { CloseHint(); };
    static const UICommonHint::Action goVip = [] {
        UIManager::instance().CloseAllUI();
        CloseHint();
        if (UIVipPrepaid* vip = UIManager::instance().OpenUI<UIVipPrepaid>())
            vip->ShowVIPPanel(VIPShowType::Privilege);
    };
    if (UICommonHint* hint = OpenHint())
        hint->SetHint(kTwoButtons, GameHelpers::Language(300001003), GameHelpers::Language(70002), cancel,
                      GameHelpers::Language(300001004), goVip);
}

UIHelper::RechargeWindow UIHelper::ChooseRechargeWindow(bool reviewMode) {
    if (!reviewMode) {
        const FirstPayData* first = VIPHelper::instance().FirstpayPrizeData();
        if (first && first->data && first->prizeState != FistPayPrizeState_Type::Yet && !DailyPayData::MyTurn)
            return RechargeWindow::FirstPay;
        if (DailyPayData::MyTurn)
            return RechargeWindow::DailyPay;
    }
    return RechargeWindow::VipPrepaid;
}

void UIHelper::OpenVipPrepaid() {
    if (UIVipPrepaid* vip = UIManager::instance().OpenUI<UIVipPrepaid>())
        vip->ShowVIPPanel(VIPShowType::Prepaid);
}

void UIHelper::OpenRechargeWnd() {
    switch (ChooseRechargeWindow(StoreReviewMgr::IsInReview)) {
        case RechargeWindow::FirstPay:
            UIManager::instance().OpenUI<UIFirstPay>();
            return;
        case RechargeWindow::DailyPay:
            UIManager::instance().OpenUI<UIDailyPay>();
            return;
        case RechargeWindow::VipPrepaid:
            OpenVipPrepaid();
            return;
    }
}

void UIHelper::QuickToBuy(std::int32_t iNeedItemId, const std::string& str, std::int32_t iNeedNum,
                          std::int32_t iHaveNum) {
    if (iNeedItemId == GameHelpers::GetConstInt(eConstDefine::CoinSupplement)) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70052));
        return;
    }
    auto item = std::make_shared<Item>(iNeedItemId);
    const UICommonHint::Action look = [item] {
        CloseHint();
        if (UIGoodsTips* tips = UIManager::instance().OpenUI<UIGoodsTips>())
            tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, item, false);
    };
    const UICommonHint::Action buy = [item, iNeedItemId, iNeedNum, iHaveNum] {
        CloseHint();
        std::int64_t count = std::int64_t{iNeedNum} - iHaveNum;
        if (iNeedItemId == 80000006) {
            // Bought by the piece of its sell value; a row without one cannot be priced.
            if (item->SellValue() == 0) {
                if (DebugHelper::m_debugError)
                    DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                          "quick buy of item 80000006 without a sell value: nothing asked");
                return;
            }
            count = count / item->SellValue() + 1;
        }
        QuickBuyController::needNum = static_cast<std::int32_t>(count);
        ProtoNetWorkMessage::c2gs_get_single_shop_item msg;
        msg.set_item_id(iNeedItemId);
        MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_single_shop_item);
    };
    if (UICommonHint* hint = OpenHint())
        hint->SetHint(kTwoButtonsAndClose, str, GameHelpers::Language(300001009), look,
                      GameHelpers::Language(300001010), buy);
}
