#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "core/TimeTask.h"
#include "google/protobuf/repeated_field.h"

namespace ProtoNetWorkMessage {
class skill_effect;
}

// The per-target effect kinds of a cast.
enum class Effect_Type : int {
    Effect_Type_Zero = 0,
    Elude = 1,
    Hit = 2,
    HitAni = 3,
    Recovery = 4,
    Dead = 5,
    SkillTransferComplete = 6,
    RecoverLife = 7,
    Suck_Blood = 8,
    Rebound = 9,
    Boom_Hit = 10,
    EffectLength = 11,
};

// Joins the server's effects of each cast with the cast's hit moment on the client: one record per
// caster and cast time; the effects are applied to the units once both have come, or 3 s after the
// effects came.
class SkillUseCheckManager : public SingleInstance::SingleInstance<SkillUseCheckManager> {
public:
    using EffectList = std::vector<ProtoNetWorkMessage::skill_effect>;

    class SkillUseInfo {
    public:
        // Stores one list; a Dead entry kills its unit at once. True when the record was applied.
        bool Effect(const EffectList& effects, std::int64_t casterID);
        // Applies the stored lists once the hit moment has come. True when applied.
        bool Check();

        bool m_show = false;
        std::vector<EffectList> m_effectList;
        std::int64_t m_casterID = 0;
        std::int32_t m_skillID = 0;
        bool m_dead = false;
        std::shared_ptr<TimeTask> m_timeTask;
        std::int64_t m_time = 0;
    };

    ~SkillUseCheckManager();

    void Use(std::int64_t casterID, std::int32_t skillID, std::int64_t time);
    void Effect(std::int64_t casterID, std::int32_t skillID, std::int64_t time, const EffectList& effects);
    void Effect(std::int64_t casterID, std::int32_t skillID, std::int64_t time,
                const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::skill_effect>& effects);
    void Show(std::int64_t casterID, std::int32_t skillID, std::int64_t time);
    void ReCheck(const std::shared_ptr<SkillUseInfo>& record);

    // The record of a cast, or null.
    SkillUseInfo* Find(std::int64_t casterID, std::int64_t time) const;
    bool IsUsed(std::int64_t casterID, std::int64_t time) const { return Find(casterID, time) != nullptr; }
    bool IsShown(std::int64_t casterID, std::int64_t time) const {
        const SkillUseInfo* record = Find(casterID, time);
        return record && record->m_show;
    }
    // Drops every record and its re-check: nothing of a role's casts reaches the next one.
    void Clear();

    std::map<std::int64_t, std::map<std::int64_t, std::shared_ptr<SkillUseInfo>>> m_dic;

private:
    // Only the applied cast goes: an earlier cast of the same caster still waits for its own hit.
    void Applied(std::int64_t casterID, std::int64_t time);
};
