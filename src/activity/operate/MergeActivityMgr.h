#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <vector>

#include "core/SingleInstance.h"
#include "protocol/block_321xx.pb.h"

// The competitions of the merge-server activities; also the type of their tiers and requests.
enum class MergeActivityCompareViewType : std::int32_t { None = -1, Luck = 1, WarSoul = 2, Cost = 3 };

// The merge-server activities: the configuration, the player's purchases and claimed rebates,
// the countdown on the application's real clock, and the two red-dot questions.
class MergeActivityMgr : public SingleInstance::SingleInstance<MergeActivityMgr> {
public:
    // Seconds left as the last configuration said, and the real time (whole seconds) it came.
    std::int32_t RestTime = 0;
    std::int32_t UpdateTime = 0;
    std::vector<ProtoNetWorkMessage::merge_compare_config> m_CompareConfig;
    std::vector<ProtoNetWorkMessage::merge_shop_config> m_ShopConfig;
    std::vector<ProtoNetWorkMessage::merge_pay_config> m_PayConfig;
    std::vector<ProtoNetWorkMessage::merge_shop_info> m_ShopInfo;
    std::set<std::int32_t> m_PayInfo;
    std::int32_t m_YetPay = 0;
    std::vector<std::int32_t> m_OpenList;

    void RequestMergeActivityCfgData();
    void ResponseMergeActivityCfgData(const ProtoNetWorkMessage::gs2c_merge_activity_config& msg);
    void ResponseMergeShopInfo(const ProtoNetWorkMessage::gs2c_merge_shop_info& msg);
    void ResponseMergePayInfo(const ProtoNetWorkMessage::gs2c_merge_pay_info& msg);
    std::int32_t GetRestTime() const;
    // More than 1 s left; otherwise hides the HUD entry and tells the player.
    bool IsOpen();
    bool CheckCanShopBuy() const;
    bool CheckCanPayGet() const;
    ProtoNetWorkMessage::merge_shop_info* GetShopInfo(std::int32_t id);
    bool CheckIsGet(std::int32_t id) const { return m_PayInfo.count(id) != 0; }
    void OnDestory() {
        m_ShopInfo.clear();
        m_PayInfo.clear();
        Destroy();
    }

    // The compare replies name no competition: each answers the oldest request still waiting, and
    // is filed under that request's type (the selection may have changed since).
    std::deque<std::int32_t> m_pendingInfoTypes;
    std::deque<std::int32_t> m_pendingRankTypes;
    // The type of the compare reply being handled; None when its request is unknown.
    MergeActivityCompareViewType m_replyType = MergeActivityCompareViewType::None;
    void ReqCompareInfo(MergeActivityCompareViewType type);
    void ReqCompareRank(MergeActivityCompareViewType type);
    static MergeActivityCompareViewType TakePending(std::deque<std::int32_t>& pending);

    // The application's real time since start, to the nearest second.
    static std::int32_t RealSeconds();
};
