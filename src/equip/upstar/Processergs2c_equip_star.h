#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"

namespace NetWorkMessage {

// An up-star reply: the piece it names takes its star id and bind flag after the attempt.
class Processergs2c_equip_star
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_equip_star, Processergs2c_equip_star> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_equip_star);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_equip_star"; }
};

}  // namespace NetWorkMessage
