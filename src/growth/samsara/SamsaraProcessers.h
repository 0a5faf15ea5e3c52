/*
 * Declares one handler class per samsara message from the server. Each class names its protobuf
 * type and itself as template arguments of ProcesserBase, which lets the base reach the static
 * members of the concrete handler. ID ties the class to its message code, process() moves the
 * decoded message on to the samsara manager, and ClassName() gives the name as text. The handlers
 * declare no data of their own; state lasting beyond one message belongs in the manager.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_323xx.pb.h"

namespace NetWorkMessage {

// The samsara replies, each handed whole to the samsara manager.
class Processergs2c_samsara_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_samsara_info, Processergs2c_samsara_info> {
public:
    // The protobuf enum value is cast to int at compile time, so the number follows the protocol
    // definition and is not repeated by hand.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_samsara_info);
    void process() override;
    // The text repeats the class name by hand, so renaming a class means changing it here too.
    const char* ClassName() const override { return "Processergs2c_samsara_info"; }
};

// Reaches the manager only when ret_code is 0.
class Processergs2c_samsara_convert
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_samsara_convert, Processergs2c_samsara_convert> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_samsara_convert);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_samsara_convert"; }
};

// Both outcomes reach the manager, by different methods: 0 goes to RecSamsaraLevelUp, any other
// code to RecSamsaraLevelUpRefused.
class Processergs2c_samsara_level_up
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_samsara_level_up, Processergs2c_samsara_level_up> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_samsara_level_up);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_samsara_level_up"; }
};

// The manager applies this reply to the piece it noted when it sent the request, so the reply
// depends on that request's stored state.
class Processergs2c_samsara_equip_on
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_samsara_equip_on, Processergs2c_samsara_equip_on> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_samsara_equip_on);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_samsara_equip_on"; }
};

// Counterpart of the wear reply; it shares the same single pending request, so the two kinds
// cannot be in flight together.
class Processergs2c_samsara_equip_down
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_samsara_equip_down, Processergs2c_samsara_equip_down> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_samsara_equip_down);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_samsara_equip_down"; }
};

// Answers ReqDecompouse, which sends a list of indexes rather than one piece.
class Processergs2c_samsara_equip_decompose
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_samsara_equip_decompose,
                           Processergs2c_samsara_equip_decompose> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_samsara_equip_decompose);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_samsara_equip_decompose"; }
};

// Ends in RecCompouse; the manager's spelling differs from the message name, which matters when
// searching for it.
class Processergs2c_samsara_equip_compose
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_samsara_equip_compose,
                           Processergs2c_samsara_equip_compose> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_samsara_equip_compose);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_samsara_equip_compose"; }
};

// The message speaks of a level-up, but the manager's method is RecEquipJinJie; it concerns a
// piece, not the player's samsara step.
class Processergs2c_samsara_equip_level_up
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_samsara_equip_level_up,
                           Processergs2c_samsara_equip_level_up> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_samsara_equip_level_up);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_samsara_equip_level_up"; }
};

// Brings the boss copy record that the manager keeps in m_LHBossInfo.
class Processergs2c_samsara_copy_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_samsara_copy_info, Processergs2c_samsara_copy_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_samsara_copy_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_samsara_copy_info"; }
};

// Brings the realm info, which the manager holds as null from a request until this reply arrives.
class Processergs2c_samsara_activity_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_samsara_activity_info,
                           Processergs2c_samsara_activity_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_samsara_activity_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_samsara_activity_info"; }
};

// A separate update to the realm info, with its own manager method, RecSamsaraMjInfoFresh; the
// manager declares no request of its own for it.
class Processergs2c_samsara_update_activity
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_samsara_update_activity,
                           Processergs2c_samsara_update_activity> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_samsara_update_activity);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_samsara_update_activity"; }
};

}  // namespace NetWorkMessage
