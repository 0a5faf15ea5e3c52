/*
 * Lets the player offer a bag item at auction: it takes the unit price, count, currency and
 * duration, and shows the total, the storage cost and the quota used. A chosen item arrives
 * through the Auction_ConsignmentItemChange event; ItemChange then sets the starting figures, and
 * later edits to price or count pass through UpdateTotal. AuctionUpBtnCallBack builds the request,
 * checks the quota and sends it only once the player confirms. The value sent is kept in
 * m_sentValue until ShangJiaBack adds it to the used quota. Recaver returns the panel to its state
 * without an item.
 */
#include "shop/ConsignmentPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameEnums.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "items/model/eShowGoodTipsType.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "protocol/MessageId.h"
#include "protocol/block_26xxx.pb.h"
#include "shop/AuctionRows.h"
#include "shop/UAuctionData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

const Engine::ClassInfo<ConsignmentPanel> ConsignmentPanel::s_class =
    Engine::ClassInfo<ConsignmentPanel>("ConsignmentPanel")
        .Field("m_allgold", &ConsignmentPanel::m_allgold)
        .Field("m_nowgold", &ConsignmentPanel::m_nowgold)
        .Field("m_Icon", &ConsignmentPanel::m_Icon)
        .Field("m_Que", &ConsignmentPanel::m_Que)
        .Field("m_name", &ConsignmentPanel::m_name)
        .Field("m_Storage", &ConsignmentPanel::m_Storage)
        .Field("m_Consigunit", &ConsignmentPanel::m_Consigunit)
        .Field("m_Number", &ConsignmentPanel::m_Number)
        .Field("m_Total", &ConsignmentPanel::m_Total)
        .Field("m_Advice", &ConsignmentPanel::m_Advice)
        .Field("m_Expend", &ConsignmentPanel::m_Expend)
        .Field("m_Select", &ConsignmentPanel::m_Select)
        .Field("selectGold", &ConsignmentPanel::selectGold)
        .Field("selectCoin", &ConsignmentPanel::selectCoin)
        .Field("lowPriceLabel", &ConsignmentPanel::lowPriceLabel)
        .Field("leastSpriteType", &ConsignmentPanel::leastSpriteType)
        .Field("spriteType", &ConsignmentPanel::spriteType)
        .Field("totalSpriteType", &ConsignmentPanel::totalSpriteType)
        .Field("m_12Time", &ConsignmentPanel::m_12Time)
        .Field("m_24Time", &ConsignmentPanel::m_24Time)
        .Field("m_48Time", &ConsignmentPanel::m_48Time)
        .Field("m_System", &ConsignmentPanel::m_System)
        .Field("m_Subt", &ConsignmentPanel::m_Subt)
        .Field("m_Add", &ConsignmentPanel::m_Add)
        .Field("m_Max", &ConsignmentPanel::m_Max)
        .Method("AuctionUpBtnCallBack", &ConsignmentPanel::AuctionUpBtnCallBack)
        .Method("ConsigunitChangeValue", &ConsignmentPanel::ConsigunitChangeValue);

namespace {

// Chosen so long that in practice the release of the button, through StopHold, ends the repeating
// and not the timer itself.
constexpr float kHoldDuration = 999999;
constexpr int kPutUpSound = 4007;
// Space left on each side of the slash between the used quota and the allowance in GoldenChange.
constexpr float kQuotaGap = 6;

using WidgetSet::SetText;

using WidgetSet::SetSprite;

void SetToggle(const Engine::Ref<Engine::UI::Toggle>& toggle, bool on) {
    if (Engine::UI::Toggle* t = toggle.Get())
        t->set_value(on);
}

bool IsOn(const Engine::Ref<Engine::UI::Toggle>& toggle) {
    const Engine::UI::Toggle* t = toggle.Get();
    // A toggle that is not there counts as off, so the request falls back to its defaults.
    return t && t->value();
}

void Enable(const Engine::Ref<Engine::SceneObject>& button, bool on) {
    if (Engine::SceneObject* o = button.Get())
        if (auto* b = o->GetComponent<Engine::UI::Button>())
            b->set_isEnabled(on);
}

void OnTurnedOn(const Engine::Ref<Engine::UI::Toggle>& toggle, std::function<void()> action) {
    if (Engine::UI::Toggle* t = toggle.Get())
        t->AddOnChange([action = std::move(action)](bool on) {
            // Choosing one toggle of a set can turn another off, and that change is reported as
            // well. Acting only on the one turned on keeps the old choice from overriding the new
            // one.
            if (on)
                action();
        });
}

}  // namespace

