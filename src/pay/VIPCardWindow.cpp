/*
 * Fills the privilege card page and turns its button presses into purchase and reward requests.
 * The window reads the group prices once at start, then hands each card widget a pointer to a
 * record in VIPCardManager's list, and does so again whenever a VIPCardStateChange event arrives.
 * Pressing a button leaves the card record as it is, so the widgets change only when the next fill
 * passes them new state. A held card also runs a one-second countdown, which on expiry clears the
 * held flag in the shared record.
 */
#include "pay/VIPCardWindow.h"

#include "activity/hub/ActivityPanelParts.h"
#include "config/eConstDefine.h"
#include "core/TrackEventManager.h"
#include "helpers/Format.h"
#include "helpers/GameEnums.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/model/Prop.h"
#include "items/windows/UICommonPop.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "pay/UIVipPrepaid.h"
#include "pay/VIPCardManager.h"
#include "platform/BoxCollider.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIVipPrepaidBroadcastEvent.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<VIPCardItem> VIPCardItem::s_class =
    Engine::ClassInfo<VIPCardItem>("VIPCardItem")
        .Method("BuyBtnCallBack", &VIPCardItem::BuyBtnCallBack)
        .Method("KeepBtnCallBack", &VIPCardItem::KeepBtnCallBack)
        .Method("TakeBtnCallBack", &VIPCardItem::TakeBtnCallBack);

const Engine::ClassInfo<VIPCardWindow> VIPCardWindow::s_class =
    Engine::ClassInfo<VIPCardWindow>("VIPCardWindow")
        .Field("m_title", &VIPCardWindow::m_title)
        .Method("TuanGouBtnCallBack", &VIPCardWindow::TuanGouBtnCallBack)
        .Method("TitleCallBack", &VIPCardWindow::TitleCallBack)
        .Method("VIPCardBtnCallBack", &VIPCardWindow::VIPCardBtnCallBack);

using UICommon::UICommonMethod;

namespace {

// Indexed directly by career number, so slot 0 is only a filler: career 2 picks 1011370. SetData
// checks for 1 to 3 before indexing.
constexpr int kCareerPrefix[] = {0, 1011185, 1011370, 1011564};

template <class C>
C* Child(Engine::SceneObject* root, std::string_view path) {
    return UICommonMethod::FindComponent<C>(root, path);
}

// Wraps an action without arguments as a click listener by dropping the sender. The actions passed
// in this file capture a raw component pointer, so that component must be alive when the click
// arrives.
void Click(Engine::SceneObject* root, std::string_view path, std::function<void()> action) {
    UICommonMethod::SetUiEventListenerClick(root, path,
                                            [action = std::move(action)](Engine::SceneObject*) { action(); });
}

// The price labels sit one level below their row, as in "buyPrice/goldValue", so switching the
// parent hides the whole row and not just the figure. A null label or one without a parent is left
// alone.
void Parent(Engine::UI::Label* label, bool show) {
    if (label && label->sceneObject()->transform()->parent())
        label->sceneObject()->transform()->parent()->sceneObject()->set_active(show);
}

}  // namespace

// --- card widget ---

