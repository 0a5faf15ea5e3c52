/*
 * Runs the VIP privilege screens in two forms: a scrolling list of levels with a detail pane, and
 * a strip of pages, one per level. In the list form Refresh fills the entries, and OnItemClick
 * picks one and fills the detail, gift and button. In the paged form OnStart broadcasts the level
 * list, UIVipList builds the pages from it, and the next fixed update moves to the player's level;
 * drags on a page go back to the panel, which springs the strip and refreshes the awards. Claims
 * leave through SendGetVipAward, with 1 for the level gift and 2 for the daily one.
 */
#include "pay/VipPrivilege.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "activity/hub/ActivityPanelParts.h"
#include "config/CellSplit.h"
#include "config/tables/PaymentShops.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/tips/UIGoodsTips.h"
#include "pay/UIVipPrepaid.h"
#include "pay/VipProcessers.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIVipPrepaidBroadcastEvent.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<VipInfoItem> VipInfoItem::s_class =
    Engine::ClassInfo<VipInfoItem>("VipInfoItem")
        .Field("m_vipName", &VipInfoItem::m_vipName)
        .Field("mObjRedDot", &VipInfoItem::mObjRedDot);

const Engine::ClassInfo<VipContentItem> VipContentItem::s_class =
    Engine::ClassInfo<VipContentItem>("VipContentItem").Field("m_content", &VipContentItem::m_content);

const Engine::ClassInfo<VIPRewardItem> VIPRewardItem::s_class =
    Engine::ClassInfo<VIPRewardItem>("VIPRewardItem")
        .Field("m_icon", &VIPRewardItem::m_icon)
        .Field("m_quality", &VIPRewardItem::m_quality)
        .Field("m_number", &VIPRewardItem::m_number)
        .Method("ShowItemTips", &VIPRewardItem::ShowItemTips);

const Engine::ClassInfo<NewVipPrivilege> NewVipPrivilege::s_class =
    Engine::ClassInfo<NewVipPrivilege>("NewVipPrivilege")
        .Field("m_items", &NewVipPrivilege::m_items)
        .Field("m_itemGrid", &NewVipPrivilege::m_itemGrid)
        .Field("m_sv", &NewVipPrivilege::m_sv)
        .Field("m_center", &NewVipPrivilege::m_center)
        .Field("m_itemSelect", &NewVipPrivilege::m_itemSelect)
        .Field("m_contents", &NewVipPrivilege::m_contents)
        .Field("m_contentGrid", &NewVipPrivilege::m_contentGrid)
        .Field("vipIcon", &NewVipPrivilege::vipIcon)
        .Field("m_rewardList", &NewVipPrivilege::m_rewardList)
        .Field("m_receiveBtn", &NewVipPrivilege::m_receiveBtn)
        .Field("m_btnLabel", &NewVipPrivilege::m_btnLabel)
        .Field("particle", &NewVipPrivilege::particle)
        .Method("ReceiveOnClick", &NewVipPrivilege::ReceiveOnClick)
        .Method("PrepaidBtnCallBack", &NewVipPrivilege::PrepaidBtnCallBack);

// DailyRevice is not among the registered methods: OnCreate attaches it to its button in code.
const Engine::ClassInfo<PrivilegePanel> PrivilegePanel::s_class =
    Engine::ClassInfo<PrivilegePanel>("PrivilegePanel")
        .Field("m_nextPage", &PrivilegePanel::m_nextPage)
        .Field("m_lastPage", &PrivilegePanel::m_lastPage)
        .Field("m_dailyReviceBtn", &PrivilegePanel::m_dailyReviceBtn)
        .Field("m_dailyIsGet", &PrivilegePanel::m_dailyIsGet)
        .Field("m_dailyCantGet", &PrivilegePanel::m_dailyCantGet)
        .Field("m_dailyList", &PrivilegePanel::m_dailyList)
        .Field("dailyReward", &PrivilegePanel::dailyReward)
        .Field("labTip", &PrivilegePanel::labTip)
        .Field("labLastPageTip", &PrivilegePanel::labLastPageTip)
        .Field("m_target", &PrivilegePanel::m_target)
        .Method("NextPage", &PrivilegePanel::NextPage)
        .Method("LastPage", &PrivilegePanel::LastPage)
        .Method("PrepaidBtnCallBack", &PrivilegePanel::PrepaidBtnCallBack)
        .Method("Revice", &PrivilegePanel::Revice);

