/*
 * Declares the handlers for the five four-power answers, one class per message type. Each derives
 * from ProcesserBase with its protobuf message and itself as template arguments, so the base knows
 * the concrete class at compile time. The ID ties the class to its server command, and process()
 * reads the message through m_ProtoObj.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"

namespace NetWorkMessage {

// The ten parts and what sits at their positions.
class Processergs2c_four_power_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_four_power_info, Processergs2c_four_power_info> {
public:
    // The enum value is cast to a plain int constant, so the command number is fixed at compile
    // time and needs no object.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_four_power_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_four_power_info"; }
};

// The answer to an equip.
class Processergs2c_four_power_equip
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_four_power_equip, Processergs2c_four_power_equip> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_four_power_equip);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_four_power_equip"; }
};

// The answer to a take-off; 1 is a full bag.
class Processergs2c_four_power_unequip
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_four_power_unequip, Processergs2c_four_power_unequip> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_four_power_unequip);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_four_power_unequip"; }
    // Sent as a message event by process() when ret_code is 1; the text says the bag is full and
    // the piece cannot be taken off.
    static constexpr const char* kBagFull = "背包已满，无法卸下";
};

// The answer to a change.
class Processergs2c_four_power_level
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_four_power_level, Processergs2c_four_power_level> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_four_power_level);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_four_power_level"; }
};

// The answer to a decompose.
class Processergs2c_four_power_decompose
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_four_power_decompose,
                           Processergs2c_four_power_decompose> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_four_power_decompose);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_four_power_decompose"; }
};

}  // namespace NetWorkMessage
