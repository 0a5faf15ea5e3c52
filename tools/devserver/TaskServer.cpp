/*
 * Keeps each role's task state (accepted tasks with their progress, tasks on offer, completed
 * tasks and counts of resident tasks) and applies client requests and game events to it. Handle
 * takes, completes, gives up and gathers for tasks, while OnKill and CountHeld move progress from
 * kills and held items and push each change. What a task asks for is decoded from its table row on
 * each use by Need and CollectedItem, so a role stores only ids and counts. Role state is reached
 * under m_lock: helpers such as Of and ResidentInfo rely on their caller holding it, while the
 * entry points take it themselves.
 */
#include "TaskServer.h"
#include "DailyActivityServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "TableFile.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/TasksGuide.h"
#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_19xxx.pb.h"
#include "protocol/block_29xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// A part that does not start with a number is left out rather than stored as 0, so later numbers
// move up: "2,,5" gives {2, 5}. Callers that rely on positions therefore check the size first.
// Only the leading number of a part is read, so "10-20" gives 10.
std::vector<int> Numbers(std::string_view text, char sep) {
    std::vector<int> out;
    while (!text.empty()) {
        const std::size_t at = text.find(sep);
        const std::string_view part = text.substr(0, at);
        int v = 0;
        if (std::from_chars(part.data(), part.data() + part.size(), v).ec == std::errc())
            out.push_back(v);
        // The last part has no separator after it; without this stop, `at + 1` would wrap to 0 and
        // the loop would never end.
        if (at == std::string_view::npos)
            break;
        text.remove_prefix(at + 1);
    }
    return out;
}

// Empty entries are dropped, so "1,2;;3,4;" gives {1,2} and {3,4}. An entry without any number
// still yields an empty vector, which is why users of the result test the size before indexing.
std::vector<std::vector<int>> Entries(std::string_view text) {
    std::vector<std::vector<int>> out;
    while (!text.empty()) {
        const std::size_t at = text.find(';');
        const std::string_view entry = text.substr(0, at);
        if (!entry.empty())
            out.push_back(Numbers(entry, ','));
        if (at == std::string_view::npos)
            break;
        text.remove_prefix(at + 1);
    }
    return out;
}

}  // namespace

// Sums the career's own list, the list shared by all careers and the two plain columns. An entry
// "80000005,500,0,2" together with an m_awardExp of 100 gives 600 experience.
TaskServer::Reward TaskServer::RewardOf(const TaskDef& row, int career, int sex) {
    // The reward the task's window lists: entries of four parts (item, count, bind, sex) for
    // both sexes (2) or the role's; the guild's contribution and fund are read from any entry
    // that names them, the last one counting.
    constexpr int kBothSexes = 2, kExpItem = 80000005, kCoinItem = 80000001;
    Reward reward;
    const std::string_view careers[] = {std::string_view(row.m_zhanShiAwardItems),
                                        std::string_view(row.m_faShiAwardItems),
                                        std::string_view(row.m_daoShiAwardItems)};
    const auto take = [&](std::string_view list) {
        for (const std::vector<int>& parts : Entries(list)) {
            // These two need only item and count, and a sex part is ignored. They are assigned,
            // not added, and the shared list is read after the career's, so its entry replaces the
            // career's. A negative count becomes 0.
            if (parts.size() >= 2 && (parts[0] == kContributionItem || parts[0] == kFundItem)) {
                (parts[0] == kContributionItem ? reward.contribution : reward.fund) = std::max(parts[1], 0);
                continue;
            }
            if (parts.size() != 4 || (parts[3] != kBothSexes && parts[3] != sex) || parts[1] <= 0)
                continue;
            if (parts[0] == kExpItem)
                reward.exp += parts[1];
            else if (parts[0] == kCoinItem)
                reward.coins += parts[1];
            else
                reward.items.emplace_back(parts[0], parts[1]);
        }
    };
    // A career outside 1 to 3, such as the 0 used when m_who is not set, gets only the shared
    // list.
    if (career >= 1 && career <= 3)
        take(careers[career - 1]);
    take(std::string_view(row.m_awardItems));
    reward.exp += std::max(row.m_awardExp, 0);
    reward.coins += std::max(row.m_awardCoin, 0);
    return reward;
}

