#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ItemStore.h"

class MagicalWeaponDefManager;
class MagicalWeaponChallengeDefManager;
class GodRefineDefManager;
class BreakTheSkyDefManager;
class MonsterPropertyDefManager;
namespace ProtoNetWorkMessage {
class gs2c_player_property;
}

namespace DevServer {

// The tables of the magic gear and of god refining.
struct MagicRefineData {
    MagicRefineData();
    ~MagicRefineData();
    bool Load(const std::string& resources, std::string* error);
    std::unique_ptr<MagicalWeaponDefManager> levels;
    std::unique_ptr<MagicalWeaponChallengeDefManager> bosses;
    std::unique_ptr<GodRefineDefManager> refines;
    std::unique_ptr<BreakTheSkyDefManager> stages;
    std::unique_ptr<MonsterPropertyDefManager> monsters;
};

// Magic gear (32261, 32263, 32265 and the armour-boss copy) and god refining (17096, the refine
// copy 32322, 32324, 32326). Levels are paid with the level row's material from the bag; a new
// role gets material for a few weapon levels and refines. Refines always succeed here.
class MagicRefineServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    static constexpr int kStartMaterials = 20;
    static constexpr int kLevelShort = 1, kNoRow = 2;
    // 2 is the client's bag-full code; a boss not beaten or not known has one of its own.
    static constexpr int kRewardGold = 1, kRewardUnknown = 3;
    static constexpr int kRefineShort = 1, kRefineNoRow = 2;
    static constexpr int kChallenges = 3;
    static constexpr int kFirstStage = 1001;
    static constexpr int kBossCopyEntry = 26;
    // The refine copy, whose entry names the stage fought; a mop-up refusal: not cleared or no
    // challenge left, the bag too full.
    static constexpr int kRefineCopy = 9094;
    static constexpr int kMopupRefused = 1, kMopupBagFull = 2;
    // A chapter award refused: the chapter not all cleared, unknown or already taken; the bag too full.
    static constexpr int kAwardRefused = 1, kAwardBagFull = 2;
    // The floating lines (system texts) of a refused stage entry: not open on the ladder, no
    // challenge left for a cleared stage, the role below the stage's level.
    static constexpr int kClosedLine = 9740, kNoChallengeLine = 9741, kLevelLine = 9742;

    MagicRefineServer(const MagicRefineData& data, ItemStore& items) : m_data(data), m_items(items) {}
    void FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property);
    bool Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send);

    // An armour-boss copy asked for; its entry brings the boss out (the monster row of its id,
    // returned, 0 when none was asked), and its fall beats it and pushes the record.
    void BossCopyAsked(std::int64_t role, int bossId) { Of(role).pendingBoss = bossId; }
    int BossCopyEntered(std::int64_t role);
    void BossWon(std::int64_t role, const ItemStore::Send& send);

    // A refine-copy entry asked for `stage` by a role of `level`: the boss of that stage when it is
    // open to this role (the next stage, or a cleared one while a challenge is left, and the role
    // at the level of the stage's boss), else 0, nothing fought, and the floating line that says
    // why goes out through `send`.
    int StageAsked(std::int64_t role, int stage, int level, const ItemStore::Send& send);
    // The entry was not granted: nothing is fought.
    void StageDropped(std::int64_t role) { Of(role).pendingStage = 0; }
    // The level a stage opens at: its boss's.
    int StageLevel(int stage) const;
    // The stage's boss fell: the stage counts as cleared (a cleared one fought again takes a
    // challenge) and the new record is pushed.
    void StageWon(std::int64_t role, const ItemStore::Send& send);
    // The boss of the stage the role's refine copy fights; 0 when none.
    int StageBoss(std::int64_t role);

    struct Role {
        int weapon = 0, armor = 0;
        // boss id -> 0 beaten, 1 reward taken
        std::map<int, int> bosses;
        // equipment part -> refining row
        std::map<int, int> refines;
        int pendingBoss = 0;
        int fightingBoss = 0;
        int pendingStage = 0;
        int challenges = kChallenges;
        // The furthest break-the-sky stage cleared; 0 before the first, when the ladder starts
        // at stage 1001.
        int clearedStage = 0;
        // Chapters whose award has been taken.
        std::set<int> chapterAwards;
        bool stocked = false;
    };
    Role& Of(std::int64_t role);

private:
    int LevelUp(std::int64_t role, int type, int levelType, int* curId, const ItemStore::Send& send);
    int Refine(std::int64_t role, int part, int* rowId, const ItemStore::Send& send);
    void SendInfo(std::int64_t role, const ItemStore::Send& send);
    void SendCopyInfo(std::int64_t role, const ItemStore::Send& send);
    // What a cleared stage's mop-up gives: one of each drop of its boss.
    std::vector<std::pair<int, int>> StageRewards(int stage) const;
    // The chapter's award: the chapter's fifth stage names it. Code 0 when given.
    int ChapterAward(std::int64_t role, int chapter, const ItemStore::Send& send);
    // Takes a "id,count" cost from the bag; false, taking nothing, when short.
    bool Pay(std::int64_t role, const std::string& cost, const ItemStore::Send& send);

    const MagicRefineData& m_data;
    ItemStore& m_items;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
