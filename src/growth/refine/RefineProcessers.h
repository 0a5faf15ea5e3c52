/*
 * Declares four message handlers, each tying one protobuf type to its command number and to a
 * process() override. Each class passes itself to ProcesserBase as the second template argument,
 * so the base is instantiated separately for each handler.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace NetWorkMessage {

class Processergs2c_equip_refine
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_equip_refine, Processergs2c_equip_refine> {
public:
    // Taken from the protocol enum rather than written as a number, so the handler follows the
    // enum if the command is renumbered.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_equip_refine);
    void process() override;
    // The text is a literal, so renaming the class does not change it.
    const char* ClassName() const override { return "Processergs2c_equip_refine"; }
};

class Processergs2c_refine_copy_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_refine_copy_info, Processergs2c_refine_copy_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_refine_copy_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_refine_copy_info"; }
};

class Processergs2c_refine_copy_award
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_refine_copy_award, Processergs2c_refine_copy_award> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_refine_copy_award);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_refine_copy_award"; }
};

class Processergs2c_refine_copy_mopup
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_refine_copy_mopup, Processergs2c_refine_copy_mopup> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_refine_copy_mopup);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_refine_copy_mopup"; }
};

}  // namespace NetWorkMessage
