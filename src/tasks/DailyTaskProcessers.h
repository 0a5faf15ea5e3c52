/*
 * Declares the processors for the daily task replies, each tying a generated protobuf message to
 * its numeric id and a process() body. Each class passes itself to ProcesserBase as the second
 * template argument.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_19xxx.pb.h"

namespace NetWorkMessage {

// Today's daily task: index, task, star and tasks bought.
class Processergs2c_daily_task_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_daily_task_info, Processergs2c_daily_task_info> {
public:
    // Cast from the protocol enum at compile time, so the number is kept in one place, the
    // generated header.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_daily_task_info);
    // Needs m_ProtoObj to be set already, since the body dereferences it at once.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_daily_task_info"; }
};

// A daily task bought; 1 is success.
class Processergs2c_buy_daily_task_count
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_buy_daily_task_count,
                           Processergs2c_buy_daily_task_count> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_buy_daily_task_count);
    // Codes 1, 2 and 3 have an effect; others are ignored.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_buy_daily_task_count"; }
};

// The daily task taken; 1 is success.
class Processergs2c_get_daily_task
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_daily_task, Processergs2c_get_daily_task> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_daily_task);
    // Code 1 also closes the accept window; other codes produce a notice and leave it open.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_daily_task"; }
};

}  // namespace NetWorkMessage
