/*
 * Declares a handler type for each of three lottery replies. Each one passes its message type and
 * itself to ProcesserBase, gives its message code as ID and does its work in process, where the
 * definitions read the message through m_ProtoObj.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_27xxx.pb.h"

namespace NetWorkMessage {

// The lottery warehouse, whole.
class Processergs2c_get_lottery_bag
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_lottery_bag, Processergs2c_get_lottery_bag> {
public:
    // The cast is needed because an enum class does not convert to int by itself.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_lottery_bag);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_lottery_bag"; }
};

// The lottery's remaining big-award count, which nothing shows.
class Processergs2c_get_lottery_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_lottery_info, Processergs2c_get_lottery_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_lottery_info);
    // The empty body means this reply changes no state.
    void process() override {}
    const char* ClassName() const override { return "Processergs2c_get_lottery_info"; }
};

// A treasure-lottery draw's result.
class Processergs2c_lucky_lottery
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_lucky_lottery, Processergs2c_lucky_lottery> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_lucky_lottery);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_lucky_lottery"; }
};

}  // namespace NetWorkMessage
