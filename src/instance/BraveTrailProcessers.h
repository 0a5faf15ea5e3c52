#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_31xxx.pb.h"

namespace NetWorkMessage {

// The brave trial's full ranking, the answer to c2gs_brave_damage_infos.
class Processergs2c_brave_damage_infos
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_brave_damage_infos, Processergs2c_brave_damage_infos> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_brave_damage_infos);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_brave_damage_infos"; }
};

// One player's new damage in the brave trial, pushed.
class Processergs2c_brave_update_damage
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_brave_update_damage, Processergs2c_brave_update_damage> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_brave_update_damage);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_brave_update_damage"; }
};

}  // namespace NetWorkMessage
