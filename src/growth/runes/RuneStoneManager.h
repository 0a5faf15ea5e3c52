#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "core/SingleInstance.h"
#include "growth/runes/ZRedDotRunestone.h"
#include "platform/Vector.h"
#include "protocol/block_27xxx.pb.h"

class Soul_infoDef;
class Soul_unlockDef;

namespace CommonEnum {
using rune_slot_type = RedDot::rune_slot_type;
enum class rune_type : int {
    rune_type_Zero = 0,
    Huben = 1,
    Wenchang = 2,
    Huagai = 3,
    Gouchen = 4,
    Taiyi = 5
};
}  // namespace CommonEnum

// The rune stones of the role in play; dropped at each role change.
class RuneStoneManager : public SingleInstance::SingleInstance<RuneStoneManager> {
public:
    using RuneMap = std::map<CommonEnum::rune_type, std::int32_t>;
    using SlotMap = std::map<CommonEnum::rune_slot_type, RuneMap>;

    RuneStoneManager();

    // The lowest-level rune equipped in each slot kind, or null.
    const Soul_infoDef* LowestWeapon = nullptr;
    const Soul_infoDef* LowestNeckLace = nullptr;
    const Soul_infoDef* LowestRing = nullptr;
    const Soul_infoDef* LowestBracelet = nullptr;

    CommonEnum::rune_slot_type SelectedSlot = CommonEnum::rune_slot_type::slot_Weapon;
    CommonEnum::rune_type SelectedType = CommonEnum::rune_type::Huben;
    std::int32_t SelectedStone = 0;

    // Places of the runes in the circle, by rune position.
    static constexpr std::array<Engine::Vector3, 6> TestPos = {
        Engine::Vector3{0, 0, 0},    Engine::Vector3{-230, 122, 0}, Engine::Vector3{50, 122, 0},
        Engine::Vector3{94, -62, 0}, Engine::Vector3{-94, -190, 0}, Engine::Vector3{-280, -62, 0}};

    // The lowest unlock level among the rune slots; 0 without rows.
    static std::int32_t MinLevel();

    void InitRequest();
    // Each listed slot takes the listed runes, whether known or not; unlisted slots stay.
    void GetAllRunes(const ProtoNetWorkMessage::gs2c_get_all_runes& msg);
    void GetLowestRune();
    // Sends the upgrade of the selected rune and remembers what it was sent for.
    void SendUpgrade();
    // The oldest upgrade request got its answer; on success its rune advances one row.
    void OnUpgradeReply(std::int32_t errorcode);

    // Every slot row in table order.
    const std::vector<const Soul_unlockDef*>& GetSlots() const { return m_slots; }
    const SlotMap& MyRunes() const { return m_runes; }
    // The rune id of a slot and type; 0 when not known.
    std::int32_t RuneOf(CommonEnum::rune_slot_type slot, CommonEnum::rune_type type) const;

    struct Pending {
        CommonEnum::rune_slot_type slot;
        CommonEnum::rune_type type;
        std::int32_t id;
    };
    const std::deque<Pending>& PendingUpgrades() const { return m_pending; }

    // Re-evaluates the rune dot, then the forge's.
    static void RefreshDots();

private:
    bool buildData(CommonEnum::rune_slot_type slot);

    std::vector<const Soul_unlockDef*> m_slots;
    SlotMap m_runes;
    std::vector<const Soul_infoDef*> m_order;
    // Requests in flight, oldest first; replies come back in order and name no rune.
    std::deque<Pending> m_pending;
};