// The handlers capture this panel, so OnDestroy has to remove each event registered here, with the
// same argument type.
void ConsignmentPanel::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent<std::shared_ptr<Item>>(UIEventEnum::Auction_ConsignmentItemChange, this, nullptr,
                                        [this](const std::shared_ptr<Item>& item) { ItemChange(item); });
    hub.AddEvent<>(UIEventEnum::Auction_GoldenChange, this, nullptr, [this] { GoldenChange(); });
    hub.AddEvent<>(UIEventEnum::Auction_ShangJiaBack, this, nullptr, [this] { ShangJiaBack(); });
    hub.AddEvent<>(UIEventEnum::Auction_ConsignmentRecaver, this, nullptr, [this] { Recaver(); });
    hub.AddEvent<std::int32_t>(UIEventEnum::Auction_LowPrice, this, nullptr,
                               [this](std::int32_t price) { SetLowPrice(price); });
    // The constant holds whole percents: 5 becomes 0.05. It is cast to float before the division,
    // as integer division would turn anything below 100 into 0.
    percent = static_cast<float>(GameHelpers::GetConstInt(eConstDefine::PercentCommission)) / 100.0f;
    iCommissionLimit = GameHelpers::GetConstInt(eConstDefine::CommissionLimit);
}

void ConsignmentPanel::OnDestroy() {
    // Comes before the check for the hub, so that the repeating timer is removed even when the hub
    // is already gone.
    StopHold();
    if (!UIEM::HasInstance())
        return;
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent<std::shared_ptr<Item>>(UIEventEnum::Auction_ConsignmentItemChange, this, nullptr);
    hub.RemoveEvent<>(UIEventEnum::Auction_GoldenChange, this, nullptr);
    hub.RemoveEvent<>(UIEventEnum::Auction_ShangJiaBack, this, nullptr);
    hub.RemoveEvent<>(UIEventEnum::Auction_ConsignmentRecaver, this, nullptr);
    hub.RemoveEvent<std::int32_t>(UIEventEnum::Auction_LowPrice, this, nullptr);
}

void ConsignmentPanel::OnStart() {
    if (Engine::UI::InputField* field = m_Consigunit.Get()) {
        // A change corrects and rewrites the price, while a submit only recomputes the figures.
        field->AddOnSubmit([this](const std::string&) { UpdateTotal(); });
        field->AddOnChange([this](const std::string&) { ConsigunitChangeValue(); });
    }
    auto bind = [](const Engine::Ref<Engine::SceneObject>& button, auto click, auto press) {
        Engine::SceneObject* o = button.Get();
        if (!o)
            return;
        auto* listener = Engine::UI::EventListener::Get(o);
        listener->onClick = click;
        // Max passes nullptr for the press, and the branch is dropped at compile time, so that
        // button gets a click handler only and does not repeat when held.
        if constexpr (!std::is_same_v<decltype(press), std::nullptr_t>)
            listener->onPress = press;
    };
    bind(
        m_Subt, [this](Engine::SceneObject* go) { SubtCallBack(go); },
        [this](Engine::SceneObject* go, bool b) { SubtPressCallBack(go, b); });
    bind(
        m_Add, [this](Engine::SceneObject* go) { AddCallBack(go); },
        [this](Engine::SceneObject* go, bool b) { AddPressCallBack(go, b); });
    bind(
        m_Max, [this](Engine::SceneObject* go) { MaxClickCallBack(go); }, nullptr);
    if (Engine::UI::Sprite* icon = m_Icon.Get())
        Engine::UI::EventListener::Get(icon->sceneObject())->onClick = [this](Engine::SceneObject* go) {
            OnIconClick(go);
        };
    // Recaver can switch these toggles before the handlers are attached, which is why it also sets
    // the currency and the storage rate itself.
    OnTurnedOn(selectCoin, [this] { SelectCoinCallBack(); });
    OnTurnedOn(selectGold, [this] { SelectGoldCallBack(); });
    OnTurnedOn(m_12Time, [this] { _12TimeCheck(); });
    OnTurnedOn(m_24Time, [this] { _24TimeCheck(); });
    OnTurnedOn(m_48Time, [this] { _48TimeCheck(); });
    if (const GlobalVariableDef* global = GameHelpers::globalVariable())
        SetText(m_Expend, Format(GameHelpers::Language(300021), global->m_auctionPutawayHorn));
    // Shows the quota at once; after this it is redrawn on the Auction_GoldenChange event or when
    // a put-up is answered.
    GoldenChange();
}

