/*
 * Declares one handler class per war soul message, all stamped from one macro; the process()
 * bodies are in the .cpp.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace NetWorkMessage {

// Message names both the protobuf type and the id constant: gs2c_war_soul_find gives ID the value
// of cmd_gs2c_war_soul_find. The closing semicolon is left to each use.
#define ORRIN_FIGHT_SOUL_PROCESSER(Class, Message)                                                \
    class Class : public ProcesserBase<ProtoNetWorkMessage::Message, Class> {                     \
    public:                                                                                       \
        static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_##Message); \
        void process() override;                                                                  \
        const char* ClassName() const override { return #Class; }                                 \
    }

ORRIN_FIGHT_SOUL_PROCESSER(Processergs2c_war_soul_info, gs2c_war_soul_info);
ORRIN_FIGHT_SOUL_PROCESSER(Processergs2c_war_soul_find, gs2c_war_soul_find);
// This class name has a double g; the registration and the process() definition must use the same
// spelling, and ClassName() returns it.
ORRIN_FIGHT_SOUL_PROCESSER(Processerggs2c_war_soul_level, gs2c_war_soul_level);
ORRIN_FIGHT_SOUL_PROCESSER(Processergs2c_war_soul_compose, gs2c_war_soul_compose);
ORRIN_FIGHT_SOUL_PROCESSER(Processergs2c_war_soul_equip, gs2c_war_soul_equip);
ORRIN_FIGHT_SOUL_PROCESSER(Processergs2c_war_soul_unequip, gs2c_war_soul_unequip);
ORRIN_FIGHT_SOUL_PROCESSER(Processergs2c_update_war_soul_bag, gs2c_update_war_soul_bag);

#undef ORRIN_FIGHT_SOUL_PROCESSER

}  // namespace NetWorkMessage
