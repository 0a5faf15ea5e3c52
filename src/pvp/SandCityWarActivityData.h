#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "activity/hub/ActivityDataBase.h"
#include "platform/Vector.h"

namespace ProtoNetWorkMessage {
class gs2c_shabake_info;
class gs2c_update_shabake_info;
}  // namespace ProtoNetWorkMessage

// The castle war's activity entry: the three statues' slots and positions in the war map and the
// guilds that hold them. It has no page in the reward-activity window.
class SandCityWarActivityData : public DailyUsualActivityDataBase {
public:
    // Throws on a repeated statue id or a well-formed fourth position: the hub then builds no entry.
    void Construct(const ActivityDef* def) override;

    void InitMsg(const ProtoNetWorkMessage::gs2c_shabake_info& msg);
    void UpdateMsg(const ProtoNetWorkMessage::gs2c_update_shabake_info& msg);
    void settime(std::int32_t starttime, std::int32_t endtime);

    // Statue id -> slot, in the table's order.
    const std::vector<std::pair<std::int32_t, std::int32_t>>& dic() const { return m_dic; }
    // The slot of a statue, or -1.
    std::int32_t SlotOf(std::int32_t statue) const;
    const std::array<Engine::Vector3, 3>& pos() const { return m_pos; }
    const std::string& league_name1() const { return m_league_name[0]; }
    const std::string& league_name2() const { return m_league_name[1]; }
    const std::string& league_name3() const { return m_league_name[2]; }
    // The holder of slot 0, 1 or 2; empty for any other slot.
    const std::string& LeagueName(std::int32_t slot) const;

private:
    std::vector<std::pair<std::int32_t, std::int32_t>> m_dic;
    std::array<Engine::Vector3, 3> m_pos{};
    std::array<std::string, 3> m_league_name;
};
