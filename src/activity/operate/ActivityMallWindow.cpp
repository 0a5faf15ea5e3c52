/*
 * Runs a token mall: the window copies the current activity, sorts its prizes and gives one to
 * each row. A tapped row raises OpenDuiHuanPanel with itself, and the window hands that row to the
 * dialog, which reads prize, progress and reward from it and sends the request. A DuiHuan event
 * later brings the prize back and refills its row. OnCreate has to find the widgets and register
 * the events before OnStart fills the rows, and Init has to store the end time before the closing
 * timer can be set.
 */
#include "activity/operate/ActivityMallWindow.h"

#include <algorithm>
#include <charconv>

#include "activity/hub/ActivityPanelParts.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/ServerNames.h"
#include "activity/operate/UIActivityMall.h"
#include "config/ItemDefManager.h"
#include "core/DebugHelper.h"
#include "growth/wings/UIWingMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "items/tips/UIWingGoodsTips.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

// The window lists no fields because OnCreate finds its widgets by path. The row and the dialog
// assign none of their widget refs in code and name them in their registrations instead.
const Engine::ClassInfo<ActivityMallWindow> ActivityMallWindow::s_class =
    Engine::ClassInfo<ActivityMallWindow>("ActivityMallWindow").Method("Close", &ActivityMallWindow::Close);
const Engine::ClassInfo<ActivityMallItem> ActivityMallItem::s_class =
    Engine::ClassInfo<ActivityMallItem>("ActivityMallItem")
        .Field("m_overObj", &ActivityMallItem::m_overObj)
        .Field("m_limitLabelLabel", &ActivityMallItem::m_limitLabelLabel)
        .Field("m_needCountLabel", &ActivityMallItem::m_needCountLabel)
        .Field("m_countLabel", &ActivityMallItem::m_countLabel)
        .Field("m_icon", &ActivityMallItem::m_icon)
        .Field("m_quality", &ActivityMallItem::m_quality)
        .Field("m_typeSpite", &ActivityMallItem::m_typeSpite)
        .Field("m_bgSpite", &ActivityMallItem::m_bgSpite)
        .Method("DuiHuanOnClick", &ActivityMallItem::DuiHuanOnClick);
const Engine::ClassInfo<DaiBiDuiHuanPanel> DaiBiDuiHuanPanel::s_class =
    Engine::ClassInfo<DaiBiDuiHuanPanel>("DaiBiDuiHuanPanel")
        .Field("m_name", &DaiBiDuiHuanPanel::m_name)
        .Field("m_info", &DaiBiDuiHuanPanel::m_info)
        .Field("m_level", &DaiBiDuiHuanPanel::m_level)
        .Field("m_num", &DaiBiDuiHuanPanel::m_num)
        .Field("m_icon", &DaiBiDuiHuanPanel::m_icon)
        .Field("m_qua", &DaiBiDuiHuanPanel::m_qua)
        .Field("m_maxBtn", &DaiBiDuiHuanPanel::m_maxBtn)
        .Field("m_countLabel", &DaiBiDuiHuanPanel::m_countLabel)
        .Field("m_canDuiHuanCountLabel", &DaiBiDuiHuanPanel::m_canDuiHuanCountLabel)
        .Field("m_allCostCountLabel", &DaiBiDuiHuanPanel::m_allCostCountLabel)
        .Field("m_priceTypeSprite", &DaiBiDuiHuanPanel::m_priceTypeSprite)
        .Field("m_input", &DaiBiDuiHuanPanel::m_input)
        .Field("m_add", &DaiBiDuiHuanPanel::m_add)
        .Field("m_sub", &DaiBiDuiHuanPanel::m_sub)
        .Field("m_buy", &DaiBiDuiHuanPanel::m_buy)
        .Field("m_inputRangeLabel", &DaiBiDuiHuanPanel::m_inputRangeLabel)
        .Field("m_value", &DaiBiDuiHuanPanel::m_value)
        .Field("m_covered", &DaiBiDuiHuanPanel::m_covered)
        .Method("MaxBtnCallBack", &DaiBiDuiHuanPanel::MaxBtnCallBack)
        .Method("AddCount", &DaiBiDuiHuanPanel::AddCount)
        .Method("SubCount", &DaiBiDuiHuanPanel::SubCount)
        .Method("OnChange", &DaiBiDuiHuanPanel::OnChange)
        .Method("Submit", &DaiBiDuiHuanPanel::Submit)
        .Method("OnClickProp", &DaiBiDuiHuanPanel::OnClickProp)
        .Method("DuiHuanBtnCallBack", &DaiBiDuiHuanPanel::DuiHuanBtnCallBack)
        .Method("CloseCallBack", &DaiBiDuiHuanPanel::CloseCallBack);

