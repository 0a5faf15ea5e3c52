/*
 * Builds the rows of the activity hall and of the all-play list, and carries out what a click on a
 * row does. Each source is turned into DailyActInfo records in PlayActInfoList, and
 * CreatePlayActivity draws that list on pooled row objects. For timed activities, DealWithTime
 * first rewrites the time text and works out the wait that OrderComparer sorts by; LookOf later
 * reads the rewritten text to choose button, badge and colour. A click on a row's button runs the
 * record's ClickEvent, which ends in ButtonOnClick or ClickDailyAct, while a click on the cell
 * raises DailyShowFresh and fills the detail pane.
 */
#include "activity/hub/LobbyActivity.h"

#include <algorithm>

#include "activity/hub/ActivityHooks.h"
#include "activity/hub/ActivityManager.h"
#include "activity/hub/AllPlayActivity.h"
#include "activity/hub/DailyManager.h"
#include "activity/hub/UIAllPlayActivity.h"
#include "activity/hub/UILobbyActivity.h"
#include "boss/UIWorldBoss.h"
#include "config/NpcDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Activities.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "core/audio/AudioManager.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "guild/GuildInfo.h"
#include "guild/UIGuild.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "protocol/block_31xxx.pb.h"
#include "pvp/NewShaBaKeTime.h"
#include "pvp/SabacWorshipDataMgr.h"
#include "pvp/SandCityManager.h"
#include "pvp/UINewShaBaKe.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/auto/AutoRealize.h"
#include "world/scene/MapData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<LobbyActivity> LobbyActivity::s_class =
    Engine::ClassInfo<LobbyActivity>("LobbyActivity")
        .Field("activityName", &LobbyActivity::activityName)
        .Field("tiaojian", &LobbyActivity::tiaojian)
        .Field("activityTime", &LobbyActivity::activityTime)
        .Field("activityDes", &LobbyActivity::activityDes);
const Engine::ClassInfo<LobbyItemCell> LobbyItemCell::s_class =
    Engine::ClassInfo<LobbyItemCell>("LobbyItemCell")
        .Field("m_select", &LobbyItemCell::m_select)
        .Method("OnClick", &LobbyItemCell::OnClick);

namespace {

constexpr std::int32_t kAllDay = 30088;
// The text under this number, found in an activity's time, tells DealWithTime that the time holds
// clock windows to parse.
constexpr std::int32_t kMarker = 300202002;
// In seconds. Entry is refused when less than this is left, so 180 seconds is too late and 181
// still passes.
constexpr std::int64_t kEntryMargin = 181;
// "需要等级{0}": the required level with its word, on the rows, the detail pane and the hint.
constexpr std::int32_t kNeedLevelText = 30116;

std::string AllDayText() {
    return GameHelpers::Language(kAllDay);
}

// "H:mm" on the given date; the smallest date when it does not read.
DateTime ParseClock(std::string_view piece, const DateTime& today) {
    const auto colon = piece.find(':');
    std::int32_t h = 0, m = 0;
    // Hours run from 0 to 23, so "24:00" does not read. "9:30" gives 34200 seconds after midnight.
    // The smallest date lies before any current time, so a start or end that fails to read counts
    // as already past.
    if (colon == std::string_view::npos || !TableHelper::TryParseInt32(piece.substr(0, colon), h) ||
        !TableHelper::TryParseInt32(piece.substr(colon + 1), m) || h < 0 || h > 23 || m < 0 || m > 59)
        return DateTime::MinValue();
    return today.AddSeconds(std::int64_t{h} * 3600 + std::int64_t{m} * 60);
}

// Pads both parts to two digits, so 9:05 becomes "09:05". LookOf parses the texts made from this.
std::string Clock(const DateTime& t) {
    const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(t.Hour()) + ":" + two(t.Minute());
}

// Yields at least one piece, even for an empty text, so callers may read the first piece
// unchecked. A separator at the end adds an empty last piece. The pieces point into the given
// text, which must stay alive and unchanged while they are used.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const auto at = text.find(sep, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos)
            return parts;
        from = at + 1;
    }
}

