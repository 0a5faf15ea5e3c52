#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"

// A reply handler of the boss features: decodes `Message` and hands it on in `process`.
#define ORRIN_BOSS_PROCESSER(Name, Message)                                                       \
    class Name : public ProcesserBase<ProtoNetWorkMessage::Message, Name> {                       \
    public:                                                                                       \
        static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_##Message); \
        void process() override;                                                                  \
        const char* ClassName() const override { return #Name; }                                  \
    };
