/*
 * Runs the VIP and recharge window: a shell that switches between the recharge, privilege and card
 * pages, the recharge page with its wait note, and the list of offers with its rows. The parts
 * talk through one event hub, and those that listen remove themselves in OnDestroy. Offers come
 * from VipPayManager as a list event, the list copies a template row for them, and a tapped row
 * hands its offer back to VipPayManager as an order. A page asked for before the layout is loaded
 * is remembered and opened afterwards.
 */
#include "pay/UIVipPrepaid.h"

#include <algorithm>

#include "config/tables/PaymentShops.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelperHooks.h"
#include "items/model/Item.h"
#include "items/store/ItemManager.h"
#include "login/StoreReviewMgr.h"
#include "login/sdk/ZSDKManager.h"
#include "pay/GlobalPayData.h"
#include "pay/Pay.h"
#include "pay/VIPHelper.h"
#include "pay/VipPayManager.h"
#include "pay/ZRedDotPayReminders.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "ui/framework/HoldOn.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIVipPrepaidBroadcastEvent.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/auto/AutoHooks.h"
#include "world/auto/AutoPick.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/MainCharacterDeadState.h"
#include "world/player/PlayerData.h"

using RedDot::ZRedDotEnum;
using RedDot::ZRedDotMgr;
using RedDot::ZRedDotVip;
using UICommon::UICommonMethod;

namespace {

// Item detail types of the double reels: one for a price, one for any price.
constexpr std::int32_t kDoubleReel = 3;
constexpr std::int32_t kAnyDoubleReel = 4;

using PayList = std::vector<std::shared_ptr<Pay>>;

UIVipPrepaidBroadcastEvent& Hub() {
    return UIVIPBE::instance();
}

// The offers of the kind the recharge list never shows (the one-yuan purchase has its own window)
// take no row, not even the first, which the list otherwise shows whatever its kind.
constexpr std::int32_t kHiddenKind = 4;

// Null entries are dropped too, and the rest keep their order, so a row's index is its place in
// the filtered list. Filtering twice changes nothing, which lets Refresh hand its own result to
// RefreshNode.
PayList ListedOffers(const PayList& all) {
    PayList listed;
    for (const auto& pay : all)
        if (pay && pay->m_type != kHiddenKind)
            listed.push_back(pay);
    return listed;
}

void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    UICommonMethod::SetLabel(label.Get(), text);
}

void SetShown(const Engine::Ref<Engine::SceneObject>& o, bool shown) {
    if (Engine::SceneObject* obj = o.Get())
        obj->set_active(shown);
}

// For a SceneObject reference both overloads match and the plain one wins. Either skips an empty
// reference, so a layout without some part still works.
template <class W>
void SetShown(const Engine::Ref<W>& w, bool shown) {
    if (W* widget = w.Get())
        widget->sceneObject()->set_active(shown);
}

// "已充值{0}/{1}元": the bar's figures, in the yuan the words above it count.
constexpr std::int32_t kPaidOfAsked = 100014;

// The next VIP level's row, or none at the top level or past the levels the table holds.
const VipDef* NextLevelRow(int level) {
    if (level >= VipPrepaidPanel::kTopLevel)
        return nullptr;
    // A level the table does not hold has no key, and key 0 is level 0's own row.
    const VipDef* row = VipDefManagerInstance::instance().GetDataByID(VIPHelper::GetID(level + 1));
    // If the table ended at level 10 below a higher top level, asking at 10 would look up 11, get
    // row 0, and fail this test because its level is 0.
    return row && row->m_viplevel == level + 1 ? row : nullptr;
}

}  // namespace

const Engine::ClassInfo<UIVipPrepaid> UIVipPrepaid::s_class = Engine::ClassInfo<UIVipPrepaid>("UIVipPrepaid");