TaskServer::TaskServer() = default;
TaskServer::~TaskServer() = default;

// Both tables are read into locals and moved in together, so a failed load leaves the tables in
// use as they were.
bool TaskServer::Load(const std::string& resources, std::string* error) {
    auto tasks = std::make_unique<TaskDefManager>();
    auto monsters = std::make_unique<MonsterPropertyDefManager>();
    if (!LoadTable(*tasks, resources, error) || !LoadTable(*monsters, resources, error))
        return false;
    m_tasks = std::move(tasks);
    m_monsters = std::move(monsters);
    return true;
}

// Takes ownership of ready-made tables in place of Load. Either may be null: lookups test for it,
// and then tasks have no rows or kills count for nothing.
void TaskServer::Use(std::unique_ptr<TaskDefManager> tasks,
                     std::unique_ptr<MonsterPropertyDefManager> monsters) {
    m_tasks = std::move(tasks);
    m_monsters = std::move(monsters);
}

// Returns the role's state, creating it on first use. The caller must hold m_lock. A new role
// either has the configured start task on offer, or, when none is set, has kFirstTask accepted
// already.
TaskServer::Role& TaskServer::Of(std::int64_t role) {
    const auto [it, made] = m_roles.try_emplace(role);
    if (made) {
        const int first = m_startTask != 0 ? m_startTask : kFirstTask;
        if (m_startTask != 0)
            it->second.takeable.push_back(m_startTask);
        else {
            // The starting progress is held to what the task needs: an m_firstProgress of 5 with a
            // need of 3 starts at 3. When the need is 0, as with no table, only negative values
            // are cut off.
            const int need = Need(kFirstTask).first;
            it->second.accepted.emplace_back(
                kFirstTask, need > 0 ? std::clamp(m_firstProgress, 0, need) : std::max(m_firstProgress, 0));
        }
        // The direct predecessors of the starting task count as completed, so accepting them is
        // refused unless they are resident tasks. InitList also offers whatever else follows them.
        if (m_tasks)
            if (const TaskDef* row = m_tasks->GetDataByID(first))
                for (int prev : Numbers(std::string_view(row->m_prevId), ';'))
                    if (prev != 0)
                        it->second.completed.insert(prev);
    }
    return it->second;
}

// Returns the count a task needs and, for kill tasks only, the monster species. A kill target
// "2,15,10" gives {10, 15}; a pick target "4,301,6,10-20" gives {6, 0}. OnKill relies on species 0
// to pass over tasks that are not kill tasks.
std::pair<int, int> TaskServer::Need(int taskId) const {
    const TaskDef* row = m_tasks ? m_tasks->GetDataByID(taskId) : nullptr;
    const std::vector<int> parts = row ? Numbers(std::string_view(row->m_target), ',') : std::vector<int>{};
    // A kill task: "2,species,count"; a pick task: "4,name,count,npc-npc".
    if (row && row->m_detailType == kKillKind && parts.size() == 3)
        return {parts[2], parts[1]};
    if (row && row->m_detailType == kPickKind && parts.size() == 4)
        return {parts[2], 0};
    // An equipment-collection task: "28,item,_,count" (the third field is not read).
    if (row && row->m_detailType == kEquipCollectKind && parts.size() == 4)
        return {parts[3], 0};
    // Any other kind, a wrong number of parts or an unknown id needs nothing, so such a task can
    // be handed in as soon as it is accepted.
    return {0, 0};
}

// The item a collection task counts, or 0 for any other task, which CountHeld uses to skip it. The
// target "28,5001,0,3" gives item 5001, with 3 as the count from Need. The unused third field must
// still be a number, or only three parts remain and the task collects nothing.
int TaskServer::CollectedItem(int taskId) const {
    const TaskDef* row = m_tasks ? m_tasks->GetDataByID(taskId) : nullptr;
    if (!row || row->m_detailType != kEquipCollectKind)
        return 0;
    const std::vector<int> parts = Numbers(std::string_view(row->m_target), ',');
    return parts.size() == 4 ? parts[1] : 0;
}

