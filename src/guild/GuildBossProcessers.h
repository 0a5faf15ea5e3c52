/*
 * Declares one processer class for each guild boss or guild battlefield message. Each derives from
 * ProcesserBase, giving it the protobuf type to work on and the class itself, and adds the message
 * code, a name and a process() body defined in the source file. The classes have no fields of
 * their own; the message is reached through the base. To add a message, follow the same pattern
 * and register the class in the source file.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_322xx.pb.h"

// The guild boss and guild battlefield pushes, each handed to the guild model.
namespace NetWorkMessage {

// The guild boss's whole state.
class Processergs2c_league_guild_server_boss_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_server_boss_info,
                           Processergs2c_league_guild_server_boss_info> {
public:
    // The code and the base's protobuf type must belong to the same message, or the payload would
    // be read as the wrong type. The class name has an extra "league_guild_" that neither of them
    // carries.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_server_boss_info);
    void process() override;
    // Written out by hand, so renaming the class means changing this string too. It is a literal,
    // and callers must not free it.
    const char* ClassName() const override { return "Processergs2c_league_guild_server_boss_info"; }
};

// A guild joins the guild boss.
class Processergs2c_league_server_boss_league_info_add
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_server_boss_league_info_add,
                           Processergs2c_league_server_boss_league_info_add> {
public:
    // Here the class name adds only "league_" to the protocol name, so one name cannot be derived
    // from the other by a single rule.
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_server_boss_league_info_add);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_league_server_boss_league_info_add"; }
};

// A player joins the guild boss.
class Processergs2c_league_server_boss_player_info_add
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_server_boss_player_info_add,
                           Processergs2c_league_server_boss_player_info_add> {
public:
    // Differs from the league message above by one word, player for league, in the type, the code
    // and the name; keep all three in step when copying.
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_server_boss_player_info_add);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_league_server_boss_player_info_add"; }
};

// A player's damage on the guild boss.
class Processergs2c_league_server_boss_update_damage
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_server_boss_update_damage,
                           Processergs2c_league_server_boss_update_damage> {
public:
    // A compile-time constant on the class, so the code can be read without creating a processer.
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_server_boss_update_damage);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_league_server_boss_update_damage"; }
};

// A guild's rate on the guild boss.
class Processergs2c_league_server_boss_update_rate
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_server_boss_update_rate,
                           Processergs2c_league_server_boss_update_rate> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_server_boss_update_rate);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_league_server_boss_update_rate"; }
};

// The own guild's speed-up, or why not.
class Processergs2c_league_guild_server_boss_speedup
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_server_boss_speedup,
                           Processergs2c_league_guild_server_boss_speedup> {
public:
    // Speed-up and slow have separate codes and classes, and they end in separate GuildInfo
    // methods.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_server_boss_speedup);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_league_guild_server_boss_speedup"; }
};

// A guild slowed, or why not.
class Processergs2c_league_guild_server_boss_slow
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_server_boss_slow,
                           Processergs2c_league_guild_server_boss_slow> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_server_boss_slow);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_league_guild_server_boss_slow"; }
};

// The battlefield rankings.
class Processergs2c_league_pvp_rank
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_league_pvp_rank, Processergs2c_league_pvp_rank> {
public:
    // For the two battlefield messages the class name is simply "Processer" followed by the
    // protocol name, unlike the boss messages above.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_league_pvp_rank);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_league_pvp_rank"; }
};

// A battlefield score.
class Processergs2c_league_pvp_score_update
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_league_pvp_score_update,
                           Processergs2c_league_pvp_score_update> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_league_pvp_score_update);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_league_pvp_score_update"; }
};

}  // namespace NetWorkMessage
