/*
 * Gives each guild reply or push its own handler class, all cut to one pattern. A class hands
 * ProcesserBase its protobuf message type and itself, names the message number in ID, and does its
 * work in process(). The classes declare no fields and process() takes no arguments, so a handler
 * reads its input from what the base holds, the way the purgatory processers in
 * GuildPurgatoryManager.cpp read m_ProtoObj. The message type, the enumerator in ID and the string
 * in ClassName() are written out separately in each class, so they have to be changed together.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_29xxx.pb.h"

// The core guild replies and pushes, and the camp leaders.
namespace NetWorkMessage {

// The guild's info: fills the model and opens the window when an opening asked for it.
class Processergs2c_get_league_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_league_info, Processergs2c_get_league_info> {
public:
    // The enumerator becomes a plain int at compile time. It has to belong to the same message as
    // the first template argument: an enumerator copied from a neighbouring class still compiles,
    // but pairs the class with a payload of another type.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_league_info);
    // Nothing is returned, so the outcome shows only in what the body changes. The override
    // keyword makes the build fail if the base's signature changes, where a plain declaration
    // would become an unrelated method.
    void process() override;
    // A hand-written literal, so renaming the class leaves the old text behind unless this line is
    // edited too. The pointer refers to static storage: callers may keep it and must not free it.
    const char* ClassName() const override { return "Processergs2c_get_league_info"; }
};

// The new guild.
class Processergs2c_create_league
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_create_league, Processergs2c_create_league> {
public:
    // Because the class passes itself to the base, the base's member functions can name this
    // constant through the template parameter, with no virtual call and no field in the object.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_create_league);
    void process() override;
    // Virtual, unlike ID: through a base pointer this call still gives the derived class's name,
    // while a static constant is tied to the type and is not dispatched.
    const char* ClassName() const override { return "Processergs2c_create_league"; }
};

// The member list.
class Processergs2c_get_league_member
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_league_member, Processergs2c_get_league_member> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_league_member);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_league_member"; }
};

// The applicant list; the first of the run may raise the applicant notice.
class Processergs2c_open_apply_league
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_open_apply_league, Processergs2c_open_apply_league> {
public:
    // Four message names here are built from nearly the same words: open_apply_league,
    // notice_apply_league, apply_op_league and apply_league. They are separate messages with
    // separate payload types, so check the whole enumerator when editing one of them.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_open_apply_league);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_open_apply_league"; }
};

// One new applicant.
class Processergs2c_notice_apply_league
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_notice_apply_league, Processergs2c_notice_apply_league> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_notice_apply_league);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_notice_apply_league"; }
};

// An application accepted or refused.
class Processergs2c_apply_op_league
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_apply_op_league, Processergs2c_apply_op_league> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_apply_op_league);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_apply_op_league"; }
};

// The player was taken into a guild.
class processergs2c_agree_join_league
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_agree_join_league, processergs2c_agree_join_league> {
public:
    // The class name starts with a lower-case p, while the message and the enumerator follow the
    // usual form. C++ names are case-sensitive, so every use of this type, a registration
    // included, needs the same spelling.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_agree_join_league);
    void process() override;
    const char* ClassName() const override { return "processergs2c_agree_join_league"; }
};

// A role set, a member kicked, the player leaving or the guild dissolved.
class Processergs2c_op_role_league
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_op_role_league, Processergs2c_op_role_league> {
public:
    // One number covers several kinds of event, so it cannot say by itself which one happened;
    // process() has to tell them apart by the message's content.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_op_role_league);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_op_role_league"; }
};

// A new leader.
class Processergs2c_change_leader_league
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_change_leader_league,
                           Processergs2c_change_leader_league> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_change_leader_league);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_change_leader_league"; }
};

// A donation's result.
class Processergs2c_devote_league
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_devote_league, Processergs2c_devote_league> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_devote_league);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_devote_league"; }
};

// The guild's new level.
class Processergs2c_level_up_league
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_level_up_league, Processergs2c_level_up_league> {
public:
    // A static constexpr member is implicitly inline since C++17, so this header can be included
    // in several source files without a separate definition of ID.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_level_up_league);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_level_up_league"; }
};

// The damage dealt so far in the guild copy.
class Processergs2c_enter_league
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_enter_league, Processergs2c_enter_league> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_enter_league);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_enter_league"; }
};

// A page of the guild list.
class Processergs2c_get_league_list
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_league_list, Processergs2c_get_league_list> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_league_list);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_league_list"; }
};

// An application's state.
class Processergs2c_apply_league
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_apply_league, Processergs2c_apply_league> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_apply_league);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_apply_league"; }
};

// An invitation answered.
class Processergs2c_op_league_invite
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_op_league_invite, Processergs2c_op_league_invite> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_op_league_invite);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_op_league_invite"; }
};

// The camp leaders' names.
class Processergs2c_camp_leader
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_camp_leader, Processergs2c_camp_leader> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_camp_leader);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_camp_leader"; }
};

// The guild's red-packet records and the packets owed.
class Processergs2c_league_guild_redpacket_records
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_league_redpacket_records,
                           Processergs2c_league_guild_redpacket_records> {
public:
    // The class name carries an extra guild that the message and the enumerator lack:
    // league_guild_redpacket_records handles league_redpacket_records. Search for the message
    // type, not the class name, when tracing it from the protocol.
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_league_redpacket_records);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_league_guild_redpacket_records"; }
};

// The red packets taken, or why not.
class Processergs2c_league_guild_get_redpacket
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_league_get_redpacket,
                           Processergs2c_league_guild_get_redpacket> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_league_get_redpacket);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_league_guild_get_redpacket"; }
};

// A new red-packet record.
class Processergs2c_league_guild_push_league_redpacket
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_push_league_redpacket,
                           Processergs2c_league_guild_push_league_redpacket> {
public:
    // Here league_guild_ is put before the whole message name, which already has league in it:
    // push_league_redpacket becomes league_guild_push_league_redpacket. The enumerator keeps the
    // short form.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_push_league_redpacket);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_league_guild_push_league_redpacket"; }
};
// The guild warehouse's content.
class Processergs2c_get_league_items
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_league_items, Processergs2c_get_league_items> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_league_items);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_league_items"; }
};

// An item stored, or why not.
class Processergs2c_store_league_item
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_store_league_item, Processergs2c_store_league_item> {
public:
    // Storing involves two messages: this one carries the result of an attempt, league_item_add
    // the news that a member stored something. Before adding work to one handler, check that the
    // other does not do it too.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_store_league_item);
    // Success and refusal share one message type, so the body has to look at the outcome before it
    // treats the item as stored.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_store_league_item"; }
};

// A member stored an item.
class Processergs2c_league_item_add
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_league_item_add, Processergs2c_league_item_add> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_league_item_add);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_league_item_add"; }
};

// An item taken out, or why not.
class Processergs2c_out_league_item
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_out_league_item, Processergs2c_out_league_item> {
public:
    // Taking out is split in the same way: out_league_item answers the attempt and
    // league_item_delete reports the removal.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_out_league_item);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_out_league_item"; }
};

// An item left the warehouse.
class Processergs2c_league_item_delete
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_league_item_delete, Processergs2c_league_item_delete> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_league_item_delete);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_league_item_delete"; }
};

// The warehouse's exchange level set, or why not.
class Processergs2c_change_exchange_equip_level
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_change_exchange_equip_level,
                           Processergs2c_change_exchange_equip_level> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_change_exchange_equip_level);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_change_exchange_equip_level"; }
};

// The warehouse's new exchange limit.
class Processergs2c_update_exchange_equip_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_update_exchange_equip_info,
                           Processergs2c_update_exchange_equip_info> {
public:
    // Pairs with change_exchange_equip_level: that message answers an attempt and may be a
    // refusal, while this one brings the new limit itself. The type, the enumerator and the class
    // all end in info here, not level.
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_update_exchange_equip_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_update_exchange_equip_info"; }
};
}  // namespace NetWorkMessage
