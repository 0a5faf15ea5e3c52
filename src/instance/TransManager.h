#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/SingleInstance.h"

namespace ProtoNetWorkMessage {
class gs2c_transmigrate_progress;
class gs2c_transcopy_monster_count;
}  // namespace ProtoNetWorkMessage

// The transmigration challenge of the current map: its round, the monster kinds of its rounds
// with their progress, whether it has been won, and the NPC to return to.
class TransManager : public SingleInstance::SingleInstance<TransManager> {
public:
    static constexpr int totalRound = 5;
    enum class Trans_Stage : std::int32_t {
        none = 0,
        stage_one = 1,
        stage_two = 2,
        stage_three = 3,
        stage_four = 4,
        stage_five = 5
    };

    // One monster kind: killed so far and in the challenge.
    class TransMonster {
    public:
        explicit TransMonster(std::string name) : m_name(std::move(name)) {}
        void accumulateTotal() { ++m_totalNum; }
        void updateCurrent(std::int32_t change) { m_currentNum = m_totalNum - change; }
        std::int32_t CurrentNum() const { return m_currentNum; }
        std::int32_t TotalNum() const { return m_totalNum; }
        const std::string& Name() const { return m_name; }

    private:
        std::int32_t m_currentNum = 0;
        std::int32_t m_totalNum = 1;
        std::string m_name;
    };

    // A round begins: the round and the round's monsters by the player's stage.
    void SetupChallenge(const ProtoNetWorkMessage::gs2c_transmigrate_progress& msg);
    void updateCurrentCount(const ProtoNetWorkMessage::gs2c_transcopy_monster_count& msg);
    // Stores the result, opens the result window and stops the objective panel.
    void ShowResult(bool res);
    void Clear();
    void InitStage();
    void ResetState() { IsSuccess = false; }

    std::map<std::int32_t, TransMonster> m_monster;
    std::vector<std::int32_t> m_monsterTotal;
    Trans_Stage m_currentStage = Trans_Stage::none;
    // The last challenge was won.
    bool IsSuccess = false;
    // The round reported last (1 to 5); 0 when no challenge runs.
    int CurrentRound = 0;
    // The guard NPC whose copy is entered; it pays the copy's reward.
    int RewardNpcID = 0;
};