using UICommon::UICommonMethod;

const Engine::ClassInfo<PriviNode> PriviNode::s_class = Engine::ClassInfo<PriviNode>("PriviNode")
                                                            .Field("m_title", &PriviNode::m_title)
                                                            .Field("m_privilege", &PriviNode::m_privilege)
                                                            .Field("m_content", &PriviNode::m_content);

const Engine::ClassInfo<UIVipList> UIVipList::s_class = Engine::ClassInfo<UIVipList>("UIVipList")
                                                            .Field("m_node", &UIVipList::m_node)
                                                            .Field("m_view", &UIVipList::m_view)
                                                            .Field("m_panel", &UIVipList::m_panel);

namespace {

int PlayerVip() {
    return GameHelpers::playerData().m_vipLevel;
}

// A missing record or row counts as level 0, so callers cannot tell it from a real level 0.
int RowLevel(const VIP* record) {
    return record && record->m_info ? record->m_info->m_viplevel : 0;
}

void FloatText(int id) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(id));
}

// The gift widgets show the gift's items in order; the rest are hidden.
void FillGift(const std::vector<Engine::Ref<VIPRewardItem>>& widgets, const std::vector<VipAward>& gift) {
    // The loop runs over the widgets, so a gift longer than the widget list is cut: of 6 items, 4
    // widgets show the first 4. An empty widget slot still uses up its gift index.
    for (std::size_t i = 0; i < widgets.size(); ++i)
        if (VIPRewardItem* widget = widgets[i].Get()) {
            if (i < gift.size())
                widget->Init(gift[i]);
            else
                widget->Reset();
        }
}

}  // namespace

std::string VipPrivilegeLine(std::string_view part) {
    // A part is a text id, with an optional value after a comma: "3001,20" puts 20 into text 3001,
    // while "3001" gives the text as it is. Pieces after the second are ignored. If the first
    // piece does not start with a number, id stays 0 and text 0 is looked up.
    const auto pieces = SplitCell(part, ',');
    int id = 0;
    std::from_chars(pieces[0].data(), pieces[0].data() + pieces[0].size(), id);
    if (pieces.size() < 2)
        return GameHelpers::Language(id);
    return Format(GameHelpers::Language(id), std::string(pieces[1]));
}

std::string VipBadgeSprite(int level) {
    char digits[16];
    // Pads to two digits: level 7 gives ui_common_vip_07 and level 12 gives ui_common_vip_12.
    std::snprintf(digits, sizeof digits, "%02d", level);
    return std::string("ui_common_vip_") + digits;
}

// --- widgets ---

int VipInfoItem::Level() const {
    return RowLevel(m_data);
}

void VipInfoItem::SetData(VIP* data, ClickHandler handler) {
    // For the record the entry already holds, the label, click handler and object name stay as
    // they are and just the red dot is refreshed. A new handler passed with the same record is
    // therefore not taken over.
    if (data != m_data) {
        m_data = data;
        UICommonMethod::SetLabel(m_vipName.Get(), data && data->m_info ? data->m_info->m_vipName.str() : "");
        sceneObject()->set_active(true);
        UICommonMethod::SetUiEventListenerClick(sceneObject(),
                                                [this, handler = std::move(handler)](Engine::SceneObject*) {
                                                    if (handler)
                                                        handler(this);
                                                });
        sceneObject()->set_name(std::to_string(RowLevel(data)));
    }
    RefreshDot(data);
}

// The record is a parameter, not m_data, because UpdateState passes the list's curData, which can
// be another object for the same level.
void VipInfoItem::RefreshDot(const VIP* data) {
    UICommonMethod::SetActive(mObjRedDot.Get(), data && data->state == eVipAwardStateType::CanGet);
}

// Grey marks the entries that are not selected; OnItemClick calls this for the whole list.
void VipInfoItem::SetGray(bool gray) {
    if (Engine::UI::Label* label = m_vipName.Get())
        // A light grey rather than the dark one: it reads on the painter's dark row faces.
        label->set_color(gray ? Engine::Color{185 / 255.f, 185 / 255.f, 185 / 255.f, 1}
                              : GameHelpers::instance().LeftBrightColor);
}

void VipInfoItem::Show() {
    sceneObject()->set_active(true);
}