std::vector<int> TaskServer::Next(int taskId) const {
    const TaskDef* row = m_tasks ? m_tasks->GetDataByID(taskId) : nullptr;
    return row ? Numbers(std::string_view(row->m_nextId), ';') : std::vector<int>{};
}

// Builds the role's full task list: accepted with progress, on offer, and completed. The offers
// are worked out on each call from `takeable` and the successors of completed tasks, so completing
// a task needs no update of a stored offer list.
ProtoNetWorkMessage::gs2c_init_task_list TaskServer::InitList(std::int64_t role) {
    std::lock_guard lock(m_lock);
    Role& r = Of(role);
    ProtoNetWorkMessage::gs2c_init_task_list list;
    for (const auto& [id, progress] : r.accepted) {
        auto* a = list.add_accepted_list();
        a->set_task_data_id(id);
        a->mutable_progress_list()->set_cur_count(progress);
    }
    // Tasks accepted or completed are not offered. Handing in a resident task does not enter it in
    // `completed`, so one that was on offer shows up again afterwards.
    const auto held = [&r](int id) {
        return r.completed.contains(id) || std::any_of(r.accepted.begin(), r.accepted.end(),
                                                       [id](const auto& a) { return a.first == id; });
    };
    // A task offered at the start may also be the next of a task done: offered once.
    std::set<int> offered;
    for (int id : r.takeable)
        if (!held(id) && offered.insert(id).second)
            list.add_can_accepted_list(id);
    for (int id : r.completed) {
        list.add_completed_list(id);
        // An id of 0 in the next list stands for no task.
        for (int next : Next(id))
            if (next != 0 && !held(next) && offered.insert(next).second)
                list.add_can_accepted_list(next);
    }
    return list;
}

// Reads only the table and no role state, so it needs no lock.
ProtoNetWorkMessage::gs2c_guild_task TaskServer::GuildTasks() const {
    // The guild hands out every guild task of the table, in table order; a role without a guild
    // keeps the list unseen.
    ProtoNetWorkMessage::gs2c_guild_task list;
    if (m_tasks)
        for (const auto& [id, row] : m_tasks->data())
            if (row.m_type == kGuildKind) {
                auto* entry = list.add_guild_task_list();
                entry->set_task_data_id(id);
                // The rank is the list size after the entry was added, so ranks run from 1 without
                // gaps even where the table has other tasks in between.
                entry->set_task_rank(list.guild_task_list_size());
            }
    return list;
}

bool TaskServer::Resident(int taskId) const {
    const TaskDef* row = m_tasks ? m_tasks->GetDataByID(taskId) : nullptr;
    return row && row->m_type == kResidentKind;
}

// A role with no record of the task has finished it 0 times. The caller holds the lock, as `r` is
// live state.
ProtoNetWorkMessage::resident_task_info TaskServer::ResidentInfo(const Role& r, int taskId) const {
    ProtoNetWorkMessage::resident_task_info info;
    info.set_task_id(taskId);
    const auto done = r.residentDone.find(taskId);
    info.set_finish_count(done != r.residentDone.end() ? done->second : 0);
    info.set_max_count(kResidentTimes);
    return info;
}

void TaskServer::SendGuildTaskPrice(const Send& send) const {
    ProtoNetWorkMessage::gs2c_gold_complete_task price;
    price.set_gold_num(GuildTaskPrice());
    send(Id(GameCode::cmd_gs2c_gold_complete_task), price);
}