const Engine::ClassInfo<VipPrepaidPanel> VipPrepaidPanel::s_class =
    Engine::ClassInfo<VipPrepaidPanel>("VipPrepaidPanel")
        .Field("m_prepaidPanel", &VipPrepaidPanel::m_prepaidPanel)
        .Field("m_privilegePanel", &VipPrepaidPanel::m_privilegePanel)
        .Field("_mVipCardWindow", &VipPrepaidPanel::_mVipCardWindow)
        .Field("m_money", &VipPrepaidPanel::m_money)
        .Field("m_curVIPLevel", &VipPrepaidPanel::m_curVIPLevel)
        .Field("m_curVIPProgressSpr", &VipPrepaidPanel::m_curVIPProgressSpr)
        .Field("m_curVIPProgressLab", &VipPrepaidPanel::m_curVIPProgressLab)
        .Field("m_nextVipLv", &VipPrepaidPanel::m_nextVipLv)
        .Field("m_obj1", &VipPrepaidPanel::m_obj1)
        .Field("m_obj2", &VipPrepaidPanel::m_obj2)
        .Field("m_vipTab", &VipPrepaidPanel::m_vipTab)
        .Field("m_payTab", &VipPrepaidPanel::m_payTab)
        .Field("m_vipCardTab", &VipPrepaidPanel::m_vipCardTab)
        .Field("m_vipCardReminder", &VipPrepaidPanel::m_vipCardReminder)
        .Field("m_vipCardBgTexture", &VipPrepaidPanel::m_vipCardBgTexture)
        .Method("CloseBtnCallBack", &VipPrepaidPanel::CloseBtnCallBack)
        .Method("OnPrivilegeTab", &VipPrepaidPanel::OnPrivilegeTab)
        .Method("OnPrepaidTab", &VipPrepaidPanel::OnPrepaidTab)
        .Method("OnVipCardTab", &VipPrepaidPanel::OnVipCardTab);

// m_orderWait is not registered here; OnCreate finds it by its path.
const Engine::ClassInfo<PrepaidPanel> PrepaidPanel::s_class =
    Engine::ClassInfo<PrepaidPanel>("PrepaidPanel")
        .Field("m_ObjRedDot", &PrepaidPanel::m_ObjRedDot)
        .Field("m_payHoldOn", &PrepaidPanel::m_payHoldOn)
        .Method("PriBtnCallBack", &PrepaidPanel::PriBtnCallBack);

const Engine::ClassInfo<UIPaidList> UIPaidList::s_class =
    Engine::ClassInfo<UIPaidList>("UIPaidList")
        .Field("m_node", &UIPaidList::m_node)
        .Field("m_view", &UIPaidList::m_view)
        .Field("m_grid", &UIPaidList::m_grid)
        .Field("m_down", &UIPaidList::m_down)
        .Field("m_downBar", &UIPaidList::m_downBar)
        .Method("OnClickDown", &UIPaidList::OnClickDown)
        .Method("OnScrollBarValueChange", &UIPaidList::OnScrollBarValueChange);

const Engine::ClassInfo<PaidNode> PaidNode::s_class = Engine::ClassInfo<PaidNode>("PaidNode")
                                                          .Field("m_icon", &PaidNode::m_icon)
                                                          .Field("giveTit", &PaidNode::giveTit)
                                                          .Field("m_goldIngot", &PaidNode::m_goldIngot)
                                                          .Field("m_goldIngot2", &PaidNode::m_goldIngot2)
                                                          .Field("m_rmb", &PaidNode::m_rmb)
                                                          .Field("m_select", &PaidNode::m_select)
                                                          .Field("m_double", &PaidNode::m_double);

// --- the window ---

void UIVipPrepaid::ShowVIPPanel(VIPShowType type) {
    // Stored whether or not the layout is ready: until then InstantiateComplete opens the page
    // from m_showType, and afterwards the event switches at once.
    m_showType = type;
    if (m_init)
        Hub().OnEvent<VIPShowType>(VIPBroadcast::ShowPanel, type);
}

