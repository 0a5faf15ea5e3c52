/*
 * Shows either a year card or a pair of month cards and handles buying them and taking their daily
 * gold. Init picks the half that fits the activity's type and fills its labels, and ShowCardButton
 * sets each button from the bought and received flags. The three click handlers meet in Claim,
 * which opens the prepaid window or asks the server for the gold. PointCardChange runs Init again
 * when one of the shown cards changes, which also brings a button disabled by Claim up to date.
 */
#include "activity/hub/PointCardActivityPanel.h"

#include "activity/hub/ActivityPanelParts.h"
#include "activity/hub/ActivityText.h"
#include "activity/hub/RewardActivityDataBase.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "protocol/block_21xxx.pb.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<PointCardActivityPanel> PointCardActivityPanel::s_class =
    Engine::ClassInfo<PointCardActivityPanel>("PointCardActivityPanel").Base<ActivityPanelBase>();

namespace {
// Ids of language texts. kGold, kDaysLeft, kPrice and kBuyCard are patterns that take one value
// through Format; the others are used as they are.
constexpr int kGold = 901064;
constexpr int kDaysLeft = 901066;
constexpr int kForever = 901067;
constexpr int kPrice = 902124;
constexpr int kBuy = 10030;
constexpr int kTake = 80036;
constexpr int kTaken = 70131;
constexpr int kBuyCard = 1094550;

// The card button's text and state: buy (naming the card where two stand side by side), take
// today's gold, or taken today (disabled).
void ShowCardButton(Engine::UI::Button* button, Engine::UI::Label* text, bool bought, bool received,
                    const std::string& card = "") {
    // Enabled first, because Claim or an earlier taken state may have switched it off. Only the
    // last case below disables it again, so a card not bought stays clickable even if its received
    // flag is set.
    if (button)
        button->set_isEnabled(true);
    if (!bought) {
        UICommonMethod::SetLabel(
            text, card.empty() ? GameHelpers::Language(kBuy) : Format(GameHelpers::Language(kBuyCard), card));
    } else if (!received) {
        UICommonMethod::SetLabel(text, GameHelpers::Language(kTake));
    } else {
        UICommonMethod::SetLabel(text, GameHelpers::Language(kTaken));
        if (button)
            button->set_isEnabled(false);
    }
}
}  // namespace

void PointCardActivityPanel::OnCreate() {
    // The two layouts sit under Year and Month. Both are looked up here whatever the activity is,
    // and Init later shows one and hides the other.
    m_other = ActivityPanelParts::Object(this, "Year");
    m_buyReceive = ActivityPanelParts::Part<Engine::UI::Label>(this, "Year/BuyReceive");
    m_evedayReceive = ActivityPanelParts::Part<Engine::UI::Label>(this, "Year/Everyday");
    m_surplusDays = ActivityPanelParts::Part<Engine::UI::Label>(this, "Year/Days");
    m_button = ActivityPanelParts::Part<Engine::UI::Button>(this, "Year/Button");
    m_buttonText = ActivityPanelParts::Part<Engine::UI::Label>(this, "Year/Button/Label");
    m_monthCard = ActivityPanelParts::Object(this, "Month");
    m_tips = ActivityPanelParts::Part<Engine::UI::Label>(this, "Month/Tips");
    m_leftName = ActivityPanelParts::Part<Engine::UI::Label>(this, "Month/Left/Name");
    m_leftPrice = ActivityPanelParts::Part<Engine::UI::Label>(this, "Month/Left/Price");
    m_leftTips1 = ActivityPanelParts::Part<Engine::UI::Label>(this, "Month/Left/Tips1");
    m_leftNumber1 = ActivityPanelParts::Part<Engine::UI::Label>(this, "Month/Left/Number1");
    m_leftTips2 = ActivityPanelParts::Part<Engine::UI::Label>(this, "Month/Left/Tips2");
    m_leftNumber2 = ActivityPanelParts::Part<Engine::UI::Label>(this, "Month/Left/Number2");
    m_leftTime1 = ActivityPanelParts::Part<Engine::UI::Label>(this, "Month/Left/Days");
    m_leftButton = ActivityPanelParts::Part<Engine::UI::Button>(this, "Month/Left/Button");
    m_leftButtonText = ActivityPanelParts::Part<Engine::UI::Label>(this, "Month/Left/Button/Label");
    m_rightName = ActivityPanelParts::Part<Engine::UI::Label>(this, "Month/Right/Name");
    m_rightPrice = ActivityPanelParts::Part<Engine::UI::Label>(this, "Month/Right/Price");
    m_rightTips1 = ActivityPanelParts::Part<Engine::UI::Label>(this, "Month/Right/Tips1");
    m_rightNumber1 = ActivityPanelParts::Part<Engine::UI::Label>(this, "Month/Right/Number1");
    m_rightTips2 = ActivityPanelParts::Part<Engine::UI::Label>(this, "Month/Right/Tips2");
    m_rightNumber2 = ActivityPanelParts::Part<Engine::UI::Label>(this, "Month/Right/Number2");
    m_rightTime1 = ActivityPanelParts::Part<Engine::UI::Label>(this, "Month/Right/Days");
    m_rightButton = ActivityPanelParts::Part<Engine::UI::Button>(this, "Month/Right/Button");
    m_rightButtonText = ActivityPanelParts::Part<Engine::UI::Label>(this, "Month/Right/Button/Label");
    if (Engine::UI::Button* b = m_button.Get())
        b->AddOnClick([this] { ButtonOnClick(); });
    if (Engine::UI::Button* b = m_leftButton.Get())
        b->AddOnClick([this] { Button1OnClick(); });
    if (Engine::UI::Button* b = m_rightButton.Get())
        b->AddOnClick([this] { Button2OnClick(); });
    // The events stay registered while the panel is hidden, until OnDestroy removes them.
    auto& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::PointCardChange, this, &PointCardActivityPanel::PointCardChange);
    ui.AddEvent(UIEventEnum::PointCardReceiveSuccess, this, &PointCardActivityPanel::PointCardReceiveSuccess);
    ui.AddEvent(UIEventEnum::PointCardReceiveFail, this, &PointCardActivityPanel::PointCardReceiveFail);
}

