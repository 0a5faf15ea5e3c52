/*
 * Answers the two elite challenge messages from role states held in memory. A role's state is made
 * by its first message, filled by StartLevel with that level's table rows, raised by OnKill and by
 * claims, and moved to the next level by an info request. Load or Use has to supply the table
 * first, since StartLevel copies the entry ids out of it. One mutex covers the table, the boxes,
 * the give hook and the states; Of, StartLevel and LevelDone take no lock and rely on their caller
 * holding it.
 */
#include "EliteChallengeServer.h"

#include <vector>

#include "TableFile.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/TasksGuide.h"
#include "protocol/MessageId.h"
#include "protocol/block_321xx.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

// Both are defined here because the header only forward-declares EliteChallengeDefManager, and
// unique_ptr needs the complete type to delete it.
EliteChallengeServer::EliteChallengeServer() = default;
EliteChallengeServer::~EliteChallengeServer() = default;

bool EliteChallengeServer::Load(const std::string& resources, std::string* error) {
    auto rows = std::make_unique<EliteChallengeDefManager>();
    // The table is filled on the side, so a failed load leaves the one in use untouched.
    if (!LoadTable(*rows, resources, error))
        return false;
    Use(std::move(rows));
    // The level boxes are a constant's list; without it a level's reward gives nothing.
    ConstDefineDefManager consts;
    // A failed constant table does not fail Load: its message is dropped and the boxes stay as
    // they were.
    std::string ignored;
    if (LoadTable(consts, resources, &ignored))
        if (const ConstDefineDef* row = consts.GetDataByID(kLevelBoxesConst)) {
            std::vector<int> boxes;
            // An empty entry still adds a 0, so that index i keeps meaning level i + 1.
            for (const auto& entry : TableHelper::GetListIntArray(std::string_view(row->m_value_list)))
                boxes.push_back(entry.empty() ? 0 : entry[0]);
            SetLevelBoxes(std::move(boxes));
        }
    return true;
}

void EliteChallengeServer::SetGive(Give give) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_give = std::move(give);
}

void EliteChallengeServer::SetLevelBoxes(std::vector<int> boxes) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_boxes = std::move(boxes);
}

void EliteChallengeServer::Use(std::unique_ptr<EliteChallengeDefManager> rows) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_rows = std::move(rows);
}

void EliteChallengeServer::StartLevel(Role& r, int level) {
    r.level = level;
    r.boxTaken = false;
    r.progress.clear();
    r.taken.clear();
    if (!m_rows)
        return;
    for (const auto& [id, row] : m_rows->data())
        if (row.m_taskGroup == level) {
            // An entry of the entering kind starts at its own target and so can be claimed at
            // once.
            r.progress[row.m_iD] = row.m_taskType == kEntryKind ? row.m_taskNum : 0;
            r.taken[row.m_iD] = false;
        }
}

EliteChallengeServer::Role& EliteChallengeServer::Of(std::int64_t role, std::int64_t nowMs) {
    auto [it, made] = m_roles.try_emplace(role);
    if (made) {
        StartLevel(it->second, 1);
        // Milliseconds are cut to seconds first: nowMs 5000999 gives 5000 + 259200 = 264200.
        it->second.endTime = nowMs / 1000 + kLastsSeconds;
    }
    return it->second;
}

EliteChallengeServer::Role EliteChallengeServer::StateOf(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto it = m_roles.find(role);
    // Unlike Of, asking creates no state: an unknown role reads as level 1 with end time 0.
    return it == m_roles.end() ? Role{} : it->second;
}

bool EliteChallengeServer::LevelDone(const Role& r) const {
    if (!r.boxTaken)
        return false;
    for (const auto& [id, done] : r.taken)
        if (!done)
            return false;
    return true;
}

