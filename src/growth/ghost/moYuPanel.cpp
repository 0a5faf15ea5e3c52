/*
 * Drives the ghost copy page, with its level, remaining entries, boss scores and upgrade progress,
 * and a separate gift window. The page reads its settings from the constants table in OnCreate;
 * after that FreshData redraws it from the ghost manager's state, both on InitShow and on
 * MoYuPanelFresh. FreshData also starts the two countdown tasks, and each task stops itself when
 * its time is up. Entering, upgrading and claiming only send requests, so their results appear
 * with later events. The gift window gets its price and awards from the page and closes on its own
 * event.
 */
#include "growth/ghost/moYuPanel.h"

#include "activity/hub/ActivityManager.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/SoulsArtifacts.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "core/WrapInt.h"
#include "growth/ghost/MoHunMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Prop.h"
#include "net/MapServer.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Tween.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"

const Engine::ClassInfo<moYuGiftPanel> moYuGiftPanel::s_class =
    Engine::ClassInfo<moYuGiftPanel>("moYuGiftPanel")
        .Field("m_des", &moYuGiftPanel::m_des)
        .Field("m_grid", &moYuGiftPanel::m_grid)
        .Field("m_awards", &moYuGiftPanel::m_awards)
        .Field("m_effect", &moYuGiftPanel::m_effect)
        .Method("OnClickGain", &moYuGiftPanel::OnClickGain)
        .Method("Hide", &moYuGiftPanel::Hide);

const Engine::ClassInfo<moYuPanel> moYuPanel::s_class =
    Engine::ClassInfo<moYuPanel>("moYuPanel")
        .Field("m_tween", &moYuPanel::m_tween)
        .Field("m_effectTrans", &moYuPanel::m_effectTrans)
        .Field("m_des", &moYuPanel::m_des)
        .Field("m_curLevelName1", &moYuPanel::m_curLevelName1)
        .Field("m_curLevelName2", &moYuPanel::m_curLevelName2)
        .Field("m_tiaojian", &moYuPanel::m_tiaojian)
        .Field("m_progress", &moYuPanel::m_progress)
        .Field("m_mowangJiFen", &moYuPanel::m_mowangJiFen)
        .Field("m_mojiangJiFen", &moYuPanel::m_mojiangJiFen)
        .Field("m_mobingJiFen", &moYuPanel::m_mobingJiFen)
        .Field("m_mowangName", &moYuPanel::m_mowangName)
        .Field("m_mojiangName", &moYuPanel::m_mojiangName)
        .Field("m_mobingName", &moYuPanel::m_mobingName)
        .Field("m_gainObj", &moYuPanel::m_gainObj)
        .Field("m_gainLbl", &moYuPanel::m_gainLbl)
        .Field("m_leftCount", &moYuPanel::m_leftCount)
        .Field("m_haveJifen", &moYuPanel::m_haveJifen)
        .Field("m_timelbl", &moYuPanel::m_timelbl)
        .Field("m_overlbl", &moYuPanel::m_overlbl)
        .Field("m_levelUpBtn", &moYuPanel::m_levelUpBtn)
        .Field("m_noLevelUpBtn", &moYuPanel::m_noLevelUpBtn)
        .Field("m_bottom", &moYuPanel::m_bottom)
        .Field("m_max", &moYuPanel::m_max)
        .Field("m_giftPanel", &moYuPanel::m_giftPanel)
        .Method("OnClickEnterCopy", &moYuPanel::OnClickEnterCopy)
        .Method("OnClickLevelUp", &moYuPanel::OnClickLevelUp)
        .Method("OnClickGiftBtn", &moYuPanel::OnClickGiftBtn);

