/*
 * Ties two server message codes to handler classes, each handing its protobuf type and itself to
 * ProcesserBase as template arguments.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_26xxx.pb.h"

namespace NetWorkMessage {

// The current treasure row of each type.
class Processergs2c_cimelia_cur_status
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_cimelia_cur_status, Processergs2c_cimelia_cur_status> {
public:
    // A compile-time int, so it can serve in constant expressions and template arguments.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_cimelia_cur_status);
    void process() override;
    // A string literal, so the pointer stays valid for the whole run.
    const char* ClassName() const override { return "Processergs2c_cimelia_cur_status"; }
};

// The answer to a treasure level-up.
class Processergs2c_cimelia_level_up
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_cimelia_level_up, Processergs2c_cimelia_level_up> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_cimelia_level_up);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_cimelia_level_up"; }
};

}  // namespace NetWorkMessage
