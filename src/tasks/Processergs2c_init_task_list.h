/*
 * Declares the handler for the task list message: the base template is given the protobuf type and
 * the handler class itself, and ID ties the handler to its command code.
 */
#pragma once

#include "app/net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_19xxx.pb.h"

namespace NetWorkMessage {

// The task lists at world entry.
class Processergs2c_init_task_list
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_init_task_list, Processergs2c_init_task_list> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_init_task_list);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_init_task_list"; }
};

}  // namespace NetWorkMessage