namespace {

using WidgetSet::Active;

using WidgetSet::SetText;

void ShowLabel(const Engine::Ref<Engine::UI::Label>& ref, bool on) {
    if (Engine::UI::Label* l = ref.Get())
        l->sceneObject()->set_active(on);
}

using FloatingText::Post;

const ConstDefineDef* ConstRow(int id) {
    return ConstDefineDefManagerInstance::instance().GetDataByID(id);
}

// Keeps empty pieces: "a;b;" gives "a", "b" and "", and an empty text gives one empty string. The
// result therefore holds at least one element, and callers may read element 0 without a test.
std::vector<std::string> Split(std::string_view text, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t at = text.find(sep, start);
        out.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            break;
        start = at + 1;
    }
    return out;
}

// Text without a leading number, or with one too large for int, gives 0 instead of an exception.
// Trailing characters are ignored, so "12x" gives 12.
int ToInt(const std::string& s) {
    try {
        return std::stoi(s);
    } catch (...) {
        return 0;
    }
}

// Puts an empty copy info in the manager when there is none, so that FreshData and CountDown need
// no null test. Do not keep the reference: it ends with the message if m_moyuInfo is replaced.
MoHunMgr::CopyInfo& Copy() {
    MoHunMgr& mgr = MoHunMgr::instance();
    if (!mgr.m_moyuInfo)
        mgr.m_moyuInfo = std::make_shared<MoHunMgr::CopyInfo>();
    return *mgr.m_moyuInfo;
}

}  // namespace

// --- gift ---

void moYuGiftPanel::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::MoYuGiftPanelFresh, this, &moYuGiftPanel::FreshShow);
}

void moYuGiftPanel::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::MoYuGiftPanelFresh, this, &moYuGiftPanel::FreshShow);
}

void moYuGiftPanel::InitData(std::int32_t needMoney, const std::string& awars) {
    sceneObject()->set_active(true);
    const MoHunMgr& mgr = MoHunMgr::instance();
    const std::int32_t money = mgr.m_MoYuGiftInfo ? mgr.m_MoYuGiftInfo->money() : 0;
    // Reaching the sum exactly counts: with 100 needed, 100 is paid and 99 is not. The result also
    // switches m_effect, whose active state OnClickGain later reads as proof of payment, so the
    // effect must not be toggled for looks alone.
    const bool paid = money >= needMoney;
    Active(m_effect, paid);
    SetText(m_des,
            Format(GameHelpers::Language(9101151), needMoney) +
                Format(paid ? canCol : redCol, std::to_string(money) + "/" + std::to_string(needMoney)));
    m_datas.clear();
    // Awards are written as id,count,flag and separated by ';'. "5001,2,1;5002,3" gives two bound
    // items of 5001 and three unbound ones of 5002. Here flag 1 means bound, unlike the wheel's
    // rewards, where 0 does. A trailing ';' leaves an empty piece, which is skipped.
    for (const std::string& entry : Split(awars, ';')) {
        if (entry.empty())
            continue;
        const std::vector<std::string> parts = Split(entry, ',');
        m_datas.emplace_back(ToInt(parts[0]), parts.size() > 1 ? ToInt(parts[1]) : 0,
                             parts.size() > 2 && ToInt(parts[2]) == 1);
    }
    GameHelpers::Constitute(m_awards, static_cast<int>(m_datas.size()), false);
    for (std::size_t k = 0; k < m_datas.size() && k < m_awards.size(); ++k)
        if (Prop* icon = m_awards[k].Get())
            icon->Set(m_datas[k]);
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

void moYuGiftPanel::OnClickGain() {
    const MoHunMgr& mgr = MoHunMgr::instance();
    // Tested first, because the effect may still be on for a gift that has already been taken.
    if (mgr.m_MoYuGiftInfo && mgr.m_MoYuGiftInfo->is_get() == 1) {
        Post(80030);
        return;
    }
    const Engine::SceneObject* effect = m_effect.Get();
    if (effect && effect->active())
        MoHunMgr::instance().ReqGetMoYuGift();
    else
        Post(9101161);
}

// The refresh event closes the window instead of redrawing it; InitData fills it anew at the next
// opening.
void moYuGiftPanel::FreshShow() {
    Hide();
}

void moYuGiftPanel::Hide() {
    sceneObject()->set_active(false);
}

// --- page ---

void moYuPanel::OnCreate() {
    // A row that is not found leaves its member at the value it already had. Row 189 holds two
    // numbers split by ';': first the merge count, then the day, as mergeTimes and openDays read
    // them.
    if (const ConstDefineDef* row = ConstRow(189))
        m_openstrs = Split(row->m_value_list.view(), ';');
    if (const ConstDefineDef* row = ConstRow(194))
        allTimeSeconds = row->m_value_int;
    if (const ConstDefineDef* row = ConstRow(190))
        prizeallTimesSeconds = row->m_value_int;
    if (const ConstDefineDef* row = ConstRow(192))
        needRechargeMoney = row->m_value_int;
    if (const ConstDefineDef* row = ConstRow(191))
        m_prizeStr = std::string(row->m_value_list.view());
    if (const ConstDefineDef* row = ConstRow(193))
        m_enoughCount = row->m_value_int;
    UIEM::instance().AddEvent(UIEventEnum::MoYuPanelFresh, this, &moYuPanel::FreshData);
}

void moYuPanel::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::MoYuPanelFresh, this, &moYuPanel::FreshData);
    // The tasks are registered with TimeTaskManager and not with the page, so they have to be
    // removed there when the page goes.
    StopTimer(countDownTimer);
    StopTimer(prizecountDownTimer);
}

