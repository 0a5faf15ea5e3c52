/*
 * Draws the discount shop and lets the player buy from it, with DiscountMgr as the source of all
 * rows, kinds and times. The manager raises RefreshDisCountShopData when its data changes, and
 * InitData answers by rebuilding tabs, gold, countdown and rows in one pass; a tab click sets
 * m_selectType and runs the same pass without a new request. A row copies its shop item, checks
 * that the shop is open and the gold is enough, asks for confirmation unless that was silenced,
 * and sends the id through DiscountMgr::ReqBuy. OnCreate must collect tabs and rows before
 * InitData can fill them.
 */
#include "activity/operate/DiscountActivity.h"

#include <algorithm>

#include "activity/hub/ActivityPanelParts.h"
#include "activity/hub/UIRewardActivity.h"
#include "activity/operate/OperatePageRules.h"
#include "activity/operate/UIOpenServerActivity.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "items/model/Prop.h"
#include "pay/UIVipPrepaid.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

// The tab and row lists are not bound by name; OnCreate collects them from under the two grids.
const Engine::ClassInfo<DiscountActivity> DiscountActivity::s_class =
    Engine::ClassInfo<DiscountActivity>("DiscountActivity")
        .Field("openTime", &DiscountActivity::openTime)
        .Field("des", &DiscountActivity::des)
        .Field("m_coinlbl", &DiscountActivity::m_coinlbl)
        .Field("m_grid", &DiscountActivity::m_grid)
        .Field("m_btnGrid", &DiscountActivity::m_btnGrid)
        .Method("GoToRecharge", &DiscountActivity::GoToRecharge);
const Engine::ClassInfo<discountBtn> discountBtn::s_class = Engine::ClassInfo<discountBtn>("discountBtn")
                                                                .Field("m_name", &discountBtn::m_name)
                                                                .Field("m_reminder", &discountBtn::m_reminder)
                                                                .Field("m_dis", &discountBtn::m_dis)
                                                                .Field("m_bg", &discountBtn::m_bg)
                                                                .Method("OnClick", &discountBtn::OnClick);
const Engine::ClassInfo<discountItem> discountItem::s_class =
    Engine::ClassInfo<discountItem>("discountItem")
        .Field("m_itemName", &discountItem::m_itemName)
        .Field("m_buyBtn", &discountItem::m_buyBtn)
        .Field("m_noBtn", &discountItem::m_noBtn)
        .Field("m_nowIcon", &discountItem::m_nowIcon)
        .Field("m_nowPrice", &discountItem::m_nowPrice)
        .Field("m_oldIcon", &discountItem::m_oldIcon)
        .Field("m_oldPrice", &discountItem::m_oldPrice)
        .Field("m_grid", &discountItem::m_grid)
        .Method("OnBuyBtnClick", &discountItem::OnBuyBtnClick);

namespace {

using ActivityPanelParts::SetActive;
using ActivityPanelParts::SetText;

using HintWindow::CloseHint;

// Serves two purposes: CountDown compares the countdown text with it to notice the end, and
// OnBuyBtnClick shows it as a message. It must therefore stay equal to the text that
// GameHelpers::countdown gives at the end.
const std::string kShopEnded = "活动结束";

}  // namespace

// --- page ---

void DiscountActivity::OnCreate() {
    if (Engine::UI::Grid* grid = m_btnGrid.Get())
        ActivityPanelParts::CollectRows(grid->transform(), m_btnList);
    if (Engine::UI::Grid* grid = m_grid.Get())
        ActivityPanelParts::CollectRows(grid->transform(), m_discountList);
    // Sets aside capacity only; the page can hold more than eight rows.
    m_discountList.reserve(8);
}

void DiscountActivity::OnEnable() {
    // Shown again after the first start: fresh data rebuilds the page through the event.
    if (isCanRequest)
        DiscountMgr::instance().RequestDiscountData();
    else
        InitData();
}

void DiscountActivity::OnStart() {
    UIEM::instance().AddEvent(UIEventEnum::RefreshDisCountShopData, this, &DiscountActivity::InitData);
    // Lets OnDestroy skip the removal for a page that was destroyed before it ever started.
    m_listening = true;
    isCanRequest = true;
    m_selectType = 1;
}

void DiscountActivity::OnDestroy() {
    if (m_listening)
        UIEM::instance().RemoveEvent(UIEventEnum::RefreshDisCountShopData, this, &DiscountActivity::InitData);
    // The timer's callback captures this, so the task must not outlive the page.
    TimeTaskManager::instance().RemoveTask(countDownEvent);
    countDownEvent.reset();
}

