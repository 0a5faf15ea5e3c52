/*
 * Keeps the player's talent boss state and carries both directions of its traffic. The constructor
 * reads prices, limits and the boss pool from config tables through InitDef. After that the Req
 * methods send requests, and the Rec methods store what the replies bring and raise
 * TianFuBossUpdate or TianFu_SaoDang so windows redraw. Sending a request changes neither energy,
 * boss nor pool level; those wait for a reply. The registrations at the end tie the singleton to
 * login, role reset, item checks and the full-energy check.
 */
#include "boss/TianFuBossManager.h"

#include <string>

#include "boss/UIWorldBoss.h"
#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/Bosses.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "config/tables/TasksGuide.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "instance/CopyMapManager.h"
#include "items/ItemHooks.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "pay/VIPHelper.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHelper.h"

namespace {

// Callers test the result for null, so a missing row leaves the field at its default from the
// header.
const ConstDefineDef* Const(int id) {
    return ConstDefineDefManagerInstance::instance().GetDataByID(id);
}

// Text that doesn't parse counts as 0, so one bad cell keeps its place in the list and the entries
// after it keep their index.
std::int32_t ParseOrZero(std::string_view text) {
    std::int32_t v = 0;
    return TableHelper::TryParseInt32(text, v) ? v : 0;
}

void Raise(UIEventEnum key) {
    UIEM::instance().OnEvent(key);
}

void Floating(int languageId) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(languageId));
}

// For requests that carry no fields. Nothing ties M to the code at compile time, so the caller
// must pass the command that belongs to M.
template <class M>
void SendEmpty(ProtoNetWorkMessage::GameCode code) {
    const M request;
    MapServer::instance().Send(&request, code);
}

}  // namespace

TianFuBossManager::TianFuBossManager() {
    m_recoverPrice.reserve(4);
    InitDef();
}

// While the current map is still the copy itself, the flag stays set and waits for the next map
// change.
void TianFuBossManager::OnSceneChangeOver() {
    if (!isLeaveShow || GameGlobalData::instance().mapData().m_mapID == m_copyId)
        return;
    // Cleared before the hub is opened, so one visit to the copy reopens it at most once.
    isLeaveShow = false;
    if (UIWorldBoss* hub = UIManager::instance().OpenUI<UIWorldBoss>(ePanelShowStyle::CenterScaleBigNomal,
                                                                     EUICameraType::Normal))
        hub->SetCommand("8");
}

void TianFuBossManager::InitDef() {
    if (const ConstDefineDef* row = Const(123))
        m_poolLvUpItemID = row->m_value_int;
    const ConstDefineDef* need = Const(124);
    const std::vector<std::string_view> parts =
        SplitCell(need ? std::string_view(need->m_value_list) : std::string_view(), ';');
    // The list holds the cost of each step up, so there is one more level than there are costs.
    // With "5;10;20" the top level is 4 and the costs become {5, 10, 20, 0}, the last 0 standing
    // for the top level, which has no next step.
    m_maxPoolLv = static_cast<std::int32_t>(parts.size()) + 1;
    m_poolLvUpNeedItemCount.assign(parts.size() + 1, 0);
    for (std::size_t j = 0; j < parts.size(); ++j)
        m_poolLvUpNeedItemCount[j] = ParseOrZero(parts[j]);
    if (const ConstDefineDef* row = Const(126))
        m_refreshPrice = row->m_value_int;
    if (const ConstDefineDef* row = Const(127))
        m_maxEnergy = row->m_value_int;
    const ConstDefineDef* cost = Const(128);
    for (std::string_view part :
         SplitCell(cost ? std::string_view(cost->m_value_list) : std::string_view(), ';')) {
        // Each entry is a pair, so "10,50" becomes {10, 50}. A malformed entry is logged and
        // leaves no gap, which moves the later pairs up one index. The list is only appended to,
        // which works because InitDef runs once, from the constructor.
        const std::vector<std::string_view> pieces = SplitCell(part, ',');
        if (pieces.size() < 2) {
            DebugHelper::Log(DebugTypeEnum::OtherLog, "解析字符串出错");
            continue;
        }
        m_recoverPrice.push_back({ParseOrZero(pieces[0]), ParseOrZero(pieces[1])});
    }
    if (const ConstDefineDef* row = Const(130))
        m_unLockDay = row->m_value_int;
    m_bossPool.clear();
    // Groups the bosses by m_bossGroup. The pool points at the table's own rows instead of copying
    // them, so the rows must stay in place as long as the pool is used.
    for (const auto& entry : TalentBossDefManagerInstance::instance().data())
        m_bossPool[entry.second.m_bossGroup].push_back(&entry.second);
    // The highest purchase limit over the VIP rows, whatever the player's own level;
    // MyCurrentCanBuyMaxCount gives the player's own limit.
    for (const auto& entry : VipDefManagerInstance::instance().data())
        if (entry.second.m_giftBoss > m_maxBuyCount)
            m_maxBuyCount = entry.second.m_giftBoss;
    m_unlockSaoDangVipLv = 4;
}

