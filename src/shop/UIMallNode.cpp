/*
 * Draws mall goods as cells and reports which one is tapped. UIGoldNode fills a cell per row for
 * the list tabs, DayNode fills a fixed set of cells and runs the countdown, and both hand rows to
 * UIMallNode::SetMallData. A tap goes through OnSelete, which opens the purchase panel and raises
 * Mall_ItemSelete for UIMallInfo. Cells are refilled for other goods, so each drawing step also
 * has to switch off what the last row left on.
 */
#include "shop/UIMallNode.h"

#include <string>

#include "config/ItemDefManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "login/StoreReviewMgr.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "shop/MallManager.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UIMallNode> UIMallNode::s_class =
    Engine::ClassInfo<UIMallNode>("UIMallNode")
        .Field("m_newSign", &UIMallNode::m_newSign)
        .Field("m_hotSign", &UIMallNode::m_hotSign)
        .Field("m_icon", &UIMallNode::m_icon)
        .Field("m_qua", &UIMallNode::m_qua)
        .Field("m_name", &UIMallNode::m_name)
        .Field("m_priceTypeIconDay", &UIMallNode::m_priceTypeIconDay)
        .Field("m_priceTypeIconGold", &UIMallNode::m_priceTypeIconGold)
        .Field("m_sellOver", &UIMallNode::m_sellOver)
        .Field("m_off", &UIMallNode::m_off)
        .Field("m_offText", &UIMallNode::m_offText)
        .Field("m_dayMode", &UIMallNode::m_dayMode)
        .Field("m_goldMode", &UIMallNode::m_goldMode)
        .Field("m_dayModeLimit", &UIMallNode::m_dayModeLimit)
        .Field("m_dayModePrice", &UIMallNode::m_dayModePrice)
        .Field("m_goldModePrice", &UIMallNode::m_goldModePrice)
        .Field("m_selete", &UIMallNode::m_selete)
        .Field("m_buyPanel", &UIMallNode::m_buyPanel)
        .Field("m_goldIconSprite", &UIMallNode::m_goldIconSprite)
        .Field("m_creditLabel", &UIMallNode::m_creditLabel)
        .Field("m_GoldSp", &UIMallNode::m_GoldSp)
        .Field("m_dailyLimti", &UIMallNode::m_dailyLimti)
        .Field("m_lvLabel", &UIMallNode::m_lvLabel)
        .Method("OnSelete", &UIMallNode::OnSelete);

const Engine::ClassInfo<UIGoldNode> UIGoldNode::s_class = Engine::ClassInfo<UIGoldNode>("UIGoldNode")
                                                              .Field("m_Node", &UIGoldNode::m_Node)
                                                              .Field("m_Grid", &UIGoldNode::m_Grid)
                                                              .Field("m_View", &UIGoldNode::m_View);

const Engine::ClassInfo<DayNode> DayNode::s_class = Engine::ClassInfo<DayNode>("DayNode")
                                                        .Field("m_nodes", &DayNode::m_nodes)
                                                        .Field("m_label", &DayNode::m_label);

namespace {

// Gold has no constant here: SetPriceIcon treats whatever is not coin, bound gold or credit as
// gold.
constexpr std::int16_t kCoin = 1;
constexpr std::int16_t kBindCoin = 3;
constexpr std::int16_t kBindGold = 4;
constexpr std::int16_t kCredit = 8;

// Day is left out because SetMallData deals with it before asking; goods of any other type get no
// price block.
bool IsListTab(std::int32_t type) {
    switch (static_cast<MallType>(type)) {
        case MallType::Gold:
        case MallType::Drug:
        case MallType::Gems:
        case MallType::Point:
        case MallType::Credit:
            return true;
        default:
            return false;
    }
}

}  // namespace

// --- UIMallNode ---

void UIMallNode::OnCreate() {
    // Registered as object plus member function; OnDestroy passes the same pair to remove it.
    UIEM::instance().AddEvent(UIEventEnum::Mall_Ref, this, &UIMallNode::Ref);
    m_subscribed = true;
}

void UIMallNode::OnDestroy() {
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::Mall_Ref, this, &UIMallNode::Ref);
}

void UIMallNode::Ref() {
    // Redraws from the row already held, so counts changed inside that shared row appear without a
    // new list.
    SetMallData(m_data);
}

