/*
 * Runs the first-recharge window for the tier that VIPHelper currently offers. InitPanel fills
 * rewards, price and model and ends in RefreshBtn, which can also run alone on its own event. The
 * tier's prizeState steers both the button's look and ButtonOnClick, which claims, asks to buy
 * PayInfo, or opens the recharge page. The tier is fetched afresh in each of these steps instead
 * of being stored, so every one of them copes with its absence.
 */
#include "pay/FirstPay.h"

#include <string>

#include "config/ItemDefManager.h"
#include "core/DebugHelper.h"
#include "core/TrackEventManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "net/MapServer.h"
#include "pay/DailyPayData.h"
#include "pay/FirstPayData.h"
#include "pay/UIDailyPay.h"
#include "pay/UIFirstPay.h"
#include "pay/UIVipPrepaid.h"
#include "pay/VIPHelper.h"
#include "pay/VipPayManager.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_21xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "ui/widgets/UIModel.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"

// The widget references are registered by name. PayInfo, str_con and m_model are built at run time
// and are not listed.
const Engine::ClassInfo<FirstPay> FirstPay::s_class = Engine::ClassInfo<FirstPay>("FirstPay")
                                                          .Field("m_grid", &FirstPay::m_grid)
                                                          .Field("m_prop", &FirstPay::m_prop)
                                                          .Field("m_btn", &FirstPay::m_btn)
                                                          .Field("m_btnText", &FirstPay::m_btnText)
                                                          .Field("m_btnCaption", &FirstPay::m_btnCaption)
                                                          .Field("m_rewards", &FirstPay::m_rewards)
                                                          .Field("FirstTitle", &FirstPay::FirstTitle)
                                                          .Field("weaponModelPos", &FirstPay::weaponModelPos)
                                                          .Field("m_price", &FirstPay::m_price)
                                                          .Field("m_goldnum", &FirstPay::m_goldnum)
                                                          .Field("m_EffectInfos", &FirstPay::m_EffectInfos)
                                                          .Field("m_closeBtn", &FirstPay::m_closeBtn);

using UICommon::UICommonMethod;

namespace {

constexpr HintType kConfirm = HintType::Both | HintType::Text;
// "首充{0}元", "可得{0}元宝"; the button's "前往充值", "领取", "已领取".
constexpr int kPriceText = 400099101, kGoldText = 400099102;
constexpr int kPayText = 304701001, kTakeText = 80044, kTakenText = 70131;

using HintWindow::CloseHint;

}  // namespace

// Constructor and destructor are defined here because m_model is a unique_ptr to UIModel, which
// the header only declares; destroying it needs the full type.
FirstPay::FirstPay() = default;
FirstPay::~FirstPay() = default;

void FirstPay::OnCreate() {
    // The effect starts hidden; RefreshBtn turns it on once the prize can be claimed.
    UICommonMethod::SetActive(m_EffectInfos.Get(), false);
    UIEM::instance().AddEvent(UIEventEnum::FirstPayInit, this, &FirstPay::InitPanel);
    UIEM::instance().AddEvent(UIEventEnum::FirstPayBtnState, this, &FirstPay::RefreshBtn);
}

void FirstPay::OnStart() {
    UICommonMethod::SetUiEventListenerClick(m_btn.Get(), [this](Engine::SceneObject*) { ButtonOnClick(); });
    UICommonMethod::SetUiEventListenerClick(m_closeBtn.Get(),
                                            [this](Engine::SceneObject*) { ExitOnClick(); });
}

// Buying takes the player out of play for a moment: nothing should keep moving meanwhile.
void FirstPay::OnEnable() {
    AutoRealize& autoPlay = AutoRealize::instance();
    autoPlay.bAutoPickup = false;
    autoPlay.BeginAutoFight(false, 15);
    autoPlay.StopFindWay();
    // Either the character or its controller may be absent; then only the automatic play is
    // stopped.
    if (MainCharacter* own = MainCharacter::instance())
        if (MainCharacterController* role = own->m_control.Get())
            role->Stop();
}

