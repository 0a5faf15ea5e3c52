/*
 * Keeps the castle war's statue slots, their positions on the map and the guilds that hold them.
 * Construct reads slots and positions from the table row with id 1; InitMsg then fills all three
 * holders, and UpdateMsg changes one, finding its slot by statue id. A slot is the statue's place
 * in the table cell, and it indexes both m_pos and m_league_name.
 */
#include "pvp/SandCityWarActivityData.h"

#include <charconv>
#include <stdexcept>

#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/Instances.h"
#include "core/DebugHelper.h"
#include "protocol/block_29xxx.pb.h"

ORRIN_ACTIVITY_CLASS(27, SandCityWarActivityData);

namespace {

bool ParseFloat(std::string_view piece, float& out) {
    while (!piece.empty() && piece.front() == ' ')
        piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ')
        piece.remove_suffix(1);
    if (!piece.empty() && piece.front() == '+')
        piece.remove_prefix(1);
    // The whole piece must be a number, so "1.5m" fails. A failed parse may still have written
    // `out`, hence the caller's separate `v`.
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
    return ec == std::errc() && end == piece.data() + piece.size() && !piece.empty();
}

}  // namespace

void SandCityWarActivityData::Construct(const ActivityDef* def) {
    m_dic.clear();
    m_pos = {};
    m_league_name = {};
    DailyUsualActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::None;
    const ShabakeDef* row = ShabakeDefManagerInstance::instance().GetDataByID(1);
    if (!row)
        return;
    const std::vector<std::string_view> statues = SplitCell(row->m_statues.view(), ';');
    for (std::size_t i = 0; i < statues.size(); ++i) {
        std::int32_t statue = 0;
        if (!TableHelper::TryParseInt32(statues[i], statue))
            continue;
        if (SlotOf(statue) >= 0)
            throw std::runtime_error("repeated statue id " + std::to_string(statue));
        // The slot is the place in the cell, not a running count: "7;x;9" gives 7 slot 0 and 9
        // slot 2, which keeps the statues in step with the positions.
        m_dic.emplace_back(statue, static_cast<std::int32_t>(i));
    }
    const std::vector<std::string_view> positions = SplitCell(row->m_pos.view(), ';');
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const std::vector<std::string_view> pieces = SplitCell(positions[i], ',');
        // A malformed position still uses up its index, so its slot stays at zero and later ones
        // don't shift.
        if (pieces.size() != 3) {
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "沙巴克雕像路径位置格式配置错误");
            continue;
        }
        if (i >= m_pos.size())
            throw std::runtime_error("more than three statue positions");
        float xyz[3] = {0, 0, 0};
        for (std::size_t k = 0; k < 3; ++k) {
            float v = 0;
            // A coordinate that does not parse stays 0: "1,x,3" becomes (1, 0, 3).
            if (ParseFloat(pieces[k], v))
                xyz[k] = v;
        }
        m_pos[i] = Engine::Vector3(xyz[0], xyz[1], xyz[2]);
    }
}

std::int32_t SandCityWarActivityData::SlotOf(std::int32_t statue) const {
    for (const auto& [id, slot] : m_dic)
        if (id == statue)
            return slot;
    return -1;
}

const std::string& SandCityWarActivityData::LeagueName(std::int32_t slot) const {
    static const std::string none;
    return slot >= 0 && slot < 3 ? m_league_name[static_cast<std::size_t>(slot)] : none;
}

void SandCityWarActivityData::InitMsg(const ProtoNetWorkMessage::gs2c_shabake_info& msg) {
    m_league_name[0] = msg.league_name1();
    m_league_name[1] = msg.league_name2();
    m_league_name[2] = msg.league_name3();
}

void SandCityWarActivityData::UpdateMsg(const ProtoNetWorkMessage::gs2c_update_shabake_info& msg) {
    const std::int32_t slot = SlotOf(msg.id());
    // SlotOf gives -1 for an unknown statue, and m_dic may hold slots past 2, so both ends are
    // checked before indexing the three names.
    if (slot >= 0 && slot < 3)
        m_league_name[static_cast<std::size_t>(slot)] = msg.league_name();
}

void SandCityWarActivityData::settime(std::int32_t starttime, std::int32_t endtime) {
    m_startTime = starttime;
    m_endTime = endtime;
}
