/*
 * Shows the monthly sign-in: a grid of day slots, a row of serial rewards with a progress bar, and
 * a claim button. The panel holds no progress of its own and draws what SIDM says. A claim goes
 * from a slot or the button through SendSignIn() to the server, and the answer comes back as UI
 * events that the panel subscribes to in OnCreate() and leaves in OnDestroy(). SIDM has to be
 * updated before these events are raised, because the handlers read the new state from it.
 */
#include "activity/hub/SignInPanel.h"

#include <algorithm>
#include <memory>

#include "activity/hub/ActivityPanelParts.h"
#include "activity/hub/SIDM.h"
#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Activities.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_27xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<SignInPanel> SignInPanel::s_class =
    Engine::ClassInfo<SignInPanel>("SignInPanel").Base<ActivityPanelBase>();
const Engine::ClassInfo<SignInItem> SignInItem::s_class = Engine::ClassInfo<SignInItem>("SignInItem");
const Engine::ClassInfo<SerialSignInItem> SerialSignInItem::s_class =
    Engine::ClassInfo<SerialSignInItem>("SerialSignInItem");

namespace {

// The share of the bar between two neighbouring serial rewards, used by SerialFill().
constexpr float kStep = 0.33f;
// This and the five ids below are keys for GameHelpers::Language().
constexpr int kSignedOf = 70128;
constexpr int kVipDouble = 70132;
constexpr int kSerialDays = 70129;
constexpr int kSerialTaken = 70131;
constexpr int kSignIn = 1092206;
constexpr int kSigned = 1094500;

// The day's claim: nothing unless it is signable and the bag takes its reward.
void SendSignIn(const SIID* day) {
    if (!day || day->state() != eSignInStateType::CanSignIn)
        return;
    if (day->prop() && GameHelpers::BagIsFull(*day->prop(), true))
        return;
    // The request names SIDM's current order, not the order of the slot passed in. Nothing is
    // marked as signed here; the slot changes when the result arrives.
    ProtoNetWorkMessage::c2gs_get_sign_in_award request;
    request.set_order(SIDM::instance().order());
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_sign_in_award);
}

void OpenTips(const std::shared_ptr<Item>& item) {
    if (!item)
        return;
    if (UIGoodsTips* tips =
            UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, item, false);
}

// Takes over the sprite name alone, so position and size of the target stay as laid out. A missing
// part on either side is skipped.
void CopySprite(Engine::UI::Sprite* to, const Engine::UI::Sprite* from) {
    if (to && from)
        to->set_spriteName(from->spriteName());
}

}  // namespace

// --- a day slot ---

void SignInItem::OnCreate() {
    m_icon = ActivityPanelParts::Part<Engine::UI::Sprite>(this, "Icon");
    m_number = ActivityPanelParts::Part<Engine::UI::Label>(this, "Number");
    m_quality = ActivityPanelParts::Part<Engine::UI::Sprite>(this, "Quality");
    m_sign = ActivityPanelParts::Object(this, "Sign");
    m_vip = ActivityPanelParts::Object(this, "Vip");
    m_vipLabel = ActivityPanelParts::Part<Engine::UI::Label>(this, "Vip/Label");
    if (auto* button = sceneObject()->GetComponent<Engine::UI::Button>())
        button->AddOnClick([this] { ButtonOnClick(); });
}

void SignInItem::Init(const SIID* data) {
    // The pointer leads into SIDM's own slot, so a later click sees the state of that moment and
    // not the one drawn here. With null the old picture stays, but clicks do nothing.
    m_data = data;
    if (!m_data)
        return;
    const auto& prop = m_data->prop();
    // A day may lack a reward, or its reward may lack an item definition; the icon and frame are
    // then cleared by an empty name.
    const ItemDef* def = prop ? prop->def() : nullptr;
    if (Engine::UI::Sprite* icon = m_icon.Get()) {
        icon->set_spriteName(def ? std::string(def->m_bagicon) : std::string());
        // Comes after the name is set, because it fits the size to the sprite in use.
        icon->MakePixelPerfect();
    }
    UICommonMethod::SetLabel(m_number.Get(),
                             prop ? TableHelper::GetNumberString(prop->number()) : std::string());
    // A day without an item has no frame (asking for quality 0 only logs a table error).
    UICommonMethod::SetSprite(
        m_quality.Get(), def ? GameHelpers::instance().GetQualityIconName(def->m_quality) : std::string());
    UICommonMethod::SetActive(m_sign.Get(), m_data->state() == eSignInStateType::YetSignIn);
    const SignInActivityDef* row = m_data->data();
    // The badge needs a table value of at least 1, which is also the number put into its text. The
    // other branch hides it again, since a slot can be filled more than once.
    if (row && row->m_vip_double >= 1) {
        UICommonMethod::SetLabel(m_vipLabel.Get(),
                                 Format(GameHelpers::Language(kVipDouble), row->m_vip_double));
        UICommonMethod::SetActive(m_vip.Get(), true);
    } else {
        UICommonMethod::SetActive(m_vip.Get(), false);
    }
}

