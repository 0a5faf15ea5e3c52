/*
 * Pours earned experience into one not yet full exp ball of the bag and reports its new state. The
 * fill is kept in the item's lucky field and the capacity comes from m_param2 of its definition.
 */
#include "ExpBalls.h"

#include <algorithm>

#include "config/ItemDefManager.h"
#include "config/tables/Items.h"
#include "protocol/GameCode.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"

namespace DevServer {

namespace {

constexpr int kExpBallUse = 33;

}  // namespace

bool FillExpBall(ItemStore::Packages& packages, const ItemDefManager& items, std::int64_t exp,
                 const std::function<void(int id, const google::protobuf::Message& message)>& send) {
    // Without a gain no ball is touched and nothing is sent.
    if (exp <= 0)
        return false;
    for (auto& [slot, item] : packages.bag) {
        const ItemDef* def = items.GetDataByID(item.item_id());
        if (!def || def->m_usetype != kExpBallUse || def->m_param2 <= 0 || item.lucky() >= def->m_param2)
            continue;
        // Summed in 64 bits so a large gain cannot overflow. A fill of 900 plus 300 with capacity
        // 1000 stops at 1000; the other 200 go to no further ball.
        const std::int64_t filled =
            std::min<std::int64_t>(static_cast<std::int64_t>(item.lucky()) + exp, def->m_param2);
        item.set_lucky(static_cast<std::int32_t>(filled));
        ProtoNetWorkMessage::gs2c_add_item_exp state;
        state.set_id(item.id());
        state.set_exp(item.lucky());
        state.set_limit(def->m_param2);
        if (send) {
            send(static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_add_item_exp), state);
            // The kill that filled it tells the player the ball waits to be taken.
            if (filled >= def->m_param2)
                send(static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_notice_full_exp),
                     ProtoNetWorkMessage::gs2c_notice_full_exp());
        }
        return true;
    }
    return false;
}

}  // namespace DevServer