void ConsignmentPanel::OnEnable() {
    // Each time the panel is enabled it starts without an item, so a choice from an earlier visit
    // cannot be put up by mistake.
    Recaver();
}

void ConsignmentPanel::Show() {
    // Set before the bag event is raised, so that whoever handles the event already finds the
    // auction menu as the current one.
    GameHelpers::instance().CURRENT_PACKAGELEFT = ePackageLeftMenu::Menu_Auction;
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerBagList);
    sceneObject()->set_active(true);
    if (Engine::SceneObject* o = m_Select.Get())
        o->set_active(true);
}

void ConsignmentPanel::Hide() {
    // Goes back to the character menu, whichever menu was current before Show.
    GameHelpers::instance().CURRENT_PACKAGELEFT = ePackageLeftMenu::Menu_Character;
    // A hidden button may not report its release, so a hold still running is ended here.
    StopHold();
    sceneObject()->set_active(false);
    if (Engine::SceneObject* o = m_Select.Get())
        o->set_active(false);
}

void ConsignmentPanel::Recaver() {
    m_CurrentItem.reset();
    // Cleared before the toggles are touched: with no definition SetStorageRate does nothing, and
    // with no item RequestLeastPrice sends nothing, so resetting causes no traffic.
    m_CurrentItemDef = nullptr;
    SetSprite(m_Icon, "");
    SetSprite(m_Que, "");
    SetText(m_name, "");
    SetText(m_Storage, "0");
    if (Engine::UI::InputField* field = m_Consigunit.Get())
        field->set_value("");
    // With nothing chosen the figures read as none, not as holes beside their captions.
    SetText(m_Number, "0");
    SetText(m_Total, "0");
    SetText(m_Advice, GameHelpers::Language(1011202));
    SetText(lowPriceLabel, GameHelpers::Language(1011202));
    SetToggle(m_12Time, true);
    // Written directly, because SetStorageRate, which the 12-hour toggle calls, returns early
    // while there is no definition.
    storageRate = 1;
    SetToggle(m_24Time, false);
    SetToggle(m_48Time, false);
    SetToggle(m_System, false);
    SetToggle(selectGold, true);
    // Called as well as setting the toggle, since a toggle that is already on may report no change
    // and the icons and m_CostType would keep the old currency.
    ChangeCostType(Auction_Info::kGold);
    SetToggle(selectCoin, false);
    // Each count button and the put-up act only on a chosen item: without one they are drawn
    // disabled, not left to take taps that do nothing.
    Enable(m_Subt, false);
    Enable(m_Add, false);
    Enable(m_Max, false);
    EnablePutUp(false);
}

void ConsignmentPanel::EnablePutUp(bool on) {
    // The button is found by its child name, so renaming "PutUp" in the layout would leave it
    // permanently in whatever state it was built with.
    if (Engine::Transform* t = transform()->Find("PutUp"))
        if (auto* b = t->sceneObject()->GetComponent<Engine::UI::Button>())
            b->set_isEnabled(on);
}

