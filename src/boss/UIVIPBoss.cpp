/*
 * Fills the bottom panel of the privilege-card boss tab with a countdown of the card's time and a
 * button that leads to the boss or to the card page. SetBottomInfos looks up the card that the
 * selected boss copy asks for and caches its end time; RefreshTime then redraws the countdown from
 * that cache once a second until the time runs out. StartRefresh and StopRefresh share one flag,
 * so enabling the tab and filling the panel can both ask for the timer without doubling it. The
 * button's caption and GoOnClick test the same purchase flag.
 */
#include "boss/UIVIPBoss.h"

#include "config/tables/Instances.h"
#include "config/tables/PaymentShops.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "instance/CopyMap.h"
#include "pay/UIVipPrepaid.h"
#include "pay/VIPCardManager.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shop/MallManager.h"
#include "shop/UIMall.h"
#include "ui/framework/UIManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UIVIPBoss> UIVIPBoss::s_class = Engine::ClassInfo<UIVIPBoss>("UIVIPBoss");

namespace {

std::string CardName(const VIPCardMode& card) {
    return card.m_def ? card.m_def->m_name.str() : std::string();
}

constexpr const char* kGetCard = "开通特权";

// A card with no time left: expired when the player held it, not opened when never bought.
std::string NoTimeText(const VIPCardMode& card) {
    // The whole || expression is the condition. A card with m_isBuy false and m_endTime 0 gets the
    // "not opened" text; one with m_isBuy false but an old m_endTime gets the expired text.
    return card.m_isBuy || card.m_endTime > 0 ? Format(GameHelpers::Language(1011464), CardName(card))
                                              : CardName(card) + "未开通";
}

}  // namespace

void UIVIPBoss::OnCreate() {
    UIPersonBoss::OnCreate();
    m_timeLabel = UICommonMethod::FindComponent<Engine::UI::Label>(sceneObject(), "BottomInfos/cardTime");
    // A VIP boss asks for its privilege card, which the card's line names: not a level, a power, a
    // ticket or a refresh time, whose lines would stand empty.
    for (const auto& line : {powerLabel, levelLabel, timeLabel, costLabel})
        if (Engine::UI::Label* label = line.Get())
            label->sceneObject()->set_active(false);
}

void UIVIPBoss::OnEnable() {
    UIPersonBoss::OnEnable();
    StartRefresh();
}

void UIVIPBoss::OnDisable() {
    StopRefresh();
}

void UIVIPBoss::StartRefresh() {
    // OnEnable and SetBottomInfos both come here, in either order; without the flag each call
    // would add another repeating tick.
    if (m_refreshing)
        return;
    m_refreshing = true;
    // The zero delay asks for the first tick without a one-second wait. The name must stay the
    // same as in CancelInvoke, which finds the timer by it.
    InvokeRepeating("RefreshTime", 0.f, 1.f, [this] { RefreshTime(); });
}

void UIVIPBoss::StopRefresh() {
    m_refreshing = false;
    CancelInvoke("RefreshTime");
}

void UIVIPBoss::SetBottomInfos() {
    const CopyMap* boss = m_worldBossInfo;
    if (boss && boss->m_info) {
        m_vipCard = VIPCardManager::instance().GetVIPCardById(boss->m_info->m_tequanType);
        if (m_vipCard) {
            m_endTime = GameHelpers::GetDateTime(m_vipCard->m_endTime);
            // An end time below 1 leaves nothing to count down, so the text is written once.
            // Otherwise the timer is asked for again, because RefreshTime may have stopped it for
            // a card shown earlier.
            if (m_vipCard->m_endTime < 1)
                UICommonMethod::SetLabel(m_timeLabel.Get(), NoTimeText(*m_vipCard));
            else
                StartRefresh();
        }
    }
    // Without the card the button opens the card's page, not the fight: it says so, so that the
    // page does not read as a challenge open and a card missing at once.
    const bool held = m_vipCard && m_vipCard->m_isBuy;
    if (Engine::UI::Button* go = m_GoPKButton.Get())
        if (Engine::Transform* caption = go->transform()->Find("Label"))
            UICommonMethod::SetLabel(caption->sceneObject()->GetComponent<Engine::UI::Label>(),
                                     held ? GameHelpers::Language(10039) : std::string(kGetCard));
    SetSpriteAndRewards();
}

void UIVIPBoss::RefreshTime() {
    // The timer starts in OnEnable, possibly before SetBottomInfos has found a card, so early
    // ticks pass without touching the label.
    if (!m_vipCard)
        return;
    // The division drops the fraction: with 999 ms left, seconds is 0 and the card already reads
    // as expired.
    m_haveTime = m_endTime.milliseconds() - GameHelpers::DTServerTime().milliseconds();
    const std::int64_t seconds = m_haveTime / 1000;
    const std::string name = CardName(*m_vipCard);
    if (seconds <= 0 || m_vipCard->m_endTime < 1) {
        UICommonMethod::SetLabel(m_timeLabel.Get(), NoTimeText(*m_vipCard));
        StopRefresh();
        return;
    }
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds. Below one day the shorter
    // text without a day field is used.
    const std::int64_t days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60,
                       secs = seconds % 60;
    UICommonMethod::SetLabel(m_timeLabel.Get(),
                             days >= 1
                                 ? Format(GameHelpers::Language(1011640), name, days, hours, minutes, secs)
                                 : Format(GameHelpers::Language(1011641), name, hours, minutes, secs));
}

void UIVIPBoss::GoOnClick(Engine::SceneObject*) {
    if (m_vipCard && m_vipCard->m_isBuy) {
        CanFly();
        return;
    }
    // Without the card, a click while the mall is in Credit mode does nothing: no window is closed
    // or opened.
    if (MallManager::instance().m_MallType == MallType::Credit)
        return;
    UIManager& windows = UIManager::instance();
    windows.ClearState();
    windows.CloseUI<UIMall>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    if (UIVipPrepaid* vip = windows.OpenUI<UIVipPrepaid>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        vip->ShowVIPPanel(VIPShowType::VipCard);
}
