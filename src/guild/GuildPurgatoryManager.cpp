/*
 * Holds the client's state for the guild purgatory and moves it between table rows, server
 * messages and the UI. The manager's constructor builds the layers, the promotion steps and the
 * timed awards from tables. Requests go out through MapServer, and answers arrive in the
 * processers at the end, which pass them to the manager. The first info reply to reach Init()
 * fills the count, step and wave; later ones only adjust the count. Views learn of changes through
 * UIEM events, and two time tasks handle the change of day.
 */
#include "guild/GuildPurgatoryManager.h"

#include <cmath>

#include "config/MonsterPropertyDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/GuildTeamChat.h"
#include "config/tables/Instances.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "core/WrapInt.h"
#include "guild/GuildInfo.h"
#include "guild/GuildPurgatoryProcessers.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "platform/FieldCodec.h"
#include "platform/Time.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "social/TeamManager.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_guild_purgatory_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_guild_purgatory_promote);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_guild_purgatory_copy_award);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_guild_purgatory_copy_wave);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_guild_purgatory_fail);

namespace {

constexpr std::int32_t kGuildPurgatoryEnterType = 21;

// "id,count;..." prizes; an entry of fewer than two parts is skipped.
std::vector<PropData> Props(std::string_view text) {
    std::vector<PropData> props;
    for (std::string_view entry : Engine::text::Split(text, ';')) {
        const auto parts = Engine::text::Split(entry, ',');
        // Parts after the second are ignored: "101,5;7;102,1,9" gives 101 with count 5 and 102
        // with count 1, and drops the 7.
        if (parts.size() < 2)
            continue;
        std::int32_t id = 0, count = 0;
        TableHelper::TryParseInt32(parts[0], id);
        TableHelper::TryParseInt32(parts[1], count);
        props.emplace_back(id, count, false);
    }
    return props;
}

// Reads the one row with ID 1. The pointer may be null, and each caller here tests it before use.
const Guild_purgatory_infoDef* InfoRow() {
    return Guild_purgatory_infoDefManagerInstance::instance().GetDataByID(1);
}

using FloatingText::Tip;

void Reflush() {
    UIEM::instance().OnEvent(UIEventEnum::Guild_Purgatory_Reflush);
}

}  // namespace

GuildPurgatoryData::GuildPurgatoryData(const Guild_purgatoryDef* def) : m_def(def) {
    if (!def)
        return;
    m_purgatoryLayer = def->m_id;
    m_fighting = def->m_fighting;
    m_WaveShowAwardProps = Props(def->m_items.view());
    m_awardProps = Props(def->m_award.view());
    std::int32_t k = 0;
    for (std::string_view entry : Engine::text::Split(def->m_monster.view(), ';')) {
        // Counted before the checks, so a skipped entry leaves a gap: if the second of three is
        // malformed, the keys are 0 and 2. The boss is the monster at key 0, and when that entry
        // is skipped no other takes its place.
        const std::int32_t key = k++;
        const auto parts = Engine::text::Split(entry, ',');
        if (parts.size() != 2)
            continue;
        std::int32_t id = 0, count = 0;
        TableHelper::TryParseInt32(parts[0], id);
        TableHelper::TryParseInt32(parts[1], count);
        const MonsterPropertyDef* monster = MonsterPropertyDefManagerInstance::instance().GetDataByID(id);
        if (!monster) {
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "没找到怪物");
            continue;
        }
        m_dic.emplace(key, TargetMonster(std::string(monster->m_name), count));
        if (key == 0)
            m_boss = monster;
    }
    if (const Guild_purgatory_infoDef* info = InfoRow()) {
        m_copy = Copy_infoDefManagerInstance::instance().GetDataByID(info->m_copyId);
        if (m_copy)
            m_monsterProps = Props(m_copy->m_items.view());
    }
}

std::string GuildPurgatoryData::bossName() const {
    return m_boss ? std::string(m_boss->m_name) : std::string();
}

std::int32_t GuildPurgatoryData::bossLevel() const {
    return m_boss ? m_boss->m_level : 0;
}

std::string GuildPurgatoryData::sprite() const {
    return m_boss ? std::string(m_boss->m_head) : std::string();
}

// Keeps the address of the row, so the row must outlive this object; a temporary would leave m_def
// dangling.
GuildPurgatorySpecialAwardData::GuildPurgatorySpecialAwardData(const Guild_purgatory_special_awardDef& def)
    : m_def(&def), m_awardProps(Props(def.m_specialReward.view())) {}

std::int32_t GuildPurgatorySpecialAwardData::timeLimit() const {
    return m_def ? m_def->m_time : 0;
}