void VIPCardItem::OnCreate() {
    Engine::SceneObject* root = sceneObject();
    m_timeLimit = Child<Engine::UI::Label>(root, "timeLimit");
    m_des1 = Child<Engine::UI::Label>(root, "privilege_1/des");
    m_des2 = Child<Engine::UI::Label>(root, "privilege_2/des");
    m_buyPrice = Child<Engine::UI::Label>(root, "buyPrice/goldValue");
    m_keepPrice = Child<Engine::UI::Label>(root, "keepPrice/goldValue");
    // The same child is kept as object, sprite and button: ShowButtons switches the whole object,
    // while SetData changes its picture in both components.
    m_takeBtn = UICommonMethod::FindGameObject(root, "takeBtn");
    m_takeSprite = Child<Engine::UI::Sprite>(root, "takeBtn");
    m_takeButton = Child<Engine::UI::Button>(root, "takeBtn");
    m_takeLabel = Child<Engine::UI::Label>(root, "takeBtn/Label");
    m_buyLabel = Child<Engine::UI::Label>(root, "buyBtn/Label");
    m_keepLabel = Child<Engine::UI::Label>(root, "keepBtn/Label");
    m_takeEffect = UICommonMethod::FindGameObject(root, "takeBtn/UIBtnEffect");
    m_giftName = Child<Engine::UI::Sprite>(root, "giftname");
    m_dailyGrid = UICommonMethod::FindGameObject(root, "dailyGiftGrid");
    m_buyBtn = UICommonMethod::FindGameObject(root, "buyBtn");
    m_keepBtn = UICommonMethod::FindGameObject(root, "keepBtn");
    Click(root, "buyBtn", [this] { BuyBtnCallBack(); });
    Click(root, "keepBtn", [this] { KeepBtnCallBack(); });
    Click(root, "takeBtn", [this] { TakeBtnCallBack(); });
}

// OnDisable cancels the refresh, so a held card that is hidden and shown again has to restart it
// here. Before the first SetData there is no record, and SetData then starts the countdown itself.
void VIPCardItem::OnEnable() {
    if (m_data && m_data->m_isBuy)
        StartCountdown();
}

void VIPCardItem::OnDisable() {
    StopCountdown();
}

std::string VIPCardItem::CardName() const {
    if (!m_data || !m_data->m_def)
        return {};
    std::string name = m_data->m_def->m_name.str();
    const std::string cut = GameHelpers::Language(kCardNameCut);
    // An empty cut text must be passed over: find would match it at 0 each time and erase nothing,
    // so the loop would not end. Each search starts again from the front, which also removes a
    // match formed by an earlier erase: cutting "ab" from "aabb" leaves "ab" and then nothing.
    if (!cut.empty())
        for (std::size_t at = name.find(cut); at != std::string::npos; at = name.find(cut))
            name.erase(at, cut.size());
    return name;
}

