/*
 * Tracks which bosses are alive, how long the dead ones take to return, and the player's boss home
 * time and daily purchases. Server replies fill liveMonsterList and boss_time, and getRefreshTime
 * turns a stored wait into a countdown by subtracting the time since startTime; changes are
 * announced as UI events. A purchase runs from BuyBossHome's prompt through OnBuy's request to
 * BuySuccess, which alone raises the count. That count is saved per role with the server's day,
 * and is read back only once the server clock is known.
 */
#include "boss/BossHomeData.h"
#include "boss/BossPages.h"

#include <algorithm>

#include "boss/WorldBossManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Bosses.h"
#include "config/tables/GlobalTunables.h"
#include "core/DebugHelper.h"
#include "core/ServerClock.h"
#include "core/TrackEventManager.h"
#include "core/WrapInt.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "login/EnterGameSteps.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "net/NetworkHooks.h"
#include "platform/Prefs.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHelper.h"

namespace {

// Monsters of this type take their respawn delay from WorldBossDef, by server day, instead of from
// their own row.
constexpr std::int32_t kFieldBoss = 6;
// Language id of the item name reported with the gold spent.
constexpr int kBoughtName = 1013228;

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as find would then match at every
// position.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

UIEventManager& Ui() {
    return UIEM::instance();
}

}  // namespace

// Without the global table the limits and prices keep their defaults. BuyNumGold is indexed by the
// purchases already made, so the list order is the price order.
BossHomeData::BossHomeData() {
    if (const BossHomeShowDef* first = BossHomeShowDefManagerInstance::instance().GetDataByID(1))
        m_currentItem = first;
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    if (!global)
        return;
    m_BuyLimit = global->m_bosshome_limit;
    m_WarningTime = global->m_bosshome_warn_time;
    m_PerTime = global->m_bosshome_per_time;
    if (global->m_bosshome_cost.empty())
        return;
    for (const std::string& part : TableHelper::NormalDecode(global->m_bosshome_cost)) {
        std::int32_t price = 0;
        // A price that cannot be read would shift every later one onto the wrong purchase.
        if (!TableHelper::TryParseInt32(part, price)) {
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::OtherLog, "bosshome_cost: not a price: " + part);
            break;
        }
        BuyNumGold.push_back(price);
    }
}

void BossHomeData::RequestBossHomeInfo() {
    const ProtoNetWorkMessage::c2gs_boss_home_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_boss_home_info);
}

void BossHomeData::RequestMonsterState() {
    const ProtoNetWorkMessage::c2gs_boss_home_status request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_boss_home_status);
}

// Whole seconds since startTime, the fraction cut off: 2999 ms count as 2.
std::int64_t BossHomeData::Elapsed() const {
    return (GameHelpers::DTServerTime().milliseconds() - startTime.milliseconds()) / 1000;
}

// Keeps an id from being listed twice and raises no event, so UpdateData can add many bosses and
// announce them once.
void BossHomeData::AddLive(std::int32_t id) {
    if (!IsAlive(id))
        liveMonsterList.push_back(id);
}

// Rebuilds both lists from three sources: this reply, WorldBossManager's bosses and the stored
// world map message. startTime is taken first, as it is the zero point for the waits written
// below.
void BossHomeData::UpdateData(const ProtoNetWorkMessage::gs2c_boss_home_info& msg) {
    startTime = GameHelpers::DTServerTime();
    liveMonsterList.clear();
    boss_time.clear();
    // Here the time is already a wait in seconds: 0 means alive, and a negative value is skipped.
    for (const auto& entry : msg.refresh_time()) {
        if (entry.time() == 0)
            AddLive(entry.id());
        else if (entry.time() > 0)
            boss_time[entry.id()] = entry.time();
    }
    const std::int64_t now = GameHelpers::serverTime();
    for (const WorldBossInfo* boss : WorldBossManager::instance().GetList()) {
        // These sources give a point in time, so the wait is the difference from now: m_cd 1000 at
        // now 940 stores 60, and at now 1000 or later the boss is alive.
        const std::int64_t wait = boss->m_cd - now;
        left = static_cast<std::int32_t>(wait);
        if (wait <= 0)
            AddLive(boss->m_def->m_id);
        else
            boss_time[boss->m_def->m_id] = left;
    }
    // Empty until UpdateWorldMapBossData has stored a message.
    if (m_worldMapBoss) {
        for (const auto& info : m_worldMapBoss->infos()) {
            const std::int64_t wait = info.next_refresh_time() - now;
            leaft_worldMap = static_cast<std::int32_t>(wait);
            if (wait <= 0)
                AddLive(info.monster_data_id());
            else
                boss_time[info.monster_data_id()] = leaft_worldMap;
        }
    }
    Ui().OnEvent(UIEventEnum::CopyMap_RefreshBossHomeTime);
}