// The text after its first two characters (the marker), counted as characters, not bytes.
std::string_view AfterMarker(std::string_view text) {
    std::size_t at = 0;
    for (int n = 0; n < 2 && at < text.size(); ++n) {
        ++at;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so they are skipped together with
        // its first byte. Two three-byte characters therefore take off 6 bytes, and "ab10:00"
        // becomes "10:00".
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at;
    }
    return text.substr(at);
}

void Raise(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

void CloseHall() {
    UIManager::instance().Close<UILobbyActivity>(ePanelShowStyle::Nomal);
}

void CloseAllPlay() {
    UIManager::instance().CloseUI<UIAllPlayActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void FlyToFunction(std::int32_t function) {
    GameHelpers::GotoNPC(NpcDefManagerInstance::instance().getNpcByFunc(function));
}

bool Unlocked(Function_Type type, bool show) {
    return UnlockFunctionManager::IsUnlockByFunctionType(type, show);
}

}  // namespace

// Works on its own copy of the record and returns it with the time text and the timing filled in.
// The activity keeps its original text, so every rebuild parses that again and may pick another
// window as the day goes on.
LobbyActivity::DailyActInfo LobbyActivity::DealWithTime(DailyActInfo actinfo) {
    // Windows are read on the server's date: the server clock decides what runs today.
    const DateTime now = GameHelpers::DTServerTime();
    const DateTime today = now.Date();
    TimingPlayInfo info;
    // Both windows start out as the whole day, 00:00:00 to 23:59:59. A time without the marker
    // keeps these values and, while they hold, its own text as well.
    info.StartTime1 = info.StartTime2 = today;
    info.EndTime1 = info.EndTime2 = today.AddDays(1).AddSeconds(-1);
    bool twoWindows = true;
    const std::string marker = GameHelpers::Language(kMarker);
    const bool marked = !marker.empty() && actinfo.Time.find(marker) != std::string::npos;
    if (marked) {
        const std::vector<std::string_view> parts = Split(actinfo.Time, ';');
        // The marker is cut from the first part only, so the form is marker, window, ";", window.
        // "ab10:00-11:00;20:00-21:00" gives 10:00 to 11:00 and 20:00 to 21:00. A part without "-"
        // leaves its window at the whole day.
        if (parts.size() >= 2) {
            const std::string_view first = AfterMarker(parts[0]);
            if (const auto w = Split(first, '-'); w.size() >= 2) {
                info.StartTime1 = ParseClock(w[0], today);
                info.EndTime1 = ParseClock(w[1], today);
            }
            if (const auto w = Split(parts[1], '-'); w.size() >= 2) {
                info.StartTime2 = ParseClock(w[0], today);
                info.EndTime2 = ParseClock(w[1], today);
            }
        } else {
            twoWindows = false;
            const std::string_view only = AfterMarker(parts[0]);
            if (const auto w = Split(only, '-'); w.size() >= 2) {
                info.StartTime1 = ParseClock(w[0], today);
                info.EndTime1 = ParseClock(w[1], today);
            }
        }
    }
    const auto window = [](const DateTime& a, const DateTime& b) { return Clock(a) + "-" + Clock(b); };
    const bool in1 = info.StartTime1 < now && info.EndTime1 > now;
    const bool in2 = info.StartTime2 < now && info.EndTime2 > now;
    // The text shows the running window or, failing that, the next one to start. With windows
    // 10:00-11:00 and 20:00-21:00, at 12:00 the row shows "20:00-21:00" and waits 8 hours, or
    // 28800000 milliseconds. A running window leaves TempTime at its initial value.
    if (twoWindows) {
        if (in1) {
            if (marked)
                actinfo.Time = window(info.StartTime1, info.EndTime1);
        } else if (in2) {
            if (marked)
                actinfo.Time = window(info.StartTime2, info.EndTime2);
        } else if (info.StartTime1 > now) {
            info.TempTime = info.StartTime1.milliseconds() - now.milliseconds();
            actinfo.Time = window(info.StartTime1, info.EndTime1);
        } else if (info.StartTime2 > now) {
            info.TempTime = info.StartTime2.milliseconds() - now.milliseconds();
            actinfo.Time = window(info.StartTime2, info.EndTime2);
        } else {
            // With both windows past, the longest possible wait sorts the row behind those still
            // to come, and the text lists both windows on two lines.
            info.TempTime = kMaxDuration;
            info.IsTimeOut = true;
            actinfo.Time =
                window(info.StartTime1, info.EndTime1) + "\n" + window(info.StartTime2, info.EndTime2);
        }
    } else {
        if (!in1) {
            if (info.StartTime1 > now) {
                info.TempTime = info.StartTime1.milliseconds() - now.milliseconds();
            } else {
                info.TempTime = kMaxDuration;
                info.IsTimeOut = true;
            }
        }
        actinfo.Time = window(info.StartTime1, info.EndTime1);
    }
    actinfo.mTimingPlayInfo = info;
    return actinfo;
}

// All-day rows come first, then the shorter wait, then the smaller order number. Rows without
// timing or data count as 0 there. A row that starts in 10 minutes stands before one that starts
// in an hour, whatever their order numbers. Equal rows must return 0, since std::sort needs a
// strict ordering.
int LobbyActivity::OrderComparer::Compare(const DailyActInfo& x, const DailyActInfo& y) {
    const std::string allDay = AllDayText();
    const bool xAll = x.Time == allDay;
    const bool yAll = y.Time == allDay;
    if (xAll != yAll)
        return xAll ? -1 : 1;
    const std::int64_t xt = x.mTimingPlayInfo ? x.mTimingPlayInfo->TempTime : 0;
    const std::int64_t yt = y.mTimingPlayInfo ? y.mTimingPlayInfo->TempTime : 0;
    if (xt != yt)
        return xt < yt ? -1 : 1;
    const std::int32_t xo = x.dataBase ? x.dataBase->order() : 0;
    const std::int32_t yo = y.dataBase ? y.dataBase->order() : 0;
    return xo < yo ? -1 : (xo > yo ? 1 : 0);
}

// The first matching rule wins, so the order of the checks matters: an all-day row gets its button
// before the weekday flag is looked at.
LobbyActivity::RowLook LobbyActivity::LookOf(const DailyActInfo& info) {
    RowLook look;
    if (info.Time == AllDayText())
        return {RowState::GoButton, GreenColor, true, false};
    if ((info.Type == static_cast<int>(eActivityType::KungFu) ||
         info.Type == static_cast<int>(eActivityType::SandCityWar)) &&
        !info.Show)
        return {RowState::NoOpen, RedColor, false, true};
    // This activity's state comes from its own schedule, not from the row's text. A state not
    // listed returns the default look.
    if (info.Type == static_cast<int>(eActivityType::NewShaBaKe)) {
        switch (NewShaBaKeTime::State()) {
            case NewShaBaKeState::Prepared:
                return {RowState::NoOpen, RedColor, false, false};
            case NewShaBaKeState::Running:
                return {RowState::GoButton, GreenColor, true, false};
            case NewShaBaKeState::Finished:
                return {RowState::Over, NormalColor, false, false};
            default:
                return look;
        }
    }
    const DateTime now = GameHelpers::DTServerTime();
    const int h = now.Hour();
    const int m = now.Minute();
    // Expects the text as DealWithTime leaves it. For the two-line text "10:00-11:00\n20:00-21:00"
    // the second piece is "11:00\n20:00", whose hour reads as 11; at 21:30 that is enough to show
    // the row as over.
    const std::vector<std::string_view> pieces = Split(info.Time, '-');
    std::int32_t sh = 0, sm = 0, eh = 0, em = 0;
    // A text of another form reads as numbers 0: it shows as over for the rest of the day.
    if (pieces.size() >= 2) {
        const auto start = Split(pieces[0], ':');
        const auto end = Split(pieces[1], ':');
        if (start.size() >= 2) {
            TableHelper::TryParseInt32(start[0], sh);
            TableHelper::TryParseInt32(start[1], sm);
        }
        if (end.size() >= 2) {
            TableHelper::TryParseInt32(end[0], eh);
            TableHelper::TryParseInt32(end[1], em);
        }
    }
    // Compared in whole minutes, with the end minute included: a text of "10:00-11:00" shows the
    // button from 10:00 through 11:00 and is over from 11:01.
    if (h < sh || (h == sh && m < sm))
        return {RowState::NoOpen, RedColor, false, false};
    if (h > eh || (h == eh && m > em))
        return {RowState::Over, NormalColor, false, false};
    return {RowState::GoButton, GreenColor, true, false};
}

// Returns the number of the text that explains a refusal, or 0 when entry is allowed. It is more
// than a test: on success it has already sent the player to the NPC, so call it once per click.
std::int32_t LobbyActivity::EntryCheck(const DailyActivityDataBase& data, std::int32_t npcFunction,
                                       std::int32_t closedText) {
    if (data.state != eActivityStateType::Open)
        return closedText;
    if (data.m_endTime - GameHelpers::serverTime() < kEntryMargin)
        return 901069;
    FlyToFunction(npcFunction);
    return 0;
}

void LobbyActivity::MonsterSiegeButtonOnClick(DailyActivityDataBase* data) {
    if (data->state != eActivityStateType::Open) {
        Raise(GameHelpers::Language(900242));
    } else if (GameGlobalData::instance().mapData().m_mapID == data->mapId()) {
        // The map check stands before the time check, so a player already on the activity's map is
        // told that, even in the last minutes.
        Raise(GameHelpers::Language(900243));
    } else if (data->m_endTime - GameHelpers::serverTime() < kEntryMargin) {
        Raise(GameHelpers::Language(901069));
    } else {
        // This activity is entered by a request to the map server rather than by going to an NPC.
        ProtoNetWorkMessage::c2gs_pre_enter_map_activity request;
        request.set_activity_id(data->id());
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_map_activity);
        AutoRealize::instance().BeginAutoFight(false, 15.0f);
    }
}