// Mirrors OnCreate, so neither event can call into a destroyed window.
void FirstPay::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::FirstPayInit, this, &FirstPay::InitPanel);
    UIEM::instance().RemoveEvent(UIEventEnum::FirstPayBtnState, this, &FirstPay::RefreshBtn);
}

// Without a tier or its configuration nothing is touched, and the widgets keep what they had.
void FirstPay::InitPanel() {
    const FirstPayData* tier = VIPHelper::instance().FirstpayPrizeData();
    if (!tier || !tier->data)
        return;
    // Only tier 1 looks up an item by the configured price. A window that has shown only later
    // tiers has no PayInfo, so its button leads to the recharge page while the prize is not yet
    // earned.
    if (tier->id == 1) {
        UICommonMethod::SetActive(FirstTitle.Get(), true);
        PayInfo = VipPayManager::instance().GetPayInfos(tier->data->price());
        if (!PayInfo && DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                  "没有找到首冲档位信息price：" + std::to_string(tier->data->price()));
    }
    // The list is hidden while its slots are rebuilt and laid out, and comes back once they are
    // filled.
    UICommonMethod::SetActive(m_rewards.Get(), false);
    const int count = static_cast<int>(tier->props.size());
    Engine::UI::Grid* grid = m_grid.Get();
    // front() is valid only on a list that has a slot.
    if (!m_prop.empty())
        GameHelpers::Constitute(m_prop, count, m_prop.front().Get(), grid ? grid->transform() : nullptr,
                                true);
    // Slots beyond the rewards are reset, so 5 slots with 3 rewards leave the last two cleared.
    for (std::size_t i = 0; i < m_prop.size(); ++i)
        if (Prop* slot = m_prop[i].Get()) {
            if (i < tier->props.size())
                slot->Set(tier->props[i]);
            else
                slot->Reset();
        }
    if (grid)
        grid->Reposition();
    UICommonMethod::SetActive(m_rewards.Get(), true);
    // The reward the server marks as shown stands beside the list as its model.
    if (tier->weaponModel != 0)
        CreateWeaponModel(tier->weaponModel);
    UICommonMethod::SetLabel(m_price.Get(), Format(GameHelpers::Language(kPriceText), tier->data->price()));
    UICommonMethod::SetLabel(m_goldnum.Get(),
                             Format(GameHelpers::Language(kGoldText), tier->data->gold_num()));
    RefreshBtn();
}

// Brings the button in line with prizeState. With no tier left to show, the window closes itself.
void FirstPay::RefreshBtn() {
    const FirstPayData* tier = VIPHelper::instance().FirstpayPrizeData();
    if (!tier || !tier->data) {
        ExitOnClick();
        return;
    }
    auto* button = m_btn.Get() ? m_btn->GetComponent<Engine::UI::Button>() : nullptr;
    // Enabled first for every state, because Yet disables it below and a later tier must be able
    // to undo that.
    if (button)
        button->set_isEnabled(true);
    Engine::SceneObject* effect = m_EffectInfos.Get();
    switch (tier->prizeState) {
        case FistPayPrizeState_Type::Yet:
            UICommonMethod::SetSprite(m_btnText.Get(), "");
            UICommonMethod::SetLabel(m_btnCaption.Get(), GameHelpers::Language(kTakenText));
            if (button)
                button->set_isEnabled(false);
            break;
        // Can and Cant share one sprite, so the caption and the effect are what tell them apart.
        // The effect is switched only when its state differs.
        case FistPayPrizeState_Type::Can:
            UICommonMethod::SetSprite(m_btnText.Get(), btntext_receivable);
            UICommonMethod::SetLabel(m_btnCaption.Get(), GameHelpers::Language(kTakeText));
            if (effect && !effect->active())
                UICommonMethod::SetActive(effect, true);
            break;
        case FistPayPrizeState_Type::Cant:
            UICommonMethod::SetSprite(m_btnText.Get(), btntext_receivable);
            UICommonMethod::SetLabel(m_btnCaption.Get(), GameHelpers::Language(kPayText));
            if (effect && effect->active())
                UICommonMethod::SetActive(effect, false);
            break;
    }
}

