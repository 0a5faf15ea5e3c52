/*
 * Drives the gold draw page: a wheel that spins to a sector already chosen by the server, the
 * claim of its prize, and a scrolling list of wins. Init turns the activity and its progress into
 * the current stage, the waiting sector and its item, and UpdateNeedMoney derives the number of
 * draws left. A click then spins the wheel, OnDrawEnd opens the reward window, and that window's
 * callback runs TakeReward, which sends the claim. Records travel separately, from the manager's
 * queue through a timer into m_showList and on to the rows.
 */
#include "activity/lottery/GoldDrawActivityPanel.h"

#include <algorithm>
#include <string>

#include "activity/hub/ActivityPanelParts.h"
#include "activity/lottery/DaZhuanPan.h"
#include "activity/lottery/GoldDrawMgr.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/OperatePageRules.h"
#include "config/ItemDefManager.h"
#include "core/DebugHelper.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Prop.h"
#include "items/windows/UICommonGainReward.h"
#include "platform/BoxCollider.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<drawRecordItem> drawRecordItem::s_class =
    Engine::ClassInfo<drawRecordItem>("drawRecordItem")
        .Field("m_widget", &drawRecordItem::m_widget)
        .Field("m_heroName", &drawRecordItem::m_heroName)
        .Field("m_goodsName", &drawRecordItem::m_goodsName)
        .Field("m_count", &drawRecordItem::m_count);
const Engine::ClassInfo<GoldDrawActivityPanel> GoldDrawActivityPanel::s_class =
    Engine::ClassInfo<GoldDrawActivityPanel>("GoldDrawActivityPanel")
        .Method("OnClickDrawBtn", &GoldDrawActivityPanel::OnClickDrawBtn)
        .Method("OnClickRechargeBtn", &GoldDrawActivityPanel::OnClickRechargeBtn)
        .Method("ToggleCallBack", &GoldDrawActivityPanel::ToggleCallBack)
        .Method("OnHideWnd", &GoldDrawActivityPanel::OnHideWnd)
        .Method("EnableClick", &GoldDrawActivityPanel::EnableClick)
        .Method("ResetArrow", &GoldDrawActivityPanel::ResetArrow)
        .Method("Hide", &GoldDrawActivityPanel::Hide);

namespace {

using ActivityPanelParts::Part;
using ActivityPanelParts::SetActive;
using ActivityPanelParts::SetText;

void Warn(const std::string& text) {
    if (DebugHelper::m_debugWarn)
        DebugHelper::LogWarning(DebugTypeEnum::UI, "gold draw page: " + text);
}

// An empty reference is skipped, so callers need not test whether a part was found.
template <class T>
void SetEnabled(const Engine::Ref<T>& ref, bool enabled) {
    if (T* c = ref.Get())
        c->set_enabled(enabled);
}

}  // namespace

// --- record row ---

void drawRecordItem::InitShowData(const ProtoNetWorkMessage::recharge_turutable_record& _record) {
    // Shown again here because RefreshRecordShow hides all rows before filling the ones it needs.
    sceneObject()->set_active(true);
    const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(_record.item_id());
    // An item id without a definition still gives a row, in the colour of quality 0 and with
    // nothing between the brackets.
    const std::string colour = GameHelpers::GetColorFormatByQuality(def ? def->m_quality : 0);
    // The name is another player's text: it must not bring its own colours or links, and the
    // brackets of any it carries are dropped rather than shown.
    SetText(m_heroName, Engine::UI::EscapeMarkup(Engine::UI::StripMarkup(_record.name())));
    // The prize in its quality's colour inside its brackets, one label: a bracket drawn apart from
    // the name it holds would not fit a long one.
    SetText(m_goodsName, Format(colour, "【" + (def ? def->m_name : std::string()) + "】"));
    SetText(m_count, std::to_string(_record.item_count()));
}

void drawRecordItem::ResetData() {
    sceneObject()->set_active(false);
}

// --- page ---

void GoldDrawActivityPanel::OnCreate() {
    // The parts come first, as the handlers registered below write to them.
    FindChildren();
    UIEventManager& ui = UIEM::instance();
    // A lambda cannot be compared with another, so the address of s_class serves as its key.
    // OnDestroy has to pass the same pair of this and &s_class to remove it.
    ui.AddEvent<const Activity*>(UIEventEnum::GoldDraw, this, &s_class,
                                 [this](const Activity* act) { Init(act); });
    ui.AddEvent(UIEventEnum::GoldDrawFresh, this, &GoldDrawActivityPanel::FreshData);
    ui.AddEvent(UIEventEnum::GoldDrawRecord, this, &GoldDrawActivityPanel::OneByOneShow);
    // Requested last, with the GoldDrawRecord handler already in place.
    GoldDrawMgr::instance().ReqRecordData();
}