void VipInfoItem::Hide() {
    sceneObject()->set_active(false);
}

void VipContentItem::SetContent(const std::string& text) {
    UICommonMethod::SetLabel(m_content.Get(), text);
}

void VipContentItem::Show() {
    sceneObject()->set_active(true);
}

void VipContentItem::Hide() {
    sceneObject()->set_active(false);
}

void VIPRewardItem::Init(const VipAward& award) {
    // Kept for ShowItemTips, which runs later, on a tap.
    m_data = award;
    UICommonMethod::SetSprite(m_icon.Get(), award.itemRes());
    UICommonMethod::SetSprite(m_quality.Get(), GameHelpers::instance().GetQualityIconName(award.quality()));
    UICommonMethod::SetLabel(m_number.Get(), std::to_string(award.number()));
    sceneObject()->set_active(true);
}

void VIPRewardItem::Reset() {
    // Hides the widget but leaves m_data as it was; the next Init replaces it.
    sceneObject()->set_active(false);
}

void VIPRewardItem::ShowItemTips() {
    // Checked before OpenUI, so that an award without an item does not leave an empty tips window
    // open.
    if (!m_data.item())
        return;
    if (UIGoodsTips* tips = UIManager::instance().OpenUI<UIGoodsTips>())
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, m_data.item(), false);
}

// --- list form ---

void NewVipPrivilege::OnCreate() {
    // Centring is off by default and is switched on by JumpTo alone. The drag handler below
    // switches it off again, so that it does not pull the list back while the player scrolls.
    if (Engine::UI::CenterOnChild* center = m_center.Get())
        center->set_enabled(false);
    if (Engine::UI::ScrollView* sv = m_sv.Get()) {
        // The scroll view keeps the callback, so it holds a Ref to the list and checks it at each
        // drag instead of relying on a bare pointer.
        Engine::Ref<NewVipPrivilege> self(this);
        sv->onDragStarted = [self] {
            if (NewVipPrivilege* list = self.Get())
                if (Engine::UI::CenterOnChild* center = list->m_center.Get())
                    center->set_enabled(false);
        };
    }
    UIVIPBE::instance().AddEvent(VIPBroadcast::RefreshPrivilegePanel, this, &NewVipPrivilege::Refresh);
    UIVIPBE::instance().AddEvent(VIPBroadcast::RefreshAwardState, this, &NewVipPrivilege::UpdateState);
}

void NewVipPrivilege::OnDestroy() {
    // Takes back both handlers added in OnCreate, since the event hub would otherwise go on
    // holding a pointer to a destroyed list.
    UIVIPBE::instance().RemoveEvent(VIPBroadcast::RefreshPrivilegePanel, this, &NewVipPrivilege::Refresh);
    UIVIPBE::instance().RemoveEvent(VIPBroadcast::RefreshAwardState, this, &NewVipPrivilege::UpdateState);
}

void NewVipPrivilege::Refresh() {
    auto records = VIPHelper::instance().GetVipListByLevel(15);
    if (!records)
        return;
    const int vip = PlayerVip();
    // At VIP 4 previewRange is 5 and btnRange is 7: entries 0 to 6 are visible, but a tap on level
    // 6 gets just the hint that it is too high.
    previewRange = vip + 1;
    btnRange = vip + 3;
    GameHelpers::Constitute(m_items, static_cast<int>(records->size()), false);
    const auto click = [this](VipInfoItem* item) { OnItemClick(item); };
    for (std::size_t i = 0; i < m_items.size() && i < records->size(); ++i)
        if (VipInfoItem* item = m_items[i].Get()) {
            item->SetData((*records)[i], click);
            // This compares the position in the list, while OnItemClick compares the row's level.
            // The two ranges fit together as long as the records come in level order from 0.
            if (static_cast<int>(i) < btnRange)
                item->Show();
            else
                item->Hide();
        }
    if (Engine::UI::Grid* grid = m_itemGrid.Get())
        grid->Reposition();
    // Picking the current entry again keeps the selection over a refresh and reloads its detail
    // and state. The first refresh has no selection yet and takes the first entry.
    if (curItem)
        OnItemClick(curItem);
    else if (!m_items.empty() && m_items[0].Get())
        OnItemClick(m_items[0].Get());
    // The first claimable entry takes over from the selection made above, so after a claim the
    // list moves on to the next gift that is waiting.
    for (const auto& ref : m_items) {
        VipInfoItem* item = ref.Get();
        if (!item || !item->Data() || item->Data()->state != eVipAwardStateType::CanGet)
            continue;
        JumpTo(item);
        break;
    }
}

