#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"

namespace NetWorkMessage {

// A gem went into or out of a hole: the equipment's hole, the forge dots and pages follow.
class Processergs2c_stone_inlay
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_stone_inlay, Processergs2c_stone_inlay> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_stone_inlay);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_stone_inlay"; }
};

// A punched hole: a non-zero code means the hole opened. The inlay page redraws either way.
class Processergs2c_stone_hole
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_stone_hole, Processergs2c_stone_hole> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_stone_hole);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_stone_hole"; }
};

// A gem compound's outcome; the bag messages carry the gems themselves.
class Processergs2c_stone_compose
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_stone_compose, Processergs2c_stone_compose> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_stone_compose);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_stone_compose"; }
};

}  // namespace NetWorkMessage
