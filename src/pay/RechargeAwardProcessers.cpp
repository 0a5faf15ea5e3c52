/*
 * Takes the server's daily and first recharge messages into DailyPayData and FirstPayManager, then
 * tells the UI. The daily handlers load the levels if needed before asking whether all are
 * claimed, and update the red dot last, when the state is settled.
 */
#include "pay/RechargeAwardProcessers.h"

#include "core/Finder.h"
#include "pay/DailyPay.h"
#include "pay/DailyPayData.h"
#include "pay/FirstPayManager.h"
#include "pay/UIDailyPay.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_daily_recharge_data);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_daily_recharge_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_daily_recharge_reward);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_first_pay_award);

namespace NetWorkMessage {

namespace {
void UpdateDailyDot() {
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::RechargeDailyPay);
}
}  // namespace

void Processergs2c_daily_recharge_data::process() {
    DailyPayData::SaveDailyData(m_ProtoObj->data());
}

void Processergs2c_daily_recharge_info::process() {
    DailyPayData::CurrentTotal = m_ProtoObj->daily_money();
    DailyPayData::CurrentLevel = m_ProtoObj->daily_reward_id();
    if (DailyPayData::MaxLevel == 0)
        DailyPayData::initLevels();
    auto& ui = UIEM::instance();
    // With every level claimed the daily offer gives up its turn. MyTurn is cleared before the
    // events, so listeners see the new state, and the test below then skips the daily button's
    // refresh.
    if (DailyPayData::AllClaimed()) {
        DailyPayData::MyTurn = false;
        ui.OnEvent(UIEventEnum::FirstPayBtnState);
        ui.OnEvent(UIEventEnum::FirstPayStateChange);
    }
    if (DailyPayData::MyTurn)
        ui.OnEvent(UIEventEnum::DailyPayBtnRef);
    DailyPayData::InitDailyPay();
    // The window asks for the day's state as it opens: until this reply it knows no rewards to
    // show, so an open window takes them now rather than at its next opening.
    if (UIDailyPay* window = UIManager::instance().GetUI<UIDailyPay>())
        if (window->m_isShow)
            for (DailyPay* content : window->sceneObject()->GetComponentsInChildren<DailyPay>(true)) {
                // Comes after InitDailyPay, so the open window draws from the state this reply has
                // just set.
                content->ShowRewards();
                content->BtnRef();
            }
    UpdateDailyDot();
}

void Processergs2c_daily_recharge_reward::process() {
    // A failed claim leaves the window and the turn as they are, and the red dot is still brought
    // up to date. CurrentLevel is not raised here, so AllClaimed judges by the level last stored.
    if (m_ProtoObj->ret_code() == 0) {
        UIEM::instance().OnEvent(UIEventEnum::OpenDailyPay);
        if (DailyPayData::MaxLevel == 0)
            DailyPayData::initLevels();
        if (DailyPayData::AllClaimed()) {
            DailyPayData::MyTurn = false;
            UIManager::instance().CloseUI<UIDailyPay>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            UIEM::instance().OnEvent(UIEventEnum::FirstPayStateChange);
        }
    }
    UpdateDailyDot();
}

void Processergs2c_get_first_pay_award::process() {
    FirstPayManager::instance().GetFirstPayData(m_ProtoObj.get());
}

}  // namespace NetWorkMessage