// A click on the open day claims it, and any other day shows the item's tip. The early return also
// holds when SendSignIn() declines, for example with a full bag, so no tip opens in that case.
void SignInItem::ButtonOnClick() {
    if (!m_data)
        return;
    if (m_data->state() == eSignInStateType::CanSignIn) {
        SendSignIn(m_data);
        return;
    }
    if (m_data->prop() && m_data->prop()->def())
        OpenTips(std::make_shared<Item>(m_data->prop()->id()));
}

// Only switches the mark on; the slot's state has already been changed in SIDM.
void SignInItem::SignInSuccess() {
    UICommonMethod::SetActive(m_sign.Get(), true);
}

// --- a serial reward ---

void SerialSignInItem::OnCreate() {
    // The background is the sprite on the item's own object, not on a child.
    m_background = Engine::Ref<Engine::UI::Sprite>(sceneObject()->GetComponent<Engine::UI::Sprite>());
    m_icon = ActivityPanelParts::Part<Engine::UI::Sprite>(this, "Icon");
    m_left = ActivityPanelParts::Part<Engine::UI::Sprite>(this, "Left");
    m_up = ActivityPanelParts::Part<Engine::UI::Sprite>(this, "Up");
    m_right = ActivityPanelParts::Part<Engine::UI::Sprite>(this, "Right");
    m_next = ActivityPanelParts::Part<Engine::UI::Sprite>(this, "Next");
    m_sign = ActivityPanelParts::Part<Engine::UI::Label>(this, "Sign");
    // The six sprites under "Looks" are patterns: Init() copies their names onto the visible parts
    // to switch between the gray and the light look.
    m_gray = ActivityPanelParts::Part<Engine::UI::Sprite>(this, "Looks/Gray");
    m_light = ActivityPanelParts::Part<Engine::UI::Sprite>(this, "Looks/Light");
    m_nextGray = ActivityPanelParts::Part<Engine::UI::Sprite>(this, "Looks/NextGray");
    m_nextLight = ActivityPanelParts::Part<Engine::UI::Sprite>(this, "Looks/NextLight");
    m_tipGray = ActivityPanelParts::Part<Engine::UI::Sprite>(this, "Looks/TipGray");
    m_tipLight = ActivityPanelParts::Part<Engine::UI::Sprite>(this, "Looks/TipLight");
    if (auto* button = sceneObject()->GetComponent<Engine::UI::Button>())
        button->AddOnClick([this] { ButtonOnClick(); });
}

void SerialSignInItem::Init(const SSID* data) {
    m_data = data;
    if (!m_data)
        return;
    const bool taken = m_data->state() == eSignInStateType::YetSignIn;
    // Just two looks exist, taken and not yet taken. In the CanSignIn state the item keeps the
    // look it had.
    if (!taken && m_data->state() != eSignInStateType::NotCanSignIn)
        return;
    // One flag picks the whole set, so the background, the three tips and the link to the next
    // reward change together.
    const Engine::UI::Sprite* look = (taken ? m_light : m_gray).Get();
    const Engine::UI::Sprite* tip = (taken ? m_tipLight : m_tipGray).Get();
    const Engine::UI::Sprite* next = (taken ? m_nextLight : m_nextGray).Get();
    CopySprite(m_background.Get(), look);
    UICommonMethod::SetSprite(m_icon.Get(),
                              m_data->def() ? std::string(m_data->def()->m_bagicon) : std::string());
    CopySprite(m_left.Get(), tip);
    CopySprite(m_up.Get(), tip);
    CopySprite(m_right.Get(), tip);
    CopySprite(m_next.Get(), next);
    UICommonMethod::SetLabel(m_sign.Get(),
                             taken ? GameHelpers::Language(kSerialTaken)
                                   : Format(GameHelpers::Language(kSerialDays), m_data->serialDays()));
}

// Opens the tip whether or not the reward has been taken; a reward without an item definition does
// not react.
void SerialSignInItem::ButtonOnClick() {
    if (m_data && m_data->def())
        OpenTips(m_data->prop());
}

// --- the panel ---

