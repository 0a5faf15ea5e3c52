#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_321xx.pb.h"

namespace NetWorkMessage {

// Whether the download gift was taken (state 1); taken closes its window.
class Processergs2c_get_download
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_download, Processergs2c_get_download> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_download);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_download"; }
};

}  // namespace NetWorkMessage