// Takes off each handler that OnCreate added. The registrations were made with this panel's
// pointer, so a new one there needs its match here.
void PointCardActivityPanel::OnDestroy() {
    auto& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::PointCardChange, this, &PointCardActivityPanel::PointCardChange);
    ui.RemoveEvent(UIEventEnum::PointCardReceiveSuccess, this,
                   &PointCardActivityPanel::PointCardReceiveSuccess);
    ui.RemoveEvent(UIEventEnum::PointCardReceiveFail, this, &PointCardActivityPanel::PointCardReceiveFail);
}

// The card panel's own captions; the base's time and explanation captions are not used here.
void PointCardActivityPanel::OnStart() {
    UICommonMethod::SetLabel(m_tips.Get(), GameHelpers::Language(902121));
    UICommonMethod::SetLabel(m_leftName.Get(), GameHelpers::Language(902122));
    UICommonMethod::SetLabel(m_rightName.Get(), GameHelpers::Language(902123));
    // The left and right cards share their two captions; only the names, prices and numbers
    // differ.
    for (auto* label : {m_leftTips1.Get(), m_rightTips1.Get()})
        UICommonMethod::SetLabel(label, GameHelpers::Language(902125));
    for (auto* label : {m_leftTips2.Get(), m_rightTips2.Get()})
        UICommonMethod::SetLabel(label, GameHelpers::Language(902126));
}

// Fills the panel again from the activity last set, so it is current when shown. Skipped while
// Init is inside the base class's Init.
void PointCardActivityPanel::OnEnable() {
    if (!m_initing)
        Init(m_data);
}

std::int32_t PointCardActivityPanel::activityId() const {
    return m_data ? m_data->m_id : 0;
}

// The month layout shows two cards, so a change to either one refills the whole panel. Changes to
// other card types are ignored.
void PointCardActivityPanel::PointCardChange(std::int32_t cardType) {
    if (m_data && (cardType == m_data->cardType() || cardType == m_data->cardType2()))
        Init(m_data);
}

