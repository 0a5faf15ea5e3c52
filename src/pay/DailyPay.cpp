/*
 * Drives the daily-recharge window from the static state in DailyPayData, which it reads and has
 * recomputed but does not itself advance. Init asks the server for the day's state, then draws
 * slots and buttons from what is already held; the DailyPayBtnRef event runs BtnRef again without
 * touching the slots. CurrentLevel (claimed) against Level (reached) decides both which button
 * shows and what a tap does. OnCreate must have counted the levels first, since AllClaimed
 * compares with MaxLevel.
 */
#include "pay/DailyPay.h"

#include <string>

#include "core/TrackEventManager.h"
#include "core/WrapInt.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "net/MapServer.h"
#include "pay/DailyPayData.h"
#include "pay/UIDailyPay.h"
#include "pay/UIVipPrepaid.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "protocol/block_21xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

// Each widget reference is registered under its member name, so renaming a member means looking at
// its string too. isCanRequest is run-time state and stays out.
const Engine::ClassInfo<DailyPay> DailyPay::s_class = Engine::ClassInfo<DailyPay>("DailyPay")
                                                          .Field("restMoney", &DailyPay::restMoney)
                                                          .Field("m_restLine", &DailyPay::m_restLine)
                                                          .Field("m_doneLabel", &DailyPay::m_doneLabel)
                                                          .Field("payBtn", &DailyPay::payBtn)
                                                          .Field("receiveBtn", &DailyPay::receiveBtn)
                                                          .Field("m_closeBtn", &DailyPay::m_closeBtn)
                                                          .Field("rewards", &DailyPay::rewards)
                                                          .Field("itemGrid", &DailyPay::itemGrid);

using UICommon::UICommonMethod;

namespace {

void RequestDayState() {
    const ProtoNetWorkMessage::c2gs_daily_recharge_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_daily_recharge_info);
}

}  // namespace

// The level count is taken here from the table as it stands. With an empty table MaxLevel is 0,
// and a CurrentLevel of 0 then counts as all claimed.
void DailyPay::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::OpenDailyPay, this, &DailyPay::Init);
    UIEM::instance().AddEvent(UIEventEnum::DailyPayBtnRef, this, &DailyPay::BtnRef);
    DailyPayData::initLevels();
    isCanRequest = true;
}

void DailyPay::OnStart() {
    // Both buttons share one handler: ButtonOnClick chooses between claiming and recharging by the
    // levels, not by the button that was hit.
    const auto click = [this](Engine::SceneObject*) { ButtonOnClick(); };
    UICommonMethod::SetUiEventListenerClick(payBtn.Get(), click);
    UICommonMethod::SetUiEventListenerClick(receiveBtn.Get(), click);
    UICommonMethod::SetUiEventListenerClick(m_closeBtn.Get(),
                                            [this](Engine::SceneObject*) { ExitOnClick(); });
}

void DailyPay::OnEnable() {
    // False until OnCreate has run, so an enable before that sends nothing.
    if (isCanRequest)
        RequestDayState();
}

// The handlers are bound to this object, so each one added in OnCreate is removed with the same
// event and method.
void DailyPay::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::OpenDailyPay, this, &DailyPay::Init);
    UIEM::instance().RemoveEvent(UIEventEnum::DailyPayBtnRef, this, &DailyPay::BtnRef);
}

void DailyPay::Init() {
    RequestDayState();
    ShowRewards();
    BtnRef();
}

void DailyPay::ShowRewards() {
    const std::vector<PropData>& props = DailyPayData::props;
    Engine::UI::Grid* grid = itemGrid.Get();
    // front() needs at least one slot, so an empty list is left as it is.
    if (!rewards.empty())
        GameHelpers::Constitute(rewards, static_cast<int>(props.size()), rewards.front().Get(),
                                grid ? grid->transform() : nullptr, true);
    // The loop runs over slots, not props: with 4 slots and 2 props, slots 0 and 1 are set while 2
    // and 3 are reset, so no earlier reward lingers.
    for (std::size_t i = 0; i < rewards.size(); ++i)
        if (Prop* slot = rewards[i].Get()) {
            if (i < props.size())
                slot->Set(props[i]);
            else
                slot->Reset();
        }
    if (grid) {
        grid->Reposition();
        grid->set_repositionNow(true);
    }
}

// Shows exactly one of the two buttons, after recomputing Level from today's total.
void DailyPay::BtnRef() {
    DailyPayData::getLevel(DailyPayData::CurrentTotal);
    const int claimed = DailyPayData::CurrentLevel;
    const int reached = DailyPayData::Level;
    // More claimed than reached means the two numbers do not belong together yet; the widgets keep
    // their last state.
    if (!DailyPayData::AllClaimed() && claimed > reached)
        return;
    const bool mustRecharge = !DailyPayData::AllClaimed() && claimed == reached;
    if (mustRecharge) {
        const auto* next = DailyPayData::Row(StepUp(claimed));
        // With a row total of 100 and 60 recharged today the label reads 40. A missing row gives
        // 0.
        const int left = next ? next->total() - DailyPayData::CurrentTotal : 0;
        UICommonMethod::SetLabel(restMoney.Get(), std::to_string(left));
    } else {
        UICommonMethod::SetLabel(restMoney.Get(), "0");
    }
    UICommonMethod::SetActive(payBtn.Get(), mustRecharge);
    UICommonMethod::SetActive(receiveBtn.Get(), !mustRecharge);
    // "还需充值 0" beside the claim button would not say whether today's charge is done.
    UICommonMethod::SetActive(m_restLine.Get(), mustRecharge);
    if (Engine::UI::Label* done = m_doneLabel.Get()) {
        done->set_text(DailyPayData::AllClaimed() ? "今日充值奖励已全部领取" : "今日充值已达成，请领取奖励");
        done->sceneObject()->set_active(!mustRecharge);
    }
}

void DailyPay::ButtonOnClick() {
    if (DailyPayData::AllClaimed())
        return;
    const int claimed = DailyPayData::CurrentLevel;
    if (claimed < DailyPayData::Level) {
        ProtoNetWorkMessage::c2gs_daily_recharge_reward request;
        // Levels are claimed one at a time in order: with 1 claimed and 3 reached, level 2 is
        // asked for. CurrentLevel is not raised here, so the BtnRef below still sees the old
        // count.
        request.set_daily_reward_id(claimed + 1);
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_daily_recharge_reward);
        BtnRef();
    } else if (claimed == DailyPayData::Level) {
        UIManager& ui = UIManager::instance();
        ui.ClearState();
        AudioPlayHelper::PlaySFX("SFX_OpenUI");
        if (UIVipPrepaid* vip = ui.OpenUI<UIVipPrepaid>())
            vip->ShowVIPPanel(VIPShowType::Prepaid);
        TrackEM::instance().OnEvent(TrackEventEnum::DailyPay, std::string("每日充值"),
                                    std::string("PayRechargeBtn"), GameHelpers::playerData().m_info.m_ID,
                                    claimed);
    }
}

void DailyPay::ExitOnClick() {
    UIManager::instance().CloseUIPopState<UIDailyPay>(ePanelShowStyle::Nomal);
}
