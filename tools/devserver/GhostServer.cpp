/*
 * Runs a role's ghosts: a bag of counts, the worn parts with their levels, a copy with limited
 * entries, a score that pays for draws and purchases, and a chain of soul tasks. Handle answers
 * the client's messages, while Killed, EnterCopy and LeftCopy feed in what happens in play. All of
 * them work on the Role record that Of finds or creates. Kills raise the score and the current
 * task's progress; the panel and shop messages turn score back into ghosts. Entries recover by
 * elapsed time, worked out when they are needed and not by a timer.
 */
#include "GhostServer.h"
#include "GameCodeId.h"

#include <algorithm>

#include "TableFile.h"
#include "WireRange.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/SoulsArtifacts.h"
#include "protocol/GameCode.h"
#include "protocol/block_19xxx.pb.h"
#include "protocol/block_324xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

template <class M>
bool Parse(const std::string& body, M& out) {
    // False on a malformed body, which lets callers join parsing and their other conditions in one
    // expression.
    return out.ParseFromString(body);
}

}  // namespace

GhostData::GhostData()
    : ghosts(std::make_unique<GhostEquipmentDefManager>()),
      strengths(std::make_unique<GhostStrengthenDefManager>()),
      demons(std::make_unique<GhostDemonsDefManager>()),
      soulTasks(std::make_unique<WeaponSoulTaskDefManager>()),
      monsters(std::make_unique<GhostMonsterDefManager>()),
      consts(std::make_unique<ConstDefineDefManager>()) {}
GhostData::~GhostData() = default;

// Loading ends at the first table that fails, and the tables after it stay unloaded.
bool GhostData::Load(const std::string& resources, std::string* error) {
    return LoadTable(*ghosts, resources, error) && LoadTable(*strengths, resources, error) &&
           LoadTable(*demons, resources, error) && LoadTable(*soulTasks, resources, error) &&
           LoadTable(*monsters, resources, error) && LoadTable(*consts, resources, error);
}

// A role seen for the first time is created with one each of the first three ghosts in the table's
// order, or fewer if the table is shorter. Later calls return the same record.
GhostServer::Role& GhostServer::Of(std::int64_t role) {
    const auto found = m_roles.find(role);
    if (found != m_roles.end())
        return found->second;
    Role& made = m_roles[role];
    int given = 0;
    for (const auto& [id, row] : m_data.ghosts->data()) {
        if (given++ == 3)
            break;
        Add(made, id, 1);
    }
    return made;
}

// Returns 0 for a ghost the bag has no entry for, so callers need not tell absent from none.
int GhostServer::Count(const Role& r, int ghost) {
    for (const auto& [id, n] : r.bag)
        if (id == ghost)
            return n;
    return 0;
}

// Keeps one bag entry per ghost, with a count above zero. An entry that drops to zero or below is
// erased, and taking from a ghost not held does nothing.
void GhostServer::Add(Role& r, int ghost, int delta) {
    for (auto it = r.bag.begin(); it != r.bag.end(); ++it)
        if (it->first == ghost) {
            it->second += delta;
            if (it->second <= 0)
                r.bag.erase(it);
            // Leaves at once, since the erase above makes the iterator unusable.
            return;
        }
    if (delta > 0)
        r.bag.emplace_back(ghost, delta);
}

// Sends the counts as they stand now, so it must come after Add. A ghost no longer held is sent
// with 0.
void GhostServer::PushBag(const Role& r, const std::vector<int>& ghosts, const ItemStore::Send& send) const {
    ProtoNetWorkMessage::gs2c_ghost_update_bag push;
    for (int ghost : ghosts) {
        auto* b = push.add_update_bag();
        b->set_ghost_id(ghost);
        b->set_num(Count(r, ghost));
    }
    send(Id(GameCode::cmd_gs2c_ghost_update_bag), push);
}

