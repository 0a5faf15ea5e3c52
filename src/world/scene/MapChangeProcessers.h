/*
 * Declares the handlers that take a map change from the server's go-ahead to its confirmation. A
 * first-phase reply records the target and asks SceneHelper to start the change; the commit step
 * then sends its request, and gs2c_change_map answers it by raising the event that step waits for.
 * Each class hands its message type and itself to ProcesserBase, and process reads the received
 * message from m_ProtoObj.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_30xxx.pb.h"
#include "protocol/block_31xxx.pb.h"

namespace NetWorkMessage {

// The server's confirmation of a map change's commit (also sent without a change waiting).
class Processergs2c_change_map
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_change_map, Processergs2c_change_map> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_change_map);
    // Cuts the map id to its low 32 bits, signed, so 0xFFFFFFFF becomes -1. The id is compared
    // with the stored one before replacing it, since a difference resets the line count; the event
    // goes out last, when the new values are in place.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_change_map"; }
};

// First-phase replies: each writes the target map and the arrival position and starts its change.
class Processergs2c_pre_changemap_at_transport
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_pre_changemap_at_transport,
                           Processergs2c_pre_changemap_at_transport> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_pre_changemap_at_transport);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_pre_changemap_at_transport"; }
};

// Only a ret of 1 starts the change; another value leaves the map data untouched.
class Processergs2c_pre_transport_by_npc
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_pre_transport_by_npc,
                           Processergs2c_pre_transport_by_npc> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_pre_transport_by_npc);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_pre_transport_by_npc"; }
};

// Success is a ret_code of 0 here, not 1 as in the transport replies. The line and use type for
// AccrossCloudArrow are stored only if the target was written, because a running change may still
// need the old ones.
class Processergs2c_pre_transfer_shoes
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_pre_transfer_shoes, Processergs2c_pre_transfer_shoes> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_pre_transfer_shoes);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_pre_transfer_shoes"; }
};

// The go-ahead for a transfer reel used from the bag or a quick slot; the commit uses the reel again.
class Processergs2c_pre_transfer_item
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_pre_transfer_item, Processergs2c_pre_transfer_item> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_pre_transfer_item);
    // Saves the old map and positions before writing the target. If no change is pre-loading
    // afterwards, the start was refused and they are put back.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_pre_transfer_item"; }
};

// Checks no result code, so each reply asks for the way back.
class Processergs2c_pre_leave_copy_map
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_pre_leave_copy_map, Processergs2c_pre_leave_copy_map> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_pre_leave_copy_map);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_pre_leave_copy_map"; }
};

class Processergs2c_begin_start_arena
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_begin_start_arena, Processergs2c_begin_start_arena> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_begin_start_arena);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_begin_start_arena"; }
};

// The first step into an activity map; the 'ba' road maps record their road before the change.
class Processergs2c_pre_enter_map_activity
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_pre_enter_map_activity,
                           Processergs2c_pre_enter_map_activity> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_pre_enter_map_activity);
    // The hook gets the map id before the target is written, even when another change is already
    // pre-loading.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_pre_enter_map_activity"; }
};

}  // namespace NetWorkMessage
