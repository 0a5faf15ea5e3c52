/*
 * Keeps one guide record string for each role under a mutex and answers from it. Entry pushes the
 * record to the client, the client's write replaces it whole, and Finished reads the group list
 * out of it. A role with nothing stored reads as m_newRecord, and reading makes no entry for it.
 */
#include "GuideServer.h"

#include "protocol/MessageId.h"
#include "protocol/block_20xxx.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

std::string GuideServer::RecordOf(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto it = m_records.find(role);
    return it == m_records.end() ? m_newRecord : it->second;
}

// Groups are compared as whole pieces between underscores: in "_3_12@0" group 12 is found, but
// group 1 is not.
bool GuideServer::Finished(std::int64_t role, int group) {
    const std::string record = RecordOf(role);
    const std::string groups = record.substr(0, record.find('@'));
    const std::string wanted = std::to_string(group);
    for (std::size_t at = groups.find('_'); at != std::string::npos;) {
        const std::size_t next = groups.find('_', at + 1);
        if (groups.compare(at + 1, next == std::string::npos ? std::string::npos : next - at - 1, wanted) ==
            0)
            return true;
        at = next;
    }
    return false;
}

void GuideServer::PushAfterEntry(std::int64_t role, const Send& send) {
    ProtoNetWorkMessage::gs2c_new_handler_guide push;
    push.set_guide(RecordOf(role));
    // RecordOf returned a copy and released the lock, so send runs without it held.
    send(static_cast<int>(GameCode::cmd_gs2c_new_handler_guide), push);
}

bool GuideServer::Handle(std::int64_t role, int id, const std::string& body) {
    if (id != static_cast<int>(GameCode::cmd_c2gs_new_handler_guide))
        return false;
    ProtoNetWorkMessage::c2gs_new_handler_guide request;
    // An unreadable body leaves the stored record as it was; the message still counts as handled,
    // since its id belongs here.
    if (!request.ParseFromString(body))
        return true;
    std::lock_guard<std::mutex> lock(m_lock);
    m_records[role] = request.guide();
    return true;
}

}  // namespace DevServer
