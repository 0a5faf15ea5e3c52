/*
 * Declares the handlers for the two gilding messages, each tied to its message by the ID constant.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"

namespace NetWorkMessage {

// Carries the records of the parts; processing it rebuilds the manager's whole list.
class Processergs2c_turn_into_gold_infos
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_turn_into_gold_infos,
                           Processergs2c_turn_into_gold_infos> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_turn_into_gold_infos);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_turn_into_gold_infos"; }
};

// Carries the reply to one attempt; processing it ends the manager's wait and updates a single
// entry, whether the attempt succeeded or failed.
class Processergs2c_turn_into_gold
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_turn_into_gold, Processergs2c_turn_into_gold> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_turn_into_gold);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_turn_into_gold"; }
};

}  // namespace NetWorkMessage