void GoldDrawActivityPanel::OnEnable() {
    StartRecordTimer();
}

void GoldDrawActivityPanel::OnDisable() {
    // A spin cut off by the window hiding never ends by itself: the wheel would stay busy and the
    // button off for good. The draw still waits and can be spun again.
    if (DaZhuanPan* wheel = m_dazhuanPan.Get(); wheel && wheel->mIsPlaying) {
        wheel->mIsPlaying = false;
        EnableClick();
    }
    // An index below 1 means no resting sector is known yet; index 0 would turn the wheel to -36
    // degrees plus the offset.
    if (m_initIndex >= 1)
        OnHideWnd();
}

// The handlers and the timer task capture this, so they have to go before the page does.
void GoldDrawActivityPanel::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent<const Activity*>(UIEventEnum::GoldDraw, this, &s_class);
    ui.RemoveEvent(UIEventEnum::GoldDrawFresh, this, &GoldDrawActivityPanel::FreshData);
    ui.RemoveEvent(UIEventEnum::GoldDrawRecord, this, &GoldDrawActivityPanel::OneByOneShow);
    StopRecordTimer();
}

// Appends to the lists and adds click handlers without clearing old ones, so it must run once for
// each page.
void GoldDrawActivityPanel::FindChildren() {
    m_dazhuanPan = Part<DaZhuanPan>(this, "DaZhuanPan");
    m_activityTimeContent = Part<Engine::UI::Label>(this, "DaZhuanPan/ActiveTimes/time");
    m_effect = ActivityPanelParts::Object(this, "DaZhuanPan/drawBtn/ui_ybzp");
    m_drawObj = ActivityPanelParts::Object(this, "DaZhuanPan/drawBtn");
    m_box = Part<Engine::BoxCollider>(this, "DaZhuanPan/drawBtn");
    m_buttonScal = Part<Engine::UI::Button>(this, "DaZhuanPan/drawBtn");
    if (Engine::UI::Button* draw = m_buttonScal.Get())
        draw->AddOnClick([this] { OnClickDrawBtn(); });
    m_rechargeObj = ActivityPanelParts::Object(this, "DaZhuanPan/rechargeBtn");
    if (auto recharge = Part<Engine::UI::Button>(this, "DaZhuanPan/rechargeBtn"))
        recharge->AddOnClick([this] { OnClickRechargeBtn(); });
    m_panel = Part<Engine::UI::Panel>(this, "DaZhuanPan/Scroll View");
    m_spring = Part<Engine::UI::SpringPanel>(this, "DaZhuanPan/Scroll View");
    // Counts down, so entry 0 of the three lists belongs to the highest-numbered sector and the
    // last entry to sector 1. Init puts award item i on entry i, which makes this order part of
    // the data layout. The pushes are unconditional to keep the lists in step.
    for (int n = GoldDrawMgr::kSectors; n >= 1; --n) {
        m_DrawList.push_back(Part<Prop>(this, ("DaZhuanPan/Awards/prop_" + std::to_string(n)).c_str()));
        const std::string guang = "DaZhuanPan/guang_" + std::to_string(n);
        m_guangList.push_back(Part<Engine::UI::Sprite>(this, (guang + "/tex").c_str()));
        m_triggers.push_back(Part<zhuanpanTrigger>(this, guang.c_str()));
    }
    // This row seeds the list that RefreshRecordShow grows; without it no records are drawn.
    if (auto first = Part<drawRecordItem>(this, "DaZhuanPan/Scroll View/Grid/drawRecord"))
        m_recordList.push_back(first);
    m_needMoney = Part<Engine::UI::Label>(this, "DaZhuanPan/tip/money");
    m_nowChance = Part<Engine::UI::Label>(this, "DaZhuanPan/drawTimes/times");
    m_moneyTip = ActivityPanelParts::Object(this, "DaZhuanPan/tip");
    m_done = ActivityPanelParts::Object(this, "DaZhuanPan/done");
    if (Engine::Transform* arrow = transform()->Find("DaZhuanPan/Pointer/arrow"))
        m_arrow = Engine::Ref<Engine::Transform>(arrow);
    m_toggle = Part<Engine::UI::Toggle>(this, "toggle");
    if (Engine::UI::Toggle* toggle = m_toggle.Get())
        toggle->AddOnChange([this](bool) { ToggleCallBack(); });
}