// Raises the update event even when the value is unchanged.
void TianFuBossManager::set_MyEnergy(std::int32_t v) {
    m_myEnergy = v;
    Raise(UIEventEnum::TianFuBossUpdate);
}

void TianFuBossManager::set_MyBossId(std::int32_t v) {
    m_myBossId = v;
    Raise(UIEventEnum::TianFuBossUpdate);
}

std::int32_t TianFuBossManager::MyCurrentCanBuyMaxCount() const {
    const VipDef* vip =
        VipDefManagerInstance::instance().GetDataByID(VIPHelper::GetID(GameHelpers::playerData().m_vipLevel));
    return vip ? vip->m_giftBoss : 0;
}

// Returns null for an id without a row, which callers must check. The error is logged only with
// m_debugError on.
const TalentBossDef* TianFuBossManager::MyBoss() const {
    const TalentBossDef* def = TalentBossDefManagerInstance::instance().GetDataByID(m_myBossId);
    if (!def && DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::OtherLog,
                              "TalentBoss表里没有找到对应boss。ID:" + std::to_string(m_myBossId));
    return def;
}

// Turns the level, counted from 1, into an index: level 2 reads entry 1, which is 10 in a list of
// {5, 10, 20, 0}. A level outside the list is logged and costs 0.
std::int32_t TianFuBossManager::LvUpNeedItemCount() const {
    // The level comes from the server; the lowest int must not wrap on the step down.
    const std::int64_t index = static_cast<std::int64_t>(m_poolLv) - 1;
    if (index >= 0 && index < static_cast<std::int64_t>(m_poolLvUpNeedItemCount.size()))
        return m_poolLvUpNeedItemCount[static_cast<std::size_t>(index)];
    DebugHelper::Log(DebugTypeEnum::OtherLog, "数组索引出错了index：" + std::to_string(index));
    return 0;
}

// The level test must come first: the cost stored for the top level is 0, which any item count
// would meet.
bool TianFuBossManager::CanLvUp() const {
    return m_poolLv < m_maxPoolLv &&
           GameHelpers::playerData().m_items.GetPackageIDItemNum(m_poolLvUpItemID) >= LvUpNeedItemCount();
}

// The lock is tested first, so MyBoss doesn't log a missing row while the feature is still closed
// to the player.
bool TianFuBossManager::HaveCanChanllengeBoss() const {
    if (!CheckUnLock(false))
        return false;
    const TalentBossDef* boss = MyBoss();
    return boss && m_myEnergy >= boss->m_energyCost;
}

// An empty LockText is the sign for open, so a new lock condition there has to return a text.
bool TianFuBossManager::CheckUnLock(bool showNotice) const {
    const std::string why = LockText();
    if (why.empty())
        return true;
    if (showNotice)
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, why);
    return false;
}

std::string TianFuBossManager::LockText() const {
    const UnlockDef* unlock = UnlockDefManagerInstance::instance().GetDataByID(37);
    const std::int32_t needLevel = unlock ? unlock->m_level : 0;
    // It names what is missing: the level ("50级开启") or the server's day ("开服第3天开启").
    if (GameHelpers::level() < needLevel)
        return Format(GameHelpers::Language(304502021), needLevel);
    // The day count runs one behind the day shown: with m_unLockDay 3 this passes from a count of
    // 2 on. The level is tested earlier, so a player who lacks both is told about the level.
    if (GameHelpers::GetServerOpenDays() >= m_unLockDay - 1)
        return "";
    return Format(GameHelpers::Language(1011422), m_unLockDay);
}

std::int32_t TianFuBossManager::GetMaxQualityByPoolLv(std::int32_t group) const {
    std::int32_t best = 0;
    const auto it = m_bossPool.find(group);
    if (it != m_bossPool.end())
        for (const TalentBossDef* def : it->second)
            if (def->m_quality > best)
                best = def->m_quality;
    return best;
}

void TianFuBossManager::RequestData() {
    SendEmpty<ProtoNetWorkMessage::c2gs_talent_boss_info>(
        ProtoNetWorkMessage::GameCode::cmd_c2gs_talent_boss_info);
}

// Makes the talent boss copy the current item of CopyMapManager before asking the server for entry
// to it.
void TianFuBossManager::ReqChallenge() {
    CopyMapManager& copies = CopyMapManager::instance();
    copies.m_curItem = copies.Get(m_copyId);
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
    request.set_copy_id(m_copyId);
    request.set_enter_type(static_cast<int>(Map_Type::TalentBoss));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
}