// Rebuilds the page from the manager's current data, and can be called as often as needed. It also
// switches the page object on, so a call shows a page that Hide had switched off.
void DiscountActivity::InitData() {
    DiscountMgr& mgr = DiscountMgr::instance();
    const int kinds = static_cast<int>(mgr.m_typeDic.size());
    if (kinds > 0 && !m_btnList.empty())
        GameHelpers::Constitute(m_btnList, kinds, false);
    for (std::size_t i = 0; i < m_btnList.size(); ++i)
        if (discountBtn* btn = m_btnList[i].Get()) {
            // Tab positions count from 0 and kinds from 1. With three kinds and five tabs, tabs 0
            // to 2 take kinds 1 to 3, and tabs 3 and 4 are hidden. A kind number not found in
            // m_typeDic gets an empty name.
            const std::int32_t kind = static_cast<std::int32_t>(i) + 1;
            if (static_cast<int>(i) < kinds) {
                const auto name = mgr.m_typeDic.find(kind);
                btn->SetData(name == mgr.m_typeDic.end() ? std::string() : name->second, kind);
                SetActive(btn->m_bg, kind != m_selectType);
                // The shown kind's tab has nothing left to switch: it stands as the chosen one,
                // which a pair of tabs would not tell by its dimmed partner alone.
                if (auto* box = btn->sceneObject()->GetComponent<Engine::BoxCollider>())
                    box->set_enabled(kind != m_selectType);
            } else {
                btn->HideObj();
            }
            // Runs after both branches because HideObj sets m_type to -1, which turns the reminder
            // of a hidden tab off as well.
            btn->ShowHideMinder(btn->m_type != -1 && mgr.CheckNowTypeCanBuy(btn->m_type));
        }
    sceneObject()->set_active(true);
    SetText(m_coinlbl, std::to_string(GameHelpers::playerData().m_gold));
    TimeTaskManager& timers = TimeTaskManager::instance();
    if (mgr.IsDiscountActOpen) {
        // InitData runs many times, so the handle is tested to keep a single countdown going. It
        // is empty again after the shop closes or CountDown has seen the end.
        if (!countDownEvent)
            countDownEvent = timers.AddTask([this](const std::any& o) { CountDown(o); }, 0, 1, std::any());
    } else if (countDownEvent) {
        timers.RemoveTask(countDownEvent);
        countDownEvent.reset();
    }
    // With no rows of this kind the Constitute call is skipped, and the loop below hides all the
    // row objects.
    m_typeShopList = mgr.SortedByType(m_selectType);
    if (!m_typeShopList.empty() && !m_discountList.empty())
        GameHelpers::Constitute(m_discountList, static_cast<int>(m_typeShopList.size()), false);
    for (std::size_t i = 0; i < m_discountList.size(); ++i)
        if (discountItem* row = m_discountList[i].Get()) {
            if (i < m_typeShopList.size())
                row->InitData(m_typeShopList[i]);
            else
                row->sceneObject()->set_active(false);
        }
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
    if (Engine::UI::Grid* grid = m_btnGrid.Get())
        grid->Reposition();
}

void DiscountActivity::OnClickTypeBtn(std::int32_t type) {
    m_selectType = type;
    InitData();
}

// The end time is read from the manager at each call, so a new reply moves the countdown without a
// new task. At the end the task is removed and openTime keeps the last text it had.
void DiscountActivity::CountDown(const std::any&) {
    const std::string text = GameHelpers::countdown(DiscountMgr::instance().m_endTime);
    if (text == kShopEnded) {
        TimeTaskManager::instance().RemoveTask(countDownEvent);
        countDownEvent.reset();
        return;
    }
    SetText(openTime, text);
}

void DiscountActivity::Hide() {
    sceneObject()->set_active(false);
}

