/*
 * Declares the receivers of three server replies on magic gear: the whole record, a level-up and a
 * boss reward. Each names its message code as ID, and its process() logs the message and hands a
 * good result to MagicWuMgr.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_322xx.pb.h"

namespace NetWorkMessage {

// The magic gear record, at entry and when the armour-boss copy ends.
class Processergs2c_magic_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_magic_info, Processergs2c_magic_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_magic_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_magic_info"; }
};

// Only ret_code 0 reaches the manager; 1 and other codes just show a floating text.
class Processergs2c_magic_level
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_magic_level, Processergs2c_magic_level> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_magic_level);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_magic_level"; }
};

// On success the manager gets no data from the reply, only the call.
class Processergs2c_magic_reward
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_magic_reward, Processergs2c_magic_reward> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_magic_reward);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_magic_reward"; }
};

}  // namespace NetWorkMessage