void UIVipPrepaid::OnStart() {
    Engine::Ref<UIVipPrepaid> self(this);
    // While IsInReview is set CheckVip picks the layout, and ShowPanelType and InitPanel return at
    // once, so the shell leaves that layout as it was loaded.
    const std::string resource = StoreReviewMgr::IsInReview ? StoreReviewMgr::CheckVip(ResName) : ResName;
    LoadLayout(ResName, resource, [self](bool ok, Engine::SceneObject*) {
        if (UIVipPrepaid* window = self.Get())
            window->InstantiateComplete(ok);
    });
}

// A failed load leaves m_init false, so ShowVIPPanel goes on recording pages without raising them.
// The Show event is repeated here because Show() may have raised it before the layout's parts
// could listen.
void UIVipPrepaid::InstantiateComplete(bool ok) {
    if (!ok)
        return;
    Hub().OnEvent(VIPBroadcast::Show);
    m_init = true;
    Hub().OnEvent<VIPShowType>(VIPBroadcast::ShowPanel, m_showType);
}

void UIVipPrepaid::Show() {
    if (Engine::SceneObject* o = sceneObject())
        o->set_active(true);
    UIPanelBase::Show();
    Hub().OnEvent(VIPBroadcast::Show);
}

void UIVipPrepaid::Hide() {
    UIPanelBase::Hide();
    Hub().OnEvent(VIPBroadcast::Hide);
}

void UIVipPrepaid::OnDestroy() {
    m_init = false;
    UIPanelBase::OnDestroy();
}

// --- the shell ---

void VipPrepaidPanel::OnCreate() {
    // The callbacks capture this, so OnDestroy has to remove each one with the same argument type,
    // event and owner. A new listener added here needs its matching removal there.
    auto& hub = Hub();
    hub.AddEvent<VIPShowType>(VIPBroadcast::ShowPanel, this, nullptr,
                              [this](VIPShowType t) { ShowPanelType(t); });
    hub.AddEvent(VIPBroadcast::Refresh_VipProgess, this, nullptr, [this] { InitPanel(); });
    hub.AddEvent<int>(VIPBroadcast::VipLvChange, this, nullptr, [this](int v) { SetExpValue(v); });
    hub.AddEvent<int>(VIPBroadcast::VipMaxLvChange, this, nullptr, [this](int v) { SetMaxExpValue(v); });
    hub.AddEvent<bool>(VIPBroadcast::VipCardRed, this, nullptr, [this](bool show) { VIPCardReminder(show); });
}

void VipPrepaidPanel::OnDestroy() {
    auto& hub = Hub();
    hub.RemoveEvent<VIPShowType>(VIPBroadcast::ShowPanel, this, nullptr);
    hub.RemoveEvent(VIPBroadcast::Refresh_VipProgess, this, nullptr);
    hub.RemoveEvent<int>(VIPBroadcast::VipLvChange, this, nullptr);
    hub.RemoveEvent<int>(VIPBroadcast::VipMaxLvChange, this, nullptr);
    hub.RemoveEvent<bool>(VIPBroadcast::VipCardRed, this, nullptr);
}

// Opening the window takes the character out of automatic play: picking, fighting, path finding
// and its own movement are stopped one by one. The refresh event then reaches this panel's own
// InitPanel, registered in OnCreate.
void VipPrepaidPanel::OnEnable() {
    AutoPick::instance().Stop();
    AutoRealize::instance().BeginAutoFight(false, 15.0f);
    AutoRealize::instance().StopFindWay();
    if (MainCharacter* own = MainCharacter::instance(); own && own->m_control)
        own->m_control->Stop();
    Hub().OnEvent(VIPBroadcast::Refresh_VipProgess);
    ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::VIPCard);
}

void VipPrepaidPanel::OnFixedUpdate() {
    // Polls instead of waiting for a change, so new gold or a new level shows by itself. InitPanel
    // therefore runs at every fixed step, except on the card page, where the level and bar are
    // hidden.
    if (m_curVIPLevel && m_money && m_curType != VIPShowType::VipCard)
        Hub().OnEvent(VIPBroadcast::Refresh_VipProgess);
}

void VipPrepaidPanel::RaisePage(VIPShowType type) {
    Hub().OnEvent<VIPShowType>(VIPBroadcast::ShowPanel, type);
}

