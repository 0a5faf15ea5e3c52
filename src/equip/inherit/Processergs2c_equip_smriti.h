#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"

namespace NetWorkMessage {

// An inheritance reply, applied to the pieces it names.
class Processergs2c_equip_smriti
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_equip_smriti, Processergs2c_equip_smriti> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_equip_smriti);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_equip_smriti"; }
};

}  // namespace NetWorkMessage
