#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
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
// effects came. Applied records, their map entries and timers are kept for later casts, so that a
// warm client opens, fills and applies a record without allocating.
class SkillUseCheckManager : public SingleInstance::SingleInstance<SkillUseCheckManager> {
public:
    using EffectList = google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::skill_effect>;

    class SkillUseInfo {
    public:
        SkillUseInfo();
        ~SkillUseInfo();

        // Stores one list; a Dead entry kills its unit at once. True when the record was applied.
        bool Effect(const EffectList& effects, std::int64_t casterID);
        // Applies the stored lists once the hit moment has come. True when applied.
        bool Check();
        // How many lists wait to be applied.
        std::size_t ListCount() const { return m_listCount; }

        bool m_show = false;
        // The first m_listCount lists wait; the rest is storage kept from earlier casts.
        std::vector<EffectList> m_effectList;
        std::int64_t m_casterID = 0;
        std::int32_t m_skillID = 0;
        bool m_dead = false;
        std::shared_ptr<TimeTask> m_timeTask;
        std::int64_t m_time = 0;

    private:
        friend class SkillUseCheckManager;
        static void PrefetchTargets(const std::vector<EffectList>& lists, std::size_t count);

        std::size_t m_listCount = 0;
        // The record's place among the manager's records, and how often it was reused: a re-check
        // armed for an earlier cast does nothing.
        std::uint32_t m_index = 0;
        std::uint32_t m_use = 0;
    };

    ~SkillUseCheckManager();

    void Use(std::int64_t casterID, std::int32_t skillID, std::int64_t time);
    void Effect(std::int64_t casterID, std::int32_t skillID, std::int64_t time, const EffectList& effects);
    void Effect(std::int64_t casterID, std::int32_t skillID, std::int64_t time,
                const std::vector<ProtoNetWorkMessage::skill_effect>& effects);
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

    using CastMap = std::map<std::int64_t, std::shared_ptr<SkillUseInfo>>;
    // By caster: a crowd's casters are found in one probe, not a walk down a tree of them all.
    using CasterMap = std::unordered_map<std::int64_t, CastMap>;
    CasterMap m_dic;

private:
    void ShowRecord(std::int64_t casterID, std::int64_t time, const char* how);
    static void LogShown(std::int64_t casterID, std::int32_t skillID, const char* how);
    // Only the applied cast goes: an earlier cast of the same caster still waits for its own hit.
    void Applied(std::int64_t casterID, std::int64_t time);
    // The map entry of a caster, made or taken from the spares.
    CastMap& Casts(std::int64_t casterID);
    // A cleared record under `time`, made or taken from the spares.
    SkillUseInfo& Open(CastMap& casts, std::int64_t time);
    // A record leaves its caster's map: its re-check is cancelled and it waits for reuse.
    void Recycle(CastMap::node_type node);
    void ArmReCheck(SkillUseInfo& record);
    void OnReCheck(std::uint32_t index, std::uint32_t use);

    std::vector<std::shared_ptr<SkillUseInfo>> m_records;
    std::vector<CastMap::node_type> m_spareRecords;
    std::vector<CasterMap::node_type> m_spareCasters;
    std::vector<std::shared_ptr<TimeTask>> m_spareTasks;
};