void GoldDrawActivityPanel::Init(const Activity* act) {
    if (!act)
        return;
    // Copied before m_act is assigned, so the rest of the method does not depend on what the
    // pointer refers to, even if that is m_act's own value.
    const Activity shown = *act;
    m_act = shown;
    std::vector<Stage> stages(shown.prizes().begin(), shown.prizes().end());
    m_startTime = OperateActivityMgr::GetDateTimeByInt(shown.start_time());
    m_endTime = OperateActivityMgr::GetDateTimeByInt(shown.end_time());
    SetText(m_activityTimeContent, OperatePageRules::DateRangeText(shown));
    GoldDrawMgr& mgr = GoldDrawMgr::instance();
    const auto* progress = mgr.GetGoldDrawProgressById(shown.activity_id());
    _curActivityData = shown;
    // Sorted by id so that front() is the first stage and UpdateNeedMoney can treat list positions
    // as the order of stages.
    std::stable_sort(stages.begin(), stages.end(),
                     [](const Stage& a, const Stage& b) { return a.prize_id() < b.prize_id(); });
    // Ends before the stage, the prizes and the draw count are touched, so these keep the values
    // of the previous call.
    if (stages.empty()) {
        Warn("activity " + std::to_string(shown.activity_id()) + " has no stages");
        return;
    }
    // The last progress record describes the latest draw: prize_id is its stage, v its sector and
    // s is 1 once its prize is taken.
    if (progress && !progress->prizes().empty()) {
        _curActivityProgressData = *progress;
        _curZhuanPanData = *progress->prizes().rbegin();
        _curActivityProgressData.set_value2(_curZhuanPanData.prize_id());
        m_curPrizeId = _curZhuanPanData.prize_id();
        // Assumed last until a following stage turns up. If stage 3 is taken and stage 4 exists,
        // m_curPrizeId becomes 4 and isLast false; without a stage 4 it stays at 3 and isLast
        // stays true. A prize not yet taken keeps its own stage current.
        isLast = true;
        if (_curZhuanPanData.s() == 1) {
            for (const Stage& stage : stages)
                if (stage.prize_id() == _curZhuanPanData.prize_id() + 1) {
                    isLast = false;
                    m_curPrizeId = stage.prize_id();
                }
            // Set in the taken case alone: the wheel rests on a sector once its prize is claimed,
            // while a waiting sector must not be given away before the spin.
            m_initIndex = _curZhuanPanData.v();
        } else {
            isLast = false;
        }
        nextIndex = _curZhuanPanData.v();
    } else {
        // No stage drawn yet (an empty progress list reads the same: nothing to go on).
        _curActivityProgressData = {};
        _curActivityProgressData.set_activity_id(shown.activity_id());
        _curActivityProgressData.set_value1(progress ? progress->value1() : 0);
        _curActivityProgressData.set_value2(stages.front().prize_id());
        _curZhuanPanData = {};
        // With s at 1, a click is answered as already taken, because the server has chosen no
        // sector to spin to. With v at 1 the wheel rests on the first sector, at 0 degrees plus
        // the offset.
        _curZhuanPanData.set_s(1);
        _curZhuanPanData.set_v(1);
        _curZhuanPanData.set_prize_id(stages.front().prize_id());
        m_initIndex = 1;
        m_curPrizeId = stages.front().prize_id();
    }
    if (const auto config = mgr.GetGoldDrawData(shown.activity_id()))
        for (const Stage& stage : config->prizes())
            if (stage.prize_id() == m_curPrizeId)
                _curActivityDataPrize = stage;
    // Emptied first, so a sector without a prize leaves no item from an earlier call, and
    // OnClickDrawBtn then refuses to spin.
    _curItem.reset();
    if (_curZhuanPanData.v() != 0)
        if (const auto* item = GoldDrawMgr::SectorItem(_curActivityDataPrize, _curZhuanPanData.v()))
            _curItem = *item;
    // Slots beyond the stage's items are cleared, or they would go on showing the prizes of
    // another stage.
    for (std::size_t i = 0; i < m_DrawList.size(); ++i)
        if (Prop* slot = m_DrawList[i].Get()) {
            if (static_cast<int>(i) < _curActivityDataPrize.award_items_size()) {
                const auto& item = _curActivityDataPrize.award_items(static_cast<int>(i));
                slot->Set(PropData(item.item_id(), item.item_num(), item.item_bind(), false));
            } else {
                slot->ClearData();
            }
        }
    // Back to the normal look before UpdateNeedMoney, which switches the two objects just when no
    // further threshold is left.
    SetActive(m_done, false);
    SetActive(m_moneyTip, true);
    UpdateNeedMoney(stages);
}