namespace {

using ActivityPanelParts::SetActive;
using ActivityPanelParts::SetText;

// These are text ids for GameHelpers::Language. kDuiHuanTimes and kLimit are patterns completed by
// Format, kPeriod and kOwned are prefixes, and kOver, kMallClosed and kTooFew are whole messages
// shown by Float.
constexpr int kDuiHuanTimes = 1011280;
constexpr int kLimit = 1011642;
constexpr int kOver = 1011476;
// The words before the period and the tokens held: "活动时间:", "拥有:".
constexpr int kPeriod = 730007;
constexpr int kOwned = 1010782;
constexpr int kMallClosed = 1011475;
constexpr int kTooFew = 1011182;

// Looks a component up by its path below the given one. A missing child gives null instead of a
// crash, and the code using the resulting Ref tests Get() for that reason.
template <class T>
T* Find(const Engine::Component* self, const char* path) {
    Engine::Transform* t = self->transform()->Find(path);
    return t ? t->sceneObject()->GetComponent<T>() : nullptr;
}

using WidgetSet::SetSprite;

void Float(int id) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(id));
}

const ItemDef* ItemRow(std::int32_t id) {
    return ItemDefManagerInstance::instance().GetDataByID(id);
}

// Accepts null, so the result of ItemRow can be passed straight in; an unknown item gives an empty
// sprite name.
std::string BagIcon(const ItemDef* def) {
    return def ? std::string(def->m_bagicon) : std::string();
}

std::int64_t BagCount(std::int32_t itemId) {
    return GameHelpers::playerData().m_items.GetPackageIDItemNum(itemId);
}

// The cost item of a mall prize: its first cost entry.
const ProtoNetWorkMessage::activity_item* Cost(const ProtoNetWorkMessage::operate_activity_prize& prize) {
    // The pointer leads into the prize message itself, so it holds only while that message lives
    // unchanged. Null means the prize has no cost, and callers have to handle it.
    return prize.cost_items_size() > 0 ? &prize.cost_items(0) : nullptr;
}

std::string DateText(const DateTime& start, const DateTime& end) {
    // Two dates of ten characters, the dash and the terminator need 22 of the 32 bytes when years
    // have four digits; snprintf would cut a longer text, not overrun the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%04d.%02d.%02d-%04d.%02d.%02d", start.Year(), start.Month(),
                  start.Day(), end.Year(), end.Month(), end.Day());
    return text;
}

}  // namespace

// --- window ---