void ConsignmentPanel::ItemChange(std::shared_ptr<Item> item) {
    // Choosing the same item again keeps the count and the price already entered. It also ends a
    // null event early when nothing is chosen.
    if (item == m_CurrentItem)
        return;
    m_CurrentItem = item;
    if (!item) {
        Recaver();
        return;
    }
    // The definition can be missing; the item can still be chosen, but the suggested price and the
    // storage cost are then not filled in.
    m_CurrentItemDef = AuctionDefManagerInstance::instance().GetDataByID(item->ItemID());
    AuctionRows::ShowItem(*item, m_Icon.Get(), m_Que.Get(), m_name.Get(), nullptr, nullptr);
    const AuctionDef* def = m_CurrentItemDef;
    // The suggested price follows the current currency, because the definition holds one for gold
    // and another for coin.
    if (Engine::UI::InputField* field = m_Consigunit.Get(); field && def)
        field->set_value(std::to_string(m_CostType == Auction_Info::kGold ? def->m_advice_price
                                                                          : def->m_advice_coin_price));
    // Setting the price above may already have run UpdateTotal with the previous item's count, so
    // the call at the end redraws the figures once the count is 1.
    number = 1;
    Enable(m_Max, true);
    EnablePutUp(true);
    if (def) {
        SetText(m_Storage, TableHelper::FloatText(static_cast<float>(def->m_keep_coin) * storageRate));
        SetText(m_Advice, std::to_string(def->m_advice_price));
    }
    UpdateTotal();
    // The answer comes back later through the Auction_LowPrice event and is shown by SetLowPrice.
    RequestLeastPrice();
}

std::optional<std::int32_t> ConsignmentPanel::UnitPrice() const {
    const Engine::UI::InputField* field = m_Consigunit.Get();
    std::int32_t price = 0;
    // An empty field or text that is no 32-bit number gives no price. Zero and negative numbers do
    // parse, and ConsigunitChangeValue is what raises them to 1.
    if (!field || !TableHelper::TryParseInt32(field->value(), price))
        return std::nullopt;
    return price;
}

void ConsignmentPanel::ShowStorage() {
    if (m_CurrentItemDef)
        SetText(m_Storage,
                TableHelper::FloatText(storageRate * static_cast<float>(m_CurrentItemDef->m_keep_coin) *
                                       static_cast<float>(number)));
}

void ConsignmentPanel::UpdateTotal() {
    if (!m_CurrentItem)
        return;
    // Each button is live only while there is room its way: a single piece disables both, and 2 of
    // 5 leaves both enabled.
    Enable(m_Subt, number > 1);
    Enable(m_Add, number < m_CurrentItem->number());
    SetText(m_Number, std::to_string(number));
    if (const auto price = UnitPrice())
        SetText(m_Total, std::to_string(std::int64_t{*price} * number));
    ShowStorage();
}

void ConsignmentPanel::ConsigunitChangeValue() {
    auto price = UnitPrice();
    // Returns without touching the field, so that the player can empty it and type a new number.
    if (!price)
        return;
    if (*price < 1) {
        price = 1;
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(800004));
    }
    if (Engine::UI::InputField* field = m_Consigunit.Get())
        field->set_value(std::to_string(*price));
    UpdateTotal();
}

void ConsignmentPanel::SubtCallBack(Engine::SceneObject* go) {
    (void)go;
    if (!m_CurrentItem)
        return;
    // The lower limit is checked here and not only by disabling the button, because a held press
    // repeats this call.
    if (number > 1)
        --number;
    UpdateTotal();
}

void ConsignmentPanel::AddCallBack(Engine::SceneObject* go) {
    (void)go;
    if (!m_CurrentItem)
        return;
    // Bounded by the stack and by the most pieces a listing may hold, whichever is smaller. A held
    // press calls this repeatedly and simply stays at the limit.
    if (number < std::min(m_CurrentItem->number(), kMaxPieces))
        ++number;
    UpdateTotal();
}

void ConsignmentPanel::MaxClickCallBack(Engine::SceneObject* go) {
    (void)go;
    if (!m_CurrentItem)
        return;
    // The outer max keeps the count at 1 or more: for a stack reporting 0, min gives 0 and max
    // lifts it back to 1.
    number = std::max(1, std::min(m_CurrentItem->number(), kMaxPieces));
    UpdateTotal();
}

