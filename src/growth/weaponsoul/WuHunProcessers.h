#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_19xxx.pb.h"

namespace NetWorkMessage {

// The current weapon-soul task: the reply at entry and every later change.
class Processergs2c_wuhun_task_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_wuhun_task_info, Processergs2c_wuhun_task_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_wuhun_task_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_wuhun_task_info"; }
};

// A weapon-soul task's reward was claimed; a refusal is dropped.
class Processergs2c_complete_wuhun_task
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_complete_wuhun_task, Processergs2c_complete_wuhun_task> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_complete_wuhun_task);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_complete_wuhun_task"; }
};

// A soul type was activated, or the conditions were not met.
class Processergs2c_active_wuhun
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_active_wuhun, Processergs2c_active_wuhun> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_active_wuhun);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_active_wuhun"; }
};

}  // namespace NetWorkMessage
