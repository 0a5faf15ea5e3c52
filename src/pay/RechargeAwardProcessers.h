#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_27xxx.pb.h"

namespace NetWorkMessage {

// The daily-recharge level table the server pushes by itself.
class Processergs2c_daily_recharge_data
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_daily_recharge_data, Processergs2c_daily_recharge_data> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_daily_recharge_data);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_daily_recharge_data"; }
};

// Today's recharge total and the highest daily level claimed.
class Processergs2c_daily_recharge_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_daily_recharge_info, Processergs2c_daily_recharge_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_daily_recharge_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_daily_recharge_info"; }
};

// The answer to a daily-level claim; the new claimed level follows as a day-state reply.
class Processergs2c_daily_recharge_reward
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_daily_recharge_reward,
                           Processergs2c_daily_recharge_reward> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_daily_recharge_reward);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_daily_recharge_reward"; }
};

// The first-recharge configuration.
class Processergs2c_get_first_pay_award
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_first_pay_award, Processergs2c_get_first_pay_award> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_first_pay_award);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_first_pay_award"; }
};

}  // namespace NetWorkMessage