GuildPurgatoryManager::GuildPurgatoryManager() {
    for (const auto& [id, row] : Guild_purgatoryDefManagerInstance::instance().data()) {
        auto layer = std::make_shared<GuildPurgatoryData>(&row);
        // The key is read before the pointer is handed over.
        const std::int32_t number = layer->m_purgatoryLayer;
        m_data.Set(number, std::move(layer));
    }
    if (const Guild_purgatory_infoDef* info = InfoRow()) {
        std::int32_t step = 0;
        for (std::string_view entry : Engine::text::Split(info->m_guild_purgatory_spend.view(), ';'))
            m_spend.Set(++step, Spend(entry));
    }
    for (const auto& [id, row] : Guild_purgatory_special_awardDefManagerInstance::instance().data())
        m_specialAward.Set(row.m_time, std::make_shared<GuildPurgatorySpecialAwardData>(row));
    _mLastUpdateSurplusTime = GameHelpers::DTServerTime();
}

// Both tasks capture this, so they have to be removed before the object goes. HasInstance() is
// asked first so that shutdown does not call on a task manager that is already gone.
GuildPurgatoryManager::~GuildPurgatoryManager() {
    if (!TimeTaskManager::HasInstance())
        return;
    TimeTaskManager::instance().RemoveTask(m_updateSurplusTask);
    TimeTaskManager::instance().RemoveTask(requesTasktimeTask);
}

std::int32_t GuildPurgatoryManager::MaxPlus() const {
    // Steps are numbered from 1, so the size is also the number of the last step. An empty table
    // asks for step 0, which has no entry, and the result is 0.
    const Spend* last = GetSpend(static_cast<std::int32_t>(m_spend.size()));
    return last ? last->plus() : 0;
}

GuildPurgatoryData* GuildPurgatoryManager::Get(std::int32_t layer) const {
    const std::shared_ptr<GuildPurgatoryData>* found = m_data.Find(layer);
    return found ? found->get() : nullptr;
}

GuildPurgatorySpecialAwardData* GuildPurgatoryManager::GetSpecialAwardWithEndTime(
    std::int32_t seconds) const {
    // The first award whose time covers the given seconds wins, so the tightest fit depends on
    // iteration in ascending minutes. With awards at 5 and 10 minutes, 300 seconds gives the first
    // and 301 the second. The 64-bit product keeps large minutes from overflowing.
    for (const auto& [minutes, award] : m_specialAward)
        if (std::int64_t{minutes} * 60 >= seconds)
            return award.get();
    return nullptr;
}

void GuildPurgatoryManager::RequestFirstInit() {
    if (!m_isInit)
        RequestGuildPurgatoryInfo();
}

void GuildPurgatoryManager::RequestGuildPurgatoryInfo() {
    const Guild_purgatory_infoDef* info = InfoRow();
    const std::int64_t guild = GuildInfo::instance().GuildId();
    if (guild <= 0 || !info)
        return;
    ProtoNetWorkMessage::c2gs_league_guild_purgatory_info request;
    request.set_copy_id(info->m_copyId);
    request.set_guildid(guild);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_league_guild_purgatory_info);
}

// Checks team, leadership and remaining count in that order and shows only the first obstacle.
// True means the request was sent; the step changes later, when the reply reaches PlusSuccess() or
// ResetSuccess().
bool GuildPurgatoryManager::RequestFightUp() {
    const TeamManager& team = TeamManager::instance();
    if (team.m_teamID <= 0) {
        Tip(400004015);
        return false;
    }
    if (team.m_leaderID != GameGlobalData::instance().playerData().m_info.m_ID) {
        Tip(400004017);
        return false;
    }
    if (m_surplus <= 0) {
        Tip(400004016);
        return false;
    }
    const ProtoNetWorkMessage::c2gs_league_guild_purgatory_promote request;
    MapServer::instance().Send(&request,
                               ProtoNetWorkMessage::GameCode::cmd_c2gs_league_guild_purgatory_promote);
    return true;
}

bool GuildPurgatoryManager::RequestBeginGuildPrugatory() {
    const Guild_purgatory_infoDef* info = InfoRow();
    if (!info)
        return false;
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
    request.set_copy_id(info->m_copyId);
    request.set_enter_type(kGuildPurgatoryEnterType);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
    return true;
}

void GuildPurgatoryManager::AddUpdatEpurgatoryCountTimeTask() {
    TimeTaskManager& tasks = TimeTaskManager::instance();
    tasks.RemoveTask(m_updateSurplusTask);
    m_updateSurplusTask = tasks.AddTask([this](const std::any&) { UpdatEpurgatoryCount(); }, 0.0f, 2.0f, {});
}

