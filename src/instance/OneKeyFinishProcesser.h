#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_13xxx.pb.h"

namespace NetWorkMessage {

// The result of a one-key finish of a material copy: 1 refreshes the material page.
class Processergs2c_onekey_finish_single_copy
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_onekey_finish_single_copy,
                           Processergs2c_onekey_finish_single_copy> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_onekey_finish_single_copy);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_onekey_finish_single_copy"; }
};

}  // namespace NetWorkMessage
