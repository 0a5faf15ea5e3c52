/*
 * Declares one handler class for each arena reply through a macro, which the end of the header
 * undefines again.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_30xxx.pb.h"

// The arena's replies; none carries a return code, each is applied as it comes.
namespace NetWorkMessage {

// Name is pasted into the class name, the message type and the cmd_ enumerator, so a reply whose
// message or code the protocol lacks fails to compile. The closing semicolon is left to each use.
#define ORRIN_ARENA_PROCESSER(Name)                                                            \
    class Processer##Name : public ProcesserBase<ProtoNetWorkMessage::Name, Processer##Name> { \
    public:                                                                                    \
        static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_##Name); \
        void process() override;                                                               \
        const char* ClassName() const override { return "Processer" #Name; }                   \
    }

ORRIN_ARENA_PROCESSER(gs2c_open_arena);
ORRIN_ARENA_PROCESSER(gs2c_change_arena);
ORRIN_ARENA_PROCESSER(gs2c_buy_challenge_arena);
ORRIN_ARENA_PROCESSER(gs2c_start_arena);
ORRIN_ARENA_PROCESSER(gs2c_end_arena);

#undef ORRIN_ARENA_PROCESSER

}  // namespace NetWorkMessage
