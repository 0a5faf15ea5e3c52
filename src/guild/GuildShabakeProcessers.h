/*
 * Declares the handlers for five castle-war messages, from the war's host and state to
 * applications and awards. Each type gives ProcesserBase its protobuf message and its own type,
 * exposes the matching message code as ID, and reacts in process().
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_29xxx.pb.h"

// The castle-war replies of the guild.
namespace NetWorkMessage {

// The castle holder, the award states and the war's state.
class Processergs2c_shabake_war_host
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_shabake_war_host, Processergs2c_shabake_war_host> {
public:
    // A compile-time constant, readable without creating a handler. The cast turns the protobuf
    // enumerator into a plain int.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_shabake_war_host);
    void process() override;
    // The text is written by hand and does not follow a renamed class, so the two have to be
    // changed together.
    const char* ClassName() const override { return "Processergs2c_shabake_war_host"; }
};

// The castle war's state changed.
class Processergs2c_shabake_state_change
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_shabake_state_change,
                           Processergs2c_shabake_state_change> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_shabake_state_change);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_shabake_state_change"; }
};

// The guilds that applied for the castle war.
class Processergs2c_shabake_war_apply_list
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_shabake_war_apply_list,
                           Processergs2c_shabake_war_apply_list> {
public:
    // This code must belong to the message named in the base's template arguments; a mismatch
    // between the two would still compile.
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_shabake_war_apply_list);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_shabake_war_apply_list"; }
};

// The guild's application, or why not.
class Processergs2c_apply_shabake_war
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_apply_shabake_war, Processergs2c_apply_shabake_war> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_apply_shabake_war);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_apply_shabake_war"; }
};

// A castle-war award taken.
class Processergs2c_get_shabake_war_award
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_shabake_war_award,
                           Processergs2c_get_shabake_war_award> {
public:
    // Codes are taken from the protocol enum instead of being written as numbers, so a renumbered
    // message is picked up on rebuilding.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_shabake_war_award);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_shabake_war_award"; }
};

}  // namespace NetWorkMessage
