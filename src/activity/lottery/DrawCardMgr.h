#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"

// The card flip: the last board reply of each card-flip activity and the server time it came, so a
// board is asked for again only once its renewal time has passed.
class DrawCardMgr : public SingleInstance::SingleInstance<DrawCardMgr> {
public:
    static constexpr int kCards = 12;

    std::vector<ProtoNetWorkMessage::operate_activity> ActDataList();
    // Polled by the page and the reminders: the time test posts no notices.
    bool IsOpen();

    void ReqInfo(std::int32_t pActID);
    // With less than a second left the board counts as run out: its countdown would end at once and
    // the renewed pool would never be fetched.
    bool IsTimeOut(std::int32_t pActID) const;
    void OnInfo(const ProtoNetWorkMessage::gs2c_draw_card_info& pInfo);
    // Whole seconds until the stored board runs out; 0 when none or past.
    std::int64_t GetCDTime(std::int32_t pActID) const;
    const ProtoNetWorkMessage::gs2c_draw_card_info* GetInfo(std::int32_t pActID) const;

    std::unordered_map<std::int32_t, ProtoNetWorkMessage::gs2c_draw_card_info> m_DrawCardInfo;
    // Server milliseconds at which each board arrived.
    std::unordered_map<std::int32_t, std::int64_t> m_DrawCardInfoTime;
    std::vector<ProtoNetWorkMessage::operate_activity> m_ActDatas;

private:
    // Server milliseconds at which the stored board runs out, or -1 without one.
    std::int64_t EndMs(std::int32_t pActID) const;
};