void VipPrepaidPanel::ShowPanelType(VIPShowType type) {
    if (StoreReviewMgr::IsInReview)
        return;
    m_curType = type;
    // All tabs are cleared before one is set, so no two stay on. A type that is neither Privilege
    // nor Prepaid selects the card tab.
    for (const auto* tab : {&m_vipTab, &m_payTab, &m_vipCardTab})
        if (Engine::UI::Toggle* t = tab->Get())
            t->set_value(false);
    const Engine::Ref<Engine::UI::Toggle>& on = type == VIPShowType::Privilege ? m_vipTab
                                                : type == VIPShowType::Prepaid ? m_payTab
                                                                               : m_vipCardTab;
    if (Engine::UI::Toggle* t = on.Get())
        t->set_value(true);
    ShowPanel();
}

void VipPrepaidPanel::ShowPanel() {
    // All three pages are switched on and the unwanted ones then switched off. For Prepaid, the
    // privilege and card pages end up hidden and the recharge page stays.
    SetShown(m_prepaidPanel, true);
    SetShown(m_privilegePanel, true);
    SetShown(_mVipCardWindow, true);
    // The level label is hidden together with its parent, so whatever else the layout puts under
    // that parent goes with it.
    Engine::SceneObject* levelGroup = nullptr;
    if (Engine::UI::Label* level = m_curVIPLevel.Get())
        if (Engine::Transform* parent = level->transform()->parent())
            levelGroup = parent->sceneObject();
    if (m_curType == VIPShowType::VipCard) {
        SetShown(m_privilegePanel, false);
        SetShown(m_prepaidPanel, false);
        if (levelGroup)
            levelGroup->set_active(false);
        SetShown(m_curVIPProgressSpr, false);
        SetShown(m_obj1, false);
        SetShown(m_obj2, false);
        SetShown(m_vipCardBgTexture, true);
    } else {
        SetShown(m_curType == VIPShowType::Privilege ? m_prepaidPanel : m_privilegePanel, false);
        SetShown(_mVipCardWindow, false);
        if (levelGroup)
            levelGroup->set_active(true);
        SetShown(m_curVIPProgressSpr, true);
        // Uses the same test as InitPanel, so the words about the next level do not flash up at
        // the top level. InitPanel settles m_obj2.
        SetShown(m_obj1, NextLevelRow(GameHelpers::playerData().m_vipLevel) != nullptr);
    }
    // Asked after the switching above, so the privilege page is refreshed only when it is really
    // active.
    if (Engine::SceneObject* privilege = m_privilegePanel.Get(); privilege && privilege->activeInHierarchy())
        Hub().OnEvent(VIPBroadcast::RefreshPrivilegePanel);
}

void VipPrepaidPanel::InitPanel() {
    if (StoreReviewMgr::IsInReview)
        return;
    const PlayerData& player = GameHelpers::playerData();
    m_curVIP = player.m_vipLevel;
    str_curVIPLv = Format(GameHelpers::Language(100003), m_curVIP);
    SetText(m_curVIPLevel, str_curVIPLv);
    if (const VipDef* next = NextLevelRow(m_curVIP)) {
        // The threshold has to come first: SetMaxExpValue resets the current value to 0, so the
        // reverse order would leave an empty bar.
        SetMaxExpValue(next->m_money);
        SetExpValue(player.m_totalGold);
        // The words above the bar and the bar's figures read one sum, in yuan.
        SetText(m_money, std::to_string(VIPHelper::Toward(m_curExpValue, m_maxExpValue).left));
        SetText(m_nextVipLv, std::to_string(m_curVIP + 1));
        SetShown(m_obj1, true);
        SetShown(m_obj2, false);
        return;
    }
    // The top level, or the highest the table holds: a full bar at that level's own threshold.
    const VipDef* top =
        VipDefManagerInstance::instance().GetDataByID(VIPHelper::GetID(std::clamp(m_curVIP, 0, kTopLevel)));
    // Without a row for the level, the bar and both groups keep what they last showed.
    if (!top)
        return;
    SetMaxExpValue(top->m_money);
    SetExpValue(top->m_money);
    SetShown(m_obj1, false);
    SetShown(m_obj2, true);
}

