/*
 * Turns the server's combat messages into changes of the player's buffs and skills, the cast
 * records and the units on the map. Each class handles one message type: ID ties it to the message
 * code, and process reads the parsed message from m_ProtoObj. The state lives in the shared
 * managers, not in the handlers. LookAhead only warms the cache for units that process will look
 * up, so it changes no result.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"

namespace NetWorkMessage {

// A buff was put on the player.
class Processergs2c_buffer_attach
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_buffer_attach, Processergs2c_buffer_attach> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_buffer_attach);
    // Both times arrive in milliseconds and are divided by 1000 for the buff: a duration of 1500
    // becomes 1.5 seconds.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_buffer_attach"; }
};

// A buff was taken off the player.
class Processergs2c_buffer_remove
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_buffer_remove, Processergs2c_buffer_remove> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_buffer_remove);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_buffer_remove"; }
};

// Effects without a caster, shown at once.
class Processergs2c_role_effect
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_role_effect, Processergs2c_role_effect> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_role_effect);
    // The three cast steps share the key 0, 0, 0 and run in the order Use, Effect, Show. An empty
    // effect list opens no cast record.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_role_effect"; }
};

// Another unit cast a skill.
class Processergs2c_use_skill
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_use_skill, Processergs2c_use_skill> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_use_skill);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_use_skill"; }
    void LookAhead(int step) const override;
};

// The outcome of a cast on its targets.
class Processergs2c_skill_effect
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_skill_effect, Processergs2c_skill_effect> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_skill_effect);
    // Use is called here only when the own unit exists and is not the caster. Show is called here
    // only for another player's cast while player models are hidden; no animation would report
    // that hit.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_skill_effect"; }
    void LookAhead(int step) const override;
};

// A skill was learned or raised, or refused.
class Processergs2c_level_up_skill
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_level_up_skill, Processergs2c_level_up_skill> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_level_up_skill);
    // Code 1 means success; other codes still refresh the red dots and skill views, then stop. Ids
    // divided by 10 identify the same skill across levels: 10213 and 10214 both give 1021. A slot
    // already holding the skill must be searched for before an empty one, and passive skills take
    // no slot.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_level_up_skill"; }
};

// Proficiency was added to a skill from its books.
class Processergs2c_add_skill_proficiency
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_add_skill_proficiency,
                           Processergs2c_add_skill_proficiency> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_add_skill_proficiency);
    // Code 1 refreshes the skill list and code 2 shows a failure hint; other codes do nothing.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_add_skill_proficiency"; }
};

// The proficiency of the opened skills.
class Processergs2c_open_skill
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_open_skill, Processergs2c_open_skill> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_open_skill);
    // Stores every proficiency before raising the events, so listeners read the complete set.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_open_skill"; }
};

}  // namespace NetWorkMessage
