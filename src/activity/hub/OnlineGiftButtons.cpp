/*
 * Drives two buttons that come and go with their activity's prizes. On start and on its own state
 * event, each one looks for the first suitable prize, keeps it, shows or hides itself and then
 * raises TopRightButtons. Online also writes a countdown every second from the prize it keeps. A
 * click on either goes through ActivityManager to the activity's window.
 */
#include "activity/hub/OnlineGiftButtons.h"

#include "activity/hub/ActivityManager.h"
#include "activity/hub/ActivityPanelParts.h"
#include "activity/hub/RewardActivityTypes.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

// Weak, so it doesn't keep a prize alive once the activity has dropped it; readers must lock it
// and handle null.
std::weak_ptr<PrizeData> Online::data;
const Engine::ClassInfo<Online> Online::s_class = Engine::ClassInfo<Online>("Online");
const Engine::ClassInfo<LoginGift> LoginGift::s_class = Engine::ClassInfo<LoginGift>("LoginGift");

namespace {
constexpr int kReady = 80036;
constexpr int kLeft = 80035;
}  // namespace

// --- online time ---

void Online::OnCreate() {
    m_state = ActivityPanelParts::Object(this, "State");
    m_time = ActivityPanelParts::Part<Engine::UI::Label>(this, "Time");
    m_button = Engine::Ref<Engine::UI::Button>(sceneObject()->GetComponent<Engine::UI::Button>());
    if (Engine::UI::Button* button = m_button.Get())
        button->AddOnClick([this] { ButtonOnClick(); });
    // The prize states change with the online activity; the countdown ticks once a second.
    UIEM::instance().AddEvent(UIEventEnum::OnlineStateChange, this, &Online::ChangeState);
    InvokeRepeating("OnTimeTick", 1, 1, [this] { OnTimeTick(); });
}

void Online::OnStart() {
    UpdatePrizeData();
}

// The registration made in OnCreate lasts until here, not just while the button is visible, so a
// hidden button can be shown again by a later event.
void Online::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::OnlineStateChange, this, &Online::ChangeState);
}

void Online::UpdatePrizeData() {
    std::shared_ptr<PrizeData> offered;
    if (auto* online = ActivityManager::instance().GetActivityAs<OnlineActivityData>(eActivityType::Online)) {
        if (Engine::UI::Button* button = m_button.Get())
            button->set_isEnabled(true);
        // Takes the first prize not yet taken, whether it is ready or still counting. If the first
        // is Yet and the second Not, the second is offered.
        for (const auto& prize : online->prize())
            if (prize->prizeState() != eActivityPrizeStateType::Yet) {
                offered = prize;
                break;
            }
    }
    data = offered;
    sceneObject()->set_active(offered != nullptr);
    // Raised after the visibility is set, so listeners find the new state.
    UIEM::instance().OnEvent(UIEventEnum::TopRightButtons);
}

void Online::OnTimeTick() {
    // Nothing is on offer, or the prize has gone since the last refresh.
    const std::shared_ptr<PrizeData> prize = data.lock();
    if (!prize)
        return;
    if (prize->prizeState() == eActivityPrizeStateType::Can) {
        const std::string ready = GameHelpers::Language(kReady);
        // The text is compared first, so a ready prize doesn't set the same label again every
        // second.
        if (Engine::UI::Label* time = m_time.Get(); time && time->text() != ready)
            time->set_text(ready);
        if (Engine::SceneObject* state = m_state.Get(); state && !state->active())
            state->set_active(true);
    } else if (prize->prizeState() == eActivityPrizeStateType::Not) {
        // Seconds still to go. With a condition of 300 and 175 seconds online, 125 are left and
        // the pattern gets 2 and 5. Below zero the label keeps its last text until the prize's
        // state changes.
        const std::int32_t left = prize->condition() - ActivityManager::instance().onlineTime();
        if (left < 0)
            return;
        UICommonMethod::SetLabel(m_time.Get(), Format(GameHelpers::Language(kLeft), left / 60, left % 60));
        if (Engine::SceneObject* state = m_state.Get(); state && state->active())
            state->set_active(false);
    }
}

void Online::ButtonOnClick() {
    ActivityDataBase* online = ActivityManager::instance().GetActivity(eActivityType::Online);
    if (!data.expired() && online)
        ActivityManager::instance().SkipToRewardActivity(online);
}

// --- login gift ---

void LoginGift::OnCreate() {
    if (auto* button = sceneObject()->GetComponent<Engine::UI::Button>())
        button->AddOnClick([this] { ButtonOnClick(); });
    UIEM::instance().AddEvent(UIEventEnum::LoginGiftStateChange, this, &LoginGift::ChangeState);
}

void LoginGift::OnStart() {
    UpdatePrizeData();
}

void LoginGift::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::LoginGiftStateChange, this, &LoginGift::ChangeState);
}

void LoginGift::UpdatePrizeData() {
    // Cleared first, so a missing or hidden activity leaves no old prize behind and the button
    // goes off.
    m_data = nullptr;
    auto* gift = ActivityManager::instance().GetActivityAs<LoginGiftActivityData>(eActivityType::LoginGift);
    if (gift && gift->isShow())
        for (const auto& prize : gift->prize())
            if (prize->prizeState() == eActivityPrizeStateType::Can) {
                m_data = prize.get();
                break;
            }
    sceneObject()->set_active(m_data != nullptr);
    UIEM::instance().OnEvent(UIEventEnum::TopRightButtons);
}

void LoginGift::ButtonOnClick() {
    ActivityManager::instance().SkipToGiftActivity(eActivityType::LoginGift);
}
