#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_321xx.pb.h"

namespace NetWorkMessage {

// The answer to asking for the next achievement medal; 1 = gained.
class Processergs2c_get_medal_result
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_medal_result, Processergs2c_get_medal_result> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_medal_result);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_medal_result"; }
};

// The answer to one medal-item level-up; a refusal ends the one-key run.
class Processergs2c_medal_level_up
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_medal_level_up, Processergs2c_medal_level_up> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_medal_level_up);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_medal_level_up"; }
};

}  // namespace NetWorkMessage
