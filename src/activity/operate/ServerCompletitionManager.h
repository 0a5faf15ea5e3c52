#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"
#include "helpers/DateTime.h"
#include "protocol/block_320xx.pb.h"

namespace CommonEnum {
// The kind of an open-server competition entry. There is no 9.
enum class ServerCompetition_Type : std::int32_t {
    Type_ServerCompetition_None = 0,
    Type_Level = 1,
    Type_Battle = 2,
    Type_Wing = 3,
    Type_Medal = 4,
    Type_EndLess = 5,
    Type_Office = 6,
    Type_Dragon = 7,
    Type_Strength = 8,
    Type_PeopleBossPk = 10,
};
}  // namespace CommonEnum

// The open-server competitions: the entries and the event window of the last open-server reply,
// which kinds run now, what can be claimed, and the claim.
class ServerCompletitionManager : public SingleInstance::SingleInstance<ServerCompletitionManager> {
public:
    using Kind = CommonEnum::ServerCompetition_Type;
    using Entry = ProtoNetWorkMessage::server_competition_data;

    // The kinds whose claimable entries light the competition window's dot.
    std::vector<std::int32_t> needCheckType{1, 2, 3, 4, 5, 6, 7, 8, 10};
    // Ordered by start_time, stably.
    std::vector<Entry> m_ServerCompletitionList;
    std::int32_t starttime = 0;
    std::int32_t endtime = 0;
    DateTime m_StartTime;
    DateTime m_EndTime;
    std::function<void()> mCallBack;
    std::int32_t m_selectid = 0;

    // Sends 32020 and then 32012.
    void RequestOpenServerData();
    void InitData(const ProtoNetWorkMessage::gs2c_openserver_activity& msg);
    // starttime < now < endtime, both strict.
    bool GetActivityIsOpen() const;
    // The running entries of a kind (start <= now <= end), in list order.
    std::vector<Entry> GetDataList(std::int32_t kind) const;
    // Each running kind once, in the order of its first running entry, with its kind text.
    OrderedMap<std::int32_t, std::string> GetDataType() const;
    static std::string GetServerCompletitionDes(std::int32_t kind);
    bool GetServerCompletitionStateByType(std::int32_t type) const;
    bool GetServerCompletitionState() const;
    bool HaveOpenServerCompetitionActivity() const;
    void SendUpdateData(std::int32_t id, std::function<void()> callBack);
    void UpdateData(std::int32_t ret_code);
    static std::string GetName();
    static std::string GetDes();
    std::string GetTime() const;
    static std::string GetdataTime(std::int32_t start, std::int32_t end);
    // The first wing row of the player's career whose id mod 100 is the level.
    static void GetWingInfo(std::int32_t wingLv, std::string& name, std::int32_t& lv);

    static bool IsRunning(const Entry& entry, std::int64_t now) {
        return entry.start_time() <= now && now <= entry.end_time();
    }

private:
    void UpdateOpenServerReminder();
};
