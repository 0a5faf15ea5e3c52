#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_320xx.pb.h"

namespace NetWorkMessage {

// The handbook's suits, asked for or pushed: every record is taken, none removed.
class Processergs2c_equip_suit_infos
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_equip_suit_infos, Processergs2c_equip_suit_infos> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_equip_suit_infos);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_equip_suit_infos"; }
};

// An activation: only code 1 changes anything.
class Processergs2c_equip_suit_activate
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_equip_suit_activate, Processergs2c_equip_suit_activate> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_equip_suit_activate);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_equip_suit_activate"; }
};

}  // namespace NetWorkMessage