void VipPrepaidPanel::SetMaxExpValue(int value) {
    m_maxExpValue = value;
    // The old sum belongs to the old threshold, so it is dropped until SetExpValue brings the new
    // one.
    m_curExpValue = 0;
    RefreshBar();
}

void VipPrepaidPanel::SetExpValue(int value) {
    m_curExpValue = value;
    RefreshBar();
}

void VipPrepaidPanel::RefreshBar() {
    // A threshold of 0 gives an empty bar instead of a division by zero. The casts come before the
    // division, since 300 of 1200 would be 0 in integers and is 0.25 here.
    if (Engine::UI::ProgressBar* bar = m_curVIPProgressSpr.Get())
        bar->set_value(m_maxExpValue == 0
                           ? 0.0f
                           : static_cast<float>(m_curExpValue) / static_cast<float>(m_maxExpValue));
    const VIPHelper::YuanToward yuan = VIPHelper::Toward(m_curExpValue, m_maxExpValue);
    SetText(m_curVIPProgressLab, Format(GameHelpers::Language(kPaidOfAsked), yuan.paid, yuan.asked));
}

void VipPrepaidPanel::VIPCardReminder(bool show) {
    SetShown(m_vipCardReminder, show);
}

void VipPrepaidPanel::CloseBtnCallBack() {
    UIManager::instance().CloseUIPopState<UIVipPrepaid>(ePanelShowStyle::Nomal);
    // The window is closed before this check. For a dead character Send() is then called on its
    // dead state; a living or absent one needs nothing more, and a state object of another type
    // makes the cast null.
    MainCharacter* own = MainCharacter::instance();
    if (!own || !own->m_control || !own->m_control->IsState(CharacterStateType::DEAD_STATE))
        return;
    if (auto* dead = dynamic_cast<MainCharacterDeadState*>(own->m_control->m_fsmMachine.GetState().get()))
        dead->Send();
}

// --- the recharge page ---

void PrepaidPanel::OnCreate() {
    // References already filled are kept, and empty ones are looked up by path under this page.
    // One that is not found stays empty, which the methods using it allow for.
    if (!m_ObjRedDot)
        if (Engine::Transform* dot = transform()->Find("PrivilegeBtn/RedDot"))
            m_ObjRedDot = Engine::Ref<Engine::SceneObject>(dot->sceneObject());
    if (!m_payHoldOn)
        if (Engine::Transform* wait = transform()->Find("PayHoldOn"))
            m_payHoldOn = Engine::Ref<HoldOn>(wait->sceneObject()->GetComponent<HoldOn>());
    if (!m_orderWait)
        if (Engine::Transform* note = transform()->Find("OrderWait"))
            m_orderWait = Engine::Ref<Engine::SceneObject>(note->sceneObject());
    Engine::Ref<PrepaidPanel> self(this);
    // The dot is shared with the red-dot manager and its callback may outlast the page, so it
    // holds a Ref and does nothing once the page is gone.
    m_redDot = std::make_shared<ZRedDotVip>(ZRedDotEnum::VIP, [self](bool show) {
        if (PrepaidPanel* page = self.Get())
            page->ShowHideRedDot(show);
    });
    ZRedDotMgr::instance().InitRedDot(m_redDot, this);
    Hub().AddEvent<bool>(VIPBroadcast::PayHoldOn, this, nullptr, [this](bool open) { PayHoldOn(open); });
    Hub().AddEvent<bool>(VIPBroadcast::OrderUnanswered, this, nullptr,
                         [this](bool waiting) { OrderUnanswered(waiting); });
}

void PrepaidPanel::OnDestroy() {
    Hub().RemoveEvent<bool>(VIPBroadcast::PayHoldOn, this, nullptr);
    Hub().RemoveEvent<bool>(VIPBroadcast::OrderUnanswered, this, nullptr);
}