void BossHomeData::UpdateStatus(const ProtoNetWorkMessage::gs2c_boss_home_status& msg) {
    liveMonsterList.assign(msg.live_ids().begin(), msg.live_ids().end());
    // Kept as sent, whereas m_BossHomeTime below is held at zero or more.
    m_BossHomeMonsterTime = msg.rest_time();
    // The status reply's rest time is the boss-home time the player holds, in seconds.
    m_BossHomeTime = static_cast<float>(std::max(0, msg.rest_time()));
    startTime = GameHelpers::DTServerTime();
    Ui().OnEvent(UIEventEnum::CopyMap_BossHomeRefreshMonster);
    Ui().OnEvent(UIEventEnum::CopyMap_BossHomeInit);
    Ui().OnEvent(UIEventEnum::CopyMap_RefreshBossHomeTime);
}

// The false sent with BossMapStateFresh means not dead, which hides the death tip on the boss's
// marker.
void BossHomeData::AddLiveMonster(std::int32_t id) {
    AddLive(id);
    Ui().OnEvent(UIEventEnum::CopyMap_BossHomeInit);
    Ui().OnEvent<std::int32_t, bool>(UIEventEnum::BossMapStateFresh, id, false);
}

// Seconds from death to return, or nothing when a table row is missing or an interval pair cannot
// be read.
std::optional<std::int32_t> BossHomeData::RespawnDelay(std::int32_t id) {
    const MonsterPropertyDef* monster = MonsterPropertyDefManagerInstance::instance().GetDataByID(id);
    if (!monster)
        return std::nullopt;
    if (monster->m_monster_type != kFieldBoss)
        return monster->m_interval;
    const WorldBossDef* boss = WorldBossDefManagerInstance::instance().GetDataByID(id);
    if (!boss)
        return std::nullopt;
    // The pairs are "day,seconds" and must be in rising order of day, as the loop stops at the
    // first later one. With 1,600 then 5,1200 and three open days, today is 4 and the delay is
    // 600; one day later it is 1200. If even the first pair lies ahead, the delay is 0.
    const std::int32_t today = GameHelpers::GetServerOpenDays() + 1;
    std::int32_t delay = 0;
    for (const std::string& pair : TableHelper::NormalDecode(boss->m_interval)) {
        const std::size_t comma = pair.find(',');
        std::int32_t day = 0, seconds = 0;
        if (comma == std::string::npos ||
            !TableHelper::TryParseInt32(std::string_view(pair).substr(0, comma), day) ||
            !TableHelper::TryParseInt32(std::string_view(pair).substr(comma + 1), seconds))
            return std::nullopt;
        if (day > today)
            break;
        delay = seconds;
    }
    return delay;
}

// Taken off the live list before the delay is looked up, so the boss counts as dead even when the
// tables give no delay.
void BossHomeData::RemoveLiveMonster(std::int32_t id) {
    std::erase(liveMonsterList, id);
    const std::optional<std::int32_t> delay = RespawnDelay(id);
    if (!delay)
        return;
    // getRefreshTime subtracts Elapsed, so it is added here: a delay of 600 at 50 elapsed seconds
    // is stored as 650 and reads as 600 now, 599 a second later.
    boss_time[id] = static_cast<std::int32_t>(*delay + Elapsed());
    Ui().OnEvent<std::int32_t, bool>(UIEventEnum::BossMapStateFresh, id, true);
    Ui().OnEvent(UIEventEnum::CopyMap_BossHomeInit);
}

// Only stored; the next UpdateData merges it into the lists.
void BossHomeData::UpdateWorldMapBossData(const ProtoNetWorkMessage::gs2c_boss_refresh_info& msg) {
    m_worldMapBoss = msg;
}

// An update that carries info is taken as the death of that boss.
void BossHomeData::UpdateWorldMapBossState(const ProtoNetWorkMessage::gs2c_update_boss_refresh_info& msg) {
    if (!msg.has_info())
        return;
    RemoveLiveMonster(msg.info().monster_data_id());
}

bool BossHomeData::IsAlive(std::int32_t id) const {
    return std::find(liveMonsterList.begin(), liveMonsterList.end(), id) != liveMonsterList.end();
}