// A null activity is ignored. The pointer is used only during the call; the row's click handler
// holds the shared pointer that keeps the activity alive meanwhile.
void LobbyActivity::ButtonOnClick(DailyActivityDataBase* data) {
    if (!data)
        return;
    // Keeps the hall open when the activity is closed, so the player can pick another row after
    // the refusal text. In any other state the hall closes, even if entry was refused for too
    // little time left.
    const auto closeUnlessClosed = [data] {
        if (data->state != eActivityStateType::Close)
            CloseHall();
    };
    // Shared path of the four activities entered through an NPC. The level is checked first, and a
    // player below it gets the hint with the hall left open. Otherwise EntryCheck either moves the
    // player or gives a text to show. The second argument is the text for an activity that is not
    // open.
    const auto family = [&](std::int32_t npc, std::int32_t closedText) {
        if (GameHelpers::level() < data->level()) {
            Raise(Format(GameHelpers::Language(kNeedLevelText), data->level()));
            return;
        }
        if (const std::int32_t refusal = EntryCheck(*data, npc, closedText))
            Raise(GameHelpers::Language(refusal));
        closeUnlessClosed();
    };
    switch (data->type) {
        case eActivityType::Feast:
            FlyToFunction(49);
            CloseHall();
            break;
        case eActivityType::MonsterSiege:
            MonsterSiegeButtonOnClick(data);
            closeUnlessClosed();
            break;
        case eActivityType::Dreamland:
            if (Unlocked(Function_Type::DreamLand_Fun, true))
                FlyToFunction(37);
            CloseHall();
            break;
        case eActivityType::KungFu:
            family(46, 30115);
            break;
        case eActivityType::ExorciseDemons:
            family(45, 70352);
            break;
        case eActivityType::BraveTrials:
            family(44, 70352);
            break;
        case eActivityType::FamTreasure:
            family(48, 70352);
            break;
        case eActivityType::SandCityWar:
            // Asked silently here, because the else branch raises its own level hint. The
            // Dreamland and BossHome cases pass true instead and raise no hint themselves.
            if (Unlocked(Function_Type::Guild_Fun, false)) {
                if (UIGuild* guild = UIManager::instance().OpenUI<UIGuild>(
                        ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal))
                    guild->SetCommand("4");
            } else {
                Raise(Format(GameHelpers::Language(kNeedLevelText), data->level()));
            }
            CloseHall();
            break;
        case eActivityType::BossHome:
            if (Unlocked(Function_Type::BossHome_Fun, true))
                FlyToFunction(35);
            CloseHall();
            break;
        case eActivityType::NewShaBaKe:
            UIManager::instance().OpenUI<UINewShaBaKe>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            CloseHall();
            break;
        case eActivityType::DoubleCarriage:
            DoubleCarriage();
            CloseHall();
            break;
        case eActivityType::GuildBoss:
            FlyToFunction(56);
            CloseHall();
            break;
        case eActivityType::GuildPVP:
            FlyToFunction(57);
            CloseHall();
            break;
        default:
            CloseHall();
            break;
    }
}

