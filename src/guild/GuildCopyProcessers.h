#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_29xxx.pb.h"

// The guild copy replies and the guild task price.
namespace NetWorkMessage {

// The guild copies' states.
class Processergs2c_open_copy_league
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_open_copy_league, Processergs2c_open_copy_league> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_open_copy_league);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_open_copy_league"; }
};

// One guild copy opened or finished.
class Processergs2c_copy_league
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_copy_league, Processergs2c_copy_league> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_copy_league);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_copy_league"; }
};

// The gold price of finishing a guild task at once.
class Processergs2c_gold_complete_task
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_gold_complete_task, Processergs2c_gold_complete_task> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_gold_complete_task);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_gold_complete_task"; }
};

// The first step into a guild copy: the map and start position; the map change follows.
class Processergs2c_pre_enter_league
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_pre_enter_league, Processergs2c_pre_enter_league> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_pre_enter_league);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_pre_enter_league"; }
};

}  // namespace NetWorkMessage