bool EliteChallengeServer::Handle(std::int64_t role, int id, const std::string& body, std::int64_t nowMs,
                                  const Send& send) {
    if (id == static_cast<int>(GameCode::cmd_c2gs_elite_task_info)) {
        ProtoNetWorkMessage::gs2c_elite_task_info reply;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            Role& r = Of(role, nowMs);
            // Levels move on only here, so a finished level stays on show until the next info
            // request, and the last one stays for good.
            if (LevelDone(r) && r.level < kLevels)
                StartLevel(r, r.level + 1);
            reply.set_cur_id(r.level);
            reply.set_end_time(static_cast<std::int32_t>(r.endTime));
            reply.set_is_get(r.boxTaken ? 1 : 0);
            for (const auto& [entry, progress] : r.progress) {
                auto* p = reply.add_progress_list();
                p->set_task_id(entry);
                p->set_progress(progress);
                p->set_is_get(r.taken[entry] ? 1 : 0);
            }
        }
        send(static_cast<int>(GameCode::cmd_gs2c_elite_task_info), reply);
        return true;
    }
    if (id != static_cast<int>(GameCode::cmd_c2gs_elite_task_get_reward))
        return false;
    ProtoNetWorkMessage::c2gs_elite_task_get_reward request;
    // An unreadable body counts as handled but gets no answer.
    if (!request.ParseFromString(body))
        return true;
    ProtoNetWorkMessage::gs2c_elite_task_get_reward reply;
    reply.set_type(request.type());
    reply.set_task_id(request.task_id());
    // The default answer stands for an unknown type, an entry outside the current level, too
    // little progress and a refused give.
    reply.set_ret_code(kNotReached);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        Role& r = Of(role, nowMs);
        // Marked taken only once its items are in the bag: a full bag takes nothing.
        const auto give = [&](const std::vector<std::pair<int, int>>& items) {
            // The hook runs with m_lock held, so it must not call back into a method here that
            // locks.
            return items.empty() || !m_give || m_give(role, items, send);
        };
        if (request.type() == 1) {
            const auto at = r.progress.find(request.task_id());
            const EliteChallengeDef* row = m_rows ? m_rows->GetDataByID(request.task_id()) : nullptr;
            if (at != r.progress.end() && row) {
                if (r.taken[request.task_id()])
                    reply.set_ret_code(kTakenBefore);
                else if (at->second >= row->m_taskNum &&
                         give(ItemCounts(std::string_view(row->m_taskReward)))) {
                    r.taken[request.task_id()] = true;
                    reply.set_ret_code(kTaken);
                }
            }
        } else if (request.type() == 2) {
            // Starts false once the box is taken, so a second claim answers kNotReached, not
            // kTakenBefore.
            bool all = !r.boxTaken;
            for (const auto& [entry, done] : r.taken)
                all = all && done;
            // Levels count from 1 and the list from 0; a level without a box gives 0, and its
            // claim then succeeds with no item.
            const int box =
                r.level >= 1 && r.level <= static_cast<int>(m_boxes.size()) ? m_boxes[r.level - 1] : 0;
            if (all && give(box > 0 ? std::vector<std::pair<int, int>>{{box, 1}}
                                    : std::vector<std::pair<int, int>>{})) {
                r.boxTaken = true;
                reply.set_ret_code(kTaken);
            }
        }
    }
    send(static_cast<int>(GameCode::cmd_gs2c_elite_task_get_reward), reply);
    return true;
}

void EliteChallengeServer::OnKill(std::int64_t role, const Send& send) {
    std::vector<ProtoNetWorkMessage::gs2c_update_elite_task_progress> pushes;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const auto it = m_roles.find(role);
        // Kills made before the role's first challenge message find no state and are not counted.
        if (it == m_roles.end() || !m_rows)
            return;
        for (auto& [entry, progress] : it->second.progress) {
            const EliteChallengeDef* row = m_rows->GetDataByID(entry);
            // Progress stops at the target: with m_taskNum 3 the kills push 1, 2 and 3, and a
            // fourth pushes nothing.
            if (!row || row->m_taskType != kKillKind || progress >= row->m_taskNum)
                continue;
            ++progress;
            auto& push = pushes.emplace_back();
            push.set_task_id(entry);
            push.set_progress(progress);
        }
    }
    for (const auto& push : pushes)
        send(static_cast<int>(GameCode::cmd_gs2c_update_elite_task_progress), push);
}

}  // namespace DevServer
