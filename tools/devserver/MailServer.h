#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "protocol/block_24xxx.pb.h"

#include "RoleRecords.h"

namespace DevServer {

class ItemStore;

// Each role's mailbox for the run. A new role finds three mails at its first entry: a read notice,
// an unread letter and an unread gift carrying items. Reads, deletions and takes are answered as a
// real server does; a gift is taken only when the bag holds all of it, and a mail that still
// carries items is not deleted. Not thread-safe; the game server holds its lock.
class MailServer {
public:
    // Tells the store that another role's play has changed (RoleRecords::Touch).
    void SetTouch(std::function<void(std::int64_t role)> touch) { m_touch = std::move(touch); }
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    // The roles whose state changed since the store last looked (RoleRecords).
    RoleMarks& marks() { return m_marks; }
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr int kGiftItem = 50000000;
    static constexpr int kGiftCount = 5;
    static constexpr std::int64_t kExpireSeconds = 7 * 86400;

    explicit MailServer(ItemStore& items) : m_items(items) {}

    // The whole mailbox, at entry.
    void PushAfterEntry(std::int64_t role, std::int64_t nowSeconds, const Send& send);
    // 24003 and 24005.
    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send);
    // A new mail pushed to the role (24001); its id is chosen here.
    void Deliver(std::int64_t role, ProtoNetWorkMessage::mail_info mail, const Send& send);

    std::vector<ProtoNetWorkMessage::mail_info>& Of(std::int64_t role, std::int64_t nowSeconds);

private:
    RoleMarks m_marks;
    std::function<void(std::int64_t role)> m_touch;
    ItemStore& m_items;
    std::map<std::int64_t, std::vector<ProtoNetWorkMessage::mail_info>> m_boxes;
    std::int64_t m_nextId = 1;
};

}  // namespace DevServer