void NewVipPrivilege::JumpTo(VipInfoItem* item) {
    OnItemClick(item);
    // The first levels are in view from the start.
    if (item->Level() < 3) {
        if (Engine::UI::ScrollView* sv = m_sv.Get())
            sv->ResetPosition();
        return;
    }
    Engine::UI::CenterOnChild* center = m_center.Get();
    if (!center)
        return;
    // Switched on even when the list is inactive; in that case the centring itself is skipped
    // until a later refresh.
    center->set_enabled(true);
    if (!sceneObject()->activeInHierarchy())
        return;
    // A frame later the grid has laid out the entries shown by this refresh.
    Engine::Ref<VipInfoItem> target(item);
    // Drops a centring still pending from an earlier jump, so that the last target wins.
    CancelInvoke("CenterOnClaimable");
    Invoke("CenterOnClaimable", 0.f, [this, target] {
        if (VipInfoItem* entry = target.Get())
            if (Engine::UI::CenterOnChild* c = m_center.Get())
                c->CenterOn(entry->transform());
    });
}

void NewVipPrivilege::OnItemClick(VipInfoItem* item) {
    if (!item)
        return;
    // Tested before anything is changed, so a refused tap leaves the selection, detail and button
    // as they were.
    if (item->Level() > previewRange) {
        FloatText(kPreviewTooHigh);
        return;
    }
    curItem = item;
    if (Engine::SceneObject* select = m_itemSelect.Get()) {
        // The one selection frame is moved under the picked entry. Its local position is set to
        // zero afterwards, so it sits exactly on its new parent.
        select->transform()->SetParent(item->sceneObject()->transform(), false);
        select->transform()->set_localPosition({0, 0, 0});
    }
    // At VIP 0 curData is the level 1 record whichever entry was picked, while the detail and
    // curState below come from the entry itself. ReceiveOnClick and UpdateState go by curData.
    curData = PlayerVip() == 0 ? &VIPHelper::instance().Datas[1] : item->Data();
    if (item->Data())
        ShowDetail(*item->Data());
    curState = item->Data() ? item->Data()->state : eVipAwardStateType::CantGet;
    for (const auto& ref : m_items)
        if (VipInfoItem* other = ref.Get())
            other->SetGray(other != item);
    SetButton(kTooLowSelected);
}

// The caller chooses the wording for a level that is not reached, because a selection and a
// refreshed state use different texts. The button and the particle effect are on in the claimable
// state alone.
void NewVipPrivilege::SetButton(int tooLowText) {
    const bool can = curState == eVipAwardStateType::CanGet;
    const int text = curState == eVipAwardStateType::IsGet ? kTaken : can ? kClaimable : tooLowText;
    UICommonMethod::SetLabel(m_btnLabel.Get(), GameHelpers::Language(text));
    if (Engine::UI::Button* button = m_receiveBtn.Get())
        button->set_isEnabled(can);
    UICommonMethod::SetActive(particle.Get(), can);
}

void NewVipPrivilege::ShowDetail(const VIP& record) {
    if (record.m_info && !record.m_info->m_vipIntorduce.empty()) {
        // The cell holds parts separated by semicolons, one line each: "3001;3002,20" makes two
        // lines, the second with 20 filled in.
        const auto parts = SplitCell(record.m_info->m_vipIntorduce, ';');
        // Hidden first because the new text may be shorter: going from 6 lines to 4, the last 2
        // must not keep showing the former level's text.
        for (const auto& ref : m_contents)
            if (VipContentItem* line = ref.Get())
                line->Hide();
        GameHelpers::Constitute(m_contents, static_cast<int>(parts.size()), false);
        for (std::size_t i = 0; i < parts.size() && i < m_contents.size(); ++i)
            if (VipContentItem* line = m_contents[i].Get()) {
                line->SetContent(VipPrivilegeLine(parts[i]));
                line->Show();
            }
        if (Engine::UI::Grid* grid = m_contentGrid.Get())
            grid->Reposition();
    }
    UICommonMethod::SetSprite(vipIcon.Get(), VipBadgeSprite(RowLevel(&record)));
    FillGift(m_rewardList, record.vipReward());
}