// Sends the guild price, the guild list and the resident tasks the level allows. The lock covers
// only the building of the resident list; all sends happen outside it.
void TaskServer::PushAfterEntry(std::int64_t role, int level, const Send& send) {
    SendGuildTaskPrice(send);
    send(Id(GameCode::cmd_gs2c_guild_task), GuildTasks());
    ProtoNetWorkMessage::gs2c_all_resident_task_info resident;
    {
        std::lock_guard lock(m_lock);
        const Role& r = Of(role);
        if (m_tasks)
            for (const auto& [id, row] : m_tasks->data())
                if (row.m_type == kResidentKind && level >= row.m_minLevel)
                    *resident.add_all_resident_list() = ResidentInfo(r, id);
    }
    send(Id(GameCode::cmd_gs2c_all_resident_task_info), resident);
}

// Puts the guild tasks on offer and tells the client. Repeating the call adds nothing, since ids
// already in `takeable` are skipped. The block ends the lock before InitList, which takes the same
// lock itself.
void TaskServer::OfferGuildTasks(std::int64_t role, const Send& send) {
    const ProtoNetWorkMessage::gs2c_guild_task guild = GuildTasks();
    ProtoNetWorkMessage::gs2c_reset_task_list reset;
    {
        std::lock_guard lock(m_lock);
        Role& r = Of(role);
        for (const auto& entry : guild.guild_task_list())
            if (std::find(r.takeable.begin(), r.takeable.end(), entry.task_data_id()) == r.takeable.end())
                r.takeable.push_back(entry.task_data_id());
    }
    // InitList leaves out guild tasks the role has already accepted or completed. The reset
    // message gets the offers and completed tasks only; the accepted ones are not copied into it.
    const ProtoNetWorkMessage::gs2c_init_task_list list = InitList(role);
    *reset.mutable_can_accepted_list() = list.can_accepted_list();
    *reset.mutable_completed_list() = list.completed_list();
    send(Id(GameCode::cmd_gs2c_reset_task_list), reset);
    SendGuildTaskPrice(send);
    send(Id(GameCode::cmd_gs2c_guild_task), guild);
}

