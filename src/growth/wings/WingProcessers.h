/*
 * Declares one processor class for each wing reply. Each hands its message type and itself to
 * ProcesserBase, and process then reads the message through m_ProtoObj.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace NetWorkMessage {

// A training reply: the new wing and blessing, the wing model rebuilt, the pages told.
class Processergs2c_wing_train
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_wing_train, Processergs2c_wing_train> {
public:
    // The code must belong to the same message as the base's first type argument; a new processor
    // has to change both together, along with ClassName.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_wing_train);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_wing_train"; }
};

// Carries the full state of the wing equipment, which replaces what the manager holds.
class Processergs2c_wing_equip_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_wing_equip_info, Processergs2c_wing_equip_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_wing_equip_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_wing_equip_info"; }
};

// Confirms a take-on. The message gives the bag position, while the item id comes from what the
// manager noted at the request.
class Processergs2c_wing_equip_on
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_wing_equip_on, Processergs2c_wing_equip_on> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_wing_equip_on);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_wing_equip_on"; }
};

// Confirms a take-off, with the place that was emptied and the bag position that receives the
// piece.
class Processergs2c_wing_equip_down
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_wing_equip_down, Processergs2c_wing_equip_down> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_wing_equip_down);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_wing_equip_down"; }
};

// Brings the strength level and experience after a decomposition, and so ends the wait of the
// resolve panel.
class Processergs2c_wing_equip_decompose
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_wing_equip_decompose,
                           Processergs2c_wing_equip_decompose> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_wing_equip_decompose);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_wing_equip_decompose"; }
};

}  // namespace NetWorkMessage
