#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Task;
class EquipCollectionDef;
class MonsterPropertyDef;

// What a task's target asks; it selects the target class and how the row's target text is read.
enum class Task_Detai_Type : int {
    Task_Detai_Type_Zero = 0,
    None = 0,
    Talk = 1,
    Kill = 2,
    Collection = 3,
    Pick = 4,
    Guide = 5,
    Upgrade = 6,
    JoinCamp = 7,
    LearnVoluntarySkill = 8,
    StrengthenEquipment = 9,
    ScenarioCopy = 10,
    RefineEquipment = 11,
    Arena = 12,
    SyntheticGem = 13,
    MosaicGem = 14,
    LearnPassiveSkill = 15,
    FinishDailyTask = 16,
    TrainingWing = 17,
    ExpCopy = 18,
    CityOfSky = 19,
    Dreamland = 20,
    UnknownDarkTemple = 21,
    Boss = 22,
    ClimbTheTower = 23,
    GatherTask = 24,
    OrdealTask = 25,
    Mining = 26,
    CarriageTask = 27,
    EquipCollection = 28,
    MultiKillTask = 29,
    NewZhiXian = 30,
};

// What a task asks of the player: the count needed, the count reached and whether it is met.
class TaskTarget {
public:
    virtual ~TaskTarget() = default;

    virtual void Reset() {}
    virtual void ProgressUpdate(std::int32_t progress) { (void)progress; }
    // Re-reads the world for kinds that count by themselves (camp, level, bag).
    virtual void ProgressUpdate() {}
    // Acts where the player stands, when the auto-go reaches the target point.
    virtual void ImplementTaskTarget(Task* task) { (void)task; }
    // The subject the tracker names.
    virtual std::string Target() const = 0;
    virtual std::int32_t Count() const { return 0; }
    virtual std::int32_t Number() const { return 0; }
    // The monsters that count for a kill target; empty for other kinds.
    virtual std::vector<std::int32_t> MonsterIdlist() const { return {}; }

    bool isComplete() const { return m_isComplete; }

    // The suit name of a new-branch target text ("30,<suit>"); fills suitId and ecDef.
    std::string TaskDes(const std::vector<std::string>& s);

    // The table-task factory; kind 0 and unknown kinds leave `taskTarget` as it was.
    static void Build(Task_Detai_Type targetType, const std::string& s, Task* task,
                      std::unique_ptr<TaskTarget>& taskTarget);
    // The daily factory: fills the per-star texts and builds the star's kill target.
    static void Build(const std::string& s, Task* task, std::unique_ptr<TaskTarget>& taskTarget,
                      std::map<std::int32_t, std::string>& dailyTaskTargets, std::int32_t star);
    // The daily kill target of a star, from the text kept for it.
    static void UpdateTaskTarget(Task* task, std::unique_ptr<TaskTarget>& target,
                                 const std::map<std::int32_t, std::string>& dailyTaskTargets,
                                 std::int32_t star);

    bool m_isComplete = false;
    std::int32_t suitId = 0;
    const EquipCollectionDef* ecDef = nullptr;
};

// A target that counts up to a needed number; completion is sticky.
class CountTarget : public TaskTarget {
public:
    void ProgressUpdate(std::int32_t progress) override;
    using TaskTarget::ProgressUpdate;
    std::int32_t Count() const override { return m_completeNumber; }
    std::int32_t Number() const override { return m_alreadyCompleteNumber; }
    std::string Target() const override { return {}; }

    std::int32_t m_alreadyCompleteNumber = 0;
    std::int32_t m_completeNumber = 0;

protected:
    void ResetCount() {
        m_alreadyCompleteNumber = 0;
        m_isComplete = false;
    }
    // The needed count from part `at` when there are exactly `parts` parts.
    void NeedFrom(const std::vector<std::string>& s, std::size_t parts, std::size_t at);
};

class TalkTarget : public TaskTarget {
public:
    std::string Target() const override { return m_npcName; }
    void set_endNpcName(std::string name) { m_npcName = std::move(name); }
    std::string m_npcName;
};

class CampTarget : public TaskTarget {
public:
    void ProgressUpdate(std::int32_t progress) override;
    void ProgressUpdate() override;
    std::string Target() const override { return {}; }
};

class KillMonster : public CountTarget {
public:
    KillMonster(const std::vector<std::string>& s, Task* task);
    void ProgressUpdate(std::int32_t progress) override;
    using CountTarget::ProgressUpdate;
    void ImplementTaskTarget(Task* task) override;
    void Reset() override { ResetCount(); }
    std::string Target() const override { return m_speciesName; }
    std::vector<std::int32_t> MonsterIdlist() const override;

    std::int32_t m_species = 0;
    std::string m_speciesName;
    const std::vector<const MonsterPropertyDef*>* m_Monsterlist = nullptr;
    Task* m_Task = nullptr;
};