// Returns false only for a message id that is not a task request. The lock is held for the whole
// call, so `send`, m_purse, m_who and m_pay all run under it.
bool TaskServer::Handle(std::int64_t role, int id, const std::string& body, const Send& send) {
    std::lock_guard lock(m_lock);
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_accept_task: {
            ProtoNetWorkMessage::c2gs_accept_task request;
            request.ParseFromString(body);
            Role& r = Of(role);
            const int task = request.task_data_id();
            ProtoNetWorkMessage::gs2c_accept_task reply;
            reply.set_task_data_id(task);
            const bool held = std::any_of(r.accepted.begin(), r.accepted.end(),
                                          [task](const auto& a) { return a.first == task; });
            // Without a task table no id can be checked, so every id counts as known.
            const bool known = !m_tasks || m_tasks->GetDataByID(task);
            // A resident task is taken again while its times last; the others once.
            const bool spent = Resident(task) ? ResidentInfo(r, task).finish_count() >= kResidentTimes
                                              : r.completed.contains(task);
            reply.set_ret_code(held || !known || spent ? 1 : 0);
            if (reply.ret_code() == 0) {
                // A kill task may start with kills already counted: with a need of 10 and
                // m_killsAtAccept at 12 it starts at 10, ready to hand in. All other tasks start
                // at 0, collection tasks too, until CountHeld next runs.
                const auto [need, species] = Need(task);
                r.accepted.emplace_back(task, species != 0 ? std::clamp(m_killsAtAccept, 0, need) : 0);
            }
            send(Id(GameCode::cmd_gs2c_accept_task), reply);
            return true;
        }
        case GameCode::cmd_c2gs_complete_task: {
            ProtoNetWorkMessage::c2gs_complete_task request;
            request.ParseFromString(body);
            Role& r = Of(role);
            const int task = request.task_data_id();
            ProtoNetWorkMessage::gs2c_complete_task reply;
            reply.set_task_data_id(task);
            const auto it = std::find_if(r.accepted.begin(), r.accepted.end(),
                                         [task](const auto& a) { return a.first == task; });
            const TaskDef* row = m_tasks ? m_tasks->GetDataByID(task) : nullptr;
            // A guild task under way may be finished at once for its gold price.
            const int price = GuildTaskPrice();
            // Buying skips the progress check but not the accepted check. It applies only to guild
            // tasks with a price above 0; otherwise the request is treated as a normal hand-in.
            const bool bought =
                request.completed_type() == 1 && row && row->m_type == kGuildKind && price > 0;
            if (it == r.accepted.end()) {
                reply.set_ret_code(kNotAccepted);
            } else if (!bought && it->second < Need(task).first) {
                reply.set_ret_code(kNotDone);
            } else if (bought && (!m_purse || m_purse(role) < price)) {
                reply.set_ret_code(kNoGold);
            } else {
                // Paid before the task is marked done: a reward that cannot be given leaves the
                // task to be handed in again, nothing lost.
                const auto [career, sex] = m_who ? m_who(role) : std::pair<int, int>{0, 0};
                Reward reward = row ? RewardOf(*row, career, sex) : Reward{};
                // The price travels to m_pay inside the reward. m_purse was only asked for the
                // balance, and nothing is deducted here.
                if (bought)
                    reward.gold = price;
                // A task without a table row, or a server without m_pay, completes with nothing
                // paid.
                if (row && m_pay && !m_pay(role, reward, send)) {
                    reply.set_ret_code(kRewardRefused);
                } else {
                    // `it` was found before m_pay ran, so the callback must not remove this entry
                    // from the accepted list.
                    r.accepted.erase(it);
                    // Resident tasks are counted instead of entered in `completed`, which would
                    // bar them from being taken again.
                    if (Resident(task))
                        ++r.residentDone[task];
                    else
                        r.completed.insert(task);
                }
            }
            send(Id(GameCode::cmd_gs2c_complete_task), reply);
            if (reply.ret_code() == kNoGold) {
                // Told, as a floating line: "元宝不足".
                ProtoNetWorkMessage::gs2c_chat_system tip;
                tip.set_display_type(1);
                tip.add_args()->set_language_id(70120);
                send(Id(GameCode::cmd_gs2c_chat_system), tip);
            }
            // A resident task handed in: its new times, and it is offered again while they last.
            if (reply.ret_code() == 0 && Resident(task)) {
                // Sent after the reply, with the count just raised, so the client learns of the
                // hand-in first and then of the times used.
                ProtoNetWorkMessage::gs2c_update_resident_task_info update;
                *update.mutable_resident_info() = ResidentInfo(r, task);
                send(Id(GameCode::cmd_gs2c_update_resident_task_info), update);
                // The resident tasks are the village chief's bounties.
                DailyActivityServer::Instance().Played(role, DailyActivityServer::Play::Bounty, send);
            }
            return true;
        }
        case GameCode::cmd_c2gs_give_up_task: {
            // Giving up drops the entry and its progress. Completed tasks, resident counts and
            // offers stay, so the task can be accepted again with a fresh starting progress.
            ProtoNetWorkMessage::c2gs_give_up_task request;
            request.ParseFromString(body);
            Role& r = Of(role);
            const int task = request.task_data_id();
            const auto it = std::find_if(r.accepted.begin(), r.accepted.end(),
                                         [task](const auto& a) { return a.first == task; });
            ProtoNetWorkMessage::gs2c_give_up_task reply;
            reply.set_task_data_id(task);
            // The code is set before the erase, while `it` still tells whether the task was found.
            reply.set_ret_code(it == r.accepted.end() ? 1 : 0);
            if (it != r.accepted.end())
                r.accepted.erase(it);
            send(Id(GameCode::cmd_gs2c_give_up_task), reply);
            return true;
        }
        case GameCode::cmd_c2gs_do_gather_task: {
            // One gathering at the task's NPC; no reply of its own, the progress is pushed.
            ProtoNetWorkMessage::c2gs_do_gather_task request;
            request.ParseFromString(body);
            Role& r = Of(role);
            const int task = request.task_data_id();
            const TaskDef* row = m_tasks ? m_tasks->GetDataByID(task) : nullptr;
            const auto it = std::find_if(r.accepted.begin(), r.accepted.end(),
                                         [task](const auto& a) { return a.first == task; });
            // Gathering counts only for an accepted pick task that is not yet full, so progress
            // cannot pass the need.
            if (!row || row->m_detailType != kPickKind || it == r.accepted.end() ||
                it->second >= Need(task).first) {
                // Told, as a floating line: "没有可采集的任务".
                ProtoNetWorkMessage::gs2c_chat_system tip;
                tip.set_display_type(1);
                tip.add_args()->set_language_id(9800006);
                send(Id(GameCode::cmd_gs2c_chat_system), tip);
                return true;
            }
            ProtoNetWorkMessage::gs2c_player_task_progress_changed push;
            push.set_task_data_id(task);
            // Raised before it is sent: with a need of 3, going from 2 pushes 3, and the next
            // request gets the tip instead.
            push.mutable_progress_list()->set_cur_count(++it->second);
            send(Id(GameCode::cmd_gs2c_player_task_progress_changed), push);
            return true;
        }
        default:
            return false;
    }
}

