/*
 * Declares five handler types, one for each guild purgatory message the server sends. Each hands
 * its protobuf message type and itself to ProcesserBase, so the base knows both at compile time.
 * ID ties the type to its message code, and process() holds the reaction to that message.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_29xxx.pb.h"

// The guild purgatory replies.
namespace NetWorkMessage {

// The attempts left and the fight-up steps bought.
class Processergs2c_league_guild_purgatory_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_league_guild_purgatory_info,
                           Processergs2c_league_guild_purgatory_info> {
public:
    // The template argument and this code are not checked against each other by the compiler, so a
    // handler copied for a new message needs both changed together.
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_league_guild_purgatory_info);
    void process() override;
    // Returns a string literal, which lives as long as the program, so a caller may keep the
    // pointer and must not free it.
    const char* ClassName() const override { return "Processergs2c_league_guild_purgatory_info"; }
};

// A fight-up step bought, or the run reset.
class Processergs2c_league_guild_purgatory_promote
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_league_guild_purgatory_promote,
                           Processergs2c_league_guild_purgatory_promote> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_league_guild_purgatory_promote);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_league_guild_purgatory_promote"; }
};

// A run finished.
class Processergs2c_league_guild_purgatory_copy_award
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_league_guild_purgatory_copy_award,
                           Processergs2c_league_guild_purgatory_copy_award> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_league_guild_purgatory_copy_award);
    // Takes no argument and returns nothing, so a result reaches the rest of the client only
    // through what the body does.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_league_guild_purgatory_copy_award"; }
};

// The wave now fought.
class Processergs2c_league_guild_purgatory_copy_wave
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_league_guild_purgatory_copy_wave,
                           Processergs2c_league_guild_purgatory_copy_wave> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_league_guild_purgatory_copy_wave);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_league_guild_purgatory_copy_wave"; }
};

// A run failed; the client changes nothing.
class Processergs2c_league_guild_purgatory_fail
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_league_guild_purgatory_fail,
                           Processergs2c_league_guild_purgatory_fail> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_league_guild_purgatory_fail);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_league_guild_purgatory_fail"; }
};

}  // namespace NetWorkMessage
