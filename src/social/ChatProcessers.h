/*
 * Declares one handler per server chat message. Each class derives from ProcesserBase,
 * instantiated with its protobuf type and with the class itself, and supplies an ID, a process()
 * and a name. The ID comes from the GameCode entry of the same message, and process() reads the
 * message through m_ProtoObj. A new handler also needs its ORRIN_MESSAGE_HANDLER line in the
 * source file.
 */
#pragma once

#include <string>
#include <vector>

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_15xxx.pb.h"

namespace NetWorkMessage {

// A public chat message, the sender's own included.
class Processergs2c_chat : public ProcesserBase<ProtoNetWorkMessage::gs2c_chat, Processergs2c_chat> {
public:
    // The cast is needed because GameCode values do not convert to int implicitly here; the ID
    // must belong to the same message type as the template argument.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_chat);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_chat"; }
};

// A whisper to the player.
class Processergs2c_chat_private_to_recver
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_chat_private_to_recver,
                           Processergs2c_chat_private_to_recver> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_chat_private_to_recver);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_chat_private_to_recver"; }
};

// The server took (or refused) the player's whisper.
class Processergs2c_chat_private_to_sender
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_chat_private_to_sender,
                           Processergs2c_chat_private_to_sender> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_chat_private_to_sender);
    // Branches on ret_code, so a refusal ends in a notice and not in the chat history.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_chat_private_to_sender"; }
};

// A system notice: a floating text, marquee lines, chat lines or a dialog.
class Processergs2c_chat_system
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_chat_system, Processergs2c_chat_system> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_chat_system);
    // Relies on the two static helpers below, which touch no handler state and can be called
    // without a message object being processed.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_chat_system"; }

    // The argument texts and the item id of a notice.
    static std::vector<std::string> GetArgs(const ProtoNetWorkMessage::gs2c_chat_system& msg, int& itemId);
    // `format` filled with `args`; false (and `out` untouched) when it asks for an argument that
    // is not there.
    static bool Fill(const std::string& format, const std::vector<std::string>& args, std::string& out);
};

// Accepts the message and does nothing with it, so its arrival changes no chat state.
class Processergs2c_chat_rescue
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_chat_rescue, Processergs2c_chat_rescue> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_chat_rescue);
    void process() override {}
    const char* ClassName() const override { return "Processergs2c_chat_rescue"; }
};

// Also a handler with no effect: the message has a type and an ID, but process() ignores its
// content.
class Processergs2c_voice_chat_consume_horn
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_voice_chat_consume_horn,
                           Processergs2c_voice_chat_consume_horn> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_voice_chat_consume_horn);
    void process() override {}
    const char* ClassName() const override { return "Processergs2c_voice_chat_consume_horn"; }
};

// A summon-arrow call.
class Processergs2c_arrow_msg
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_arrow_msg, Processergs2c_arrow_msg> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_arrow_msg);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_arrow_msg"; }
};

// The answer to an arrow call. Result codes 1 and 2 each open a one-button dialog with their own
// text; other codes show nothing.
class Processergs2c_respond_arrow
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_respond_arrow, Processergs2c_respond_arrow> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_respond_arrow);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_respond_arrow"; }
};

}  // namespace NetWorkMessage