void GhostServer::SendInfo(const Role& r, const ItemStore::Send& send) const {
    ProtoNetWorkMessage::gs2c_ghost_info info;
    // Parts whose ghost was taken off are sent too, with ghost 0, because their record still holds
    // the level.
    for (const auto& [part, w] : r.worn) {
        auto* e = info.add_equip();
        e->set_part(part);
        e->set_ghost_id(w.ghost);
        e->set_level(w.level);
    }
    for (const auto& [id, n] : r.bag) {
        auto* b = info.add_bag();
        b->set_ghost_id(id);
        b->set_num(n);
    }
    send(Id(GameCode::cmd_gs2c_ghost_info), info);
}

void GhostServer::SendSoulTask(const Role& r, const ItemStore::Send& send) const {
    ProtoNetWorkMessage::gs2c_wuhun_task_info info;
    info.set_task_data_id(r.soulTask);
    info.set_task_state(r.soulState);
    info.set_task_progress(r.soulProgress);
    send(Id(GameCode::cmd_gs2c_wuhun_task_info), info);
}

// Makes a task current and clears progress, state and claim together, so nothing carries over from
// the task before. An id without a row, such as the end of a chain, leaves the role with task 0.
void GhostServer::Reach(Role& r, int task) const {
    const WeaponSoulTaskDef* row = m_data.soulTasks->GetDataByID(task);
    r.soulTask = row ? task : 0;
    r.soulProgress = 0;
    r.soulClaimed = false;
    r.soulState = 0;
}

// Counts one kill twice over: for the score, when the monster's row has points, and for the
// current soul task, when that is a kill task still in progress.
void GhostServer::Killed(std::int64_t role, int monsterDataId, const ItemStore::Send& send) {
    if (!m_data.soulTasks)
        return;
    Role& r = Of(role);
    if (const GhostMonsterDef* scored =
            m_data.monsters ? m_data.monsters->GetDataByID(monsterDataId) : nullptr;
        scored && scored->m_integral > 0) {
        r.score += scored->m_integral;
        // During a run the score grows without a message; LeftCopy sends the total at the end.
        // Outside a run it is sent at once.
        if (r.runCopy == 0)
            SendCopyInfo(r, send);
    }
    const WeaponSoulTaskDef* row = m_data.soulTasks->GetDataByID(r.soulTask);
    if (!row || row->m_taskType != kKillTask || r.soulState != 0)
        return;
    const auto target = TableHelper::NormalDecodeToInt(row->m_taskTarget.view(), ',');
    // The target holds a monster id and a count, and monster 0 accepts any kill. With {0, 5} every
    // monster counts and the fifth kill finishes the task; with {2001, 5} only monster 2001
    // counts.
    if (target.size() < 2 || (target[0] != 0 && target[0] != monsterDataId))
        return;
    ++r.soulProgress;
    if (r.soulProgress >= target[1])
        r.soulState = 1;
    SendSoulTask(r, send);
}

// A missing table, a missing row and a value of zero or less all give the fallback. Recover
// divides by such a value, so this also keeps its divisor above zero.
int GhostServer::ConstInt(int row, int fallback) const {
    const ConstDefineDef* c = m_data.consts ? m_data.consts->GetDataByID(row) : nullptr;
    return c && c->m_value_int > 0 ? c->m_value_int : fallback;
}

// Credits the entries earned since lastRecover. Callers run it before they read or spend entries,
// as the stored count may be out of date. It does nothing when the entries are full or no clock is
// set.
void GhostServer::Recover(Role& r) {
    const int full = ConstInt(kFullEntriesRow, kStartEntries);
    const std::int64_t every = ConstInt(kRecoverRow, 3600);
    if (r.entries >= full || !m_nowSec)
        return;
    const std::int64_t now = m_nowSec();
    // A record from before recovery was counted starts its wait now.
    if (r.lastRecover <= 0 || r.lastRecover > now)
        r.lastRecover = now;
    // Whole intervals only. With an interval of 3600, lastRecover 1000 and now 9000, 8000 seconds
    // give 2 entries.
    const std::int64_t back = (now - r.lastRecover) / every;
    if (back <= 0)
        return;
    r.entries = static_cast<int>(std::min<std::int64_t>(full, r.entries + back));
    // Moves on by the intervals used and not to now, so a part-finished wait is kept: in the
    // example it becomes 8200 and 800 seconds already count towards the next entry.
    r.lastRecover += back * every;
}