void SignInPanel::OnCreate() {
    m_activityTimeTitle = ActivityPanelParts::Part<Engine::UI::Label>(this, "TimeTitle");
    m_activityExplainTitle = ActivityPanelParts::Part<Engine::UI::Label>(this, "ExplainTitle");
    m_button = ActivityPanelParts::Part<Engine::UI::Button>(this, "Button");
    m_buttonLabel = ActivityPanelParts::Part<Engine::UI::Label>(this, "Button/Label");
    m_Effect = ActivityPanelParts::Object(this, "Days/Effect");
    m_day = ActivityPanelParts::Part<Engine::UI::Label>(this, "Count");
    expbarSprite = ActivityPanelParts::Part<Engine::UI::Sprite>(this, "Serial/Bar");
    m_bar = ActivityPanelParts::Part<Engine::UI::ScrollBar>(this, "ScrollBar");
    // The rows are matched by position: Init() gives row i the day i + 1, and the serial rows take
    // the serial rewards in list order. The order of the collected rows therefore decides which
    // day each one shows.
    ActivityPanelParts::CollectRows(transform()->Find("Days"), m_items);
    ActivityPanelParts::CollectRows(transform()->Find("Serial"), m_serialSignIns);
    if (Engine::UI::Button* button = m_button.Get())
        button->AddOnClick([this] { SignInOnClick(); });
    auto& ui = UIEM::instance();
    // Init is overloaded, so the cast is needed to pick the version without arguments. OnDestroy()
    // names the same one to remove it.
    ui.AddEvent(UIEventEnum::SignIn_Init, this, static_cast<void (SignInPanel::*)()>(&SignInPanel::Init));
    ui.AddEvent(UIEventEnum::SignIn_Result, this, &SignInPanel::SignInResult);
    ui.AddEvent(UIEventEnum::SerialSignIn_Result, this, &SignInPanel::SerialSignInSuccess);
}

// Mirrors the three subscriptions of OnCreate(). The event manager was given this object's
// address, so a subscription left behind would call into a destroyed panel.
void SignInPanel::OnDestroy() {
    auto& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::SignIn_Init, this, static_cast<void (SignInPanel::*)()>(&SignInPanel::Init));
    ui.RemoveEvent(UIEventEnum::SignIn_Result, this, &SignInPanel::SignInResult);
    ui.RemoveEvent(UIEventEnum::SerialSignIn_Result, this, &SignInPanel::SerialSignInSuccess);
}

void SignInPanel::Init(ActivityDataBase* data) {
    ActivityPanelBase::Init(data);
    // The drawing is started through the event and not by a direct call, so it takes the same path
    // as when SignIn_Init is raised from elsewhere.
    UIEM::instance().OnEvent(UIEventEnum::SignIn_Init);
}

void SignInPanel::ShowDays(std::int32_t signedDays) {
    // With 5 signed days the label reads "5/28" followed by the language text.
    UICommonMethod::SetLabel(m_day.Get(),
                             Format("{0}/{1}" + GameHelpers::Language(kSignedOf), signedDays, SIDM::kDays));
}

// Three cases: an open day enables the button, a signed day disables it and shows the signed text,
// and without a current day it is disabled with the normal text.
void SignInPanel::ShowButton() {
    const SIID* today = SIDM::instance().GetCurrentSIID();
    const bool open = today && today->state() == eSignInStateType::CanSignIn;
    const bool done = today && today->state() == eSignInStateType::YetSignIn;
    if (Engine::UI::Button* button = m_button.Get())
        button->set_isEnabled(open);
    UICommonMethod::SetLabel(m_buttonLabel.Get(), GameHelpers::Language(done ? kSigned : kSignIn));
}

void SignInPanel::Init() {
    SIDM& sign = SIDM::instance();
    // Get() counts days from 1, hence the + 1, while GetSerial() below counts from 0. Both give
    // null past their end, and the item's Init() then leaves its picture alone.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (SignInItem* item = m_items[i].Get())
            item->Init(sign.Get(static_cast<std::int32_t>(i) + 1));
    for (std::size_t i = 0; i < m_serialSignIns.size(); ++i)
        if (SerialSignInItem* item = m_serialSignIns[i].Get())
            item->Init(sign.GetSerial(static_cast<std::int32_t>(i)));
    const std::int32_t n = sign.SignInDay();
    ShowDays(n);
    showSerialSignIn();
    // The glow depends on the current day: signed hides it, open shows it, and the remaining state
    // leaves it as it was.
    if (SignInItem* today = GetCurrentSignInItem(); today && today->data()) {
        if (today->data()->state() == eSignInStateType::YetSignIn) {
            UICommonMethod::SetActive(m_Effect.Get(), false);
        } else if (today->data()->state() == eSignInStateType::CanSignIn) {
            if (Engine::SceneObject* glow = m_Effect.Get()) {
                // The glow is placed by the number of signed days. When days are signed in
                // sequence, that index is the next slot: with 5 signed, m_items[5] is day 6. The
                // bounds check covers the case where no slot is left at that index, and the glow
                // then keeps its position.
                if (n >= 0 && n < static_cast<std::int32_t>(m_items.size()))
                    if (SignInItem* slot = m_items[static_cast<std::size_t>(n)].Get())
                        glow->transform()->set_localPosition(slot->transform()->localPosition());
                glow->set_active(true);
            }
        }
    }
    // The bar has two positions here, start and end, chosen by whether the signed days have
    // reached kScrollAfter.
    if (Engine::UI::ScrollBar* bar = m_bar.Get())
        bar->set_value(n < kScrollAfter ? 0.0f : 1.0f);
    // A new day (the server's reset) opens the button again, which a sign-in closed.
    ShowButton();
}