void UIMallNode::SetMallData(std::shared_ptr<MallData> data) {
    // The row is taken before the test, so a cell given no row, or a row with no definition, holds
    // the new value while its labels stay untouched.
    m_data = std::move(data);
    if (!m_data || !m_data->m_def)
        return;
    const MallData& row = *m_data;
    const ItemDef& def = *row.m_def;
    GameHelpers& helpers = GameHelpers::instance();
    UICommonMethod::SetSprite(m_icon.Get(), std::string(def.m_bagicon));
    UICommonMethod::SetSprite(m_qua.Get(), helpers.GetQualityIconName(def.m_quality));
    UICommonMethod::SetLabel(m_name.Get(),
                             helpers.GetStringByQuality(std::string_view(def.m_name), def.m_quality));
    UICommonMethod::SetLabel(m_lvLabel.Get(), Format(LvFormat, def.m_uselevel));
    // A limit of 0 means no limit, and the empty text clears the one left by an earlier row. With
    // a limit of 10 and 3 bought, the label is given 7.
    UICommonMethod::SetLabel(m_dailyLimti.Get(), row.m_limit != 0 ? Format(GameHelpers::Language(1011445),
                                                                           row.m_limit - row.m_boughtNumber)
                                                                  : std::string());
    // Once a cell has been selected, refilling any cell takes its selection mark off, so the mark
    // does not pass to different goods.
    if (m_seleteNode)
        UICommonMethod::SetActive(m_selete.Get(), false);
    UICommonMethod::SetActive(m_newSign.Get(), false);
    UICommonMethod::SetActive(m_hotSign.Get(), false);
    // New wins over hot when a row is both; one sign at most is shown.
    if (row.isNew)
        UICommonMethod::SetActive(m_newSign.Get(), true);
    else if (row.isHot)
        UICommonMethod::SetActive(m_hotSign.Get(), true);
    if (row.m_mallType == static_cast<std::int32_t>(MallType::Day)) {
        ShowDayGoods(row);
        return;
    }
    if (!IsListTab(row.m_mallType))
        return;
    UICommonMethod::SetActive(m_goldMode.Get(), true, true);
    UICommonMethod::SetActive(m_dayMode.Get(), false, true);
    UICommonMethod::SetLabel(m_goldModePrice.Get(), std::to_string(row.m_price));
    SetPriceIcon(m_priceTypeIconGold.Get(), row.m_priceType);
}

// Uses both price blocks at once: the day block holds the list price m_price, the gold block the
// price actually asked, m_sellPrice.
void UIMallNode::ShowDayGoods(const MallData& row) {
    MallManager& mall = MallManager::instance();
    UICommonMethod::SetActive(m_dayMode.Get(), true, true);
    UICommonMethod::SetActive(m_goldMode.Get(), true, true);
    UICommonMethod::SetLabel(m_dayModePrice.Get(), std::to_string(row.m_price));
    UICommonMethod::SetLabel(m_goldModePrice.Get(), std::to_string(row.m_sellPrice));
    // The manager shows no day row outside the nine slots; a stray one counts as sold out.
    const std::optional<std::size_t> slot = MallManager::DaySlot(row);
    // With no slot, bought equals the limit, so the label reads 0 left.
    const std::int32_t bought = slot ? mall.m_boughtCount[*slot] : row.m_limit;
    UICommonMethod::SetLabel(m_dayModeLimit.Get(), std::to_string(row.m_limit - bought));
    SetPriceIcon(m_priceTypeIconDay.Get(), row.m_priceType);
    SetPriceIcon(m_priceTypeIconGold.Get(), row.m_priceType);
    if (m_off) {
        // A list price of 0 has no discount to show.
        if (row.m_sellPrice == row.m_price || row.m_price == 0) {
            UICommonMethod::SetActive(m_off.Get(), false);
            UICommonMethod::SetActive(m_dayModePrice.Get(), false);
        } else {
            UICommonMethod::SetActive(m_off.Get(), true);
            // Gives the price paid in tenths, not the percentage taken off: 80 against a list
            // price of 100 gives 8. The cast matters, as whole-number division would turn 80 / 100
            // into 0.
            const double off = static_cast<double>(row.m_sellPrice) / row.m_price * 10;
            UICommonMethod::SetLabel(m_offText.Get(), Format(GameHelpers::Language(70365), off));
        }
    }
    // Judged by the slot's total and not by what the player has bought, so the limit label and
    // this sign can change separately.
    if (m_sellOver)
        UICommonMethod::SetActive(m_sellOver.Get(), !slot || mall.m_mallTotals[*slot] == 0);
}

