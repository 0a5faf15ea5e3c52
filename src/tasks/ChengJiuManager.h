#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SingleInstance.h"
#include "net/MapServer.h"
#include "protocol/block_321xx.pb.h"

class AchievementDef;
class HonourDef;

// The role's achievements as the server counts them: the records by group, what can be claimed (the
// achievement red dot and the handbook button of the bottom bar) and what each group button shows.
class ChengJiuManager : public SingleInstance::SingleInstance<ChengJiuManager> {
public:
    using Records = std::vector<ProtoNetWorkMessage::achieve_infos>;

    // The needed count of a row: the number before the first "," of its type data.
    static std::int32_t NeedCount(const AchievementDef& row);
    static std::int32_t NeedCount(std::int32_t achieveId);

    void RefrshChengJiu(const ProtoNetWorkMessage::gs2c_get_achieve_info& _info);
    void RefrshChangDic(const Records& _infoList);
    void UpdateChengJiuCount(std::int32_t chengjiuId, std::int32_t count, std::int32_t state);
    void UpdateBottomChengjiuBtn(const Records& _listinfos);
    void CheckisFinishAchieve(std::int32_t groupid);
    void InitAllAchieveList();
    bool SetRedDotReminder();
    // 0 nothing to show, 1 something to claim, 2 everything claimed.
    int CheckGroupBtnState(std::int32_t groupid);
    void CheckCanGain(const ProtoNetWorkMessage::achieve_infos& item);
    void RequestAchieveInfo() {
        const ProtoNetWorkMessage::c2gs_get_achieve_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_achieve_info);
    }
    // At logout: the current medal is forgotten; the records wait for the next full reply.
    void Destroy() { currentChengJiuId = 0; }

    std::int32_t currentChengJiuId = 0;
    std::int32_t currentChengJiuPoint = 0;
    Records _chengJiuList;
    // Every achievement row by group id, in table order; built on first need.
    std::map<std::int32_t, std::vector<const AchievementDef*>> m_GroudIdDic;
    // The server's records by group id.
    std::map<std::int32_t, Records> m_changeDic;
    ProtoNetWorkMessage::gs2c_get_achieve_info m_ProtoObj;
    bool goOn = true;
    // The bottom button's dot as last computed.
    bool isDotShow = false;
    const HonourDef* _norDef = nullptr;
    std::vector<const AchievementDef*> m_allAhiceve;
    Records m_haveAhiceve;
    // Every record of the group last tested was claimed.
    bool isAllDone = false;
    bool isShow = false;
    bool isDone = false;
    std::int32_t _checkCount = 0;

private:
    static bool Claimable(const ProtoNetWorkMessage::achieve_infos& record);
    void UpdateBottomButton(bool claimable);
    // The full list's records by id and how many of them can be claimed, kept with every change so
    // that a change costs the same however many records there are.
    void IndexList();
    bool ListIndexed() const { return m_indexedSize == _chengJiuList.size(); }
    std::unordered_map<std::int32_t, std::size_t> m_listIndex;
    std::size_t m_indexedSize = static_cast<std::size_t>(-1);
    // The server sent an id twice: each change then goes to every record of its id.
    bool m_listRepeats = false;
    std::size_t m_claimable = 0;
};