// Runs when the award states have changed. curData points at the record itself, so its state read
// here is the current one.
void NewVipPrivilege::UpdateState() {
    if (!curData)
        return;
    ShowDetail(*curData);
    curState = curData->state;
    // Refresh listens to this event and selects an entry again, which sets curData, curState and
    // the button's text. SetButton comes after it so that the wording for a refreshed state is the
    // one that stays.
    UIVIPBE::instance().OnEvent(VIPBroadcast::RefreshPrivilegePanel);
    SetButton(kTooLowRefreshed);
    for (const auto& ref : m_items)
        if (VipInfoItem* item = ref.Get())
            if (item->Data() && item->Data()->m_info && curData->m_info &&
                item->Data()->m_info->m_money == curData->m_info->m_money)
                item->RefreshDot(curData);
}

void NewVipPrivilege::ReceiveOnClick() {
    // With a full bag no request is sent. Nothing is marked as taken here; UpdateState reads the
    // new state from the record once RefreshAwardState arrives.
    if (!curData || GameHelpers::BagIsFull(1, true))
        return;
    SendGetVipAward(1, RowLevel(curData));
}

void NewVipPrivilege::PrepaidBtnCallBack() {
    UIVIPBE::instance().OnEvent(VIPBroadcast::ShowPanel, VIPShowType::Prepaid);
}

// --- paged form ---

void PrivilegePanel::OnCreate() {
    // A starting value: PageMove replaces it with the level it moves to.
    m_curVipLevel = PlayerVip();
    UIVIPBE::instance().AddEvent(VIPBroadcast::PageMove, this, &PrivilegePanel::PageMove);
    UIVIPBE::instance().AddEvent(VIPBroadcast::GetDailyReward, this, &PrivilegePanel::DailyPageChanged);
    UIVIPBE::instance().AddEvent(VIPBroadcast::GetVipReward, this, &PrivilegePanel::VipPageChanged);
    UICommonMethod::SetUiEventListenerClick(m_dailyReviceBtn.Get(),
                                            [this](Engine::SceneObject*) { DailyRevice(); });
}

void PrivilegePanel::OnDestroy() {
    UIVIPBE::instance().RemoveEvent(VIPBroadcast::PageMove, this, &PrivilegePanel::PageMove);
    UIVIPBE::instance().RemoveEvent(VIPBroadcast::GetDailyReward, this, &PrivilegePanel::DailyPageChanged);
    UIVIPBE::instance().RemoveEvent(VIPBroadcast::GetVipReward, this, &PrivilegePanel::VipPageChanged);
}

// Turns a stored state into the one a page shows. At level 3, page 5 is CantGet whatever is
// stored; page 2 is IsGet if stored so and CanGet otherwise, even when the stored state is still
// CantGet.
eVipAwardStateType PrivilegePanel::PageState(eVipAwardStateType state, int page, int vipLevel) {
    if (vipLevel < page)
        return eVipAwardStateType::CantGet;
    return state == eVipAwardStateType::IsGet ? state : eVipAwardStateType::CanGet;
}

void PrivilegePanel::OnStart() {
    m_vipList.clear();
    for (int i = 0; i < m_vipLvNum; ++i)
        m_vipList.push_back(i);
    // UIVipList::Rebuild answers this by building the pages. The move to the player's page waits
    // for OnFixedUpdate, when the strip has its pages.
    UIVIPBE::instance().OnEvent(VIPBroadcast::Refresh_VipList, m_vipList);
    started = true;
}

void PrivilegePanel::OnFixedUpdate() {
    if (!started)
        return;
    // Cleared first, so the opening move happens once for each OnStart.
    started = false;
    UIVIPBE::instance().OnEvent(VIPBroadcast::PageMove, static_cast<int>(PlayerVip()));
}

float PrivilegePanel::TargetX() const {
    return m_targetX;
}

void PrivilegePanel::SpringTo(float x) {
    // The goal is stored at once, while the strip still needs time to get there. Page sums use
    // this goal and not the moving position, so two quick taps on the next button advance two full
    // pages.
    m_targetX = x;
    if (Engine::SceneObject* strip = m_target.Get())
        Engine::UI::SpringPosition::Begin(strip, {x, 0, 0}, 8);
}