void PrepaidPanel::OnStart() {
    m_started = true;
    // Repeats the event of OnEnable for a list that was not listening yet when the page first
    // opened.
    Hub().OnEvent<PayList>(VIPBroadcast::Refresh_PaidList, VipPayManager::instance().PayMPayList());
}

void PrepaidPanel::OnEnable() {
    Hub().OnEvent<PayList>(VIPBroadcast::Refresh_PaidList, VipPayManager::instance().PayMPayList());
    // The wait shows no longer, but an open order keeps its flag: it re-opens by the SDK's answer
    // or its own time-out, so a second order cannot take the first one's reply.
    HoldOn::SafeReset();
    // The page's own wait starts hidden with kOrderWait as its time; PayHoldOn shows it when an
    // order begins.
    if (HoldOn* wait = m_payHoldOn.Get()) {
        wait->Reset();
        wait->sceneObject()->set_active(false);
        wait->SetTime(VipPayManager::kOrderWait);
    }
    // The count may have changed while no event reached this page, so the note is set from
    // GlobalPayData directly. One unanswered order is enough to show it.
    OrderUnanswered(GlobalPayData::instance().UnansweredOrders() > 0);
}

void PrepaidPanel::OrderUnanswered(bool waiting) {
    Engine::SceneObject* note = m_orderWait.Get();
    if (!note)
        return;
    // The text is set only when the note is about to show; a note without a Label child still
    // appears with the text it has.
    if (waiting)
        if (Engine::Transform* label = note->transform()->Find("Label"))
            UICommonMethod::SetLabel(label->sceneObject(),
                                     GameHelpers::Language(VipPayManager::kOrderWaitsText));
    note->set_active(waiting);
}

void PrepaidPanel::PayHoldOn(bool open) {
    HoldOn::SafeReset();
    HoldOn* wait = m_payHoldOn.Get();
    if (!wait)
        return;
    if (open)
        wait->sceneObject()->set_active(true);
    else
        wait->PayHoldOnReset();
}

void PrepaidPanel::PriBtnCallBack() {
    Hub().OnEvent<VIPShowType>(VIPBroadcast::ShowPanel, VIPShowType::Privilege);
}

void PrepaidPanel::ShowHideRedDot(bool show) {
    SetShown(m_ObjRedDot, show);
}

// --- the recharge list ---

void UIPaidList::OnCreate() {
    // The first event rebuilds the rows for a new set of offers, while the second refills the rows
    // that exist.
    Hub().AddEvent<PayList>(VIPBroadcast::Refresh_PaidList, this, nullptr,
                            [this](const PayList& l) { Refresh(l); });
    Hub().AddEvent<PayList>(VIPBroadcast::Refresh_PaidNode, this, nullptr,
                            [this](const PayList& l) { RefreshNode(l); });
}

void UIPaidList::OnDestroy() {
    Hub().RemoveEvent<PayList>(VIPBroadcast::Refresh_PaidList, this, nullptr);
    Hub().RemoveEvent<PayList>(VIPBroadcast::Refresh_PaidNode, this, nullptr);
}

// Row 0 is the template itself and is reused, since destroying it would leave nothing to copy
// from; the rows after it are destroyed and made anew. Five listed offers give the template and
// four copies, and row i belongs to offer i.
void UIPaidList::Refresh(const PayList& all) {
    const PayList list = ListedOffers(all);
    if (list.size() > kRowsInView)
        SetShown(m_down, true);
    // The old copies leave the grid at once: it lays out the new ones this frame, before the
    // destroyed ones are gone, and would count them as cells.
    for (std::size_t i = 1; i < m_createNode.size(); ++i)
        if (PaidNode* row = m_createNode[i].Get()) {
            row->sceneObject()->set_active(false);
            row->transform()->SetParent(nullptr, false);
            Engine::Destroy(row->sceneObject());
        }
    m_createNode.clear();
    PaidNode* templ = m_node.Get();
    if (!templ)
        return;
    // With nothing on offer the template row has no item to show.
    templ->sceneObject()->set_active(!list.empty());
    m_createNode.push_back(m_node);
    // Without a grid the copies go beside the template, under the same parent.
    Engine::Transform* grid = m_grid ? m_grid->transform() : templ->transform()->parent();
    for (std::size_t i = 1; i < list.size(); ++i) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*templ->sceneObject(), grid);
        // Scale and position are set to plain values under the new parent; the grid places the
        // copy afterwards in Reposition.
        copy->transform()->set_localScale(Engine::Vector3(1, 1, 1));
        copy->transform()->set_localPosition(Engine::Vector3(0, 0, 0));
        copy->set_active(true);
        m_createNode.emplace_back(copy->GetComponent<PaidNode>());
    }
    if (Engine::UI::Grid* g = m_grid.Get())
        g->Reposition();
    if (Engine::UI::ScrollView* view = m_view.Get())
        view->ResetPosition();
    RefreshNode(list);
}