void ConsignmentPanel::StopHold() {
    // The handle is cleared even if the manager no longer exists, so calling this twice, or with
    // no hold running, does nothing further.
    if (timetask && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(timetask);
    timetask.reset();
}

// One timer serves both buttons: a press starts it, either release removes it.
void ConsignmentPanel::Hold(bool ConsignmentPanel::*held, bool pressed,
                            void (ConsignmentPanel::*step)(Engine::SceneObject*), Engine::SceneObject* go) {
    this->*held = pressed;
    // Any earlier timer goes before a new one starts. Without this, pressing the second button
    // while the first is held would leave a timer whose handle is lost.
    StopHold();
    if (!pressed)
        return;
    // The task goes through a reference instead of capturing this, so a tick can check whether the
    // panel still exists.
    Engine::Ref<ConsignmentPanel> self(this);
    timetask = TimeTaskManager::instance().AddTask(
        [self, held, step, go](const std::any&) {
            // The flag and the item are tested on every tick, since the item can be taken away
            // while the button is still held.
            if (ConsignmentPanel* p = self.Get(); p && p->*held && p->m_CurrentItem)
                (p->*step)(go);
        },
        kHoldDuration, kHoldRepeat, {});
}

void ConsignmentPanel::SubtPressCallBack(Engine::SceneObject* go, bool pressed) {
    Hold(&ConsignmentPanel::PressSubt, pressed, &ConsignmentPanel::SubtCallBack, go);
}

void ConsignmentPanel::AddPressCallBack(Engine::SceneObject* go, bool pressed) {
    Hold(&ConsignmentPanel::PressAdd, pressed, &ConsignmentPanel::AddCallBack, go);
}

void ConsignmentPanel::SelectCoinCallBack() {
    ChangeCostType(Auction_Info::kCoin);
}

void ConsignmentPanel::SelectGoldCallBack() {
    ChangeCostType(Auction_Info::kGold);
}

void ConsignmentPanel::ChangeCostType(std::int32_t costType) {
    m_CostType = costType;
    // Any other currency is stored but leaves the icons alone, as an icon is asked for only for
    // these two.
    if (costType == Auction_Info::kCoin || costType == Auction_Info::kGold) {
        const std::string icon = AuctionRows::CostIcon(costType);
        SetSprite(leastSpriteType, icon);
        SetSprite(spriteType, icon);
        SetSprite(totalSpriteType, icon);
    }
    // The lowest price is asked for per currency, so the one shown is out of date as soon as the
    // currency changes.
    RequestLeastPrice();
}

void ConsignmentPanel::SetStorageRate(float rate) {
    // Without a definition there is no cost to scale, and the rate stays as Recaver set it.
    if (!m_CurrentItemDef)
        return;
    storageRate = rate;
    ShowStorage();
}

void ConsignmentPanel::_12TimeCheck() {
    // The rate grows more slowly than the time: 12 hours cost 1 times the base, 24 hours 1.5 times
    // and 48 hours 2 times.
    SetStorageRate(1);
}

void ConsignmentPanel::_24TimeCheck() {
    SetStorageRate(1.5f);
}

void ConsignmentPanel::_48TimeCheck() {
    SetStorageRate(2);
}

void ConsignmentPanel::RequestLeastPrice() {
    if (!m_CurrentItem)
        return;
    ProtoNetWorkMessage::c2gs_auction_low_price request;
    request.set_item_data_id(m_CurrentItem->ItemID());
    request.set_cost_type(m_CostType);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_auction_low_price);
}

void ConsignmentPanel::SetLowPrice(std::int32_t price) {
    // A price below 1 means there is none to show, and the label gets the same text that Recaver
    // puts there.
    SetText(lowPriceLabel, price < 1 ? GameHelpers::Language(1011202) : std::to_string(price));
}