// Keeps the pointer and copies only the end time, so the record must stay in place for as long as
// this widget uses it. Passing null drops the record but leaves the texts as they are; a refresh
// still running then returns without doing anything.
void VIPCardItem::SetData(VIPCardMode* card) {
    m_data = card;
    if (!card)
        return;
    m_endTime = GameHelpers::GetDateTime(card->m_endTime);
    const Privilege_cardDef* def = card->m_def;
    const int career = GameHelpers::playerData().m_info.m_career;
    // A career outside 1 to 3 gets no prefix, which also keeps the index within the array.
    const std::string prefix = career >= 1 && career <= 3 ? GameHelpers::Language(kCareerPrefix[career]) : "";
    UICommonMethod::SetLabel(m_des1.Get(), def ? def->m_des.str() : "");
    UICommonMethod::SetLabel(m_des2.Get(), prefix + std::to_string(def ? def->m_atk_min : 0));
    // The price names its currency: a bare figure under 价格 does not say it is paid in ingots.
    const std::string price = Format(GameHelpers::Language(kPriceInGold), def ? def->m_price : 0);
    UICommonMethod::SetLabel(m_buyPrice.Get(), price);
    UICommonMethod::SetLabel(m_keepPrice.Get(), price);
    UICommonMethod::SetLabel(m_buyLabel.Get(), Format(GameHelpers::Language(kBuyCard), CardName()));
    UICommonMethod::SetLabel(m_keepLabel.Get(), Format(GameHelpers::Language(kRenewCard), CardName()));
    const bool taken = card->m_isTakeReward;
    UICommonMethod::SetLabel(m_takeLabel.Get(), GameHelpers::Language(taken ? kTakenLabel : kTakeLabel));
    const std::string sprite = taken ? "ui_common_btn_303" : "ui_common_btn_801";
    UICommonMethod::SetSprite(m_takeSprite.Get(), sprite);
    // The button holds its own normal and disabled sprite names, so both are set to the name given
    // to the sprite component; otherwise the two could show different pictures.
    if (Engine::UI::Button* button = m_takeButton.Get()) {
        button->set_normalSprite(sprite);
        button->set_disabledSprite(sprite);
    }
    // With the collider off a taken reward no longer receives presses. TakeBtnCallBack tests the
    // same flag, so a press that still arrives sends nothing.
    if (Engine::SceneObject* take = m_takeBtn.Get())
        if (auto* box = take->GetComponent<Engine::BoxCollider>())
            box->set_enabled(!taken);
    UICommonMethod::SetActive(m_takeEffect.Get(), !taken);
    // The name is built with one fixed zero, so id 2 gives "ui_common_vipcard_02".
    UICommonMethod::SetSprite(m_giftName.Get(), "ui_common_vipcard_0" + std::to_string(card->Id()));
    if (Engine::SceneObject* grid = m_dailyGrid.Get()) {
        // A cell past the card's daily items is hidden rather than left an empty frame, and the
        // cells shown stand centred under the card.
        const auto props = grid->GetComponentsInChildren<Prop>(true);
        std::size_t shown = 0;
        for (std::size_t i = 0; i < props.size(); ++i) {
            // The number of cells is the limit: with 4 cells and 6 daily items the last two items
            // are not shown.
            const bool used = i < card->m_itemList.size();
            props[i]->sceneObject()->set_active(used);
            if (used) {
                props[i]->Set(card->m_itemList[i]);
                ++shown;
            }
        }
        // At least one cell must be shown, because shown is unsigned and 0 - 1 would wrap to a
        // huge number.
        if (auto* layout = grid->GetComponent<Engine::UI::Grid>(); layout && shown > 0) {
            Engine::Vector3 at = grid->transform()->localPosition();
            // The grid starts half the row's span left of centre. With 3 cells of width 80 x is
            // -80, so the cell centres fall at -80, 0 and 80; a single cell stays at 0.
            at.x = -layout->cellWidth() * static_cast<float>(shown - 1) / 2;
            grid->transform()->set_localPosition(at);
            layout->Reposition();
        }
    }
    ShowButtons(card->m_isBuy);
    // ShowButtons has just written the not-held text for a card that is not held. Stopping the
    // countdown keeps a refresh left from an earlier fill from writing a time over it.
    if (card->m_isBuy)
        StartCountdown();
    else
        StopCountdown();
}

// Buy with its price and renew with its price exclude each other, and the take button goes with
// renew. The time label is written here only for a card not held; for a held one RefreshTime
// writes it.
void VIPCardItem::ShowButtons(bool held) {
    UICommonMethod::SetActive(m_buyBtn.Get(), !held);
    UICommonMethod::SetActive(m_keepBtn.Get(), held);
    UICommonMethod::SetActive(m_takeBtn.Get(), held);
    Parent(m_keepPrice.Get(), held);
    Parent(m_buyPrice.Get(), !held);
    if (!held)
        UICommonMethod::SetLabel(m_timeLimit.Get(), Format(GameHelpers::Language(kNotHeld), CardName()));
}

void VIPCardItem::StartCountdown() {
    // The first refresh runs at once, so a card shown expired never displays a stale time.
    m_counting = true;
    // Both SetData and OnEnable can start the countdown, and SetData runs on every fill.
    // Cancelling first keeps a single repeating call under this name.
    CancelInvoke("RefreshTime");
    InvokeRepeating("RefreshTime", 0.f, 1.f, [this] { RefreshTime(); });
}

void VIPCardItem::StopCountdown() {
    m_counting = false;
    CancelInvoke("RefreshTime");
}