void UIPaidList::RefreshNode(const PayList& all) {
    const PayList list = ListedOffers(all);
    // The smaller count keeps the index valid in both lists. Six offers with five rows fill five,
    // and the sixth needs a Refresh to get its row.
    const std::size_t rows = std::min(m_createNode.size(), list.size());
    for (std::size_t i = 0; i < rows; ++i) {
        PaidNode* row = m_createNode[i].Get();
        if (!row)
            continue;
        row->SetNode(list[i]);
        if (Engine::UI::Sprite* icon = row->m_icon.Get()) {
            // The icon follows the row's place and not its offer: the first row asks for sprite 21
            // and the fourth for 24. Resizing comes after the name, since it depends on the
            // sprite.
            icon->set_spriteName(GameHelpers::SpriteName(static_cast<int>(i) + 21));
            icon->MakePixelPerfect();
        }
        row->Refresh();
    }
}

void UIPaidList::OnClickDown() {
    Engine::UI::ScrollBar* bar = m_downBar.Get();
    if (!bar || bar->value() >= 0.9f)
        return;
    // A tap scrolls by a fifth, and a result past 0.9 snaps to the end and hides the arrow. From
    // 0.5 the bar goes to 0.7 and the arrow stays; from 0.75 it reaches 0.95 and is set to 1.
    bar->set_value(bar->value() + 0.2f);
    if (bar->value() > 0.9f) {
        bar->set_value(1.0f);
        SetShown(m_down, false);
    }
}

void UIPaidList::OnScrollBarValueChange() {
    const Engine::UI::ScrollBar* bar = m_downBar.Get();
    if (!bar)
        return;
    // Uses the limit of OnClickDown, so the arrow is gone where a tap would do nothing.
    SetShown(m_down, bar->value() < 0.9f);
}

// --- one row ---

void PaidNode::OnCreate() {
    // SetNode and Refresh format with these texts, so they have to be read before a row gets its
    // offer.
    str_money = GameHelpers::Language(100011);
    str_gold = GameHelpers::Language(100004);
    // The bonus reads as money: the VIP level's own text would make it "VIP100".
    str_extraGold = GameHelpers::Language(100013);
}

void PaidNode::OnStart() {
    Engine::Ref<PaidNode> self(this);
    // The handler holds a Ref and not this, so a tap arriving after the row is destroyed finds
    // nothing to call.
    Engine::UI::EventListener::Get(sceneObject())->onClick = [self](Engine::SceneObject* tapped) {
        if (PaidNode* row = self.Get())
            row->OnSelete(tapped);
    };
    Hub().AddEvent(VIPBroadcast::ClearSelect, this, nullptr, [this] { ClearColor(); });
}

void PaidNode::OnDestroy() {
    Hub().RemoveEvent(VIPBroadcast::ClearSelect, this, nullptr);
}

void PaidNode::SetNode(std::shared_ptr<Pay> pay) {
    info = std::move(pay);
    if (!info)
        return;
    SetText(giveTit, GameHelpers::Language(info->m_type != 0 ? 1011381 : 100012));
    // The gold the order credits, as the server books it.
    SetText(m_goldIngot2, Format(str_gold, info->m_gameMoney));
    SetText(m_rmb, Format(str_money, info->m_realMoney));
    // A refilled row may now stand for another offer, so an earlier selection mark must not stay
    // on it.
    SetShown(m_select, false);
    Refresh();
}