// Takes the pointer by reference in order to clear it: FreshData reads an empty pointer as "not
// running" and starts a new task only then. Calling this with no task running does nothing.
void moYuPanel::StopTimer(TaskPtr& timer) {
    if (timer)
        TimeTaskManager::instance().RemoveTask(timer);
    timer.reset();
}

// 0 stands for "no merge condition" and makes IsFirstOpenDay count from the server's opening
// instead. A missing or unreadable setting gives the same result.
std::int32_t moYuPanel::mergeTimes() const {
    return m_openstrs.size() >= 1 ? ToInt(m_openstrs[0]) : 0;
}

std::int32_t moYuPanel::openDays() const {
    return m_openstrs.size() >= 2 ? ToInt(m_openstrs[1]) : 0;
}

void moYuPanel::InitShow() {
    // The order counts here. The effect is hidden before FreshData, which may switch it on for a
    // fresh upgrade, and the page is active before FreshData, which starts the name routine only
    // on an active page.
    Active(m_effectTrans, false);
    sceneObject()->set_active(true);
    FreshData();
    if (moYuGiftPanel* gift = m_giftPanel.Get())
        gift->Hide();
}

// The configured day counts from 1 and the server day helpers from 0, hence the + 1. A setting of
// "0;3" matches when GetServerOpenDays gives 2; "2;1" matches when the server has merged exactly
// twice and GetServerMergeDays gives 0.
bool moYuPanel::IsFirstOpenDay() const {
    const std::int32_t merges = mergeTimes();
    if (merges != 0) {
        if (ActivityManager::instance().MergerServerTimes != merges)
            return false;
        return openDays() == GameHelpers::GetServerMergeDays() + 1;
    }
    return openDays() == GameHelpers::GetServerOpenDays() + 1;
}