// Runs goal 16 from the hall, so the hall is what it hands over to be closed. CanFly does the same
// for the all-play window.
void LobbyActivity::DoubleCarriage() {
    const DailyInfoData* goal = DailyManager::instance().Find(16);
    if (!goal || !goal->m_def)
        return;
    AllPlayActivity::Transfer(*goal, CloseHall, true);
}

void LobbyActivity::CanFly(const DailyInfoData& goal) {
    if (goal.m_def)
        AllPlayActivity::Transfer(goal, CloseAllPlay, false);
}

void LobbyActivity::ClickDailyAct(const DailyInfoData& data) {
    if (!data.m_def)
        return;
    // The hall's goal rows act as the all-play rows do, flying without the NPC click.
    if (data.m_def->m_openType == 2 && UISpecialRingDataMgr::instance().HaveTransmit) {
        CanFly(data);
        return;
    }
    AllPlayActivity::ClickGoal(data.m_def->m_id);
}

void LobbyActivity::GuildBtnCallBack() {
    if (!GuildInfo::instance().GetIsUnLock(true))
        return;
    CloseAllPlay();
    UIManager::instance().ClearState();
    // The types are spelled out because a lambda is not itself a std::function and the event's
    // arguments would otherwise be deduced from the lambda's own type.
    UIEM::instance().OnEvent<bool, std::function<void()>>(
        UIEventEnum::BottomBtns, false, [] { GuildInfo::instance().SendMsgToGetGuildInfo(true, "4"); });
}

