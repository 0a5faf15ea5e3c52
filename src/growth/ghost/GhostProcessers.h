/*
 * Declares one handler class for each ghost message the server sends. Each class gives
 * ProcesserBase its protobuf type and itself, names its command in ID, and overrides process() to
 * pass the message on to MoHunMgr. The classes add no data of their own; what outlives a message
 * is kept in the manager.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_324xx.pb.h"

namespace NetWorkMessage {

// The ghost bag and the worn ghosts.
class Processergs2c_ghost_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ghost_info, Processergs2c_ghost_info> {
public:
    // Cast from the protocol's GameCode at compile time. The command named here and the protobuf
    // type in the base list must belong to the same message, as nothing in the class ties the two
    // together.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ghost_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_ghost_info"; }
};

// A ghost was put on.
class Processergs2c_ghost_on
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ghost_on, Processergs2c_ghost_on> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ghost_on);
    // A non-zero result code leaves the cached bag and worn list as they were.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_ghost_on"; }
};

// A ghost was taken off.
class Processergs2c_ghost_down
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ghost_down, Processergs2c_ghost_down> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ghost_down);
    // The reply names a part, not a ghost; the manager looks up what was worn there.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_ghost_down"; }
};

// Whole ghost stacks were resolved.
class Processergs2c_ghost_decompose
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ghost_decompose, Processergs2c_ghost_decompose> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ghost_decompose);
    // The reply lists ghost ids, and each listed id loses its whole bag entry, whatever its count.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_ghost_decompose"; }
};

// New totals of ghost stacks.
class Processergs2c_ghost_update_bag
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ghost_update_bag, Processergs2c_ghost_update_bag> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ghost_update_bag);
    // Counts replace the held ones, and the difference is what the player is told: 3 held and 5
    // received reads as a gain of 2.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_ghost_update_bag"; }
};

// A part was strengthened.
class Processergs2c_ghost_level_up
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ghost_level_up, Processergs2c_ghost_level_up> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ghost_level_up);
    // The reply gives the part but the manager works out the new level itself, one above the level
    // it holds.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_ghost_level_up"; }
};

// The ghost copy's level, points and entries.
class Processergs2c_ghost_copy_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ghost_copy_info, Processergs2c_ghost_copy_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ghost_copy_info);
    // Replaces the whole cached record, after the old one has been compared with it for messages.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_ghost_copy_info"; }
};

// The ghost copy's level rose.
class Processergs2c_ghost_copy_level_up
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ghost_copy_level_up, Processergs2c_ghost_copy_level_up> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ghost_copy_level_up);
    // Moves the cached copy level up by one step, if the table has a row for it.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_ghost_copy_level_up"; }
};

// The ghost copy's gift.
class Processergs2c_ghost_gift_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ghost_gift_info, Processergs2c_ghost_gift_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ghost_gift_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_ghost_gift_info"; }
};

// The gift was taken.
class Processergs2c_ghost_gift_get
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ghost_gift_get, Processergs2c_ghost_gift_get> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ghost_gift_get);
    // Sets only the taken flag of the cached gift record.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_ghost_gift_get"; }
};

// The wheel's sector of a draw.
class Processergs2c_ghost_pre_panel
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ghost_pre_panel, Processergs2c_ghost_pre_panel> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ghost_pre_panel);
    // The sector goes on to the listeners as the payload of an event; it is not stored in the
    // manager.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_ghost_pre_panel"; }
};

// The draw was confirmed.
class Processergs2c_ghost_panel
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ghost_panel, Processergs2c_ghost_panel> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ghost_panel);
    // Changes no score, which was already charged when the sector arrived.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_ghost_panel"; }
};

// A ghost was bought with points.
class Processergs2c_ghost_shop
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_ghost_shop, Processergs2c_ghost_shop> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_ghost_shop);
    // The price is not read from the reply; the manager charges the amount it kept from its
    // request.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_ghost_shop"; }
};

}  // namespace NetWorkMessage