std::string VIPCardItem::TimeLeft(std::int64_t seconds) {
    // Each unit is the remainder below the next larger one: 93784 seconds give 1 day, 2 hours, 3
    // minutes and 4 seconds. Days are not wrapped, and below one day the text without a day figure
    // is used.
    const std::int64_t days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60,
                       secs = seconds % 60;
    return days >= 1 ? Format(GameHelpers::Language(kDaysLeft), days, hours, minutes, secs)
                     : Format(GameHelpers::Language(kUnderADay), hours, minutes, secs);
}

void VIPCardItem::RefreshTime() {
    if (!m_data)
        return;
    m_haveTime = m_endTime.milliseconds() - GameHelpers::DTServerTime().milliseconds();
    // Whole seconds decide, so a card with 999 milliseconds left already counts as run out.
    const std::int64_t seconds = m_haveTime / 1000;
    if (seconds > 0) {
        UICommonMethod::SetLabel(m_timeLimit.Get(), TimeLeft(seconds));
        return;
    }
    // Ran out while shown: held no more until the server says otherwise.
    StopCountdown();
    // The record belongs to the manager's list, so its other readers see the card as not held too.
    // OnEnable tests this flag and will not start the countdown again.
    m_data->m_isBuy = false;
    ShowButtons(false);
}

// A first purchase and a renewal send the same request; only the confirm text and the tracked name
// differ. Gold equal to the price is enough: 300 gold buys a card of 300.
void VIPCardItem::Buy(bool renew) {
    if (!m_data || !m_data->m_def)
        return;
    const std::int32_t price = m_data->m_def->m_price;
    if (GameHelpers::playerData().m_gold < price) {
        UIHelper::ShowNoGold();
        return;
    }
    // Everything the confirm action needs is copied out first, so it touches neither this widget
    // nor its record, both of which may have changed by the time the player answers.
    const std::string name = m_data->m_def->m_name.str();
    const int cardType = static_cast<int>(m_data->m_cardType);
    const std::string track = renew ? GameHelpers::Language(kRenewName) + name : "购买特权卡：" + name;
    ActivityPanelParts::Confirm(
        Format(GameHelpers::Language(renew ? kRenewConfirm : kBuyConfirm), price, name), 70001,
        [cardType, track, price] {
            VIPCardManager::instance().RequestBuyCard(cardType);
            TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, track, 1, static_cast<float>(price),
                                        AssetType::Gold);
        });
}

void VIPCardItem::BuyBtnCallBack() {
    Buy(false);
}

void VIPCardItem::KeepBtnCallBack() {
    Buy(true);
}

// Sends the request without setting the taken flag. The button changes when SetData next runs with
// the flag set.
void VIPCardItem::TakeBtnCallBack() {
    if (m_data && !m_data->m_isTakeReward)
        VIPCardManager::instance().RequestTakeReward(static_cast<int>(m_data->m_cardType));
}

// --- card page ---

void VIPCardWindow::OnCreate() {
    Engine::SceneObject* root = sceneObject();
    m_gold = Child<Engine::UI::Label>(root, "bottom/gold/goldValue");
    m_oldPrice = Child<Engine::UI::Label>(root, "bottom/oldPrice/goldValue");
    m_nowPrice = Child<Engine::UI::Label>(root, "bottom/nowPrice/goldValue");
    // The order found here matters, because Fill gives widget i the card at index i. Without the
    // grid the list stays empty and Fill sets up no cards.
    if (Engine::SceneObject* grid = UICommonMethod::FindGameObject(root, "cardList/Grid"))
        m_items = grid->GetComponentsInChildren<VIPCardItem>(true);
    Click(root, "bottom/buyBtn", [this] { TuanGouBtnCallBack(); });
    // A change of gold updates only the gold label, while a change of card state refills the page.
    // Both subscriptions hold this object, so OnDestroy must remove the same two pairs.
    UIEM::instance().AddEvent(UIEventEnum::VIPCardStateChange, this, &VIPCardWindow::Fill);
    UIEM::instance().AddEvent(UIEventEnum::MainPlayerMoneyChange, this, &VIPCardWindow::GoldChange);
}