void moYuPanel::FreshData() {
    const MoHunMgr::CopyInfo& copy = Copy();
    MoHunMgr& mgr = MoHunMgr::instance();
    const auto& demons = GhostDemonsDefManagerInstance::instance();
    // m_curDef becomes null for an unknown level, and the labels and timers then keep their last
    // state. Code that uses it later, such as OnClickEnterCopy, has to test it.
    m_curDef = demons.GetDataByID(copy.copy_level());
    if (!m_curDef)
        return;  // a copy level the table does not hold
    SetText(m_des, std::string(m_curDef->m_describe.view()));
    SetText(m_curLevelName1, std::string(m_curDef->m_name.view()));
    // A row for the following level means an upgrade is still possible; otherwise the upgrade area
    // gives way to m_max.
    if (demons.GetDataByID(StepUp(m_curDef->m_iD))) {
        Active(m_bottom, true);
        Active(m_max, false);
        SetText(m_tiaojian, Format(GameHelpers::Language(9101149), m_curDef->m_iD + 1));
        m_equipCount = 0;
        // Parts count from 1. A part helps only if its ghost is at least one level above the row's
        // id: with m_iD 3, ghosts of level 4 or more count. An empty slot or a ghost the table
        // does not hold counts as nothing.
        for (int part = 1; part <= kParts; ++part) {
            const auto* worn = mgr.CheckisEquip(part);
            _equip =
                worn ? GhostEquipmentDefManagerInstance::instance().GetDataByID(worn->ghost_id()) : nullptr;
            if (_equip && _equip->m_level >= m_curDef->m_iD + 1)
                ++m_equipCount;
        }
        // Both buttons go off first, so that exactly one of the two states is left showing.
        Active(m_levelUpBtn, false);
        Active(m_noLevelUpBtn, false);
        const bool ready = m_equipCount == kParts;
        Active(ready ? m_levelUpBtn : m_noLevelUpBtn, true);
        SetText(m_progress,
                Format(ready ? canCol : redCol, std::to_string(m_equipCount) + "/" + std::to_string(kParts)));
    } else {
        Active(m_bottom, false);
        Active(m_max, true);
    }
    // The text holds names, then ';', then scores, each list split by commas: "A,B,C;10,20,30".
    // Index 0 goes to the mobing labels, 1 to mojiang and 2 to mowang. A name that is lacking
    // shows as empty and a score as 0.
    const std::vector<std::string> boss = Split(m_curDef->m_bossInformation.view(), ';');
    const std::vector<std::string> names = boss.empty() ? std::vector<std::string>{} : Split(boss[0], ',');
    const std::vector<std::string> scores =
        boss.size() > 1 ? Split(boss[1], ',') : std::vector<std::string>{};
    const auto nameAt = [&](std::size_t i) { return i < names.size() ? names[i] : std::string(); };
    const auto scoreAt = [&](std::size_t i) {
        return Format(GameHelpers::Language(9101160), i < scores.size() ? scores[i] : std::string("0"));
    };
    SetText(m_mobingName, nameAt(0));
    SetText(m_mojiangName, nameAt(1));
    SetText(m_mowangName, nameAt(2));
    SetText(m_mobingJiFen, scoreAt(0));
    SetText(m_mojiangJiFen, scoreAt(1));
    SetText(m_mowangJiFen, scoreAt(2));
    SetText(m_leftCount, std::to_string(copy.rest_times()));
    SetText(m_haveJifen, std::to_string(copy.score()));

    // The timer callbacks hold this Ref and ask it for the page at each tick, so a tick that finds
    // no page does nothing.
    const Engine::Ref<moYuPanel> self(this);
    // With the count at m_enoughCount there is nothing left to wait for, so the countdown ends and
    // m_overlbl takes its place.
    if (copy.rest_times() == m_enoughCount) {
        ShowLabel(m_timelbl, false);
        Active(m_overlbl, true);
        StopTimer(countDownTimer);
    } else {
        ShowLabel(m_timelbl, true);
        Active(m_overlbl, false);
        // FreshData runs many times in the life of a page; without this test each run would add
        // another ticking task.
        if (!countDownTimer)
            countDownTimer = TimeTaskManager::instance().AddTask(
                [self](const std::any&) {
                    if (moYuPanel* page = self.Get())
                        page->CountDown();
                },
                0, 1, {});
    }

    Active(m_gainObj, false);
    const auto* gift = mgr.m_MoYuGiftInfo.get();
    const bool taken = gift && gift->is_get() == 1;
    const std::int32_t money = gift ? gift->money() : 0;
    // Outside the opening day the button appears only for a gift that is paid for and not yet
    // taken. On the day itself an untaken gift shows it even before payment, and the countdown
    // starts while money is still short.
    if (!IsFirstOpenDay()) {
        StopTimer(prizecountDownTimer);
        if (gift && !taken && money >= needRechargeMoney) {
            Active(m_gainObj, true);
            SetText(m_gainLbl, GameHelpers::Language(1010528));
        }
    } else if (gift && !taken) {
        Active(m_gainObj, true);
        if (money < needRechargeMoney && !prizecountDownTimer)
            prizecountDownTimer = TimeTaskManager::instance().AddTask(
                [self](const std::any&) {
                    if (moYuPanel* page = self.Get())
                        page->PrizeCountDown();
                },
                0, 1, {});
    }

    // The flag is used up here, so one upgrade plays the effect once. Switching it off and on
    // restarts an effect that is still showing from an earlier upgrade.
    if (mgr.isLevelUpBack) {
        mgr.isLevelUpBack = false;
        Active(m_effectTrans, false);
        Active(m_effectTrans, true);
    }
    if (sceneObject()->activeInHierarchy())
        (void)StartRoutine(LevelNameRoutine());
}

