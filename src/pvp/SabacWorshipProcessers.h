/*
 * Declares the processer classes through which the two worship replies reach their process
 * methods, which are defined beside the worship manager.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_320xx.pb.h"

// The castle worship's two replies: the worship data and a worship's outcome.
namespace NetWorkMessage {

// Name is pasted into the protocol type, the class and the cmd_ constant, so it must be spelled as
// the protocol spells it. The closing semicolon comes from the place of use.
#define ORRIN_WORSHIP_PROCESSER(Name)                                                          \
    class Processer##Name : public ProcesserBase<ProtoNetWorkMessage::Name, Processer##Name> { \
    public:                                                                                    \
        static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_##Name); \
        void process() override;                                                               \
        const char* ClassName() const override { return "Processer" #Name; }                   \
    }

ORRIN_WORSHIP_PROCESSER(gs2c_sabac_worship_infos);
ORRIN_WORSHIP_PROCESSER(gs2c_sabac_worshiped);

#undef ORRIN_WORSHIP_PROCESSER

}  // namespace NetWorkMessage
