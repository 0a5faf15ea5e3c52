#pragma once

#include <cstdint>
#include <memory>

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_321xx.pb.h"

class Item;

// The exp ball's fill state as the server last sent it, and the VIP reception terms of the
// player's VIP level.
class ExpBallData {
public:
    ExpBallData();

    std::int64_t ID() const { return m_id; }
    std::int32_t CurrentExp() const { return m_currentExp; }
    std::int32_t LimitExp() const { return m_limitExp; }
    std::int32_t CurrentVipCount() const { return m_currentVipCount; }
    std::int32_t TotalVipCount() const { return m_totalVipCount; }
    float VipRate() const { return m_vipRate; }
    const std::shared_ptr<Item>& CurrentItem() const { return m_currentBall; }

    bool IsFull() const { return m_limitExp != 0 && m_currentExp >= m_limitExp; }

    // Stores the update, then takes the bag item of the ball's id as the current item (none when the
    // bag has no such item).
    void UpdateExpData(const ProtoNetWorkMessage::gs2c_add_item_exp& msg);
    // The VIP rate and the allowed VIP receptions of the player's VIP row ("rate,count"); a missing
    // row or cell leaves both as they were.
    void GetVipAttr();

    std::int64_t m_id = 0;
    std::int32_t m_currentExp = 0;
    std::int32_t m_limitExp = 0;
    std::int32_t m_currentVipCount = 0;
    std::int32_t m_totalVipCount = 0;
    float m_vipRate = 0;

private:
    std::shared_ptr<Item> m_currentBall;
};

namespace NetWorkMessage {

// The exp ball's fill state.
class Processergs2c_add_item_exp
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_add_item_exp, Processergs2c_add_item_exp> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_add_item_exp);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_add_item_exp"; }
};

}  // namespace NetWorkMessage
