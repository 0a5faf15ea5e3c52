/*
 * Ties the recast reply's protobuf type to its command id and to the handler class, which the base
 * template takes as its second parameter.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"

namespace NetWorkMessage {

class Processergs2c_equip_recast
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_equip_recast, Processergs2c_equip_recast> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_equip_recast);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_equip_recast"; }
};

}  // namespace NetWorkMessage