void ActivityMallWindow::OnCreate() {
    m_closeBtn = Engine::Ref<Engine::SceneObject>(
        transform()->Find("BtnClose") ? transform()->Find("BtnClose")->sceneObject() : nullptr);
    m_bgTexture = Engine::Ref<Engine::UI::Texture>(Find<Engine::UI::Texture>(this, "infoPanel/bgTexture"));
    m_itemSprite = Engine::Ref<Engine::UI::Sprite>(Find<Engine::UI::Sprite>(this, "infoPanel/itemSprite"));
    m_timeLabel =
        Engine::Ref<Engine::UI::Label>(Find<Engine::UI::Label>(this, "infoPanel/activityTimeLabel"));
    m_myHaveCountLabel =
        Engine::Ref<Engine::UI::Label>(Find<Engine::UI::Label>(this, "infoPanel/countLabel"));
    m_scrollview = Engine::Ref<Engine::UI::ScrollView>(Find<Engine::UI::ScrollView>(this, "infoPanel/List"));
    m_grid = Engine::Ref<Engine::UI::Grid>(Find<Engine::UI::Grid>(this, "infoPanel/List/itemsGrid"));
    m_itemPrefab =
        Engine::Ref<ActivityMallItem>(Find<ActivityMallItem>(this, "infoPanel/List/itemsGrid/Node"));
    m_duiHuanPanel = Engine::Ref<DaiBiDuiHuanPanel>(Find<DaiBiDuiHuanPanel>(this, "DuiHuanPanel"));
    if (Engine::SceneObject* close = m_closeBtn.Get())
        if (auto* button = close->GetComponent<Engine::UI::Button>())
            button->AddOnClick([this] { Close(); });
    UIEventManager& ui = UIEM::instance();
    // Each registration here has its counterpart in OnDestroy, with the same event, argument types
    // and owner. The two lambdas are not passed again on removal, so the owner and &s_class are
    // what identify them.
    ui.AddEvent(UIEventEnum::DaiBi, this, &ActivityMallWindow::Init);
    ui.AddEvent<const ProtoNetWorkMessage::operate_activity*, ActivityMallItem*>(
        UIEventEnum::OpenDuiHuanPanel, this, &s_class,
        [this](const ProtoNetWorkMessage::operate_activity* act, ActivityMallItem* item) {
            OpenDuiHuanPanel(act, item);
        });
    ui.AddEvent<std::int32_t, ProtoNetWorkMessage::operate_activity_prize>(
        UIEventEnum::DuiHuan, this, &s_class,
        [this](std::int32_t id, const ProtoNetWorkMessage::operate_activity_prize& prize) {
            UpdateItemById(id, prize);
        });
}

void ActivityMallWindow::OnStart() {
    // The template row found in OnCreate is itself the first row shown. Init lengthens the list
    // only when it is not empty, so without a template there are no rows at all.
    m_itemList.clear();
    if (m_itemPrefab)
        m_itemList.push_back(m_itemPrefab);
    // The order matters: Init creates the rows that ResetView lays out, and it stores the end time
    // and the m_hasActivity flag that AddTimeTask relies on.
    Init();
    ResetView();
    AddTimeTask();
    m_started = true;
}

// Before OnStart there are no rows to lay out, and OnStart does its own reset; from then on each
// showing begins at the top of the list.
void ActivityMallWindow::OnEnable() {
    if (m_started)
        ResetView();
}

// A dialog left open is put away with the window, so the window comes back showing its list.
void ActivityMallWindow::OnDisable() {
    CloseDuiHuanPanel();
}

// The event lambdas and the timer callback hold a bare this, so they all have to be gone before
// the window is; one left behind would call into a destroyed object.
void ActivityMallWindow::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::DaiBi, this, &ActivityMallWindow::Init);
    ui.RemoveEvent<const ProtoNetWorkMessage::operate_activity*, ActivityMallItem*>(
        UIEventEnum::OpenDuiHuanPanel, this, &s_class);
    ui.RemoveEvent<std::int32_t, ProtoNetWorkMessage::operate_activity_prize>(UIEventEnum::DuiHuan, this,
                                                                              &s_class);
    TimeTaskManager::instance().RemoveTask(m_overTimer);
    m_overTimer.reset();
}