// Not a pure read: once the wait has run out it lists the boss as alive and tells the map markers.
// An empty text means there is no countdown to show.
std::string BossHomeData::getRefreshTime(std::int32_t id) {
    const auto entry = boss_time.find(id);
    if (entry == boss_time.end())
        return {};
    // 3725 seconds left split into 1 hour, 2 minutes and 5 seconds.
    const std::int64_t remaining = entry->second - Elapsed();
    if (remaining > 0)
        return BossPages::TwoDigits(remaining / 3600) + ":" + BossPages::TwoDigits(remaining / 60 % 60) +
               ":" + BossPages::TwoDigits(remaining % 60);
    AddLive(id);
    Ui().OnEvent<std::int32_t, bool>(UIEventEnum::BossMapStateFresh, id, false);
    return {};
}

// Both must hold: no time left and no purchase left to make.
bool BossHomeData::IsTimeUseOut() const {
    return m_BossHomeTime <= 0 && m_buynum >= m_BuyLimit;
}

// Price of the next purchase: with prices 50 and 100, a count of 1 gives 100 and a count of 2
// gives -1, meaning no price is listed.
std::int32_t BossHomeData::GetCoinNum() const {
    if (m_buynum >= 0 && m_buynum < static_cast<std::int32_t>(BuyNumGold.size()))
        return BuyNumGold[static_cast<std::size_t>(m_buynum)];
    return -1;
}

// With time left, the prompt offers entering or buying more; without it, closing or buying. In the
// second text a limit of 3 with 1 bought shows 2 remaining.
void BossHomeData::BuyBossHome(bool hasTime) {
    const std::int32_t cost = GetCoinNum();
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    const HintType type = HintType::Both | HintType::Text;
    // Looks the instance up when pressed, so the prompt holds no pointer to this object.
    const UICommonHint::Action buy = [] { BossHomeData::instance().OnBuy(); };
    if (hasTime) {
        hint->SetHint(
            type, Format(GameHelpers::Language(300900010), cost, m_PerTime), GameHelpers::Language(300900009),
            [] { BossHomeData::instance().EnterBossHomeMap(); }, GameHelpers::Language(300014), buy);
    } else {
        // The table writes a line break as "/n", which is turned into a real one before the
        // numbers are filled in.
        const std::string text = ReplaceAll(GameHelpers::Language(300900003), "/n", "\n");
        hint->SetHint(
            type, Format(text, cost, 1, m_BuyLimit, m_BuyLimit - m_buynum), GameHelpers::Language(70002),
            [] { ClostHint(); }, GameHelpers::Language(300014), buy);
    }
}

void BossHomeData::OnBuy() {
    const PlayerData& player = GameHelpers::playerData();
    // Widened to 64 bits, so adding the two balances cannot overflow.
    const std::int64_t gold = player.m_gold;
    const std::int64_t bound = player.m_bindGold;
    // Priced again at the press, since the count may have changed while the prompt was open.
    const std::int64_t cost = GetCoinNum();
    if (gold + bound < cost) {
        UIHelper::ShowNoGold();
        return;
    }
    ClostHint();
    const ProtoNetWorkMessage::c2gs_buy_boss_home request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_buy_boss_home);
    // Reported when the server confirms: a refused purchase spends nothing.
    m_pendingGoldSpend = bound < cost ? cost - bound : 0;
}

// The day is checked before the count is raised: 3 purchases from yesterday become 0, then 1, and
// that 1 is what StoreBuys saves.
void BossHomeData::BuySuccess() {
    // Each confirmed purchase counts (the next one's price follows it); the time it bought comes
    // with the status the server is asked for again.
    RollOverBuys();
    m_buynum = StepUp(m_buynum);
    StoreBuys();
    RequestMonsterState();
    Ui().OnEvent(UIEventEnum::CopyMap_RefreshBossHomeTime);
    // Holds only the part bound gold did not cover: a cost of 100 with 30 bound reports 70.
    // Clearing it keeps a later confirmation from reporting the same spend again.
    if (m_pendingGoldSpend > 0) {
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, GameHelpers::Language(kBoughtName), 1,
                                    static_cast<float>(m_pendingGoldSpend), AssetType::Gold);
        m_pendingGoldSpend = 0;
    }
    Ui().OnEvent(UIEventEnum::NewMessage, Format(GameHelpers::Language(300900004), m_buynum));
    // A purchase made inside the boss home leaves the player where they are.
    if (SceneHelper::s_currentMapType != Map_Type::BossHome)
        EnterBossHomeMap();
}