// --- the component ---

void LobbyActivity::OnCreate() {
    m_grid = Engine::Ref<Engine::UI::Grid>(
        UICommonMethod::FindComponent<Engine::UI::Grid>(sceneObject(), "PlayInfos/ScrollView/Grid"));
    m_itemGrid = Engine::Ref<Engine::UI::Grid>(
        UICommonMethod::FindComponent<Engine::UI::Grid>(sceneObject(), "DesInfo/Grid"));
    m_view = Engine::Ref<Engine::UI::ScrollView>(
        UICommonMethod::FindComponent<Engine::UI::ScrollView>(sceneObject(), "PlayInfos/ScrollView"));
    if (Engine::SceneObject* close = UICommonMethod::FindGameObject(sceneObject(), "PanelFrame/BtnClose")) {
        btnClose = Engine::Ref<Engine::SceneObject>(close);
        UICommonMethod::SetUiEventListenerClick(close, [](Engine::SceneObject*) {
            UIManager::instance().CloseUIPopState<UILobbyActivity>(ePanelShowStyle::Nomal);
        });
    }
    if (Engine::SceneObject* row =
            UICommonMethod::FindGameObject(sceneObject(), "PlayInfos/ScrollView/Grid/PlayInfo")) {
        // The row placed in the scene is both the template for clones and the first pooled row, so
        // it shows the first record itself. Without it CreatePlayActivity has nothing to clone and
        // draws no rows.
        m_prefab = Engine::Ref<Engine::SceneObject>(row);
        PlayActInfoObjList.push_back(m_prefab);
    }
    UIEM::instance().AddEvent(UIEventEnum::DailyShowFresh, this, &LobbyActivity::UpdateRightActivityInfo);
}

void LobbyActivity::OnDestroy() {
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::DailyShowFresh, this,
                                     &LobbyActivity::UpdateRightActivityInfo);
}

ORRIN_REGISTER {
    ActivityHooks::ActivitiesReplaced().Add([] {
        // The hook captures nothing and looks the hall up each time it fires, so it stays valid
        // while halls are opened and destroyed. No interface manager, no hall or no row component
        // simply means nothing to refresh.
        if (!UIManager::HasInstance())
            return;
        if (UILobbyActivity* hall = UIManager::instance().GetUI<UILobbyActivity>())
            if (LobbyActivity* rows = hall->sceneObject()->GetComponentInChildren<LobbyActivity>(true))
                rows->OnActivitiesReplaced();
    });
}