void ActivityMallWindow::ResetView() {
    if (Engine::UI::ScrollView* view = m_scrollview.Get())
        view->ResetPosition();
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

// Takes the token from the first prize in message order, not from the sorted copy made in Init.
// Without a prize or a cost entry the label and the icon keep what they showed before.
void ActivityMallWindow::ShowOwnedCount() {
    if (!m_hasActivity || m_activity.prizes_size() == 0)
        return;
    const auto* cost = Cost(m_activity.prizes(0));
    if (!cost)
        return;
    SetText(m_myHaveCountLabel, GameHelpers::Language(kOwned) + std::to_string(BagCount(cost->item_id())));
    SetSprite(m_itemSprite, BagIcon(ItemRow(cost->item_id())));
}

// Fills the window from the manager's current activity, both at the start and whenever the DaiBi
// event is raised. If there is none, it returns before touching anything, so earlier rows and
// times stay as they were.
void ActivityMallWindow::Init() {
    const auto* current = OperateActivityMgr::instance().CurrentDaiBiMallAct();
    if (!current) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, "没找到对应运营活动信息");
        return;
    }
    // A full copy, so later reads do not depend on how long the manager keeps its own object.
    m_activity = *current;
    m_hasActivity = true;
    // A missing background is only logged; the rows are filled all the same.
    if (!ServerNames::LoadActivityTexture(m_bgTexture.Get(), m_activity.ui_resource_01()) &&
        DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::UI, "没有找到对应活动底图");
    m_startTime = OperateActivityMgr::GetDateTimeByInt(m_activity.start_time());
    m_endTime = OperateActivityMgr::GetDateTimeByInt(m_activity.end_time());
    SetText(m_timeLabel, GameHelpers::Language(kPeriod) + DateText(m_startTime, m_endTime));
    ShowOwnedCount();
    // Sorting works on a copy and leaves m_activity in message order. Prizes with ids 7, 3 and 5
    // appear as 3, 5 and 7, so a refill keeps every prize in its place whatever order the message
    // has.
    std::vector<ProtoNetWorkMessage::operate_activity_prize> prizes(m_activity.prizes().begin(),
                                                                    m_activity.prizes().end());
    std::sort(prizes.begin(), prizes.end(),
              [](const auto& a, const auto& b) { return a.prize_id() < b.prize_id(); });
    // The list is only ever lengthened here. With 3 rows and 5 prizes it is brought to 5; if a
    // later activity has 2 prizes, the 5 rows remain and the last three are emptied by UnInit
    // below.
    if (!m_itemList.empty() && m_itemList.size() < prizes.size())
        GameHelpers::Constitute(m_itemList, static_cast<int>(prizes.size()), false);
    for (std::size_t i = 0; i < m_itemList.size(); ++i)
        if (ActivityMallItem* row = m_itemList[i].Get()) {
            if (i < prizes.size())
                row->Init(m_activity, prizes[i]);
            else
                row->UnInit();
        }
}

void ActivityMallWindow::OpenDuiHuanPanel(const ProtoNetWorkMessage::operate_activity* act,
                                          ActivityMallItem* selectItem) {
    if (DaiBiDuiHuanPanel* panel = m_duiHuanPanel.Get()) {
        // Filled before it is shown, so the values of the row chosen last time do not appear
        // first.
        panel->SetData(act, selectItem);
        panel->sceneObject()->set_active(true);
    }
}

void ActivityMallWindow::CloseDuiHuanPanel() {
    if (DaiBiDuiHuanPanel* panel = m_duiHuanPanel.Get())
        panel->sceneObject()->set_active(false);
}

// Runs when an exchange has come back. The owned count is refreshed first and even if no row
// matches, because tokens may have been spent. The row's Init reads the progress from the manager,
// so the manager must hold the new progress before the DuiHuan event is raised.
void ActivityMallWindow::UpdateItemById(std::int32_t prizeId,
                                        const ProtoNetWorkMessage::operate_activity_prize& prize) {
    if (!m_hasActivity)
        return;
    ShowOwnedCount();
    // Rows are matched by prize id, not by position, and emptied rows are skipped because their
    // PrizeData() is null. The search ends at the first match.
    for (const auto& ref : m_itemList)
        if (ActivityMallItem* row = ref.Get();
            row && row->PrizeData() && row->PrizeData()->prize_id() == prizeId) {
            row->Init(m_activity, prize);
            return;
        }
}

