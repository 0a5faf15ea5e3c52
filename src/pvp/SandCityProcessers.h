/*
 * Declares the processer classes for the castle war's three pushes; each process method, defined
 * beside the manager, passes its message on to SandCityManager.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_29xxx.pb.h"

// The castle war's pushes: the statues' holders and the score list.
namespace NetWorkMessage {

// One Name yields the message type, the class name, the ID and the ClassName text, so they cannot
// drift apart. A name without a matching cmd_ constant does not compile.
#define ORRIN_SANDCITY_PROCESSER(Name)                                                         \
    class Processer##Name : public ProcesserBase<ProtoNetWorkMessage::Name, Processer##Name> { \
    public:                                                                                    \
        static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_##Name); \
        void process() override;                                                               \
        const char* ClassName() const override { return "Processer" #Name; }                   \
    }

ORRIN_SANDCITY_PROCESSER(gs2c_shabake_info);
ORRIN_SANDCITY_PROCESSER(gs2c_update_shabake_info);
ORRIN_SANDCITY_PROCESSER(gs2c_update_shabake_score);

#undef ORRIN_SANDCITY_PROCESSER

}  // namespace NetWorkMessage