SignInItem* SignInPanel::GetCurrentSignInItem() const {
    const std::int32_t order = SIDM::instance().order();
    // The bound is the number of rows actually collected, which need not equal SIDM::kDays.
    // Callers must expect null, also because the order is 0 at first.
    if (order < 1 || order > static_cast<std::int32_t>(m_items.size()))
        return nullptr;
    return m_items[static_cast<std::size_t>(order - 1)].Get();
}

// Works out the bar's fill from the last reward reached and the first one not yet reached. With
// rewards at 7, 14 and 21, the first taken and a count of 10, reached is 0.33, last is 7 and next
// is 14, so the fill is 0 + 3 / 7 * 0.33, about 0.14.
float SignInPanel::SerialFill(const std::vector<SSID>& serial, std::int32_t serialSignIn) {
    float reached = 0;
    std::int32_t last = 0;
    std::int32_t next = 0;
    bool nextFound = false;
    for (const SSID& reward : serial) {
        const bool done =
            reward.state() == eSignInStateType::YetSignIn || reward.state() == eSignInStateType::CanSignIn;
        if (done) {
            reached += kStep;
            last = reward.serialDays();
        } else if (!nextFound) {
            next = reward.serialDays();
            nextFound = true;
        }
    }
    // One step is taken off because the bar begins at the first reward: reaching it means 0,
    // reaching the second means 0.33.
    float fill = reached - kStep;
    // Without a step ahead (no rewards, or two at one count) the bar rests at the last reward.
    if (next != last)
        fill += static_cast<float>(serialSignIn - last) / static_cast<float>(next - last) * kStep;
    // Before the first reward the sum is negative: a count of 3 on the way to 7 gives -0.33 + 0.14
    // = -0.19, which is shown as an empty bar.
    return std::max(0.0f, fill);
}

void SignInPanel::showSerialSignIn() {
    if (Engine::UI::Sprite* bar = expbarSprite.Get())
        bar->set_fillAmount(SerialFill(SIDM::instance().serial(), SIDM::instance().serialSignIn()));
}

void SignInPanel::SignInOnClick() {
    SIID* today = SIDM::instance().GetCurrentSIID();
    if (!today || today->state() != eSignInStateType::CanSignIn)
        return;
    // SendSignIn() makes the same check but does not report whether it sent anything. Testing here
    // first keeps the button enabled when the bag is full and no request goes out.
    if (today->prop() && GameHelpers::BagIsFull(*today->prop(), true))
        return;
    SendSignIn(today);
    // Blocks a second click while the request is under way; ShowButton() sets the button again
    // from SIDM's state.
    if (Engine::UI::Button* button = m_button.Get())
        button->set_isEnabled(false);
}

// Redraws just what a sign-in changes and does not refill every slot. The count, the bar and the
// button are read from SIDM, so its slot must already be YetSignIn here, or they would show the
// old values.
void SignInPanel::SignInResult(bool isSuccess) {
    if (!isSuccess)
        return;
    if (SignInItem* today = GetCurrentSignInItem())
        today->SignInSuccess();
    ShowDays(SIDM::instance().SignInDay());
    showSerialSignIn();
    UICommonMethod::SetActive(m_Effect.Get(), false);
    ShowButton();
}

void SignInPanel::SerialSignInSuccess(std::int32_t serialDays) {
    // The item is found by its day count and not by its index, the same key
    // SIDM::SerialSignInSuccess() uses. Items without data are passed over, and the search ends at
    // the first match.
    for (const auto& ref : m_serialSignIns)
        if (SerialSignInItem* item = ref.Get();
            item && item->data() && item->data()->serialDays() == serialDays) {
            item->SerialSignInSuccess();
            return;
        }
}