void LobbyActivity::OnActivitiesReplaced() {
    // A hidden hall builds its rows again when it is next shown.
    if (sceneObject()->activeInHierarchy())
        BuildSetTimePlayList();
}

void LobbyActivity::OnEnable() {
    InitSetTimePlayList();
}

// The sound belongs to showing the hall. A refresh from replaced data calls BuildSetTimePlayList
// directly and stays silent.
void LobbyActivity::InitSetTimePlayList() {
    AudioPlayHelper::PlaySFX("ButtonNormal");
    BuildSetTimePlayList();
}

void LobbyActivity::BuildSetTimePlayList() {
    PlayActInfoList.clear();
    std::vector<std::shared_ptr<ActivityDataBase>> activities;
    // Taking shared ownership lets the rows and their click handlers keep an activity alive after
    // the manager replaces its list. If the lock gives null, the cast below fails and the entry is
    // skipped.
    for (ActivityDataBase* base : ActivityManager::instance().GetTabActivity(eActivityTabType::DailyActivity))
        activities.push_back(base->weak_from_this().lock());
    if (SandCityManager::HasInstance() && SandCityManager::instance().m_Data)
        activities.push_back(SandCityManager::instance().m_Data);
    for (const std::shared_ptr<ActivityDataBase>& base : activities) {
        auto activity = std::dynamic_pointer_cast<DailyActivityDataBase>(base);
        if (!activity || activity->type == eActivityType::Dreamland)
            continue;
        const int weekday = GameHelpers::DTServerTime().DayOfWeek();
        // Sunday comes as 0 but the activity table counts it as 7, so days run from 1 for Monday
        // to 7.
        m_day = weekday == 0 ? 7 : weekday;
        DailyActInfo info;
        info.Id = activity->id();
        info.IconName = activity->icon();
        info.NeedLevel = std::to_string(activity->level());
        info.Name = activity->nameInt();
        info.Time = activity->activityTime();
        info.dataBase = activity;
        info.Type = static_cast<std::int32_t>(activity->type);
        const ActivityDef* def = activity->activityDef();
        const std::vector<std::int32_t> days =
            def ? TableHelper::GetIntArray(def->m_days.view(), ";") : std::vector<std::int32_t>();
        // True when today is in the ";" separated day list. An activity without a definition has
        // an empty list and so is not marked for today.
        info.Show = std::find(days.begin(), days.end(), m_day) != days.end();
        if (activity->type == eActivityType::SandCityWar)
            if (const GlobalVariableDef* global = GameHelpers::globalVariable();
                global && global->m_preDay == GameHelpers::GetServerOpenDays() + 1)
                info.Show = true;
        info.ClickEvent = [activity] { ButtonOnClick(activity.get()); };
        info = DealWithTime(std::move(info));
        info.ShowRedDot = activity->reminder;
        PlayActInfoList.push_back(std::move(info));
    }
    // Must follow DealWithTime, because the comparer reads the rewritten text and the wait.
    std::sort(PlayActInfoList.begin(), PlayActInfoList.end(), OrderComparer());
    CreatePlayActivity();
}

// Needs a goal with a definition, since m_def is read unchecked; the caller tests it. An
// unfinished goal gets the red dot, a finished one is marked for the end of the list.
LobbyActivity::DailyActInfo LobbyActivity::BuildDailyPlayInfo(const DailyInfoData& data) {
    DailyActInfo info;
    const Daily_goalDef& def = *data.m_def;
    info.Id = def.m_id;
    info.IconName = def.m_head;
    info.Name = def.m_name;
    info.Time = GameHelpers::Language(def.m_time == 0 ? kAllDay : def.m_time);
    if (data.IsDone())
        info.Finish = true;
    else
        info.ShowRedDot = true;
    // The handler keeps the id and finds the goal again at click time, so it does not depend on
    // this reference staying valid. A goal that has gone by then does nothing.
    const std::int32_t id = def.m_id;
    info.ClickEvent = [id] {
        AudioPlayHelper::PlaySFX("SFX_OpenUI");
        if (const DailyInfoData* goal = DailyManager::instance().Find(id))
            ClickDailyAct(*goal);
    };
    return info;
}

