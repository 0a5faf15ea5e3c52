/*
 * Declares the handlers that tie five server replies to their message codes. Each passes its
 * message type and its own class to ProcesserBase, and its process() hands the received message
 * on.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_323xx.pb.h"

// Each hands its reply to the suit's or the road's manager.
namespace NetWorkMessage {

// Passing the class to its own base lets the base reach static members such as ID at compile time.
class Processergs2c_ba_equip_on
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ba_equip_on, Processergs2c_ba_equip_on> {
public:
    // Must be the code of the same message that is named in the base's arguments, or the bytes
    // would be read as another type.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ba_equip_on);
    void process() override;
    // Written by hand, so renaming a handler means changing this text and its registration line as
    // well.
    const char* ClassName() const override { return "Processergs2c_ba_equip_on"; }
};

class Processergs2c_ba_equip_down
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ba_equip_down, Processergs2c_ba_equip_down> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ba_equip_down);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_ba_equip_down"; }
};

class Processergs2c_ba_equip_decompose
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ba_equip_decompose, Processergs2c_ba_equip_decompose> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ba_equip_decompose);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_ba_equip_decompose"; }
};

class Processergs2c_ba_equip_compose
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ba_equip_compose, Processergs2c_ba_equip_compose> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ba_equip_compose);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_ba_equip_compose"; }
};

// The one handler here that serves the road manager and not the suit's.
class Processergs2c_ba_road_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ba_road_info, Processergs2c_ba_road_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ba_road_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_ba_road_info"; }
};

}  // namespace NetWorkMessage
