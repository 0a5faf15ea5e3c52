/*
 * Declares one message handler class per escort reply, all stamped out by a single macro.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_26xxx.pb.h"

// The escort's three replies: the escort info, the escort request and the prize.
namespace NetWorkMessage {

// For gs2c_yabiaoinfo_ret this yields Processergs2c_yabiaoinfo_ret with the ID of
// cmd_gs2c_yabiaoinfo_ret, so Name must match both the message type and its code. Each class needs
// its own process() body, and each use supplies the closing semicolon.
#define ORRIN_CARRIAGE_PROCESSER(Name)                                                         \
    class Processer##Name : public ProcesserBase<ProtoNetWorkMessage::Name, Processer##Name> { \
    public:                                                                                    \
        static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_##Name); \
        void process() override;                                                               \
        const char* ClassName() const override { return "Processer" #Name; }                   \
    }

ORRIN_CARRIAGE_PROCESSER(gs2c_yabiaoinfo_ret);
ORRIN_CARRIAGE_PROCESSER(gs2c_req_yabiao_ret);
ORRIN_CARRIAGE_PROCESSER(gs2c_req_yabiao_prize_ret);

#undef ORRIN_CARRIAGE_PROCESSER

}  // namespace NetWorkMessage