// Turns on one price mark and the others off: type 4 shows the sprite passed in, 1 or 3 m_GoldSp,
// 8 the credit label and the rest m_goldIconSprite. Day goods call it twice with the same type, so
// the marks shared by both calls end up the same.
void UIMallNode::SetPriceIcon(Engine::UI::Sprite* s, std::int32_t priceType) {
    Engine::SceneObject* sprite = s ? s->sceneObject() : nullptr;
    // Goods sold for coins (the auto play's supplies) show the coin, not the ingot they do not cost.
    const bool coins = priceType == kBindCoin || priceType == kCoin;
    UICommonMethod::SetActive(sprite, priceType == kBindGold, true);
    UICommonMethod::SetActive(m_GoldSp.Get(), coins);
    UICommonMethod::SetActive(m_creditLabel.Get(), priceType == kCredit);
    UICommonMethod::SetActive(m_goldIconSprite.Get(),
                              !coins && priceType != kBindGold && priceType != kCredit);
}

void UIMallNode::OnSelete() {
    StoreReviewMgr::TR_RV_ClickShopItem();
    if (!m_data)
        return;
    // Goods whose limit is used up, such as 5 bought of 5, raise a message and leave the panel
    // closed. The zero test keeps unlimited goods with none bought from matching.
    if (m_data->m_limit != 0 && m_data->m_limit == m_data->m_boughtNumber) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(300600001));
        return;
    }
    // Activated before the event is raised: UIMallInfo subscribes in its OnCreate, so in the other
    // order a first tap could find nobody listening.
    UICommonMethod::SetActive(m_buyPanel.Get(), true, true);
    UIEM::instance().OnEvent<std::shared_ptr<MallData>>(UIEventEnum::Mall_ItemSelete, m_data);
    UICommonMethod::SetActive(m_selete.Get(), true);
    // Skipping this cell keeps its mark when the same goods are tapped twice.
    if (UIMallNode* previous = m_seleteNode.Get(); previous && previous != this)
        UICommonMethod::SetActive(previous->m_selete.Get(), false);
    m_seleteNode = Engine::Ref<UIMallNode>(this);
}

// --- UIGoldNode ---

void UIGoldNode::SetList(const std::vector<std::shared_ptr<MallData>>& list) {
    Engine::UI::Grid* grid = m_Grid.Get();
    GameHelpers::Constitute(m_ListNode, static_cast<int>(list.size()), m_Node.Get(),
                            grid ? grid->transform() : nullptr, true);
    // Bounded by both sizes, so a row without a cell is passed over instead of read out of range.
    for (std::size_t i = 0; i < list.size() && i < m_ListNode.size(); ++i)
        if (UIMallNode* cell = m_ListNode[i].Get())
            cell->SetMallData(list[i]);
    MallManager& mall = MallManager::instance();
    // The flag holds the scroll position for one refill. It is cleared at the end of the method,
    // so the next list starts from the top unless it is set again.
    if (!mall.m_isNoRePostion)
        if (Engine::UI::ScrollView* view = m_View.Get())
            view->ResetPosition();
    if (grid) {
        grid->Reposition();
        grid->set_repositionNow(true);
    }
    mall.m_isNoRePostion = false;
}

// --- DayNode ---

void DayNode::OnCreate() {
    // The end time is read once: a later change shows only in a new day page.
    m_dt = GameHelpers::GetDateTime(MallManager::instance().m_time);
}

void DayNode::SetMallData(const std::vector<std::shared_ptr<MallData>>& rows) {
    // Runs over the cells, not the rows: with 9 cells and 4 rows the first four are filled and the
    // other five hidden, while rows beyond the last cell are not drawn.
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        UIMallNode* cell = m_nodes[i].Get();
        if (!cell)
            continue;
        if (i < rows.size())
            cell->SetMallData(rows[i]);
        UICommonMethod::SetActive(cell->sceneObject(), i < rows.size(), true);
    }
}

void DayNode::OnUpdate() {
    // Measured against server time, so the player's own clock has no effect. Once the end is
    // reached, the label keeps its last text.
    const std::int64_t remaining = m_dt.milliseconds() - GameHelpers::DTServerTime().milliseconds();
    if (remaining <= 0)
        return;
    const std::int64_t minutes = remaining / 60000;
    // Runs on every update but rewrites the label only when the whole minute changes.
    if (minutes == m_shownMinutes)
        return;
    m_shownMinutes = minutes;
    // Splits minutes into days, hours and minutes: 1563 gives 1 day, 26 % 24 = 2 hours and 3
    // minutes.
    UICommonMethod::SetLabel(m_label.Get(), Format(GameHelpers::Language(70135), minutes / (24 * 60),
                                                   (minutes / 60) % 24, minutes % 60));
}