void PaidNode::Refresh() {
    if (!info)
        return;
    // A row is a copy of the first one: one whose purchase carries no bonus must not keep its badge
    // and bonus words.
    const bool bonus = info->m_firstPay >= 1;
    SetShown(m_double, bonus);
    SetShown(m_goldIngot, bonus);
    if (!bonus)
        return;
    // One answer picks both the badge and the amount, so the two agree. With m_firstPay 60 and
    // m_extraAward 10, the row shows 10 when HasDoubleFirst is true and 60 otherwise. An offer
    // with only m_extraAward has already returned above.
    const bool doubled = VIPHelper::HasDoubleFirst(GameHelpers::playerData().DoubleSingle(), info->m_id);
    if (Engine::UI::Sprite* badge = m_double.Get())
        badge->set_spriteName(doubled ? "ui_bt_two" : "ui_bt_three");
    SetText(m_goldIngot, Format(str_extraGold, doubled ? info->m_extraAward : info->m_firstPay));
}

void PaidNode::ClearColor() {
    SetShown(m_select, false);
}

void PaidNode::OnSelete(Engine::SceneObject* tapped) {
    (void)tapped;
    // This row listens to ClearSelect as well, so its own mark has to be set after the event or it
    // would be cleared at once.
    Hub().OnEvent(VIPBroadcast::ClearSelect);
    SetShown(m_select, true);
    if (!info)
        return;
    // A reel is used only with an order it applies to.
    if (!VipPayManager::instance().CanOrder())
        return;
    ItemManager& bag = GameHelpers::playerData().m_items;
    std::shared_ptr<Item> reel;
    // A reel made for exactly this price is looked for first, and the first match ends the search.
    for (const auto& item : bag.GetPackageTypeItem(eItemType::NORMAL_ITEM, kDoubleReel))
        if (item && item->Param4() == info->m_realMoney) {
            reel = item;
            break;
        }
    if (!reel) {
        // The any-price reel is the fallback, kept back while a fitting one exists. For an order
        // of 30 with a reel for 6 and an any-price reel in the bag, the latter is used.
        const auto any = bag.GetPackageTypeItem(eItemType::NORMAL_ITEM, kAnyDoubleReel);
        if (!any.empty())
            reel = any.front();
    }
    // The use of the reel is sent ahead of the order, one reel at most for a tap; with none in the
    // bag the order goes out alone.
    if (reel)
        GameHelpers::SendUseItemMsg(*reel, 1, 0, false);
    Paid();
}

bool PaidNode::Paid() {
    // A row without an offer answers false and does not reach the manager.
    return info && VipPayManager::instance().Paid(info);
}

ORRIN_REGISTER {
    AutoHooks::OpenVipPrivilege().Set([] {
        // The page is chosen after the window opens. On a first opening the layout may still be
        // loading, and ShowVIPPanel then keeps the page for InstantiateComplete.
        if (UIVipPrepaid* vip =
                UIManager::instance().OpenUI<UIVipPrepaid>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            vip->ShowVIPPanel(VIPShowType::Privilege);
    });
}

ORRIN_REGISTER {
    UIHelperHooks::OpenVipWindow().Set([](bool privilege, const std::string& returnKey) {
        UIManager& ui = UIManager::instance();
        if (UIVipPrepaid* vip = ui.OpenUI<UIVipPrepaid>())
            vip->ShowVIPPanel(privilege ? VIPShowType::Privilege : VIPShowType::Prepaid);
        // The return window is recorded only when the caller names one.
        if (!returnKey.empty())
            ui.PushRelevan(UIManager::KeyOf<UIVipPrepaid>(), returnKey);
    });
    UIHelperHooks::MaxVipLevel().Set([] { return VipPayManager::GetMaxVipLv(); });
}
