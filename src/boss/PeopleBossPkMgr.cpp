/*
 * Keeps the people-boss groups and time window of the latest server message and answers the
 * panel's questions about them. InitData replaces all of it and orders the groups by id, which
 * fixes the positions the panel steps through. A claim has two halves: RequestAward remembers the
 * id and sends the request, and SetPeopleBossTeamData later marks the remembered group. Both
 * InitData and that mark refresh the red dots.
 */
#include "boss/PeopleBossPkMgr.h"

#include <algorithm>

#include "activity/hub/ZRedDotRewardActivityReminder.h"
#include "core/DebugHelper.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

// Pads with zeros on the left and never cuts: 7 at width 2 gives "07", while 2024 at width 3 stays
// "2024".
std::string Digits(int value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

// A date written with a custom pattern of the language table ("yyyy.MM.dd HH:mm" and the like):
// runs of y, M, d, H, h, m and s are fields, anything else is copied.
std::string DatePattern(const DateTime& t, std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // The length of a run sets the width of its field, so "yyyy.MM" is read as runs of 4, 1
        // and 2.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        switch (c) {
            case 'y':
                // One or two letters write the year within its century, longer runs the full year:
                // for 2005, "y" gives 5, "yy" gives 05 and "yyyy" gives 2005.
                out += run <= 2 ? Digits(t.Year() % 100, run) : Digits(t.Year(), run);
                break;
            case 'M':
                out += Digits(t.Month(), run);
                break;
            case 'd':
                out += Digits(t.Day(), run);
                break;
            case 'H':
                out += Digits(t.Hour(), run);
                break;
            case 'h':
                // On the 12-hour clock both 0 and 12 are written as 12, and 13 becomes 1.
                out += Digits(t.Hour() % 12 == 0 ? 12 : t.Hour() % 12, run);
                break;
            case 'm':
                out += Digits(t.Minute(), run);
                break;
            case 's':
                out += Digits(t.Second(), run);
                break;
            default:
                // The bytes of multi-byte UTF-8 characters match no field letter, so they pass
                // through here unchanged and text between the fields survives.
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}

}  // namespace

void PeopleBossPkMgr::InitData(const ProtoNetWorkMessage::gs2c_people_boss& msg) {
    startTime = msg.start_time();
    endTime = msg.end_time();
    m_StartTime = GameHelpers::GetDateTime(startTime);
    m_EndTime = GameHelpers::GetDateTime(endTime);
    // The whole list is replaced, so a claimed mark set locally gives way to the state the server
    // sends.
    m_teamDataList.assign(msg.data().begin(), msg.data().end());
    // The sort is stable, so groups with equal ids stay in message order.
    std::stable_sort(m_teamDataList.begin(), m_teamDataList.end(),
                     [](const TeamData& a, const TeamData& b) { return a.id() < b.id(); });
    UpdateRedDots();
}

void PeopleBossPkMgr::UpdateRedDots() const {
    RedDot::ZRedDotMgr& dots = RedDot::ZRedDotMgr::instance();
    // The cast gives null when the node is absent or of another type; then only the second dot is
    // updated.
    if (auto* node = dynamic_cast<RedDot::ZRedDotOpenServerActReminder*>(
            dots.GetRedDot(RedDot::ZRedDotEnum::OpenServerActivityReminder)))
        node->UpdateReminder();
    dots.UpdateRedDot(RedDot::ZRedDotEnum::PeopleBossPkReminder);
}

bool PeopleBossPkMgr::GetPeopleBossIsOpen() const {
    return GetPeopleBossIsOpen(GameHelpers::serverTime());
}

std::string PeopleBossPkMgr::GetTime() const {
    const std::string pattern = GameHelpers::Language(1013258);
    return Format(GameHelpers::Language(301702001), DatePattern(m_StartTime, pattern),
                  DatePattern(m_EndTime, pattern));
}

std::string PeopleBossPkMgr::GetTips() const {
    return GameHelpers::Language(301702003);
}

bool PeopleBossPkMgr::GetPeopleBossPkState() const {
    // State 1 is a reward ready to claim, and a single such group is enough.
    for (const TeamData& team : m_teamDataList)
        if (team.isgetrewards() == 1)
            return true;
    return false;
}

void PeopleBossPkMgr::SetPeopleBossTeamData() {
    // The claim names its group by id; the ids need not follow the list positions.
    const auto it = std::find_if(m_teamDataList.begin(), m_teamDataList.end(),
                                 [this](const TeamData& team) { return team.id() == m_getRewardsId; });
    if (it == m_teamDataList.end()) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                  "PeopleBossPk: no group of id " + std::to_string(m_getRewardsId));
        return;
    }
    it->set_isgetrewards(2);
    UpdateRedDots();
}

void PeopleBossPkMgr::RequestAward(std::int32_t id) {
    // The id must be kept here because SetPeopleBossTeamData takes no argument and finds the group
    // through this field.
    m_getRewardsId = id;
    ProtoNetWorkMessage::c2gs_award_people_boss request;
    request.set_id(id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_award_people_boss);
}

const PeopleBossPkMgr::TeamData* PeopleBossPkMgr::GetPeopleBossTeamData(int index) const {
    if (index < 0 || index >= static_cast<int>(m_teamDataList.size()))
        return nullptr;
    // The pointer leads into the list and is good only until InitData or set_TeamDataList replaces
    // it, so it should not be stored.
    return &m_teamDataList[static_cast<std::size_t>(index)];
}
