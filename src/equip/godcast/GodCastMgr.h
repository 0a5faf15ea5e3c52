#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/SingleInstance.h"

class Item;
namespace ProtoNetWorkMessage {
class gs2c_equip_godcast;
class gs2c_equip_godcast_revert;
}  // namespace ProtoNetWorkMessage

// God casting of equipment: the open check, the red-dot rule, the god-cast and revert requests and
// their replies.
class GodCastMgr : public SingleInstance::SingleInstance<GodCastMgr> {
public:
    static constexpr int MAXLEVEL = 3;
    static constexpr int kMaterialItem = 8308056;
    // The constant row holding the server day god casting opens on.
    static constexpr int kOpenDayRow = 132;

    // The uid of the item of the latest request.
    std::int64_t m_curId = 0;

    bool IsOpen() const;
    // Some candidate below the top level has the material its current level costs in the bag.
    bool CheckCanGodCast() const;
    // Worn pieces (medals skipped, flag not 0) in slot order, then bag equipment with flag 1.
    static std::vector<std::shared_ptr<Item>> Candidates();

    // `index` is 2 for a worn item, 1 for one in the bag.
    void RequestGodCast(std::int32_t index, std::int64_t Id);
    void RequestGodCastRevert(std::int32_t index, std::int64_t Id);
    void GodCastResult(const ProtoNetWorkMessage::gs2c_equip_godcast& message);
    void GodCastRevertResult(const ProtoNetWorkMessage::gs2c_equip_godcast_revert& message);

    // The uids of the requests still unanswered, oldest first: the server answers in order, so
    // each reply belongs to the front one, whatever was asked since.
    const std::deque<std::int64_t>& Pending() const { return m_pending; }
    // A reply lost with a connection would otherwise be matched to the next request's item.
    void ClearPending() { m_pending.clear(); }

private:
    // The item of the oldest unanswered request, taken off the queue; none when it is neither worn
    // nor in the bag any more, or when no request is waiting.
    std::shared_ptr<Item> TakeRequested(const char* reply);

    std::deque<std::int64_t> m_pending;
};
