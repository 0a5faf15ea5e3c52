#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_14xxx.pb.h"

namespace NetWorkMessage {

// A trap now lies on the map: its model is shown at its place.
class Processergs2c_look_info_trap
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_look_info_trap, Processergs2c_look_info_trap> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_look_info_trap);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_look_info_trap"; }
};

// The lines of the current map and their states, kept for the minimap's line list.
class Processergs2c_get_lines
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_lines, Processergs2c_get_lines> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_lines);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_lines"; }
};

}  // namespace NetWorkMessage
