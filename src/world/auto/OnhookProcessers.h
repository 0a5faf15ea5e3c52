/*
 * Declares the handlers of three on-hook messages, each tied by its ID to one protocol command and
 * typed by the message it reads. Their process() bodies all feed the one shared
 * UIOnhookRewardDataMgr. The state message hands over time and level, while the two answers look
 * at a return code first and then switch the on-hook flag and reset the time.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_321xx.pb.h"

namespace NetWorkMessage {

// The server's on-hook state.
class Processergs2c_onhook_exp
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_onhook_exp, Processergs2c_onhook_exp> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_onhook_exp);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_onhook_exp"; }
};

// The answer to the start of on-hook training.
class Processergs2c_onhook_req
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_onhook_req, Processergs2c_onhook_req> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_onhook_req);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_onhook_req"; }
};

// The answer to collecting the earnings.
class Processergs2c_get_onhook_exp
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_onhook_exp, Processergs2c_get_onhook_exp> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_onhook_exp);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_onhook_exp"; }
};

}  // namespace NetWorkMessage