void TianFuBossManager::ReqSaoDang() {
    SendEmpty<ProtoNetWorkMessage::c2gs_talent_boss_mopup>(
        ProtoNetWorkMessage::GameCode::cmd_c2gs_talent_boss_mopup);
    DebugHelper::Log(DebugTypeEnum::MsgLog, "请求扫荡");
}

void TianFuBossManager::ReqPoolLvUp() {
    SendEmpty<ProtoNetWorkMessage::c2gs_advance_boss_level>(
        ProtoNetWorkMessage::GameCode::cmd_c2gs_advance_boss_level);
}

void TianFuBossManager::ReqBuyEnergy() {
    SendEmpty<ProtoNetWorkMessage::c2gs_buy_energy>(ProtoNetWorkMessage::GameCode::cmd_c2gs_buy_energy);
}

void TianFuBossManager::ReqRefreshBoss() {
    SendEmpty<ProtoNetWorkMessage::c2gs_refresh_talent_boss>(
        ProtoNetWorkMessage::GameCode::cmd_c2gs_refresh_talent_boss);
}

void TianFuBossManager::RecData(const ProtoNetWorkMessage::gs2c_talent_boss_info* msg) {
    if (!msg)
        return;
    const auto& info = msg->info();
    set_MyEnergy(info.energy());
    m_energy_time = info.energy_time();
    m_buy_count = info.buy_count();
    set_MyBossId(info.boss_id());
    m_poolLv = info.level();
    // The setters above already raised this event while later fields still held old values; this
    // one follows once all five are stored.
    Raise(UIEventEnum::TianFuBossUpdate);
}

// Stores nothing itself: m_buy_count is written only by RecData. Codes other than 0 and 1 pass
// without a notice.
void TianFuBossManager::RecBuyEnergy(const ProtoNetWorkMessage::gs2c_buy_energy& msg) {
    if (msg.ret_code() == 0)
        Raise(UIEventEnum::TianFuBossUpdate);
    else if (msg.ret_code() == 1)
        Floating(70143);
}

void TianFuBossManager::RecRefreshBoss(const ProtoNetWorkMessage::gs2c_refresh_talent_boss& msg) {
    // The setter raises the update event, so none is raised here, unlike in RecPoolLvUp, which
    // writes m_poolLv directly.
    if (msg.ret_code() == 0)
        set_MyBossId(msg.boss_id());
    else if (msg.ret_code() == 1)
        Floating(70143);
}

void TianFuBossManager::RecPoolLvUp(const ProtoNetWorkMessage::gs2c_advance_boss_level& msg) {
    if (msg.ret_code() == 0) {
        m_poolLv = msg.level();
        Raise(UIEventEnum::TianFuBossUpdate);
    } else if (msg.ret_code() == 1) {
        Floating(1010798);
    }
}

void TianFuBossManager::RecSaoDang(const ProtoNetWorkMessage::gs2c_talent_boss_mopup& msg) {
    DebugHelper::Log(DebugTypeEnum::MsgLog, "天赋boss扫荡结果码：" + std::to_string(msg.ret_code()));
    if (msg.ret_code() != 0)
        return;
    // Built aside and then moved in, so the new result replaces the last one whole. A failed
    // mop-up has already returned and leaves the earlier items in place.
    std::vector<PropData> items;
    items.reserve(static_cast<std::size_t>(msg.items_size()));
    for (const auto& item : msg.items())
        if (item.item_id() != kHiddenMopUpItem)
            items.emplace_back(item.item_id(), item.num(), false);
    m_saoDangItems = std::move(items);
    Raise(UIEventEnum::TianFu_SaoDang);
}

// Role reset drops this state through Destroy, and the first requests after login ask the server
// for it again.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("TianFuBossManager.OnDestroy",
                                         [] { TianFuBossManager::instance().OnDestroy(); });
    EnterGameSteps::FirstRequests().Register("TianFuBossManager.RequestData",
                                             [] { TianFuBossManager::instance().RequestData(); });
}

// Marks the energy item and the pool upgrade item as the two that feed this feature. The ids are
// read at call time, so a change through set_EnergyItemId counts at once.
ORRIN_REGISTER {
    ItemHooks::FeedsTalentBoss().Set([](std::int32_t itemId) {
        const TianFuBossManager& tianFu = TianFuBossManager::instance();
        return itemId == tianFu.EnergyItemId() || itemId == tianFu.PoolLvUpItemID();
    });
}

ORRIN_REGISTER {
    HelperHooks::TalentBossEnergyFull().Set([] {
        const TianFuBossManager& boss = TianFuBossManager::instance();
        return boss.MyEnergy() >= boss.MaxEnergy();
    });
}