void GhostServer::SendCopyInfo(Role& r, const ItemStore::Send& send) {
    Recover(r);
    ProtoNetWorkMessage::gs2c_ghost_copy_info reply;
    reply.set_copy_level(r.copyLevel);
    reply.set_score(r.score);
    reply.set_rest_times(r.entries);
    // The recovery time is sent only while entries are missing, as no wait is running when they
    // are full.
    if (r.entries < ConstInt(kFullEntriesRow, kStartEntries))
        reply.set_last_recover_time(static_cast<std::int32_t>(r.lastRecover));
    send(Id(GameCode::cmd_gs2c_ghost_copy_info), reply);
}

// Decides whether a role may enter a copy and spends an entry if so. A copy id that no level uses
// is turned away before the role is looked up, and a refusal spends nothing.
GhostServer::Entry GhostServer::EnterCopy(std::int64_t role, int copyId) {
    bool ghostCopy = false;
    for (const auto& [id, row] : m_data.demons->data())
        ghostCopy = ghostCopy || (row.m_copyId != 0 && row.m_copyId == copyId);
    if (!ghostCopy)
        return Entry::NotGhostCopy;
    Role& r = Of(role);
    // A role may enter only the copy of its current level, not those of lower or higher ones.
    const GhostDemonsDef* own = m_data.demons->GetDataByID(r.copyLevel);
    if (!own || own->m_copyId != copyId)
        return Entry::OtherLevel;
    Recover(r);
    if (r.entries <= 0)
        return Entry::NoEntries;
    // Taken before the decrement. Leaving the full count starts the recovery wait now; when
    // entries were already missing, the running wait goes on undisturbed.
    const bool wasFull = r.entries >= ConstInt(kFullEntriesRow, kStartEntries);
    --r.entries;
    if (wasFull && m_nowSec)
        r.lastRecover = m_nowSec();
    // Marks the run as open, which holds back score messages in Killed until LeftCopy clears it.
    r.runCopy = copyId;
    return Entry::Granted;
}

// Looks the role up without creating it, and a role with no open run gets no message, so a
// repeated call has no effect.
void GhostServer::LeftCopy(std::int64_t role, const ItemStore::Send& send) {
    const auto found = m_roles.find(role);
    if (found == m_roles.end() || found->second.runCopy == 0)
        return;
    found->second.runCopy = 0;
    SendCopyInfo(found->second, send);
}

// The position in this list is the sector number minus one, so the order must stay that of the
// table. Entries with fewer than two numbers are dropped and take up no sector; an unknown level
// gives an empty list.
std::vector<std::pair<int, int>> GhostServer::Prizes(int copyLevel) const {
    std::vector<std::pair<int, int>> prizes;
    const GhostDemonsDef* row = m_data.demons->GetDataByID(copyLevel);
    if (!row)
        return prizes;
    for (const auto& entry : TableHelper::GetListIntArray(row->m_reward))
        if (entry.size() >= 2)
            prizes.emplace_back(entry[0], entry[1]);
    return prizes;
}