int PrivilegePanel::PageAt(float targetX, float pageWidth) {
    // Pages lie to the left, so targets are zero or negative: at width 800 a target of -1600 gives
    // 1605 / 800 = 2. The added 5 absorbs rounding, as -1599.5 gives 1604 / 800 and still 2. A
    // width below 1 gives page 0 instead of a division by zero.
    const int width = static_cast<int>(pageWidth);
    return width > 0 ? static_cast<int>(5 - targetX) / width : 0;
}

int PrivilegePanel::SettledPage(float targetX, float stripX, float pageWidth, int pages) {
    int page = PageAt(targetX, pageWidth);
    // A pull of more than a fifth of the width turns one page, however far it goes. With width 800
    // and target -1600, a strip let go at -1800 is pulled by -200 and settles on page 3; at -1500
    // the pull is 100, under the limit of 160, and page 2 stays.
    const float pulled = stripX - targetX;
    if (pulled < -pageWidth / 5)
        ++page;
    else if (pulled > pageWidth / 5)
        --page;
    // Keeps a pull past either end on the first or last page; the inner max keeps the upper bound
    // at 0 when there are no pages.
    return std::clamp(page, 0, std::max(pages - 1, 0));
}

void PrivilegePanel::DragStrip(float dx) {
    Engine::SceneObject* strip = m_target.Get();
    if (!strip)
        return;
    // A spring still running would pull the strip back towards its goal against the finger.
    if (auto* spring = strip->GetComponent<Engine::UI::SpringPosition>())
        spring->set_enabled(false);
    Engine::Vector3 at = strip->transform()->localPosition();
    at.x += dx;
    strip->transform()->set_localPosition(at);
    // Tells DragPageCheck that this press moved the strip. m_targetX is left alone, so it still
    // names the page the drag started from.
    m_dragged = true;
}

void PrivilegePanel::DragPageCheck() {
    // This runs at each release, including a plain tap. Without a drag the strip is not sprung and
    // just the awards are refreshed.
    if (Engine::SceneObject* strip = m_target.Get(); strip && m_dragged) {
        const int page =
            SettledPage(TargetX(), strip->transform()->localPosition().x, m_pageWidth, m_pageNum);
        SpringTo(-static_cast<float>(page) * m_pageWidth);
    }
    m_dragged = false;
    // Counted in kPageStep, the spacing Rebuild gives the pages, while SpringTo above moves by
    // m_pageWidth. The two have to agree, or the awards belong to another page than the one in
    // view.
    const int page = static_cast<int>((5.1f - TargetX()) / UIVipList::kPageStep);
    RefreshVipAward(page);
    RefreshDailyAward(page);
}

void PrivilegePanel::PageMove(int level) {
    // PageState and the own-page test in RefreshDailyAward measure pages against this value.
    // Paging with the buttons or by dragging does not change it.
    m_curVipLevel = level;
    SpringTo(-static_cast<float>(level) * m_pageWidth);
    RefreshVipAward(level);
    RefreshDailyAward(level);
}

void PrivilegePanel::NextPage() {
    // With 16 pages of width 800 the last one is at -12000 and the limit is -11995, so a step from
    // -11200 is allowed and one from -12000 is not. The awards are refreshed even when the strip
    // stays.
    if (TargetX() > 5 - m_pageWidth * static_cast<float>(m_pageNum - 1))
        SpringTo(TargetX() - m_pageWidth);
    const int page = PageAt(TargetX(), m_pageWidth);
    RefreshVipAward(page);
    RefreshDailyAward(page);
}

void PrivilegePanel::LastPage() {
    // Goes one page back towards page 0, not to the end of the strip. At page 0 the target is 0
    // and the strip stays.
    if (TargetX() < 0)
        SpringTo(TargetX() + m_pageWidth);
    const int page = PageAt(TargetX(), m_pageWidth);
    RefreshVipAward(page);
    RefreshDailyAward(page);
}

void PrivilegePanel::RefreshVipAward(int page) {
    // The page indexes Datas, so one out of range is ignored and m_curPage keeps its former value.
    if (page < 0 || page >= VIPHelper::kLevels)
        return;
    VIP& record = VIPHelper::instance().Datas[static_cast<std::size_t>(page)];
    record.Init(page, PageState(record.state, page, m_curVipLevel));
    m_curPage = page;
}