void PointCardActivityPanel::Init(ActivityDataBase* data) {
    // If the base Init enables this object, OnEnable runs in the middle of it. Without the flag it
    // would start a second Init with the previous m_data, which is replaced only after the base
    // call.
    m_initing = true;
    ActivityPanelBase::Init(data);
    m_initing = false;
    // Null for an activity of another type. The labels then keep their texts, and clicks and card
    // changes do nothing, since their handlers check m_data.
    m_data = dynamic_cast<PointCardActivityDataBase*>(data);
    if (!m_data)
        return;
    const PointCardActivityDataBase& d = *m_data;
    const std::string gold = GameHelpers::Language(kGold);
    // Any type other than these two leaves both layouts as they were.
    if (d.type == eActivityType::YearCard) {
        UICommonMethod::SetActive(m_monthCard.Get(), false);
        UICommonMethod::SetActive(m_other.Get(), true);
        UICommonMethod::SetLabel(m_buyReceive.Get(), Format(gold, d.m_buyReward));
        UICommonMethod::SetLabel(m_evedayReceive.Get(), Format(gold, d.m_evedayReward));
        // A bought year card shows the lasting text instead of a number of days; the month cards
        // below show their days in either case.
        UICommonMethod::SetLabel(m_surplusDays.Get(),
                                 d.isBuy() ? GameHelpers::Language(kForever)
                                           : Format(GameHelpers::Language(kDaysLeft), d.m_surplusDays));
        ShowCardButton(m_button.Get(), m_buttonText.Get(), d.isBuy(), d.m_isReceive);
    } else if (d.type == eActivityType::MonthCard) {
        UICommonMethod::SetActive(m_monthCard.Get(), true);
        UICommonMethod::SetActive(m_other.Get(), false);
        const std::string price = GameHelpers::Language(kPrice);
        const std::string days = GameHelpers::Language(kDaysLeft);
        // Line breaks are handled after Format, on the finished text with the price already in it.
        UICommonMethod::SetLabel(m_leftPrice.Get(), LineBreaks(Format(price, d.m_gold)));
        UICommonMethod::SetLabel(m_leftNumber1.Get(), Format(gold, d.m_buyReward));
        UICommonMethod::SetLabel(m_leftNumber2.Get(), Format(gold, d.m_evedayReward));
        UICommonMethod::SetLabel(m_leftTime1.Get(), Format(days, d.m_surplusDays));
        UICommonMethod::SetLabel(m_rightPrice.Get(), LineBreaks(Format(price, d.m_gold2)));
        UICommonMethod::SetLabel(m_rightNumber1.Get(), Format(gold, d.m_buyReward2));
        UICommonMethod::SetLabel(m_rightNumber2.Get(), Format(gold, d.m_evedayReward2));
        UICommonMethod::SetLabel(m_rightTime1.Get(), Format(days, d.m_surplusDays2));
        // The card names from OnStart serve again here, so each buy button says which of the two
        // cards it buys. The year card passes no name and gets the plain buy text.
        ShowCardButton(m_leftButton.Get(), m_leftButtonText.Get(), d.isBuy(), d.m_isReceive,
                       GameHelpers::Language(902122));
        ShowCardButton(m_rightButton.Get(), m_rightButtonText.Get(), d.isBuy2(), d.m_isReceive2,
                       GameHelpers::Language(902123));
    }
}

// Shared by the three buttons. A card not bought leads to the prepaid window and sends nothing; a
// bought one asks for today's gold.
void PointCardActivityPanel::Claim(bool bought, Engine::UI::Button* button, std::int32_t cardType) {
    if (!bought) {
        ActivityPanelParts::OpenPrepaid();
        return;
    }
    // Switched off before the request goes out, so a second click can't send another while the
    // answer is pending. ShowCardButton, called from Init, enables it again if the gold is still
    // to be taken.
    if (button)
        button->set_isEnabled(false);
    ProtoNetWorkMessage::c2gs_get_time_card_daily_gold request;
    // The type tells the server which card is meant: the left month card and the year card send
    // cardType, the right month card cardType2.
    request.set_type(cardType);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_time_card_daily_gold);
}

void PointCardActivityPanel::ButtonOnClick() {
    if (m_data)
        Claim(m_data->isBuy(), m_button.Get(), m_data->cardType());
}

// Uses the same card fields as the year button, because the left month card is the activity's
// first card; only the button to switch off differs.
void PointCardActivityPanel::Button1OnClick() {
    if (m_data)
        Claim(m_data->isBuy(), m_leftButton.Get(), m_data->cardType());
}

// The second card has its own bought flag and type, so taking one month card's gold doesn't touch
// the other's button.
void PointCardActivityPanel::Button2OnClick() {
    if (m_data)
        Claim(m_data->isBuy2(), m_rightButton.Get(), m_data->cardType2());
}
