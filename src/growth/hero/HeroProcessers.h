#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_320xx.pb.h"

namespace NetWorkMessage {

// The player's heroes: the whole list (type 1) or the ones that changed.
class Processergs2c_hero_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_hero_info, Processergs2c_hero_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_hero_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_hero_info"; }
};

// The answer to a hero action (activate, call, withdraw, revive).
class Processergs2c_hero_action
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_hero_action, Processergs2c_hero_action> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_hero_action);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_hero_action"; }
};

}  // namespace NetWorkMessage
