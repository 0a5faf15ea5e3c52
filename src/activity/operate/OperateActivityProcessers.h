/*
 * Declares one processer class for each activity message handled here. Each class joins a protobuf
 * type to its command code through ID and names itself as the second argument of ProcesserBase,
 * while its process body in the source file forwards the message to a manager. The classes declare
 * no data members of their own, so whatever a message changes lives in the managers.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace NetWorkMessage {

// The operate activities' definitions, progress and claim replies; all go to the manager, which
// hands them to the hot-update module.
class Processergs2c_gs2c_operate_activity_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_operate_activity_info,
                           Processergs2c_gs2c_operate_activity_info> {
public:
    // Taken from the protocol's GameCode enum and cast to int, so the number follows the protocol
    // file and is not repeated by hand.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_operate_activity_info);
    void process() override;
    // Written by hand; keep it equal to the class name when copying or renaming a processer.
    const char* ClassName() const override { return "Processergs2c_gs2c_operate_activity_info"; }
};
// Brings the player's progress; the manager ignores a message whose activity list is empty.
class Processergs2c_gs2c_operate_activity_data
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_operate_activity_data,
                           Processergs2c_gs2c_operate_activity_data> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_operate_activity_data);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_gs2c_operate_activity_data"; }
};
// The reply to a claim. No result code is read on this side; the whole message goes on to the
// hot-update module.
class Processergs2c_gs2c_operate_activity_reward
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_operate_activity_reward,
                           Processergs2c_gs2c_operate_activity_reward> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_operate_activity_reward);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_gs2c_operate_activity_reward"; }
};
// The player's single-recharge counts.
class Processergs2c_gs2c_single_pay_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_single_pay_info, Processergs2c_gs2c_single_pay_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_single_pay_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_gs2c_single_pay_info"; }
};
// The reach-target activity's targets, progress, progress changes and claim replies.
class Processergs2c_reach_config
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_reach_config, Processergs2c_reach_config> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_reach_config);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_reach_config"; }
};
// A progress message that goes to RecDaBiaoInfo, apart from gs2c_reach_update, which goes to
// UpdateDaBiaoInfo.
class Processergs2c_reach_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_reach_info, Processergs2c_reach_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_reach_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_reach_info"; }
};
class Processergs2c_reach_update
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_reach_update, Processergs2c_reach_update> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_reach_update);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_reach_update"; }
};
// The one message here whose process body reads a return code before forwarding: 0 goes to the
// manager, 1 becomes a notice.
class Processergs2c_reach_reward
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_reach_reward, Processergs2c_reach_reward> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_reach_reward);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_reach_reward"; }
};

}  // namespace NetWorkMessage