class MultiKillTask : public CountTarget {
public:
    MultiKillTask(const std::vector<std::string>& s, Task* task);
    void ProgressUpdate(std::int32_t progress) override;
    using CountTarget::ProgressUpdate;
    void ImplementTaskTarget(Task* task) override;
    void Reset() override { ResetCount(); }
    std::string Target() const override { return m_speciesName; }
    std::vector<std::int32_t> MonsterIdlist() const override;

    std::map<std::int32_t, std::int32_t> m_monstersInfo;
    std::int32_t m_species = 0;
    std::string m_speciesName;
    const std::vector<const MonsterPropertyDef*>* m_Monsterlist = nullptr;
    Task* m_Task = nullptr;
};

class Collection : public CountTarget {
public:
    explicit Collection(const std::vector<std::string>& s);
    void Reset() override { ResetCount(); }
    std::string Target() const override { return m_collectionName; }
    std::string m_collectionName;
};

class Pick : public CountTarget {
public:
    explicit Pick(const std::vector<std::string>& s);
    void Reset() override { ResetCount(); }
    std::string Target() const override { return m_collectionName; }
    const std::vector<std::int32_t>& ojectId() const { return m_objectId; }
    std::string m_collectionName;
    std::vector<std::int32_t> m_objectId;
};

class Upgrade : public CountTarget {
public:
    explicit Upgrade(const std::vector<std::string>& s);
    void ProgressUpdate() override;
    using CountTarget::ProgressUpdate;
    std::string m_targetName;
};

// The kinds that only count what the server reports: exactly two parts, the needed count second.
template <Task_Detai_Type Kind>
class PlainCountTarget : public CountTarget {
public:
    explicit PlainCountTarget(const std::vector<std::string>& s) { NeedFrom(s, 2, 1); }
};

using LearnVoluntarySkill = PlainCountTarget<Task_Detai_Type::LearnVoluntarySkill>;
using StrengthenEquipment = PlainCountTarget<Task_Detai_Type::StrengthenEquipment>;
using ScenarioCopy = PlainCountTarget<Task_Detai_Type::ScenarioCopy>;
using RefineEquipment = PlainCountTarget<Task_Detai_Type::RefineEquipment>;
using Arena = PlainCountTarget<Task_Detai_Type::Arena>;
using SyntheticGem = PlainCountTarget<Task_Detai_Type::SyntheticGem>;
using MosaicGem = PlainCountTarget<Task_Detai_Type::MosaicGem>;
using LearnPassiveSkill = PlainCountTarget<Task_Detai_Type::LearnPassiveSkill>;
using TrainingWing = PlainCountTarget<Task_Detai_Type::TrainingWing>;
using ExpCopy = PlainCountTarget<Task_Detai_Type::ExpCopy>;
using CityOfSky = PlainCountTarget<Task_Detai_Type::CityOfSky>;
using Dreamland = PlainCountTarget<Task_Detai_Type::Dreamland>;
using UnknownDarkTemple = PlainCountTarget<Task_Detai_Type::UnknownDarkTemple>;
using Boss = PlainCountTarget<Task_Detai_Type::Boss>;
using ClimbTheTower = PlainCountTarget<Task_Detai_Type::ClimbTheTower>;

class FinishDailyTask : public CountTarget {
public:
    explicit FinishDailyTask(const std::vector<std::string>& s) { NeedFrom(s, 3, 1); }
};

// Counts the gathered item in the bag; its completion follows the bag both ways.
class GatherTask : public CountTarget {
public:
    explicit GatherTask(const std::vector<std::string>& s);
    // `progress` is the changed item's id.
    void ProgressUpdate(std::int32_t progress) override;
    void ProgressUpdate() override;
    void Reset() override { ResetCount(); }
    std::string Target() const override { return m_GatherName; }
    std::string m_GatherName;
    std::int32_t itemLanguageId = 0;
};

class MiningTask : public CountTarget {
public:
    explicit MiningTask(const std::vector<std::string>& s);
    using CountTarget::ProgressUpdate;
    void Reset() override { ResetCount(); }
    std::string Target() const override { return m_GatherName; }
    std::string m_GatherName;
    std::int32_t itemLanguageId = 0;
};

class OrdealTask : public CountTarget {
public:
    explicit OrdealTask(const std::vector<std::string>& s);
    std::string Target() const override { return m_speciesName; }
    std::int32_t m_species = 0;
    std::string m_speciesName;
};

// The escort count: judged afresh on every report, so it can fall back.
class CarriageTask : public CountTarget {
public:
    explicit CarriageTask(const std::vector<std::string>& s);
    void ProgressUpdate(std::int32_t progress) override;
    using CountTarget::ProgressUpdate;
    void Reset() override { ResetCount(); }
    std::string Target() const override { return m_GatherName; }
    std::string m_GatherName;
};

class EquipCollection : public CountTarget {
public:
    explicit EquipCollection(const std::vector<std::string>& s);
    void Reset() override { ResetCount(); }
    std::string Target() const override { return m_collectionName; }
    std::string m_collectionName;
};
