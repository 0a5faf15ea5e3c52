/*
 * Counts each role's achievements and answers the requests to list them and to claim their prizes,
 * for single achievements and for whole chapters. Load puts the tables in place, Of makes a role's
 * records from them on first use, and Count raises those records from m_counter before a list of
 * achievements or a claim is judged. Handle offers each message to HandleChapter first and then
 * tries its own. m_lock covers the tables and the roles, and the replies built here are sent after
 * it is released.
 */
#include "AchievementServer.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "TableFile.h"
#include "config/tables/TasksGuide.h"
#include "protocol/MessageId.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

AchievementServer::AchievementServer() = default;
AchievementServer::~AchievementServer() = default;

// The achievement rows are in use as soon as they load, so a false caused by the chapter or target
// table still leaves the new rows in place.
bool AchievementServer::Load(const std::string& resources, std::string* error) {
    auto rows = std::make_unique<AchievementDefManager>();
    if (!LoadTable(*rows, resources, error))
        return false;
    Use(std::move(rows));
    auto chapters = std::make_unique<AchievementChapterDefManager>();
    auto targets = std::make_unique<AchievementTargetDefManager>();
    if (!LoadTable(*chapters, resources, error) || !LoadTable(*targets, resources, error))
        return false;
    UseChapters(std::move(chapters), std::move(targets));
    return true;
}

void AchievementServer::UseChapters(std::unique_ptr<AchievementChapterDefManager> chapters,
                                    std::unique_ptr<AchievementTargetDefManager> targets) {
    // Both tables change under one lock, so no claim sees the chapters of one load with the
    // targets of another.
    std::lock_guard<std::mutex> lock(m_lock);
    m_chapters = std::move(chapters);
    m_targets = std::move(targets);
}

// Compares the stored counts, so the caller holds m_lock and has run Count first. A target's id is
// the id of an achievement record; whether that achievement's own prize was claimed plays no part.
bool AchievementServer::ChapterReached(const Role& r, int chapter) const {
    if (!m_targets)
        return false;
    int targets = 0;
    for (const auto& row : m_targets->data()) {
        const int target = row.second.m_id;
        if (row.second.m_chapterID != chapter)
            continue;
        ++targets;
        const auto record = std::find_if(r.records.begin(), r.records.end(),
                                         [target](const Record& c) { return c.id == target; });
        if (record == r.records.end() || record->count < Need(record->id))
            return false;
    }
    // A chapter without target rows is not reached; otherwise an empty one could be claimed at
    // once.
    return targets > 0;
}

// Returns whether the message was a chapter message, not whether the claim succeeded; false lets
// Handle try it.
bool AchievementServer::HandleChapter(std::int64_t role, int id, const std::string& body, const Send& send) {
    if (id == static_cast<int>(GameCode::cmd_c2gs_get_achievement_info)) {
        ProtoNetWorkMessage::gs2c_get_achievement_info reply;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            for (const int chapter : Of(role).chaptersClaimed)
                reply.add_info()->set_id(chapter);
        }
        send(static_cast<int>(GameCode::cmd_gs2c_get_achievement_info), reply);
        return true;
    }
    if (id != static_cast<int>(GameCode::cmd_c2gs_request_achievement))
        return false;
    // The chapter (`id`) whose prize is asked for.
    ProtoNetWorkMessage::c2gs_request_achievement request;
    ProtoNetWorkMessage::gs2c_request_achievement reply;
    // Refused until proven otherwise, so a body that does not parse is answered with a refusal
    // too.
    reply.set_result(kRefused);
    if (request.ParseFromString(body)) {
        std::lock_guard<std::mutex> lock(m_lock);
        Role& r = Of(role);
        Count(role, r);
        const AchievementChapterDef* chapter = m_chapters ? m_chapters->GetDataByID(request.id()) : nullptr;
        const bool claimed = std::find(r.chaptersClaimed.begin(), r.chaptersClaimed.end(), request.id()) !=
                             r.chaptersClaimed.end();
        // The grant comes last because it hands out the items: every other condition has to hold
        // first, and the chapter is noted as claimed only if it succeeds. With no m_grant set, the
        // claim counts without items. The callback runs under m_lock, which is not recursive, so
        // it must not call back into this class.
        if (chapter && chapter->m_isOpen && !claimed && ChapterReached(r, request.id()) &&
            (!m_grant || m_grant(role, chapter->m_awardItems.view(), send))) {
            r.chaptersClaimed.push_back(request.id());
            reply.set_result(kClaimed);
        }
    }
    send(static_cast<int>(GameCode::cmd_gs2c_request_achievement), reply);
    return true;
}