// The order of the pushes is the order on screen, as nothing sorts this list; CreatePlayActivity
// only moves finished goals to the end. Goals not found are left out. The rows 99, 100 and 101 are
// built by hand with their own click actions and carry no activity data.
void LobbyActivity::InitDailyPlayList() {
    const auto goals = [this](std::initializer_list<std::int32_t> ids) {
        for (std::int32_t id : ids)
            if (const DailyInfoData* goal = DailyManager::instance().Find(id); goal && goal->m_def)
                PlayActInfoList.push_back(BuildDailyPlayInfo(*goal));
    };
    goals({4, 5});
    DailyActInfo boss;
    boss.Id = 99;
    boss.Name = 900348;
    boss.Time = AllDayText();
    boss.ClickEvent = [] {
        AudioPlayHelper::PlaySFX("SFX_OpenUI");
        CloseAllPlay();
        UIManager::instance().OpenUI<UIWorldBoss>(ePanelShowStyle::CenterScaleBigNomal,
                                                  EUICameraType::Normal);
    };
    PlayActInfoList.push_back(std::move(boss));
    goals({16, 17, 19, 20});
    DailyActInfo guild;
    guild.Id = 101;
    guild.Name = 300200005;
    guild.Time = GameHelpers::Language(300201001);
    guild.ClickEvent = [] { GuildBtnCallBack(); };
    PlayActInfoList.push_back(std::move(guild));
    DailyActInfo castle;
    castle.Id = 100;
    castle.Name = 303000003;
    castle.Time = NewShaBaKeTime::ActivityTime();
    castle.ClickEvent = [] {
        UIManager::instance().OpenUI<UINewShaBaKe>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        CloseAllPlay();
    };
    PlayActInfoList.push_back(std::move(castle));
    CreatePlayActivity();
}

void LobbyActivity::CreatePlayActivity() {
    // Hides all pooled rows first, so that going from 5 records to 3 leaves the last two rows
    // hidden instead of showing old content.
    for (const auto& obj : PlayActInfoObjList)
        if (Engine::SceneObject* o = obj.Get())
            o->set_active(false);
    // The stable form matters: within the unfinished and the finished group, the rows keep the
    // order they were given.
    std::stable_partition(PlayActInfoList.begin(), PlayActInfoList.end(),
                          [](const DailyActInfo& info) { return !info.Finish; });
    for (std::size_t i = 0; i < PlayActInfoList.size(); ++i) {
        DailyActInfo& info = PlayActInfoList[i];
        // The pool grows by cloning its first row and is not shrunk. With one row and 5 records, 4
        // clones are made, and later builds reuse them.
        if (i >= PlayActInfoObjList.size()) {
            Engine::SceneObject* clone = PlayActInfoObjList.empty()
                                             ? nullptr
                                             : UICommonMethod::CreateNewObj(PlayActInfoObjList.front().Get());
            if (!clone)
                break;
            PlayActInfoObjList.emplace_back(clone);
        }
        Engine::SceneObject* obj = PlayActInfoObjList[i].Get();
        if (!obj)
            continue;
        obj->set_active(true);
        obj->set_name(std::to_string(info.Id != 0 ? info.Id : info.Name));
        LobbyItemCell* cell = obj->GetComponent<LobbyItemCell>();
        if (cell)
            cell->m_data = info.dataBase;
        if (i == 0)
            m_firstCell = Engine::Ref<LobbyItemCell>(cell);
        UICommonMethod::SetLabel(UICommonMethod::FindComponent<Engine::UI::Label>(obj, "name"),
                                 GameHelpers::Language(info.Name));
        std::int32_t need = 0;
        TableHelper::TryParseInt32(info.NeedLevel, need);
        // The figure with its word: "需要等级10", not a bare number beside the name.
        UICommonMethod::SetLabel(UICommonMethod::FindComponent<Engine::UI::Label>(obj, "condition"),
                                 GameHelpers::level() < need ? RedColor : GreenColor,
                                 Format(GameHelpers::Language(kNeedLevelText), info.NeedLevel));
        std::string time = info.Time;
        // The tables write a line break as "/n", which is turned into a real one here.
        for (std::size_t at = time.find("/n"); at != std::string::npos; at = time.find("/n", at + 1))
            time.replace(at, 2, "\n");
        auto* timeLabel = UICommonMethod::FindComponent<Engine::UI::Label>(obj, "time");
        UICommonMethod::SetLabel(timeLabel, time);
        Engine::SceneObject* go = UICommonMethod::FindGameObject(obj, "goBtn");
        Engine::SceneObject* dot = UICommonMethod::FindGameObject(obj, "goBtn/reddot");
        if (dot)
            dot->set_active(false);
        if (go) {
            // Copied out of the record because the list is cleared on the next build while the
            // button may still hold its listener.
            const std::function<void()> click = info.ClickEvent;
            UICommonMethod::SetUiEventListenerClick(go, [click](Engine::SceneObject*) {
                if (click)
                    click();
            });
        }
        const RowLook look = LookOf(info);
        // Exactly one of button, over mark and not-open mark is shown. An Unchanged look leaves
        // all three and the time colour as they were.
        if (look.state != RowState::Unchanged) {
            if (go)
                go->set_active(look.state == RowState::GoButton);
            if (Engine::SceneObject* over = UICommonMethod::FindGameObject(obj, "over"))
                over->set_active(look.state == RowState::Over);
            if (Engine::SceneObject* noOpen = UICommonMethod::FindGameObject(obj, "noOpen"))
                noOpen->set_active(look.state == RowState::NoOpen);
            if (timeLabel)
                timeLabel->set_color(look.timeColor);
        }
        // The dot comes from the record or from the look, and the look can also hold it back.
        // Writing it to the record leaves the flag set in PlayActInfoList.
        if (look.setRedDot)
            info.ShowRedDot = true;
        if (dot && info.ShowRedDot && !look.hideRedDot)
            dot->set_active(true);
    }
    if (Engine::UI::ScrollView* view = m_view.Get())
        view->ResetPosition();
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
    UpdateRightActivityInfo(m_firstCell.Get());
}