// Waits until the server day differs from that of the last info reply, then swaps tasks: the check
// is removed and a repeated info request takes over. The replies reach Init(), which moves the day
// mark. A request task that already exists is not doubled.
void GuildPurgatoryManager::UpdatEpurgatoryCount() {
    if (GameHelpers::DTServerTime().Day() == _mLastUpdateSurplusTime.Day())
        return;
    TimeTaskManager& tasks = TimeTaskManager::instance();
    tasks.RemoveTask(m_updateSurplusTask);
    m_updateSurplusTask.reset();
    if (requesTasktimeTask)
        return;
    requesTasktimeTask = tasks.AddTask([this](const std::any&) { RequestGuildPurgatoryInfo(); }, 10.0f, 10.0f,
                                       [this] { RemoveRequestTimeTask(); }, {});
}

// Clearing the handle matters as much as removing the task: UpdatEpurgatoryCount() starts no new
// requests while it is set.
void GuildPurgatoryManager::RemoveRequestTimeTask() {
    if (TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(requesTasktimeTask);
    requesTasktimeTask.reset();
}

void GuildPurgatoryManager::Init(const ProtoNetWorkMessage::gs2c_league_guild_purgatory_info& msg) {
    _mLastUpdateSurplusTime = GameHelpers::DTServerTime();
    // Only the first reply sets wave, step and count together. Later ones compare the count: with
    // m_surplus at 3, a reply of 3 raises no event, while a reply of 2 is stored and raises one.
    // Step and wave keep their local values.
    if (!m_isInit) {
        m_currentWave = 1;
        hasReceiveFlg = true;
        m_spendPromote = msg.promote_num();
        m_surplus = msg.purgatory_count();
        Plus(m_spendPromote);
        m_isInit = true;
        Reflush();
    } else if (msg.purgatory_count() != m_surplus) {
        m_surplus = msg.purgatory_count();
        Reflush();
    }
    DebugHelper::Log(DebugTypeEnum::OtherLog, msg.ShortDebugString());
}

// m_deltaPlus is the next step's full plus, not the gain over the present one: with 10 now and 25
// next it is 25, not 15. A step GetSpend() cannot find counts as 0, for the cost too.
void GuildPurgatoryManager::Plus(std::int32_t step) {
    const Spend* now = GetSpend(step);
    m_plus = now ? now->plus() : 0;
    const Spend* next = GetSpend(StepUp(step));
    m_deltaPlus = next ? next->plus() : 0;
    m_cost = next ? next->cost() : 0;
}

void GuildPurgatoryManager::PlusSuccess() {
    // The step is advanced locally, Plus() derives its values from it, and the event comes last so
    // that listeners read the new ones.
    m_spendPromote = StepUp(m_spendPromote);
    Plus(m_spendPromote);
    Reflush();
}

void GuildPurgatoryManager::ResetSuccess() {
    SetSurplus(StepDown(m_surplus));
    m_currentWave = 1;
    m_spendPromote = 0;
    Plus(0);
}

void GuildPurgatoryManager::SetGuildPurgatoryCopyWave(std::int32_t wave) {
    m_currentWave = wave;
    UIEM::instance().OnEvent(UIEventEnum::CopyMap_RefreshNumber);
}

void GuildPurgatoryManager::CompleteGuildPurgatoryCopy() {
    // m_surplusCopyTime is used as a starting moment on the realTime() clock. The difference is
    // rounded up to whole minutes: 60 seconds show as 1, 61 as 2.
    const double seconds = static_cast<double>(Engine::Time::realTime()) - m_surplusCopyTime;
    const auto minutes = static_cast<std::int64_t>(std::ceil(seconds / 60.0));
    m_surplusCopyTime = 0;
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    hint->SetHint(
        HintType::Center | HintType::Text,
        Format(GameHelpers::GetLanguageString(400004012), minutes, GameHelpers::Language(10036)),
        GameHelpers::Language(70001),
        [] { UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal); });
}

namespace NetWorkMessage {

void Processergs2c_league_guild_purgatory_info::process() {
    GuildPurgatoryManager::instance().Init(*m_ProtoObj);
}

void Processergs2c_league_guild_purgatory_promote::process() {
    // Code 0 raises the step and 3 resets it; other codes leave the state as it was.
    if (m_ProtoObj->ret_code() == 0)
        GuildPurgatoryManager::instance().PlusSuccess();
    else if (m_ProtoObj->ret_code() == 3)
        GuildPurgatoryManager::instance().ResetSuccess();
}

void Processergs2c_league_guild_purgatory_copy_award::process() {
    GuildPurgatoryManager::instance().CompleteGuildPurgatoryCopy();
}

void Processergs2c_league_guild_purgatory_copy_wave::process() {
    GuildPurgatoryManager::instance().SetGuildPurgatoryCopyWave(m_ProtoObj->wave());
}

void Processergs2c_league_guild_purgatory_fail::process() {}

}  // namespace NetWorkMessage