// m_curLevelName1 already shows the new level when this starts; m_curLevelName2 follows one second
// into the fade.
Engine::Routine moYuPanel::LevelNameRoutine() {
    if (Engine::UI::TweenAlpha* tween = m_tween.Get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (sceneObject()->activeInHierarchy())
        co_await Engine::Seconds{1.0f};
    // Read again after the wait, because a refresh in the meantime may have changed the level or
    // left no row. Routines that overlap therefore end on the same name.
    if (m_curDef)
        SetText(m_curLevelName2, std::string(m_curDef->m_name.view()));
}

void moYuPanel::CountDown() {
    // Widened to 64 bits before the addition so that the sum cannot overflow 32 bits. A last
    // recovery at 1000 with 600 seconds to wait ends at 1600.
    const std::int64_t end = static_cast<std::int64_t>(Copy().last_recover_time()) + allTimeSeconds;
    const std::string text = GameHelpers::countdown(end);
    // The end is recognised by its text: any string other than this one is taken as time still
    // running. Both countdowns depend on the helper returning exactly this language entry.
    if (text != GameHelpers::Language(100501004)) {
        SetText(m_timelbl, text);
        return;
    }
    // Stopped before asking for new data, so that the refresh that follows finds no task and can
    // start one for the next recovery.
    StopTimer(countDownTimer);
    MoHunMgr::instance().ReqMoYuInfo();
}

// The last argument picks the same basis as IsFirstOpenDay: merge days if a merge count is
// configured, opening days otherwise. At the end the button stays hidden until a refresh decides
// on it afresh.
void moYuPanel::PrizeCountDown() {
    const std::string text = GameHelpers::GetCountDownByAllSecondsServer(
        StepDown(openDays()), prizeallTimesSeconds, mergeTimes() != 0);
    if (text != GameHelpers::Language(100501004)) {
        SetText(m_gainLbl, text);
        return;
    }
    StopTimer(prizecountDownTimer);
    Active(m_gainObj, false);
}

void moYuPanel::OnClickEnterCopy() {
    if (!m_curDef)
        return;
    const std::int32_t copyId = m_curDef->m_copyId;
    // A player already inside the target map gets a message, and no request is sent.
    if (copyId == GameGlobalData::instance().mapData().m_mapID) {
        Post(1011149);
        return;
    }
    const PlayerData& player = GameHelpers::playerData();
    if (!GameHelpers::instance().CanTransferToCopyMap(copyId, player.m_info.m_level, player.m_zsLevel, true))
        return;
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
    request.set_copy_id(copyId);
    request.set_enter_type(kEnterType);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
}

void moYuPanel::OnClickLevelUp() {
    MoHunMgr::instance().ReqMoYuLevelUp();
}

// Hands over the price and award text that OnCreate loaded; the window compares them with the
// money paid at the moment it opens.
void moYuPanel::OnClickGiftBtn() {
    if (moYuGiftPanel* gift = m_giftPanel.Get())
        gift->InitData(needRechargeMoney, m_prizeStr);
}
