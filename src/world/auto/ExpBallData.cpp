/*
 * Copies an exp update into the ball's state, then finds its item by the new id through a settable
 * callback.
 */
#include "world/auto/ExpBallData.h"

#include "protocol/block_321xx.pb.h"

std::function<std::shared_ptr<Item>(std::int64_t)> ExpBallData::s_findBagItem;

void ExpBallData::UpdateExpData(const ProtoNetWorkMessage::gs2c_add_item_exp& msg) {
    m_id = msg.id();
    m_exp = msg.exp();
    m_limit = msg.limit();
    m_currentCount = msg.current_count();
    m_item = s_findBagItem ? s_findBagItem(m_id) : nullptr;
}