// Passes a copy because Init assigns m_act while it still works from its argument.
void GoldDrawActivityPanel::FreshData() {
    if (m_act) {
        const Activity act = *m_act;
        Init(&act);
    }
}

// Counts draws as the distance from the current stage to the first threshold not yet reached. With
// thresholds 100, 300 and 500, value1 at 350 and the first stage current, startIndex is 0 and
// endIndex 2, so two draws are left and the label shows 150. At 600 endIndex becomes 3, giving
// three draws and the done mark. The list must be sorted by stage.
void GoldDrawActivityPanel::UpdateNeedMoney(const std::vector<Stage>& m_prizes) {
    tempMoney = tempCount = startIndex = endIndex = 0;
    const std::int64_t value1 = _curActivityProgressData.value1();
    const int count = static_cast<int>(m_prizes.size());
    for (int index = 0; index < count; ++index) {
        const Stage& stage = m_prizes[static_cast<std::size_t>(index)];
        tempMoney = stage.from_value();
        if (stage.prize_id() == m_curPrizeId)
            startIndex = index;
        if (value1 < tempMoney) {
            endIndex = index;
            SetText(m_needMoney, std::to_string(tempMoney - value1));
            break;
        }
        // No stage follows a taken last one, so both indexes are made equal and the count comes
        // out as 0.
        if (isLast) {
            SetActive(m_done, true);
            SetActive(m_moneyTip, false);
            endIndex = startIndex;
        } else if (index == count - 1) {
            endIndex = count;
            SetActive(m_done, true);
            SetActive(m_moneyTip, false);
        } else {
            endIndex = index;
            // For a threshold already reached this figure is 0 or less, but it does not stay: a
            // later round either writes a new one or hides the tip.
            SetText(m_needMoney, std::to_string(tempMoney - value1));
        }
    }
    const std::int32_t n = endIndex - startIndex;
    // OnClickDrawBtn checks this shared count, so it must be stored whenever the label changes.
    GoldDrawMgr::instance().m_shengyuTime = n;
    SetActive(m_effect, n > 0);
    SetText(m_nowChance, std::to_string(n));
}

// Checks for a draw left, then for a prize already taken, then for an item on the sector. The
// first test that fails ends the click, so each refusal gets its own message.
void GoldDrawActivityPanel::OnClickDrawBtn() {
    if (GoldDrawMgr::instance().m_shengyuTime < 1) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(GoldDrawMgr::kNoDraw));
        return;
    }
    if (_curZhuanPanData.s() == 1) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(GoldDrawMgr::kDrawTaken));
        return;
    }
    DaZhuanPan* wheel = m_dazhuanPan.Get();
    if (!wheel || !_curItem) {
        // A sector the stage has no prize for: a spin would land on nothing to claim.
        Warn("no prize on sector " + std::to_string(nextIndex) + ", the draw does not start");
        return;
    }
    isJump = false;
    // Both ends are included. Sectors lie 36 degrees apart, so at most 14 either way stays short
    // of the halfway point of 18. The offset is kept on the wheel because OnHideWnd needs it to
    // find the same spot again.
    wheel->m_offest = std::uniform_int_distribution<std::int32_t>(-14, 14)(m_random);
    // Sector 1 lies at 0 degrees: nextIndex 4 with an offset of -5 gives -5 + 144 - 36 = 103.
    TotalAngle = wheel->m_offest + 36 * nextIndex - 36;
    // The stored choice decides, and the toggle is brought in line with it.
    isJump = UIManager::instance().DontShowAgain(m_dontShowName);
    if (Engine::UI::Toggle* toggle = m_toggle.Get())
        toggle->Set(isJump, false);
    const auto start = [this] { OnDrawStart(); };
    const auto end = [this] { OnDrawEnd(); };
    // Both ways get the same angle and callbacks, so skipping the animation does not change the
    // prize or the claim.
    if (isJump)
        wheel->JumpAnimSpin(static_cast<float>(TotalAngle), start, end);
    else
        wheel->StartSpinning(6, 8, static_cast<float>(TotalAngle), start, end);
}

