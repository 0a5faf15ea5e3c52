#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/SingleInstance.h"

// The new castle war: the offer to go there after entering the world and the castle suit's
// parts; the siege subsystem completes the rest.
class NewShaBaKeManager : public SingleInstance::SingleInstance<NewShaBaKeManager> {
public:
    // Set when a new castle war has just opened.
    bool m_isOpen = false;
    // The last castle war's end: 1 won; the challenge result reads and clears it.
    std::int32_t battleResult = 0;
    // The owned castle-suit part ids, in the order of the player's list.
    std::vector<std::int32_t> m_curSuitIds() const;
    // The owned id of the part (part * 1000 + level), or 0.
    std::int32_t GetSuitPartId(std::int32_t part) const;
    // Some part can be made or raised with what the bag holds.
    bool CheckIsCanLevelUp() const;
    // Makes (preId 0) or raises the part.
    void ReqSbkEquipLevelUp(std::int32_t part, std::int32_t preId);
    void RecSbkEquipLevelUp(std::int32_t part);
    // Wears or takes off the castle weapon (1) or clothes (2) on the model.
    void ReqSbkEquipTakeOn(std::int32_t part);
    void ReqSbkEquipTakeOff(std::int32_t part);
    void RecSbkEquipWear(std::int32_t part, bool on);

    // The owned id each level-up request was sent from, by part.
    std::map<std::int32_t, std::int32_t> m_preIds;

    // Offers the castle war once; the offer clears the flag.
    void GoToNewShaBaKe();
};
