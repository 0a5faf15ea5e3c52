#pragma once

#include <cstdint>
#include <deque>

#include "core/SingleInstance.h"

// The uuids of the strengthen-tab requests still waiting for their replies, in the order sent.
// The replies carry no item id; the server answers in order, so each reply belongs to the oldest
// waiting request of its kind, whatever the page shows by then.
class ForgeSentItems : public SingleInstance::SingleInstance<ForgeSentItems> {
public:
    enum Kind { Intensify, StarsUp, Revert, KindCount };

    void Sent(Kind kind, std::int64_t uuid) { m_waiting[kind].push_back(uuid); }
    // The uuid the next reply of the kind is about; 0 when nothing waits (a reply nobody asked
    // for, or one sent before a role change).
    std::int64_t Answered(Kind kind) {
        std::deque<std::int64_t>& queue = m_waiting[kind];
        if (queue.empty())
            return 0;
        const std::int64_t uuid = queue.front();
        queue.pop_front();
        return uuid;
    }
    std::size_t Waiting(Kind kind) const { return m_waiting[kind].size(); }

    // The uuid of the reply being handled now, while its events run; 0 outside them.
    std::int64_t m_replyItem = 0;

private:
    std::deque<std::int64_t> m_waiting[KindCount];
};