// Sets every resident task of the table to the same count; the value replaces the old one and is
// not added. It is held to 0 through kResidentTimes, and at the upper end accepting is refused.
// Updates are gathered under the lock and sent after it is released.
void TaskServer::ResidentDone(std::int64_t role, int count, const Send& send) {
    std::vector<ProtoNetWorkMessage::gs2c_update_resident_task_info> told;
    {
        std::lock_guard lock(m_lock);
        Role& r = Of(role);
        if (m_tasks)
            for (const auto& [id, row] : m_tasks->data())
                if (row.m_type == kResidentKind) {
                    r.residentDone[id] = std::clamp(count, 0, kResidentTimes);
                    *told.emplace_back().mutable_resident_info() = ResidentInfo(r, id);
                }
    }
    for (const auto& update : told)
        send(Id(GameCode::cmd_gs2c_update_resident_task_info), update);
}

// The monster id is turned into its species, since tasks name species and not single monsters. One
// kill counts for every accepted task of that species that is still short. An unknown monster
// counts for nothing.
void TaskServer::OnKill(std::int64_t role, int monsterDataId, const Send& send) {
    std::lock_guard lock(m_lock);
    const MonsterPropertyDef* monster = m_monsters ? m_monsters->GetDataByID(monsterDataId) : nullptr;
    if (!monster)
        return;
    for (auto& [task, progress] : Of(role).accepted) {
        const auto [need, species] = Need(task);
        if (species == 0 || species != monster->m_species_type || progress >= need)
            continue;
        ++progress;
        // Runs on the kill that fills the first task, before its progress is pushed. Later kills
        // stop at the check above, and a task that started out full never gets here.
        if (task == kFirstTask && progress == need && m_firstHuntGift)
            m_firstHuntGift(role, send);
        ProtoNetWorkMessage::gs2c_player_task_progress_changed push;
        push.set_task_data_id(task);
        push.mutable_progress_list()->set_cur_count(progress);
        send(Id(GameCode::cmd_gs2c_player_task_progress_changed), push);
    }
}

// Brings collection tasks up to the number of items the role holds, as reported by `held`, which
// is called under the lock. The role is looked up with find, not Of, so an unknown role is not
// created.
void TaskServer::CountHeld(std::int64_t role, const Held& held, const Send& send) {
    std::lock_guard lock(m_lock);
    const auto r = m_roles.find(role);
    if (r == m_roles.end() || !held)
        return;
    for (auto& [task, progress] : r->second.accepted) {
        const int item = CollectedItem(task);
        if (item == 0)
            continue;
        // Progress is capped at the need and never goes down: with a need of 5, holding 9 gives 5,
        // while holding 3 after a progress of 4 changes nothing and sends no push.
        const int now = std::min(Need(task).first, held(role, item));
        if (now <= progress)
            continue;
        progress = now;
        ProtoNetWorkMessage::gs2c_player_task_progress_changed push;
        push.set_task_data_id(task);
        push.mutable_progress_list()->set_cur_count(progress);
        send(Id(GameCode::cmd_gs2c_player_task_progress_changed), push);
    }
}

}  // namespace DevServer
