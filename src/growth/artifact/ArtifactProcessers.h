/*
 * Declares the processer classes for the artifact messages, all stamped from one macro so that
 * they differ only in name, message type and ID.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_321xx.pb.h"

namespace NetWorkMessage {

// Message is pasted into both the protobuf type and the cmd_ constant, so the two must share a
// spelling: gs2c_artifact_info takes its ID from cmd_gs2c_artifact_info. process() is only
// declared here, so each use needs its own definition in the .cpp file. The closing semicolon
// comes from the use.
#define ORRIN_ARTIFACT_PROCESSER(Class, Message)                                                  \
    class Class : public ProcesserBase<ProtoNetWorkMessage::Message, Class> {                     \
    public:                                                                                       \
        static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_##Message); \
        void process() override;                                                                  \
        const char* ClassName() const override { return #Class; }                                 \
    }

ORRIN_ARTIFACT_PROCESSER(Processergs2c_artifact_info, gs2c_artifact_info);
ORRIN_ARTIFACT_PROCESSER(Processergs2c_artifact_smelt, gs2c_artifact_smelt);
ORRIN_ARTIFACT_PROCESSER(Processergs2c_artifact_mixdevice, gs2c_artifact_mixdevice);
ORRIN_ARTIFACT_PROCESSER(Processergs2c_artifact_compose, gs2c_artifact_compose);
ORRIN_ARTIFACT_PROCESSER(Processergs2c_artifact_equip, gs2c_artifact_equip);
ORRIN_ARTIFACT_PROCESSER(Processergs2c_artifact_unequip, gs2c_artifact_unequip);
ORRIN_ARTIFACT_PROCESSER(Processergs2c_update_artifact_piece, gs2c_update_artifact_piece);
ORRIN_ARTIFACT_PROCESSER(Processergs2c_update_artifact_bag, gs2c_update_artifact_bag);

#undef ORRIN_ARTIFACT_PROCESSER

}  // namespace NetWorkMessage