void PrivilegePanel::RefreshDailyAward(int page) {
    if (page < 0 || page >= VIPHelper::kLevels)
        return;
    VIP& record = VIPHelper::instance().Datas[static_cast<std::size_t>(page)];
    // Worked out from the stored state before InitDaily is given the result; the gift and the
    // widgets below then go by this one value.
    const eVipAwardStateType state = PageState(record.dailyState, page, m_curVipLevel);
    record.InitDaily(page, state);
    FillGift(m_dailyList, record.DailyReward());
    m_curPage = page;
    // Page 0 shows its tip in place of a daily reward and has no way back; the last level's page
    // shows its own tip and has no way on.
    UICommonMethod::SetActive(dailyReward.Get(), page != 0);
    UICommonMethod::SetActive(m_lastPage.Get(), page != 0);
    UICommonMethod::SetActive(labTip.Get(), page == 0);
    const bool last = page + 1 == VIPHelper::kLevels;
    UICommonMethod::SetActive(labLastPageTip.Get(), last);
    UICommonMethod::SetActive(m_nextPage.Get(), !last);
    // On the own page an unclaimed reward shows the button and a claimed one the taken mark. Lower
    // pages show the taken mark when their state is CanGet and DailyGet is true, and otherwise
    // none of the three widgets. Pages above the level show the cannot-get mark.
    const bool own = page == m_curVipLevel;
    const bool dailyGet = VIPHelper::instance().DailyGet();
    UICommonMethod::SetActive(m_dailyReviceBtn.Get(),
                              state == eVipAwardStateType::CanGet && !dailyGet && own);
    UICommonMethod::SetActive(m_dailyIsGet.Get(), (state == eVipAwardStateType::IsGet && own) ||
                                                      (state == eVipAwardStateType::CanGet && dailyGet));
    UICommonMethod::SetActive(m_dailyCantGet.Get(), state == eVipAwardStateType::CantGet);
}

void PrivilegePanel::DailyRevice() {
    const int vip = PlayerVip();
    // A page below the player's level gets a hint in place of a request. The request carries the
    // player's level, not the page number.
    if (m_curPage < vip) {
        FloatText(kLowerDaily);
        return;
    }
    if (GameHelpers::BagIsFull(1, true))
        return;
    SendGetVipAward(2, vip);
}

void PrivilegePanel::Revice() {
    // Page and price are copied into the callback, so turning pages while the dialog is open does
    // not change what is bought. The callback does not use the panel itself and can still run
    // after the panel is gone.
    const int page = m_curPage;
    const std::int32_t price = VIPHelper::instance().BuyMoney(page);
    ActivityPanelParts::Confirm(Format(GameHelpers::Language(kBuyConfirm), price, page), 70001,
                                [page, price] {
                                    // Gold and bag space are checked in the callback rather than
                                    // before the dialog, since both can change while it is open.
                                    // Gold equal to the price is enough.
                                    if (GameHelpers::playerData().m_gold < price) {
                                        UIHelper::ShowNoGold();
                                        return;
                                    }
                                    if (GameHelpers::BagIsFull(1, true))
                                        return;
                                    SendGetVipAward(1, page);
                                });
}

void PriviNode::OnCreate() {
    ReadFormats();
}

// Reads the two text patterns once for the page; SetNode calls it again if the title pattern is
// still empty.
void PriviNode::ReadFormats() {
    strTitle = GameHelpers::Language(kTitle);
    str = GameHelpers::Language(kPrivilege);
}

void PriviNode::SetNode(const VIP& record) {
    const VipDef* row = record.m_info;
    // Without a row the page keeps the texts it has.
    if (!row)
        return;
    // A page filled before it was made (or before the texts were there) reads them now.
    if (strTitle.empty())
        ReadFormats();
    std::string title = Format(strTitle, row->m_viplevel);
    // The player's own level gets an extra mark after its title.
    if (row->m_viplevel == PlayerVip())
        title += GameHelpers::Language(kOwnLevel);
    UICommonMethod::SetLabel(m_title.Get(), title);
    // In yuan, as the recharge page counts it.
    privititile = Format(str, VIPHelper::Toward(0, row->m_money).asked);
    UICommonMethod::SetLabel(m_privilege.Get(), privititile);
    cast = row->m_buygold;
    // The same cell that ShowDetail spreads over separate widgets is joined here into one label,
    // with a line break after each part.
    std::string content;
    if (!row->m_vipIntorduce.empty())
        for (std::string_view part : SplitCell(row->m_vipIntorduce, ';'))
            content += VipPrivilegeLine(part) + "\n";
    UICommonMethod::SetLabel(m_content.Get(), content);
}