// Closes the prompt and raises an event; the move itself is up to the event's listeners.
void BossHomeData::EnterBossHomeMap() {
    ClostHint();
    Ui().OnEvent(UIEventEnum::CopyMap_EnterBossHomeMap);
}

void BossHomeData::ClostHint() {
    UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

namespace {

// The server's day, as the game server counts it: whole days of its clock since 1970, wherever
// the device is.
std::int64_t ServerDay() {
    const std::int64_t ms = ServerClock::Now();
    // Rounds down for times before 1970 as well: -1 ms gives day -1, where plain division would
    // give 0.
    return ms >= 0 ? ms / 86400000 : (ms - 86399999) / 86400000;
}

}  // namespace

// The role id keeps the counts of several roles on one device apart.
std::string BossHomeData::BuysKey(std::int64_t roleId) {
    return "bossHomeBuys:" + std::to_string(roleId);
}

// Starts from zero, so every early return below leaves no purchases counted.
void BossHomeData::RestoreBuys() {
    const std::int64_t role = GameHelpers::playerData().m_info.m_ID;
    m_buynum = 0;
    m_buyDay.reset();
    // Until the server's time is heard the day is the device's, which may be another: the count
    // is read once the server's clock is known.
    m_restorePending = !ServerClock::Known();
    if (m_restorePending)
        return;
    const std::int64_t today = ServerDay();
    // Set even when nothing is stored, so that a later change of day can be noticed.
    m_buyDay = today;
    if (role == 0)
        return;
    const std::string text = Engine::Prefs::Instance().GetString(BuysKey(role));
    if (text.empty())
        return;
    // The text is "day,count" as StoreBuys writes it: "20000,2" restores 2 on day 20000 and 0 on
    // day 20001. A count above a positive limit is cut down to it.
    const std::size_t comma = text.find(',');
    std::int32_t day = 0, count = 0;
    if (comma == std::string::npos ||
        !TableHelper::TryParseInt32(std::string_view(text).substr(0, comma), day) ||
        !TableHelper::TryParseInt32(std::string_view(text).substr(comma + 1), count) || count < 0) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "boss home: unreadable purchase count: " + text);
        return;
    }
    // Yesterday's purchases do not limit today's.
    if (day == today)
        m_buynum = m_BuyLimit > 0 ? std::min(count, m_BuyLimit) : count;
}

// Runs before a purchase is counted. It first makes up a restore that was waiting for the clock,
// then zeroes the count if the day has moved on since m_buyDay.
void BossHomeData::RollOverBuys() {
    if (m_restorePending && ServerClock::Known())
        RestoreBuys();
    const std::int64_t today = ServerDay();
    if (m_buyDay && *m_buyDay != today) {
        m_buyDay = today;
        m_buynum = 0;
    }
}

void BossHomeData::OnServerTime() {
    // Nothing to do while the day is unchanged, or before any day has been recorded, unless a
    // restore is waiting.
    if (!m_restorePending && (!m_buyDay || *m_buyDay == ServerDay()))
        return;
    // The first server time of the login, or a new server day: the count is the store's for the
    // server's day, shown at once.
    RestoreBuys();
    Ui().OnEvent(UIEventEnum::CopyMap_RefreshBossHomeTime);
}

// The same day goes into m_buyDay and the saved text, so memory and store agree. The format has to
// match what RestoreBuys parses.
void BossHomeData::StoreBuys() {
    const std::int64_t role = GameHelpers::playerData().m_info.m_ID;
    // Role 0 is neither saved nor restored.
    if (role == 0)
        return;
    const std::int64_t today = ServerDay();
    m_buyDay = today;
    Engine::Prefs& prefs = Engine::Prefs::Instance();
    prefs.SetString(BuysKey(role), std::to_string(today) + "," + std::to_string(m_buynum));
    // A purchase is rare and paid for: it reaches the disk at once.
    prefs.Save();
}

ORRIN_REGISTER {
    // A new login knows its purchases and, from the server's status, the time it still holds.
    EnterGameSteps::FirstRequests().Register("BossHomeData.RestoreBuys", [] {
        BossHomeData::instance().RestoreBuys();
        BossHomeData::RequestMonsterState();
    });
    NetworkHooks::ServerTimeHeard().Add([] {
        // Hearing the time does not create the data; it matters only if an instance already
        // exists.
        if (BossHomeData::HasInstance())
            BossHomeData::instance().OnServerTime();
    });
}

// The callbacks above look the instance up on each call, so none of them carries a pointer across
// a role reset.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("BossHomeData", [] { EnterGameSteps::Forget<BossHomeData>(); });
}
