#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "core/SingleInstance.h"
#include "login/sdk/TrackGameSDKManager.h"

// The uuids of the strengthen-tab requests still waiting for their replies, in the order sent.
// The replies carry no item id; the server answers in order, so each reply belongs to the oldest
// waiting request of its kind, whatever the page shows by then.
class ForgeSentItems : public SingleInstance::SingleInstance<ForgeSentItems> {
public:
    enum Kind { Intensify, StarsUp, Revert, KindCount };

    // What a request costs, reported to analytics once the server has taken it.
    struct Spend {
        std::string reason;
        float amount = 0;
        AssetType type = AssetType::Coin;
    };

    void Sent(Kind kind, std::int64_t uuid, std::optional<Spend> spend = std::nullopt) {
        m_waiting[kind].push_back({uuid, std::move(spend)});
    }
    // The uuid the next reply of the kind is about; 0 when nothing waits (a reply nobody asked
    // for, or one sent before a role change). Its spend becomes `m_replySpend`.
    std::int64_t Answered(Kind kind) {
        std::deque<Request>& queue = m_waiting[kind];
        m_replySpend.reset();
        if (queue.empty())
            return 0;
        Request front = std::move(queue.front());
        queue.pop_front();
        m_replySpend = std::move(front.spend);
        return front.uuid;
    }
    std::size_t Waiting(Kind kind) const { return m_waiting[kind].size(); }
    // A reply lost with a connection would otherwise be matched to the next request's item.
    void Clear() {
        for (auto& queue : m_waiting)
            queue.clear();
        m_replyItem = 0;
        m_replySpend.reset();
    }

    // The uuid of the reply being handled now, while its events run; 0 outside them.
    std::int64_t m_replyItem = 0;
    // The spend of the request being answered now, when it had one.
    std::optional<Spend> m_replySpend;

private:
    struct Request {
        std::int64_t uuid = 0;
        std::optional<Spend> spend;
    };
    std::deque<Request> m_waiting[KindCount];
};