// The collider and the button are switched together so that they cannot disagree about whether a
// click counts.
void GoldDrawActivityPanel::SetDrawEnabled(bool enabled) {
    SetEnabled(m_box, enabled);
    SetEnabled(m_buttonScal, enabled);
}

// The button stays off after the spin too; EnableClick or ResetArrow turns it on again.
void GoldDrawActivityPanel::OnDrawStart() {
    SetDrawEnabled(false);
    SetActive(m_effect, false);
}

void GoldDrawActivityPanel::OnDrawEnd() {
    CommonGainRewardMgr& gain = CommonGainRewardMgr::instance();
    if (_curItem)
        gain.SetPropData(_curItem->item_id(), _curItem->item_num(), _curItem->item_bind());
    // The reward window may call this after the page is gone, hence the reference tested at call
    // time instead of a bare this. The claim is not sent until this runs.
    gain.m_GainAct = [self = Engine::Ref<GoldDrawActivityPanel>(this)] {
        if (GoldDrawActivityPanel* page = self.Get())
            page->TakeReward();
    };
    // From now on hiding the page turns the wheel to the sector just drawn, not to the earlier
    // one.
    m_initIndex = nextIndex;
    UIManager::instance().OpenUI<UICommonGainReward>(ePanelShowStyle::CenterScaleBigNomal,
                                                     EUICameraType::Normal);
}

void GoldDrawActivityPanel::TakeReward() {
    if (!_curItem)
        return;
    GoldDrawMgr& mgr = GoldDrawMgr::instance();
    const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(_curItem->item_id());
    // Reported once the server grants the claim.
    mgr.m_pendingClaim =
        GoldDrawMgr::PendingClaim{_curActivityData.activity_id(), _curZhuanPanData.prize_id(),
                                  std::string(kEventName) + (def ? def->m_name : "") + ")"};
    OperateActivityMgr::instance().ReqTakeReward(_curActivityData.activity_id(), _curZhuanPanData.prize_id(),
                                                 _curItem->item_num());
    UIManager::instance().CloseUI<UICommonGainReward>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    // The timer pauses while the player's own win is added; ChaBoRecord starts it again for the
    // records still queued.
    StopRecordTimer();
    ChaBoRecord();
}

// Builds the player's own row from local data and puts it straight into the shown list, ahead of
// whatever is still queued.
void GoldDrawActivityPanel::ChaBoRecord() {
    if (!_curItem)
        return;
    const auto& info = GameHelpers::playerData().m_info;
    Record record;
    record.set_name(info.m_name);
    record.set_player_id(info.m_ID);
    record.set_item_id(_curItem->item_id());
    record.set_item_count(_curItem->item_num());
    AppendRecord(record);
    RefreshRecordShow();
    StartRecordTimer();
}

void GoldDrawActivityPanel::ToggleCallBack() {
    Engine::UI::Toggle* toggle = m_toggle.Get();
    if (!toggle)
        return;
    isJump = toggle->value();
    if (isJump)
        UIManager::instance().AddKeyToDontShowAgain(m_dontShowName);
    else
        UIManager::instance().RemoveDontShowAgain(m_dontShowName);
}

void GoldDrawActivityPanel::OnClickRechargeBtn() {
    OperatePageRules::RechargeShortcut();
}

// --- records ---

void GoldDrawActivityPanel::StartRecordTimer() {
    // The handle doubles as the running mark. Several paths start the timer, and a second task
    // would drain the queue twice as fast.
    if (m_RecordDelayReq)
        return;
    m_RecordDelayReq =
        TimeTaskManager::instance().AddTask([this](const std::any&) { ShowRecord(); }, 0, 1, {});
}

void GoldDrawActivityPanel::StopRecordTimer() {
    TimeTaskManager::instance().RemoveTask(m_RecordDelayReq);
    // Without this reset StartRecordTimer would take the timer for running and not start it again.
    m_RecordDelayReq.reset();
}

// Clears the shown rows but not the queue, which the timer then replays record by record.
void GoldDrawActivityPanel::OneByOneShow() {
    m_showList.clear();
    RefreshRecordShow();
    StartRecordTimer();
}

void GoldDrawActivityPanel::ShowRecord() {
    auto& queue = GoldDrawMgr::instance().m_recordQue;
    if (queue.empty()) {
        StopRecordTimer();
        return;
    }
    // The record is copied into the shown list before pop_front destroys the one referred to.
    AppendRecord(queue.front());
    queue.pop_front();
    RefreshRecordShow();
}