// Can claims, Yet does nothing, and Cant buys PayInfo if there is one. What remains, no tier or no
// item to buy, falls through to the recharge page.
void FirstPay::ButtonOnClick() {
    const FirstPayData* tier = VIPHelper::instance().FirstpayPrizeData();
    UIManager& ui = UIManager::instance();
    if (tier && tier->prizeState == FistPayPrizeState_Type::Can) {
        // Checked before the request goes out: with a full bag nothing is sent and the window
        // stays open.
        if (GameHelpers::BagIsFull(tier->props, true))
            return;
        ProtoNetWorkMessage::c2gs_get_first_pay_award request;
        request.set_id(tier->id);
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_first_pay_award);
        // The window closes on sending, without waiting for the server's answer, and the daily
        // offer takes its place.
        ui.CloseUI<UIFirstPay>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        ui.OpenUI<UIDailyPay>();
        return;
    }
    if (tier && tier->prizeState == FistPayPrizeState_Type::Yet)
        return;
    if (tier && PayInfo) {
        // The name is escaped so that its characters cannot be taken for label markup; the price
        // is a number and needs none.
        str_con = Format(GameHelpers::Language(70340), Engine::UI::EscapeMarkup(PayInfo->m_name),
                         PayInfo->m_realMoney);
        // The confirm callback holds its own reference and does not capture this, so it buys the
        // item that was asked about even if the window is gone or PayInfo has changed by then.
        const std::shared_ptr<Pay> item = PayInfo;
        if (UICommonHint* hint = ui.OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            hint->SetHint(
                kConfirm, str_con, GameHelpers::Language(70002), [] { CloseHint(); },
                GameHelpers::Language(300014),
                [item] {
                    CloseHint();
                    VipPayManager::instance().Paid(item);
                });
        // Recorded when the question is put, not when the player agrees, so this event does not
        // count purchases.
        TrackEM::instance().OnEvent(TrackEventEnum::FirstPay, std::string("首充"),
                                    std::string("PayRechargeBtn"), GameHelpers::playerData().m_info.m_ID);
        return;
    }
    ui.CloseAllUI();
    if (UIVipPrepaid* vip = ui.OpenUI<UIVipPrepaid>())
        vip->ShowVIPPanel(VIPShowType::Prepaid);
}

// Serves the close button and also RefreshBtn when no tier is left.
void FirstPay::ExitOnClick() {
    UIManager::instance().CloseUI<UIFirstPay>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void FirstPay::CreateWeaponModel(int weaponID) {
    const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(weaponID);
    // An unknown item or one without a mesh returns before m_model is touched.
    if (!def || def->m_equipMesh.empty())
        return;
    // Made on first need and reused for later models, so a window without a shown reward never
    // creates one.
    if (!m_model)
        m_model = std::make_unique<UIModel>();
    m_model->figureName = def->m_name.str();
    m_model->Create(std::string(def->m_equipMesh.view()), weaponModelPos.Get(),
                    [this](bool ok, Engine::SceneObject* model) { LoadModelOver(ok, model); });
}

// Places the loaded model by the configured position, rotation and scale. The tier is looked up
// again because the load may finish after it has changed or ended.
void FirstPay::LoadModelOver(bool ok, Engine::SceneObject* model) {
    const FirstPayData* tier = VIPHelper::instance().FirstpayPrizeData();
    if (!ok || !model || !tier || !tier->data)
        return;
    Engine::Transform* t = model->transform();
    t->set_localPosition(tier->data->Local_Pos());
    t->set_localEulerAngles(tier->data->Local_Rotate());
    t->set_localScale(tier->data->Local_Scale());
}