void AchievementServer::Use(std::unique_ptr<AchievementDefManager> rows) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_rows = std::move(rows);
}

// The count needed is the number before the first comma of m_tpyedata: "10,3" gives 10, and "10"
// without a comma is read whole. An unknown id or text that does not start with a number gives 0,
// which any count meets.
int AchievementServer::Need(int id) const {
    const AchievementDef* row = m_rows ? m_rows->GetDataByID(id) : nullptr;
    if (!row)
        return 0;
    const std::string_view data = row->m_tpyedata.view();
    const std::string_view first = data.substr(0, data.find(','));
    int need = 0;
    std::from_chars(first.data(), first.data() + first.size(), need);
    return need;
}

// The caller holds m_lock for as long as it uses the reference. Records are made only when the
// role is first seen, so the rows have to be loaded before that; a later call does not add them.
AchievementServer::Role& AchievementServer::Of(std::int64_t role) {
    auto [it, made] = m_roles.try_emplace(role);
    if (made && m_rows)
        for (const auto& [id, row] : m_rows->data())
            it->second.records.push_back({row.m_achieveID, 0, 0});
    return it->second;
}

// Returns the ids whose count rose. With a stored count of 5, a counter result of 3 changes
// nothing, while 7 is stored and reported. Without a counter or rows nothing moves.
std::vector<int> AchievementServer::Count(std::int64_t role, Role& r) {
    std::vector<int> moved;
    if (!m_counter || !m_rows)
        return moved;
    for (Record& record : r.records) {
        // A record whose row is gone from the table counts as 0 and so keeps what it had.
        const AchievementDef* row = m_rows->GetDataByID(record.id);
        // A count never falls back: what was reached stays reached.
        const int now = row ? m_counter(role, row->m_achievetype) : 0;
        if (now > record.count) {
            record.count = now;
            moved.push_back(record.id);
        }
    }
    return moved;
}

// Hands out a copy, so it can be read without the lock. The counts are those of the last Count, as
// none is made here.
AchievementServer::Role AchievementServer::StateOf(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    return Of(role);
}

bool AchievementServer::Handle(std::int64_t role, int id, const std::string& body, const Send& send) {
    if (HandleChapter(role, id, body, send))
        return true;
    const auto fill = [](ProtoNetWorkMessage::achieve_infos* out, const Record& r) {
        out->set_id(r.id);
        out->set_count(r.count);
        out->set_state(r.state);
    };
    if (id == static_cast<int>(GameCode::cmd_c2gs_get_achieve_info)) {
        ProtoNetWorkMessage::gs2c_get_achieve_info reply;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            Role& r = Of(role);
            Count(role, r);
            reply.set_achieve_point(r.points);
            for (const Record& record : r.records)
                fill(reply.add_achieve_info(), record);
        }
        send(static_cast<int>(GameCode::cmd_gs2c_get_achieve_info), reply);
        return true;
    }
    if (id != static_cast<int>(GameCode::cmd_c2gs_get_achieve_award))
        return false;
    ProtoNetWorkMessage::c2gs_get_achieve_award request;
    // Without a readable id there is nothing to answer; true still marks the message as handled.
    if (!request.ParseFromString(body))
        return true;
    ProtoNetWorkMessage::gs2c_get_achieve_award reply;
    reply.set_id(request.id());
    reply.set_retcode(kRefused);
    ProtoNetWorkMessage::gs2c_get_achieve_info_change change;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        Role& r = Of(role);
        Count(role, r);
        for (Record& record : r.records)
            if (record.id == request.id() && record.state == 0 && record.count >= Need(record.id)) {
                const AchievementDef* row = m_rows->GetDataByID(record.id);
                // A refused grant leaves the state at 0 and the points as they were, so the role
                // can ask again later.
                if (m_grant && row && !m_grant(role, row->m_rewards.view(), send))
                    break;
                record.state = 1;
                r.points += kPointsPerClaim;
                reply.set_retcode(kClaimed);
                fill(change.add_achieve_info(), record);
                break;
            }
    }
    // Filled only by a successful claim, so a refusal sends the answer alone. The changed record
    // goes out ahead of the answer.
    if (change.achieve_info_size() > 0)
        send(static_cast<int>(GameCode::cmd_gs2c_get_achieve_info_change), change);
    send(static_cast<int>(GameCode::cmd_gs2c_get_achieve_award), reply);
    return true;
}

}  // namespace DevServer