// Drops the oldest rows from the front once the cap is passed; one record too many removes exactly
// one.
void GoldDrawActivityPanel::AppendRecord(const Record& record) {
    m_showList.push_back(record);
    if (m_showList.size() > kMaxShownRecords)
        m_showList.erase(m_showList.begin(), m_showList.begin() + static_cast<std::ptrdiff_t>(
                                                                      m_showList.size() - kMaxShownRecords));
}

// Hides all rows, then fills one for each shown record, so rows left over from a longer list stay
// hidden.
void GoldDrawActivityPanel::RefreshRecordShow() {
    if (m_recordList.empty())
        return;
    GameHelpers::Constitute(m_recordList, static_cast<int>(m_showList.size()), false);
    for (const auto& row : m_recordList)
        if (drawRecordItem* item = row.Get())
            item->ResetData();
    for (std::size_t i = 0; i < m_showList.size() && i < m_recordList.size(); ++i) {
        drawRecordItem* row = m_recordList[i].Get();
        if (!row)
            continue;
        // Each row hangs below the one above, so they must be placed from top to bottom: a row at
        // y -40 with height 30 puts the next at -70. The first row keeps its own place and anchors
        // the rest.
        if (i > 0)
            if (drawRecordItem* above = m_recordList[i - 1].Get()) {
                const Engine::UI::Widget* widget = above->m_widget.Get();
                const float height = widget ? static_cast<float>(widget->height()) : 0.0f;
                Engine::Vector3 position = above->transform()->localPosition();
                position.y -= height;
                row->transform()->set_localPosition(position);
            }
        row->InitShowData(m_showList[i]);
    }
    drawRecordItem* last = m_recordList.back().Get();
    Engine::UI::Panel* panel = m_panel.Get();
    Engine::UI::SpringPanel* spring = m_spring.Get();
    if (!last || !panel || !spring)
        return;
    const Engine::UI::Widget* widget = last->m_widget.Get();
    const float height = widget ? static_cast<float>(widget->height()) : 0.0f;
    // The distance to scroll so that the last row comes into view. With height 30, the row at y
    // -600 and a view 400 high, it is 30 + 600 - 392 - 120 = 118. At 0 or below the rows still fit
    // and the list is left where it is.
    const float a = height - last->transform()->localPosition().y - 0.98f * panel->GetViewSize().y - 120.0f;
    if (a > 0) {
        spring->set_target({spring->transform()->localPosition().x, a, 0});
        spring->set_enabled(true);
    }
}

// --- called by the hosting window ---

void GoldDrawActivityPanel::OnHideWnd() {
    if (DaZhuanPan* wheel = m_dazhuanPan.Get()) {
        // Uses the resting sector, not the waiting one, so an unspun draw is not revealed. The
        // null callbacks keep OnDrawStart and OnDrawEnd out of it, so no reward window opens.
        TotalAngle = wheel->m_offest + 36 * m_initIndex - 36;
        wheel->JumpAnimSpin(static_cast<float>(TotalAngle), nullptr, nullptr);
    }
}

void GoldDrawActivityPanel::EnableClick() {
    SetDrawEnabled(true);
}

// Clears the sector lights and Index in any case, but moves the arrow, frees the wheel and enables
// the button just when the manager's CanReset allows it. The trigger colliders are off during the
// move, so returning the arrow does not count as passing sectors.
void GoldDrawActivityPanel::ResetArrow() {
    for (const auto& ref : m_guangList)
        if (Engine::UI::Sprite* sprite = ref.Get())
            sprite->set_alpha(0);
    for (const auto& ref : m_triggers)
        if (zhuanpanTrigger* trigger = ref.Get())
            trigger->set_colliderEnabled(false);
    Index = 0;
    if (GoldDrawMgr::instance().CanReset) {
        if (Engine::Transform* arrow = m_arrow.Get())
            arrow->set_localPosition(_arrowPos);
        if (DaZhuanPan* wheel = m_dazhuanPan.Get())
            wheel->mIsPlaying = false;
        SetDrawEnabled(true);
    }
    for (const auto& ref : m_triggers)
        if (zhuanpanTrigger* trigger = ref.Get())
            trigger->set_colliderEnabled(true);
}

void GoldDrawActivityPanel::Hide() {
    sceneObject()->set_active(false);
}