// Leaves the shop for the prepaid panel: the open-server window is closed first, and the tab of
// the new window is chosen only if that window did open.
void DiscountActivity::GoToRecharge() {
    UIManager& ui = UIManager::instance();
    ui.ClearState();
    ui.CloseUI<UIOpenServerActivity>();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    if (UIVipPrepaid* vip = ui.OpenUI<UIVipPrepaid>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        vip->ShowVIPPanel(VIPShowType::Prepaid);
}

// --- tab ---

void discountBtn::SetData(const std::string& name, std::int32_t type) {
    sceneObject()->set_active(true);
    m_type = type;
    SetText(m_name, name);
}

void discountBtn::HideObj() {
    sceneObject()->set_active(false);
    // -1 marks a tab without a kind; InitData tests for it before asking about the reminder.
    m_type = -1;
}

void discountBtn::ShowHideMinder(bool show) {
    SetActive(m_reminder, show);
}

void discountBtn::OnClick() {
    if (DiscountActivity* page = m_dis.Get())
        page->OnClickTypeBtn(m_type);
}

// --- row ---

void discountItem::OnCreate() {
    if (Engine::UI::Grid* grid = m_grid.Get())
        ActivityPanelParts::CollectIcons(grid->sceneObject(), m_propList);
}

void discountItem::InitData(const DiscountShopItem& data) {
    sceneObject()->set_active(true);
    // A copy of its own, so the confirmation callbacks can still read the item after the manager
    // has rebuilt its list.
    _currentItemData = data;
    SetText(m_itemName, data.m_des);
    SetText(m_oldPrice, std::to_string(data._def.m_original_price));
    SetText(m_nowPrice, std::to_string(data._def.m_price));
    // The two objects are opposites: a row shows either the buy button or the mark for a bought
    // item.
    SetActive(m_buyBtn, !data.bought());
    SetActive(m_noBtn, data.bought());
    // Emptied first, since a row is filled again at each refresh and would otherwise gather the
    // rewards of earlier items.
    m_PropDataList.clear();
    for (const auto& item : data._propList)
        m_PropDataList.emplace_back(item.item_id(), item.item_num(), false);
    ActivityPanelParts::FillIcons(m_propList, m_PropDataList, m_grid.Get());
}

void discountItem::OnBuyBtnClick() {
    if (!_currentItemData)
        return;
    if (!DiscountMgr::instance().IsDiscountActOpen) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, kShopEnded);
        return;
    }
    UIManager& windows = UIManager::instance();
    const std::int32_t price = _currentItemData->_def.m_price;
    // Gold equal to the price is enough: at a price of 100, a player with 100 goes on and one with
    // 99 gets the hint that leads to recharging.
    if (GameHelpers::playerData().m_gold < price) {
        if (UICommonHint* hint = windows.OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            hint->SetHint(HintType::Both | HintType::Text, GameHelpers::Language(100016),
                          GameHelpers::Language(70002), CloseHint, GameHelpers::Language(70339), [] {
                              CloseHint();
                              UIManager::instance().CloseUI<UIOpenServerActivity>();
                              UIHelper::OpenRechargeWnd<UIRewardActivity>(false);
                          });
        return;
    }
    // The key is one static string for the whole class, so silencing the question in one row
    // silences it for all rows.
    if (windows.DontShowAgain(m_dontShowName)) {
        TakeReward();
        return;
    }
    UICommonHint* hint = windows.OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // The callbacks run later, when the row may no longer exist. They hold a reference and test
    // Get() instead of capturing this.
    Engine::Ref<discountItem> self = this;
    hint->SetHint(
        HintType::Both | HintType::Remember | HintType::Text,
        Format("是否花费[09e127]{0}元宝[-]购买{1}？", price, _currentItemData->m_des),
        GameHelpers::Language(70002),
        [self] {
            // Backing out also clears the "do not ask again" choice, so a tick made in a dialog
            // that was then declined has no lasting effect.
            CloseHint();
            if (discountItem* row = self.Get())
                row->ToggleAction(false);
        },
        GameHelpers::Language(70001),
        [self] {
            if (discountItem* row = self.Get())
                row->TakeReward();
        },
        false, "本次登录不再提示",
        [self](bool state) {
            if (discountItem* row = self.Get())
                row->ToggleAction(state);
        });
}

// Reached from the dialog and also directly when the question is silenced. It sends the request
// and leaves the row as it is; the bought state shows after a later InitData.
void discountItem::TakeReward() {
    CloseHint();
    if (_currentItemData)
        DiscountMgr::ReqBuy(_currentItemData->_def.m_id);
}

// Adding and removing use the same key that OnBuyBtnClick asks about, so the choice takes effect
// at the next press.
void discountItem::ToggleAction(bool state) {
    if (state)
        UIManager::instance().AddKeyToDontShowAgain(m_dontShowName);
    else
        UIManager::instance().RemoveDontShowAgain(m_dontShowName);
}