void PrivilegePanel::PrepaidBtnCallBack() {
    UIVIPBE::instance().OnEvent(VIPBroadcast::ShowPanel, VIPShowType::Prepaid);
}

// --- page strip ---

void UIVipList::OnCreate() {
    // A panel assigned beforehand is kept; otherwise it is searched for among the parents.
    if (!m_panel)
        m_panel = Engine::Ref<PrivilegePanel>(sceneObject()->GetComponentInParent<PrivilegePanel>(true));
    // Has to be in place before PrivilegePanel::OnStart broadcasts the level list, or no pages are
    // built.
    UIVIPBE::instance().AddEvent(VIPBroadcast::Refresh_VipList, this, &UIVipList::Rebuild);
}

void UIVipList::OnDestroy() {
    UIVIPBE::instance().RemoveEvent(VIPBroadcast::Refresh_VipList, this, &UIVipList::Rebuild);
}

// The pages receive the touches, so each one needs its own listener, the template included. The
// callbacks look up the list and the panel at each call and do nothing once either is gone.
void UIVipList::HookDrag(PriviNode* page) {
    auto* listener = Engine::UI::EventListener::Get(page->sceneObject());
    Engine::Ref<UIVipList> self(this);
    listener->onDrag = [self](Engine::SceneObject* go, Engine::Vector2 delta) {
        if (UIVipList* list = self.Get())
            if (PrivilegePanel* panel = list->m_panel.Get())
                panel->DragStrip(delta.x * Engine::UI::Root::GetPixelSizeAdjustment(go->transform()));
    };
    listener->onPress = [self](Engine::SceneObject*, bool pressed) {
        if (UIVipList* list = self.Get(); list && !pressed)
            if (PrivilegePanel* panel = list->m_panel.Get())
                panel->DragPageCheck();
    };
}

void UIVipList::Rebuild(std::vector<int> pages) {
    PriviNode* node = m_node.Get();
    if (!node)
        return;
    // Just the length of the list is used. As k starts at 1, a list of 4 gives count 5 and copies
    // 1 to 4 beside the template; the kLevels bound in the loop keeps k inside Datas.
    count = static_cast<std::int32_t>(pages.size()) + 1;
    // Starts at 1 because entry 0 is the template, which has to survive: the new pages are cloned
    // from it.
    for (std::size_t i = 1; i < m_createNode.size(); ++i)
        if (PriviNode* old = m_createNode[i].Get())
            Engine::DestroyNow(old->sceneObject());
    m_createNode.assign(1, Engine::Ref<PriviNode>(node));
    const Engine::Vector3 origin = node->sceneObject()->transform()->localPosition();
    Engine::Transform* strip = node->sceneObject()->transform()->parent();
    for (int k = 1; k < count && k < VIPHelper::kLevels; ++k) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*node->sceneObject(), strip);
        copy->transform()->set_localScale({1, 1, 1});
        // Places page k at k steps from the template, for example three kPageStep to its right for
        // page 3.
        copy->transform()->set_localPosition({origin.x + kPageStep * static_cast<float>(k), 0, 0});
        auto* page = copy->GetComponent<PriviNode>();
        if (!page)
            continue;
        m_createNode.emplace_back(page);
        HookDrag(page);
        const VIP& record = VIPHelper::instance().Datas[static_cast<std::size_t>(k)];
        if (record.m_info) {
            page->SetNode(record);
        } else {
            // A record without its row is not filled in here. A temporary one for that level
            // supplies the texts, and it may go out of scope afterwards because SetNode keeps no
            // pointer to it.
            VIP fresh;
            fresh.Init(k);
            page->SetNode(fresh);
        }
    }
    // The template is page 0.
    HookDrag(node);
    // Without a row for level 0 the template keeps its present texts.
    if (VIPHelper::instance().Datas[0].m_info)
        node->SetNode(VIPHelper::instance().Datas[0]);
    // Back to the start after a rebuild; the panel's PageMove then brings the player's page into
    // view.
    if (Engine::UI::ScrollView* view = m_view.Get())
        view->ResetPosition();
}