// True means the id was answered, whether or not the request succeeded. On success the replies
// mostly leave the return code at its default and set it only to report a refusal.
bool GhostServer::Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send) {
    // Stands before the switch, so the first message from a role creates its record and starting
    // ghosts.
    Role& r = Of(role);
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_ghost_info:
            SendInfo(r, send);
            return true;
        case GameCode::cmd_c2gs_ghost_on: {
            ProtoNetWorkMessage::c2gs_ghost_on request;
            ProtoNetWorkMessage::gs2c_ghost_on reply;
            const GhostEquipmentDef* row =
                Parse(body, request) ? m_data.ghosts->GetDataByID(request.ghost_id()) : nullptr;
            reply.set_ghost_id(request.ghost_id());
            if (!row || Count(r, row->m_id) < 1) {
                reply.set_ret_code(kFailed);
            } else {
                // The level belongs to the part and not to the ghost, so a swap changes only the
                // ghost. The one worn before goes back to the bag before the new one is taken out.
                Worn& w = r.worn[row->m_place];
                if (w.ghost != 0)
                    Add(r, w.ghost, 1);
                w.ghost = row->m_id;
                Add(r, row->m_id, -1);
            }
            send(Id(GameCode::cmd_gs2c_ghost_on), reply);
            return true;
        }
        case GameCode::cmd_c2gs_ghost_down: {
            ProtoNetWorkMessage::c2gs_ghost_down request;
            ProtoNetWorkMessage::gs2c_ghost_down reply;
            const bool ok = Parse(body, request);
            reply.set_part(request.part());
            const auto worn = r.worn.find(request.part());
            if (!ok || worn == r.worn.end() || worn->second.ghost == 0) {
                reply.set_ret_code(kFailed);
            } else {
                Add(r, worn->second.ghost, 1);
                // Only the ghost is cleared. The record stays, and the next ghost put on this part
                // finds the level already reached.
                worn->second.ghost = 0;
            }
            send(Id(GameCode::cmd_gs2c_ghost_down), reply);
            return true;
        }
        case GameCode::cmd_c2gs_ghost_decompose: {
            ProtoNetWorkMessage::c2gs_ghost_decompose request;
            ProtoNetWorkMessage::gs2c_ghost_decompose reply;
            if (!Parse(body, request)) {
                reply.set_ret_code(kFailed);
            } else {
                for (int ghost : request.ghost_ids()) {
                    const GhostEquipmentDef* row = m_data.ghosts->GetDataByID(ghost);
                    const int count = Count(r, ghost);
                    // Skips unknown and unheld ghosts without failing the request. An id listed
                    // twice is paid once, because the first pass takes its whole count out of the
                    // bag.
                    if (!row || count == 0)
                        continue;
                    // The whole stack is broken up at once: an entry of {10, 5} with 3 ghosts held
                    // gives 15 of item 10.
                    for (const auto& entry : TableHelper::GetListIntArray(row->m_recover))
                        if (entry.size() >= 2)
                            m_items.Gain(role, entry[0], entry[1] * count, send);
                    Add(r, ghost, -count);
                    reply.add_ghost_ids(ghost);
                }
            }
            send(Id(GameCode::cmd_gs2c_ghost_decompose), reply);
            return true;
        }
        case GameCode::cmd_c2gs_ghost_level_up: {
            ProtoNetWorkMessage::c2gs_ghost_level_up request;
            ProtoNetWorkMessage::gs2c_ghost_level_up reply;
            // The part is range-checked before it goes into the row id below.
            const bool ok = Parse(body, request) && InWireRange(request.part(), 1, kWireMaxPart);
            reply.set_part(request.part());
            // A part gets its record only once its next level exists.
            const auto worn = ok ? r.worn.find(request.part()) : r.worn.end();
            const int level = worn == r.worn.end() ? 0 : worn->second.level;
            // Strength rows are numbered by part times 1000 plus level, so part 3 at level 4 looks
            // up row 3005. No row means the part is at its highest level.
            const GhostStrengthenDef* next =
                ok ? m_data.strengths->GetDataByID(request.part() * 1000 + level + 1) : nullptr;
            // The slot is refined with a ghost in it, and the next level's material is spent.
            std::vector<std::pair<int, int>> cost;
            if (next)
                for (const auto& entry : TableHelper::GetListIntArray(next->m_advancedConsume.view()))
                    if (entry.size() >= 2 && entry[1] > 0)
                        cost.emplace_back(entry[0], entry[1]);
            // True for an empty cost list, so a level without materials is free. Nothing is taken
            // until this and the checks below have passed.
            const bool held = std::all_of(cost.begin(), cost.end(), [&](const auto& c) {
                return m_items.BagCount(role, c.first) >= c.second;
            });
            if (!next || worn == r.worn.end() || worn->second.ghost == 0) {
                reply.set_ret_code(kFailed);
            } else if (!held) {
                // A lack of materials has its own code, apart from a missing level or an empty
                // part.
                reply.set_ret_code(kShort);
            } else {
                for (const auto& [item, count] : cost)
                    m_items.Take(role, item, count, send);
                worn->second.level = level + 1;
            }
            send(Id(GameCode::cmd_gs2c_ghost_level_up), reply);
            return true;
        }
        case GameCode::cmd_c2gs_ghost_copy_info:
            SendCopyInfo(r, send);
            return true;
        case GameCode::cmd_c2gs_ghost_copy_level_up: {
            ProtoNetWorkMessage::gs2c_ghost_copy_level_up reply;
            // The next level opens with all ten parts wearing a ghost of at least that level, as
            // the page counts them.
            int ready = 0;
            for (int part = 1; part <= kCopyParts; ++part) {
                const auto worn = r.worn.find(part);
                const GhostEquipmentDef* ghost =
                    worn == r.worn.end() ? nullptr : m_data.ghosts->GetDataByID(worn->second.ghost);
                // A role at copy level 2 needs a ghost of level 3 or more on each counted part;
                // one weaker or missing ghost leaves the count short.
                ready += ghost && ghost->m_level >= r.copyLevel + 1 ? 1 : 0;
            }
            // The row lookup stops the level at the end of the table, even when all the parts
            // qualify.
            if (m_data.demons->GetDataByID(r.copyLevel + 1) && ready == kCopyParts)
                ++r.copyLevel;
            else
                reply.set_ret_code(kFailed);
            send(Id(GameCode::cmd_gs2c_ghost_copy_level_up), reply);
            return true;
        }
        case GameCode::cmd_c2gs_ghost_gift_info: {
            ProtoNetWorkMessage::gs2c_ghost_gift_info reply;
            reply.set_money(r.giftMoney);
            reply.set_is_get(r.giftTaken);
            send(Id(GameCode::cmd_gs2c_ghost_gift_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_ghost_gift_get: {
            ProtoNetWorkMessage::gs2c_ghost_gift_get reply;
            if (r.giftTaken != 0)
                reply.set_ret_code(kFailed);
            else
                r.giftTaken = 1;
            send(Id(GameCode::cmd_gs2c_ghost_gift_get), reply);
            return true;
        }
        // First half of a draw: pays the score and fixes the sector. The ghost itself is handed
        // over by the panel message that follows.
        case GameCode::cmd_c2gs_ghost_pre_panel: {
            ProtoNetWorkMessage::gs2c_ghost_pre_panel reply;
            const GhostDemonsDef* row = m_data.demons->GetDataByID(r.copyLevel);
            const auto prizes = Prizes(r.copyLevel);
            // A sector still pending refuses a new draw, so a second payment cannot overwrite a
            // prize not yet collected.
            if (!row || prizes.empty() || r.score < row->m_consumeIntegral || r.pendingSector != 0) {
                reply.set_ret_code(kFailed);
            } else {
                r.score -= row->m_consumeIntegral;
                // Sectors come in turn and not at random. With 4 prizes, successive draws give 1,
                // 2, 3, 4 and then 1 again.
                r.pendingSector = r.draws++ % static_cast<int>(prizes.size()) + 1;
                reply.set_panel_id(r.pendingSector);
            }
            send(Id(GameCode::cmd_gs2c_ghost_pre_panel), reply);
            return true;
        }
        case GameCode::cmd_c2gs_ghost_panel: {
            ProtoNetWorkMessage::gs2c_ghost_panel reply;
            const auto prizes = Prizes(r.copyLevel);
            // Sector 0 means no draw is waiting, so the panel message alone gives nothing.
            if (r.pendingSector < 1 || r.pendingSector > static_cast<int>(prizes.size())) {
                reply.set_ret_code(kFailed);
                send(Id(GameCode::cmd_gs2c_ghost_panel), reply);
                return true;
            }
            const auto [ghost, count] = prizes[static_cast<std::size_t>(r.pendingSector - 1)];
            // Cleared as the prize is handed over, so one payment yields one prize.
            r.pendingSector = 0;
            send(Id(GameCode::cmd_gs2c_ghost_panel), reply);
            Add(r, ghost, count);
            PushBag(r, {ghost}, send);
            return true;
        }
        case GameCode::cmd_c2gs_ghost_shop: {
            ProtoNetWorkMessage::c2gs_ghost_shop request;
            ProtoNetWorkMessage::gs2c_ghost_shop reply;
            const GhostEquipmentDef* row =
                Parse(body, request) ? m_data.ghosts->GetDataByID(request.ghost_id()) : nullptr;
            // A price of zero or less marks a ghost as not for sale, not as free.
            if (!row || row->m_exchangePoints <= 0 || r.score < row->m_exchangePoints) {
                reply.set_ret_code(kFailed);
                send(Id(GameCode::cmd_gs2c_ghost_shop), reply);
                return true;
            }
            r.score -= row->m_exchangePoints;
            send(Id(GameCode::cmd_gs2c_ghost_shop), reply);
            Add(r, row->m_id, 1);
            PushBag(r, {row->m_id}, send);
            return true;
        }
        case GameCode::cmd_c2gs_wuhun_task_info:
            SendSoulTask(r, send);
            return true;
        case GameCode::cmd_c2gs_complete_wuhun_task: {
            ProtoNetWorkMessage::c2gs_complete_wuhun_task request;
            ProtoNetWorkMessage::gs2c_complete_wuhun_task reply;
            // The task is looked up from the role's own record; the id in the request only has to
            // match it.
            const WeaponSoulTaskDef* row = m_data.soulTasks->GetDataByID(r.soulTask);
            // A finished task's reward, once, into the bag (or refused when it has no room); a talk
            // with the soul is done by the hand-in itself.
            const bool ok = Parse(body, request) && row && request.task_data_id() == r.soulTask &&
                            (r.soulState == 1 || row->m_taskType == kTalkTask) && !r.soulClaimed &&
                            m_items.Grant(role, ItemCounts(row->m_taskReward.view()), kSoulTaskReason, send);
            // Grant stands last in the condition above, so the reward is paid only when the task
            // matches, is finished and is unclaimed, and a refused grant leaves the task open for
            // another try.
            reply.set_task_data_id(request.task_data_id());
            reply.set_ret_code(ok ? 0 : kFailed);
            send(Id(GameCode::cmd_gs2c_complete_wuhun_task), reply);
            if (ok) {
                const WeaponSoulTaskDef* next = m_data.soulTasks->GetDataByID(row->m_nextID);
                // The last task of a soul type waits for the activation.
                if (next && next->m_soulTpye == row->m_soulTpye) {
                    Reach(r, next->m_iD);
                    SendSoulTask(r, send);
                } else {
                    // The task stays current with its claim marked. That blocks a second reward
                    // and is what the activation below looks for.
                    r.soulClaimed = true;
                }
            }
            return true;
        }
        case GameCode::cmd_c2gs_active_wuhun: {
            ProtoNetWorkMessage::c2gs_active_wuhun request;
            ProtoNetWorkMessage::gs2c_active_wuhun reply;
            const WeaponSoulTaskDef* row = m_data.soulTasks->GetDataByID(r.soulTask);
            // A soul is activated once the last task of its chain is claimed.
            const bool ok =
                Parse(body, request) && row && r.soulClaimed && row->m_soulTpye == request.wuhun_data_id();
            reply.set_ret_code(ok ? 0 : kFailed);
            send(Id(GameCode::cmd_gs2c_active_wuhun), reply);
            if (ok) {
                const WeaponSoulTaskDef* next = m_data.soulTasks->GetDataByID(row->m_nextID);
                // Activation moves on to the next soul's first task. With no next row the role is
                // left on task 0, and later claims and activations are refused.
                Reach(r, next ? next->m_iD : 0);
                SendSoulTask(r, send);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
