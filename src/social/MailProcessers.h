/*
 * Declares one handler class for each incoming mail message, each deriving from ProcesserBase with
 * its message type and itself as template arguments. The ID ties a class to its command code, and
 * process() works on the received message through m_ProtoObj.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_24xxx.pb.h"

namespace NetWorkMessage {

// One new mail.
class Processergs2c_mail_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_mail_info, Processergs2c_mail_info> {
public:
    // The command code must belong to the same message as the first template argument, since
    // process() reads the data as that type.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_mail_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_mail_info"; }
};

// The whole mailbox, at entry.
class Processergs2c_all_mails
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_all_mails, Processergs2c_all_mails> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_all_mails);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_all_mails"; }
};

// A mail read (1) or deleted (2).
class Processergs2c_mail_op : public ProcesserBase<ProtoNetWorkMessage::gs2c_mail_op, Processergs2c_mail_op> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_mail_op);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_mail_op"; }
};

// A mail's attachments taken: the mail goes with them.
class Processergs2c_get_mail_items
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_mail_items, Processergs2c_get_mail_items> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_mail_items);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_mail_items"; }
    // Passed to PlaySFX as the last step of process(), after the mail has left the list and the
    // event has gone out.
    static constexpr int kTakeSound = 4022;
};

}  // namespace NetWorkMessage
