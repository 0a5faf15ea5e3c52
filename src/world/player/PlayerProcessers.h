/*
 * Declares the handlers for the server's messages about the own player. Each class passes its
 * message type and itself to ProcesserBase, and supplies the message id, a name and a process()
 * that acts on the received message in m_ProtoObj. The work itself is in the source file, which
 * also registers the classes.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace NetWorkMessage {

// The player's full record.
class Processergs2c_player_property
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_player_property, Processergs2c_player_property> {
public:
    // Taken from the protocol's enum at compile time, so it follows the protocol when the numbers
    // there change.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_player_property);
    // Reads m_ProtoObj without a test, so the message must be in place before the call. It
    // replaces the buffs and the player's data and does not merge them.
    void process() override;
    // A literal, so the pointer stays valid for the whole run. It is not derived from the class
    // and has to be changed by hand when the class is renamed.
    const char* ClassName() const override { return "Processergs2c_player_property"; }
};

// The player's fight properties changed.
class Processergs2c_player_fight_property
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_player_fight_property,
                           Processergs2c_player_fight_property> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_player_fight_property);
    // Hands the whole message to the player's data and sends no event itself.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_player_fight_property"; }
};

// One property of the player changed.
class Processergs2c_player_single_property
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_player_single_property,
                           Processergs2c_player_single_property> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_player_single_property);
    // The message carries a property type and a 64-bit value; HP is narrowed to 32 bits for its
    // comparison.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_player_single_property"; }
};

// One of the player's currencies changed.
class Processergs2c_money_changed
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_money_changed, Processergs2c_money_changed> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_money_changed);
    // Updates the data first, then has the credit and money displays refreshed.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_money_changed"; }
};

// The answer to a rename.
class Processercmd_gs2c_rename
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_rename, Processercmd_gs2c_rename> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_rename);
    // A ret_code of 0 is success; other codes open a hint with the reason.
    void process() override;
    const char* ClassName() const override { return "Processercmd_gs2c_rename"; }
};

// The exp ball is full.
class Processergs2c_notice_full_exp
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_notice_full_exp, Processergs2c_notice_full_exp> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_notice_full_exp);
    // Reads no field of the message: its arrival alone opens the hint.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_notice_full_exp"; }
};

// The answer to a revive request.
class Processergs2c_recover_life
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_recover_life, Processergs2c_recover_life> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_recover_life);
    // Acts on ret_code: 0 and 3 revive the unit, 1 and 2 show what was lacking, and other codes go
    // no further than the dead state.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_recover_life"; }
};

}  // namespace NetWorkMessage
