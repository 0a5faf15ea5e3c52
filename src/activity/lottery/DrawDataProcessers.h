/*
 * Declares the handlers for five draw-related server replies, from progress and win records to
 * prizes taken out of a house. Each class ties a protobuf message to its command number through
 * the ProcesserBase arguments and ID, and process() then works on the decoded message held in
 * m_ProtoObj. A handler keeps no state of its own here, so lasting results have to go to managers
 * or the player's data.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace NetWorkMessage {

// The dragon hunt's progress records.
class Processergs2c_gs2c_search_dragon_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_search_dragon_info,
                           Processergs2c_gs2c_search_dragon_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_search_dragon_info);
    void process() override;
    // The class name doubles gs2c while the message and the command carry it once. This string
    // follows the class, so a search by the message name alone can miss it.
    const char* ClassName() const override { return "Processergs2c_gs2c_search_dragon_info"; }
};

// The gold draw's record of wins.
class Processergs2c_recharge_turutable_record
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_recharge_turutable_record,
                           Processergs2c_recharge_turutable_record> {
public:
    // The base's message type and this command must change together, as one gives the layout and
    // the other the number of the same reply.
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_recharge_turutable_record);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_recharge_turutable_record"; }
};

// Prizes taken out of the gold-egg house.
class Processergs2c_egg_out : public ProcesserBase<ProtoNetWorkMessage::gs2c_egg_out, Processergs2c_egg_out> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_egg_out);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_egg_out"; }
};

// A special dragon lottery draw's answer.
class Processergs2c_special_dragon
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_special_dragon, Processergs2c_special_dragon> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_special_dragon);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_special_dragon"; }
};

// Prizes taken out of the special-lottery house.
class Processergs2c_special_dragon_out
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_special_dragon_out, Processergs2c_special_dragon_out> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_special_dragon_out);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_special_dragon_out"; }
};

}  // namespace NetWorkMessage