void ConsignmentPanel::GoldenChange() {
    const UAuctionData& data = UAuctionData::instance();
    // In the game's ten-thousands, as the HUD shows money: a bare 100000 reads as an id.
    SetText(m_allgold, TableHelper::GetNumberString(data.m_upGold));
    SetText(m_nowgold, TableHelper::GetNumberString(data.m_curGold));
    // The used figure's width changes with it: the slash and the allowance follow it, so the pair
    // reads as one "used / most" figure.
    Engine::UI::Label* now = m_nowgold.Get();
    Engine::UI::Label* all = m_allgold.Get();
    if (!now || !all)
        return;
    const Engine::Vector3 at = now->transform()->localPosition();
    // With the used figure at x = 100 and 40.2 wide, the width rounds up to 41 and the slash's
    // space begins at 147.
    float x = at.x + std::ceil(now->printedSize().x) + kQuotaGap;
    if (Engine::Transform* slash = now->transform()->parent()->Find("Slash")) {
        if (Engine::UI::Label* mark = slash->sceneObject()->GetComponent<Engine::UI::Label>()) {
            const float w = std::ceil(mark->printedSize().x);
            // The slash is moved on by half its width and so sits in the middle of its space. If
            // it is 8 wide, it lands at 151 and the allowance starts at 147 + 8 + 6 = 161.
            slash->set_localPosition({x + w / 2, at.y, at.z});
            x += w + kQuotaGap;
        }
    }
    // Without a slash in the layout the allowance simply follows the used figure after one gap.
    all->transform()->set_localPosition({x, at.y, at.z});
}

void ConsignmentPanel::ShangJiaBack() {
    // Only a put-up confirmed in this panel leaves a value here. Clearing it after use keeps a
    // repeated answer from being counted twice.
    if (!m_sentValue)
        return;
    UAuctionData::instance().AddCurGold(*m_sentValue);
    m_sentValue.reset();
    GoldenChange();
}

std::int32_t ConsignmentPanel::ServiceFee(std::int64_t total) const {
    // Totals up to and including the limit pay a flat fee of 1. Above it the percentage is rounded
    // up: at 5 percent, a total of 1010 gives 50.5 and costs 51.
    if (total <= iCommissionLimit)
        return 1;
    return static_cast<std::int32_t>(std::ceil(percent * static_cast<float>(total)));
}

void ConsignmentPanel::AuctionUpBtnCallBack() {
    if (!m_CurrentItem)
        return;
    AudioPlayHelper::PlaySFX(kPutUpSound);
    const auto price = UnitPrice();
    if (!price)
        return;
    ProtoNetWorkMessage::c2gs_auction_up request;
    request.set_item_id(m_CurrentItem->ID());
    request.set_num(number);
    request.set_price(*price);
    onePrice = *price;
    // Computed in 64 bits, because count times price can exceed 32; the fee and the quota check
    // both use this figure.
    const std::int64_t value = std::int64_t{number} * onePrice;
    serviceFee = ServiceFee(value);
    request.set_broadcast(IsOn(m_System) ? 1 : 0);
    // Durations are sent as 1, 2 or 3 for 12, 24 and 48 hours; with none of the toggles on, 12
    // hours is assumed.
    request.set_time_type(IsOn(m_12Time) ? 1 : IsOn(m_24Time) ? 2 : IsOn(m_48Time) ? 3 : 1);
    request.set_cost_type(m_CostType);
    const UAuctionData& data = UAuctionData::instance();
    // Reaching the allowance exactly is still accepted: with 80 of 100 used, a value of 20 passes
    // and 21 is refused. This happens before the dialog, so the player is not asked to confirm a
    // refused offer.
    if (std::int64_t{data.m_upGold} < std::int64_t{data.m_curGold} + value) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(9131314));
        return;
    }
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // The confirmation text depends on the currency, and the fee is put into it.
    const int text = m_CostType == Auction_Info::kGold ? 300001006 : 300001016;
    Engine::Ref<ConsignmentPanel> self(this);
    hint->SetHint(
        HintType::Both | HintType::Text, Format(GameHelpers::Language(text), serviceFee),
        GameHelpers::Language(300003002), [] { UIManager::instance().CloseUI<UICommonHint>(); },
        GameHelpers::Language(70001),
        [self, request, value] {
            UIManager::instance().CloseUI<UICommonHint>();
            MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_auction_up);
            // The request goes out even if the panel is gone by then; only the note for
            // ShangJiaBack needs it to exist.
            if (ConsignmentPanel* p = self.Get())
                p->m_sentValue = value;
        });
}

void ConsignmentPanel::OnIconClick(Engine::SceneObject* go) {
    (void)go;
    AuctionRows::OpenTips(m_CurrentItem, static_cast<int>(eShowGoodTipsType::SHOW_COMPER), false);
}