// Runs for a clicked cell through DailyShowFresh and for the first row after each build. The old
// selection mark is switched off before the new one goes on, which also works when both are the
// same cell.
void LobbyActivity::UpdateRightActivityInfo(LobbyItemCell* cell) {
    if (!cell)
        return;
    if (Engine::SceneObject* pre = m_PreSelect.Get())
        pre->set_active(false);
    m_PreSelect = cell->m_select;
    if (Engine::SceneObject* select = m_PreSelect.Get())
        select->set_active(true);
    auto data = std::dynamic_pointer_cast<DailyActivityDataBase>(cell->m_data);
    m_data = data;
    // Goal rows and the hand-made rows have no activity, so for them only the selection mark moves
    // and the detail pane keeps its text.
    if (!data)
        return;
    UICommonMethod::SetLabel(activityName.Get(), data->name());
    UICommonMethod::SetLabel(tiaojian.Get(), Format(GameHelpers::Language(kNeedLevelText), data->level()));
    // The time is taken from the row's record, not from the activity, so the pane shows the same
    // window that DealWithTime chose for the row.
    for (const DailyActInfo& info : PlayActInfoList)
        if (info.Id == data->id()) {
            UICommonMethod::SetLabel(activityTime.Get(), info.Time);
            break;
        }
    UICommonMethod::SetLabel(activityDes.Get(), data->content());
    const std::vector<PropData>& props = data->props();
    if (Engine::UI::Grid* grid = m_itemGrid.Get()) {
        // The item found in the scene becomes the first widget and the template for the rest.
        if (m_prop.empty())
            if (Prop* first = UICommonMethod::FindComponent<Prop>(grid->sceneObject(), "Item"))
                m_prop.emplace_back(first);
        if (!m_prop.empty() && m_prop.front())
            GameHelpers::Constitute(
                m_prop, std::max<int>(static_cast<int>(props.size()), static_cast<int>(m_prop.size())),
                m_prop.front().Get(), grid->transform(), false);
        for (std::size_t k = 0; k < m_prop.size(); ++k)
            if (Prop* prop = m_prop[k].Get()) {
                if (k < props.size())
                    prop->Set(props[k]);
                else
                    prop->Reset();
            }
        grid->Reposition();
    }
}

void LobbyItemCell::OnClick() {
    // The cell knows nothing of the hall: it sends itself in the event, and
    // UpdateRightActivityInfo takes the activity from its m_data.
    UIEM::instance().OnEvent(UIEventEnum::DailyShowFresh, this);
}
