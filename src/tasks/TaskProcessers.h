#pragma once

#include "net/ProcesserBase.h"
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

// An accept reply; 0 takes the task.
class Processergs2c_accept_task
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_accept_task, Processergs2c_accept_task> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_accept_task);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_accept_task"; }
};

// A task's progress count.
class Processergs2c_player_task_progress_changed
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_player_task_progress_changed,
                           Processergs2c_player_task_progress_changed> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_player_task_progress_changed);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_player_task_progress_changed"; }
};

// A hand-in reply, by its code.
class Processergs2c_complete_task
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_complete_task, Processergs2c_complete_task> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_complete_task);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_complete_task"; }
};

// A give-up reply; 0 gives the task up.
class Processergs2c_give_up_task
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_give_up_task, Processergs2c_give_up_task> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_give_up_task);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_give_up_task"; }
};

// The server's new takeable and finished lists.
class Processergs2c_reset_task_list
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_reset_task_list, Processergs2c_reset_task_list> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_reset_task_list);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_reset_task_list"; }
};

// The guild's task list.
class Processergs2c_guild_task
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_guild_task, Processergs2c_guild_task> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_guild_task);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_guild_task"; }
};

// The resident daily tasks at entry.
class Processergs2c_all_resident_task_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_all_resident_task_info,
                           Processergs2c_all_resident_task_info> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_all_resident_task_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_all_resident_task_info"; }
};

// One resident daily task's counts.
class Processergs2c_update_resident_task_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_update_resident_task_info,
                           Processergs2c_update_resident_task_info> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_update_resident_task_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_update_resident_task_info"; }
};

}  // namespace NetWorkMessage