void VIPCardWindow::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::VIPCardStateChange, this, &VIPCardWindow::Fill);
    UIEM::instance().RemoveEvent(UIEventEnum::MainPlayerMoneyChange, this, &VIPCardWindow::GoldChange);
}

void VIPCardWindow::OnStart() {
    const std::vector<std::int32_t> prices =
        GameHelpers::GetConstIntList(eConstDefine::VIPCardTuanGouPrice).value_or(std::vector<std::int32_t>{});
    // The list holds the old price first and the current one second: 980 and 680 show 980 as old
    // and charge 680. A missing entry leaves 0.
    m_oldTuanGouPrice = prices.size() > 0 ? prices[0] : 0;
    m_tuanGouPrice = prices.size() > 1 ? prices[1] : 0;
    const std::string inGold = GameHelpers::Language(VIPCardItem::kPriceInGold);
    UICommonMethod::SetLabel(m_oldPrice.Get(), Format(inGold, m_oldTuanGouPrice));
    UICommonMethod::SetLabel(m_nowPrice.Get(), Format(inGold, m_tuanGouPrice));
    Fill();
}

// Stops at the shorter of widgets and cards. Widgets without a card are not touched, so they keep
// whatever active state they had.
void VIPCardWindow::Fill() {
    auto& cards = VIPCardManager::instance().VipCardList;
    for (std::size_t i = 0; i < m_items.size() && i < cards.size(); ++i) {
        m_items[i]->sceneObject()->set_active(true);
        m_items[i]->SetData(&cards[i]);
    }
    // No money event need have come before the page opens, so the gold label is filled here as
    // well.
    GoldChange(&GameHelpers::playerData());
    auto& dots = RedDot::ZRedDotMgr::instance();
    // A change of card state is passed on beyond this page: the card's red dot, the boss reminder
    // and the world boss dot are all refreshed after the cards.
    dots.UpdateRedDot(RedDot::ZRedDotEnum::VIPCard);
    UIEM::instance().OnEvent(UIEventEnum::VIPCardBossReminder);
    dots.UpdateRedDot(RedDot::ZRedDotEnum::WorldBoss);
}

void VIPCardWindow::GoldChange(PlayerData* player) {
    if (player)
        UICommonMethod::SetLabel(m_gold.Get(), std::to_string(player->m_gold));
}

// Follows the same course as a single card's purchase, but with the group price from OnStart and
// the group card type. The price is captured by value, so the confirm text, the request and the
// tracked amount belong together.
void VIPCardWindow::TuanGouBtnCallBack() {
    const std::int32_t price = m_tuanGouPrice;
    if (GameHelpers::playerData().m_gold < price) {
        UIHelper::ShowNoGold();
        return;
    }
    ActivityPanelParts::Confirm(Format(GameHelpers::Language(kGroupConfirm), price), 70001, [price] {
        VIPCardManager::instance().RequestBuyCard(static_cast<int>(VIPCardType::ChaoZhiTuanGou));
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, GameHelpers::Language(kGroupName), 1,
                                    static_cast<float>(price), AssetType::Gold);
    });
}

void VIPCardWindow::TitleCallBack() {
    // OpenUI may return null, in which case no item is set.
    if (UICommonPop* pop = UIManager::instance().OpenUI<UICommonPop>(ePanelShowStyle::CenterScaleBigNomal,
                                                                     EUICameraType::Normal))
        pop->SetItemId(kTitleRow);
}

// Opens nothing itself; it broadcasts which panel to show and leaves the switch to the listeners.
void VIPCardWindow::VIPCardBtnCallBack() {
    UIVIPBE::instance().OnEvent(VIPBroadcast::ShowPanel, VIPShowType::VipCard);
}