void ActivityMallWindow::Close() {
    // The window's own hide brings back a guide that asked to be shown again.
    UIManager::instance().CloseUI<UIActivityMall>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// Schedules OnOver for one day and 20 seconds after the stored end time, measured against server
// time and not the device clock. Does nothing until Init has found an activity.
void ActivityMallWindow::AddTimeTask() {
    if (!m_hasActivity)
        return;
    const std::int64_t leftMs =
        m_endTime.AddDays(1).milliseconds() - GameHelpers::DTServerTime().milliseconds();
    // Milliseconds are cut to whole seconds before the margin is added: 3,600,500 ms left gives
    // 3600 + 20 = 3620 s. A moment already past, such as -50,000 ms, gives -30 s, which is raised
    // to 0.01 below so that OnOver runs almost at once.
    const float span = static_cast<float>(leftMs / 1000) + 20.0f;
    TimeTaskManager& timers = TimeTaskManager::instance();
    // Dropping the previous task first means a repeated call still leaves a single timer.
    timers.RemoveTask(m_overTimer);
    m_overTimer = timers.AddTask([this](const std::any&) { OnOver(); }, std::max(span, 0.01f),
                                 std::max(span, 0.01f), std::any());
}

// Announces the mall's state, asked from the manager at this moment, even when the window is
// hidden. Closing and the notice follow only if the window is on screen, so a player who is
// elsewhere is not interrupted.
void ActivityMallWindow::OnOver() {
    UIEM::instance().OnEvent(UIEventEnum::DaiBiActivityState,
                             OperateActivityMgr::instance().DaiBiMallIsOpen());
    // Removed after its first run, so the task cannot announce the end again.
    TimeTaskManager::instance().RemoveTask(m_overTimer);
    m_overTimer.reset();
    if (sceneObject()->activeInHierarchy()) {
        Close();
        Float(kOver);
    }
}

// --- row ---

void ActivityMallItem::OnCreate() {
    if (auto* button = sceneObject()->GetComponent<Engine::UI::Button>())
        button->AddOnClick([this] { DuiHuanOnClick(); });
}

// Serves both the first fill and the refill after an exchange, so every widget is set in every
// case and nothing of an earlier prize remains. The activity and the prize are copied into the
// row, which is what lets PrizeData() and Activity() hand out the row's own members.
void ActivityMallItem::Init(const ProtoNetWorkMessage::operate_activity& act,
                            const ProtoNetWorkMessage::operate_activity_prize& parm) {
    m_activity = act;
    m_prizeData = parm;
    m_hasPrize = true;
    sceneObject()->set_active(true);
    m_costItemdef = nullptr;
    if (const auto* cost = Cost(parm)) {
        SetText(m_needCountLabel, std::to_string(cost->item_num()));
        m_costItemdef = ItemRow(cost->item_id());
    } else {
        SetText(m_needCountLabel, {});
    }
    SetSprite(m_typeSpite, BagIcon(m_costItemdef));
    m_rewardTtemdef = nullptr;
    const std::int32_t sex = GameHelpers::Sex();
    const ProtoNetWorkMessage::activity_item* reward = nullptr;
    // An entry with sex 2 suits everyone; any other has to equal the player's own. For entries 0,
    // 1, 2 and a player of sex 1, the first is passed over, the second is taken and the third is
    // never looked at. With no match the count is empty and the reward stays null.
    for (const auto& item : parm.award_items())
        if (item.item_sex() == 2 || item.item_sex() == sex) {
            reward = &item;
            break;
        }
    if (reward) {
        SetText(m_countLabel, std::to_string(reward->item_num()));
        m_rewardTtemdef = ItemRow(reward->item_id());
    } else {
        SetText(m_countLabel, {});
    }
    SetSprite(m_icon, BagIcon(m_rewardTtemdef));
    SetSprite(m_quality, m_rewardTtemdef
                             ? GameHelpers::instance().GetQualityIconName(m_rewardTtemdef->m_quality)
                             : std::string());
    SetSprite(m_bgSpite, act.ui_resource_02());
    const auto* progress =
        OperateActivityMgr::instance().GetActivityPrizeProgressDataByID(act.activity_id(), parm.prize_id());
    m_hasProgress = progress != nullptr;
    // With a progress record the used times are subtracted: limit 5 and v 2 leave 3, while v 5
    // leaves 0 and closes the row. Without a record nothing counts as used, so the whole limit is
    // shown and the row is open.
    std::int32_t remaining = parm.limit();
    if (progress) {
        m_progressData = *progress;
        remaining = parm.limit() - progress->v();
        m_canDuiHuan = remaining > 0;
    } else {
        m_progressData.Clear();
        m_canDuiHuan = true;
    }
    // The colour tag and the number are separate format arguments, so the localized text decides
    // where each of them stands.
    SetText(m_limitLabelLabel, Format(GameHelpers::Language(kLimit),
                                      m_canDuiHuan ? m_canColorStr : m_canNotColorStr, remaining));
    // The overlay and the price exclude each other: a used-up row shows m_overObj and hides the
    // token icon and the amount.
    SetActive(m_overObj, !m_canDuiHuan);
    if (Engine::UI::Sprite* icon = m_typeSpite.Get())
        icon->sceneObject()->set_active(m_canDuiHuan);
    if (Engine::UI::Label* need = m_needCountLabel.Get())
        need->sceneObject()->set_active(m_canDuiHuan);
}

// Empties a row that has no prize in the current activity. Clearing m_hasPrize turns PrizeData()
// into null, so UpdateItemById passes the row by and a tap on it does nothing.
void ActivityMallItem::UnInit() {
    m_hasPrize = false;
    m_prizeData.Clear();
    m_rewardTtemdef = nullptr;
    m_hasProgress = false;
    m_progressData.Clear();
    m_canDuiHuan = false;
    SetText(m_limitLabelLabel, {});
    SetText(m_countLabel, {});
    SetText(m_needCountLabel, {});
    SetSprite(m_icon, {});
}

void ActivityMallItem::DuiHuanOnClick() {
    if (!m_hasPrize || !m_canDuiHuan)
        return;
    // The locals give the event the same pointer types the window registered its handler for; a
    // plain &m_activity would be a pointer to non-const.
    const ProtoNetWorkMessage::operate_activity* act = &m_activity;
    ActivityMallItem* self = this;
    UIEM::instance().OnEvent(UIEventEnum::OpenDuiHuanPanel, act, self);
}

// --- exchange dialog ---

void DaiBiDuiHuanPanel::OnCreate() {
    m_duiHuanStr = GameHelpers::Language(kDuiHuanTimes);
    if (Engine::UI::Button* max = m_maxBtn.Get())
        max->AddOnClick([this] { MaxBtnCallBack(); });
    m_count = 1;
}

// The same sum as in the row's Init, with the whole limit when there is no progress record. The
// result is not clamped here, so callers that need at least 0 clamp it themselves, as SetData
// does.
std::int32_t DaiBiDuiHuanPanel::CanGetLimitCount() const {
    const ActivityMallItem* row = m_data.Get();
    if (!row || !row->PrizeData())
        return 0;
    if (!row->ProgressData())
        return row->PrizeData()->limit();
    return row->PrizeData()->limit() - row->ProgressData()->v();
}

// Counts the bag anew on each call. With 35 tokens, a price of 10 and 2 times left, 35 / 10 = 3 is
// cut to 2. With 8 tokens the division gives 0 and the answer is 1, returned before the times left
// are considered.
std::int32_t DaiBiDuiHuanPanel::m_maxCount() const {
    const ActivityMallItem* row = m_data.Get();
    if (!row || !row->PrizeData())
        return 1;
    const auto* cost = Cost(*row->PrizeData());
    // Also keeps a price of zero away from the division below.
    if (!cost || cost->item_num() <= 0)
        return 1;
    const std::int64_t n = BagCount(cost->item_id()) / cost->item_num();
    if (n <= 0)
        return 1;
    // The minimum is taken in 64 bits before narrowing, so a huge quotient cannot wrap around.
    return static_cast<std::int32_t>(std::min<std::int64_t>(n, CanGetLimitCount()));
}

// Binds the dialog to a row or, if the activity, the row or its prize is missing, clears it. The
// row is kept by Ref and the later handlers read from it, while the token count and the price are
// noted once here.
void DaiBiDuiHuanPanel::SetData(const ProtoNetWorkMessage::operate_activity* act, ActivityMallItem* data) {
    const ProtoNetWorkMessage::activity_item* cost = nullptr;
    if (act && data && data->PrizeData()) {
        m_currentActivity = *act;
        m_data = Engine::Ref<ActivityMallItem>(data);
        cost = Cost(*data->PrizeData());
        m_haveCostItemCount = cost ? BagCount(cost->item_id()) : 0;
        m_needCostItemCount = cost ? cost->item_num() : 0;
        const ItemDef* reward = data->RewardTtemdef();
        SetText(m_name, reward ? std::string(reward->m_name) : std::string());
        SetText(m_level, reward ? std::to_string(reward->m_uselevel) : std::string());
        SetText(m_info, reward ? std::string(reward->m_description) : std::string());
        // What the player holds: of the good, beside its level; of what it costs, over the count.
        SetText(m_num, reward ? GameHelpers::Language(kOwned) + std::to_string(BagCount(reward->m_id))
                              : std::string());
        const ItemDef* price = cost ? ItemRow(cost->item_id()) : nullptr;
        SetText(m_value, price ? std::string(price->m_name) + " " + GameHelpers::Language(kOwned) +
                                     std::to_string(m_haveCostItemCount)
                               : std::string());
        SetSprite(m_qua,
                  reward ? GameHelpers::instance().GetQualityIconName(reward->m_quality) : std::string());
        SetSprite(m_icon, BagIcon(reward));
        // Each opening starts again at one exchange, whatever was chosen for the row before.
        m_count = 1;
        SetText(m_countLabel, "1");
        // The count box never goes below one, but the figure worded "可兑换" is what the tokens
        // held buy now: a player with too few tokens reads 0, not the box's least count.
        const std::int64_t afford =
            m_needCostItemCount > 0
                ? std::min<std::int64_t>(m_haveCostItemCount / m_needCostItemCount, CanGetLimitCount())
                : CanGetLimitCount();
        // For 35 tokens, a price of 10 and 2 times left this shows min(3, 2) = 2. A price of 0
        // skips the division and shows the times left.
        SetText(m_inputRangeLabel, std::to_string(std::max<std::int64_t>(afford, 0)));
        SetText(m_canDuiHuanCountLabel, Format(m_duiHuanStr, CanGetLimitCount()));
        // m_maxCount() is 0 when the tokens suffice but no times are left, and that disables the
        // button. Too few tokens give 1, so the button stays enabled and a press is answered with
        // the kTooFew message.
        BuyButton(m_maxCount() != 0);
    } else {
        // With m_data empty, OnClickProp and DuiHuanBtnCallBack return at once.
        m_data = {};
        m_currentActivity.Clear();
        m_haveCostItemCount = 0;
        m_needCostItemCount = 0;
        for (const auto* label :
             {&m_name, &m_info, &m_allCostCountLabel, &m_countLabel, &m_level, &m_num, &m_value})
            SetText(*label, {});
        SetText(m_canDuiHuanCountLabel, Format(m_duiHuanStr, 0));
    }
    if (Engine::UI::InputField* input = m_input.Get())
        input->set_value(std::to_string(m_count));
    SetSprite(m_priceTypeSprite, cost ? BagIcon(ItemRow(cost->item_id())) : std::string());
    // Comes last for both branches because the total is worked out from the count and price set
    // above.
    ShowNumber();
}

void DaiBiDuiHuanPanel::BuyButton(bool b) {
    if (Engine::UI::Button* buy = m_buy.Get())
        buy->set_isEnabled(b);
}

void DaiBiDuiHuanPanel::ShowNumber() {
    SetText(m_countLabel, std::to_string(m_count));
    // Widened before multiplying: 100,000 exchanges at 50,000 tokens make 5,000,000,000, which
    // does not fit in 32 bits.
    SetText(m_allCostCountLabel, std::to_string(static_cast<std::int64_t>(m_count) * m_needCostItemCount));
}

// Stores the count as given; keeping it in range is up to the caller.
void DaiBiDuiHuanPanel::SetCount(std::int32_t count) {
    m_count = count;
    ShowNumber();
}

void DaiBiDuiHuanPanel::MaxBtnCallBack() {
    SetCount(m_maxCount());
}

void DaiBiDuiHuanPanel::AddCount() {
    // The limit is worked out afresh, so a count of 5 drops to 3 if the bag now pays for only 3.
    SetCount(std::min(m_count + 1, m_maxCount()));
}

void DaiBiDuiHuanPanel::SubCount() {
    SetCount(std::max(m_count - 1, 1));
}

// Turns the typed text into a count, both while typing and on submit. Text that is not entirely a
// number, such as "12a" or an empty field, leaves the count as it was, so a player can clear the
// field and type on.
void DaiBiDuiHuanPanel::TypedCount() {
    // The typed text is read from the field itself: the count label only echoes the count.
    const Engine::UI::InputField* input = m_input.Get();
    if (!input)
        return;
    const std::string& text = input->value();
    std::int64_t typed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
    // from_chars stops at the first character it cannot use, so comparing end with the end of the
    // text is what rejects "12a"; a number too large for 64 bits is reported through error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return;
    // The lower bound is applied last and therefore wins. With a maximum of 3, typing 50 gives 3
    // and typing 0 or -4 gives 1.
    const std::int64_t count = std::max<std::int64_t>(std::min<std::int64_t>(typed, m_maxCount()), 1);
    m_count = static_cast<std::int32_t>(count);
    // Written back only when the text differs, which keeps a change callback from setting the
    // field again without end.
    if (Engine::UI::InputField* field = m_input.Get(); field && field->value() != std::to_string(m_count))
        field->set_value(std::to_string(m_count));
    ShowNumber();
}

void DaiBiDuiHuanPanel::OnEnable() {
    if (Engine::SceneObject* list = m_covered.Get())
        list->set_active(false);
}

// Both CloseCallBack and the window's CloseDuiHuanPanel hide the dialog by deactivating it, so
// neither has to bring the list back itself.
void DaiBiDuiHuanPanel::OnDisable() {
    if (Engine::SceneObject* list = m_covered.Get())
        list->set_active(true);
}

void DaiBiDuiHuanPanel::OnChange() {
    TypedCount();
}

void DaiBiDuiHuanPanel::Submit() {
    TypedCount();
}

void DaiBiDuiHuanPanel::OnClickProp() {
    const ActivityMallItem* row = m_data.Get();
    if (!row || !row->RewardTtemdef())
        return;
    m_propItem = std::make_shared<Item>(row->RewardTtemdef()->m_id);
    if (m_propItem->ItemType() == eItemType::WING_SUIT) {
        // The wing tips get just a command string, so the item must be in the wing manager before
        // they open; the ordinary tips take it as an argument.
        UIWingMgr::instance().m_curShowItem = m_propItem;
        if (auto* tips =
                UIManager::instance().OpenUI<UIWingGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            tips->SetCommand("4");
    } else if (auto* tips =
                   UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal)) {
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, m_propItem, true);
    }
}

// Checks bag space, then whether the mall is open, then the tokens. The first check that fails
// ends the call with the dialog still open, and no request is sent.
void DaiBiDuiHuanPanel::DuiHuanBtnCallBack() {
    const ActivityMallItem* row = m_data.Get();
    if (!row || !row->PrizeData())
        return;
    const auto& prize = *row->PrizeData();
    if (prize.award_items_size() > 0) {
        const auto& award = prize.award_items(0);
        if (GameHelpers::BagIsFull(PropData(award.item_id(), award.item_num(), false), true))
            return;
    }
    // Asked again at the press, because the dialog may have stayed open past the end of the
    // activity.
    if (!OperateActivityMgr::instance().DaiBiMallIsOpen()) {
        Float(kMallClosed);
        return;
    }
    if (m_haveCostItemCount < m_needCostItemCount) {
        Float(kTooFew);
        return;
    }
    // The dialog closes without waiting for the answer; the row changes only when the DuiHuan
    // event reaches UpdateItemById.
    OperateActivityMgr::instance().ReqTakeReward(m_currentActivity.activity_id(), prize.prize_id(), m_count);
    CloseCallBack();
}

void DaiBiDuiHuanPanel::CloseCallBack() {
    sceneObject()->set_active(false);
}
