#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"
#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"

// The lucky bag: a two-phase draw (where the draw lands, then the confirmation) over a ring of
// twelve bags, and progress prizes.
class FuDaiMgr : public SingleInstance::SingleInstance<FuDaiMgr> {
public:
    static constexpr int kRingBags = 12;

    std::vector<ProtoNetWorkMessage::operate_activity> FuDaiActDefList();
    const ProtoNetWorkMessage::operate_activity* GetActivityById(std::int32_t id);
    // Polled by the activity window: the time test posts no notices.
    bool IsOpen();
    bool CanShowRedDot();
    bool OneActShowRedDot(const ProtoNetWorkMessage::operate_activity& act);
    bool CheckeIsGain(std::int32_t prizeId) const { return CheckIsGain(prizeId, _activity_data); }
    static bool CheckIsGain(std::int32_t prizeId, const ProtoNetWorkMessage::operate_activity_data& data);
    // The progress record of the activity, or an empty one of its id.
    static ProtoNetWorkMessage::operate_activity_data ProgressOf(std::int32_t activityId);
    // A prize's ring or progress position (its param1), or 0 when it is no number.
    static std::int32_t PositionOf(const ProtoNetWorkMessage::operate_activity_prize& prize);

    void ReqFirstLuck(std::int32_t activityId);
    void RecFirstLuck(const ProtoNetWorkMessage::gs2c_pre_luck& reply);
    void ReqSecondLuck();
    void RecSecondLuck(const ProtoNetWorkMessage::gs2c_luck& reply);

    std::vector<ProtoNetWorkMessage::operate_activity> m_fuDaiActDefList;
    ProtoNetWorkMessage::operate_activity_data _activity_data;
    std::int32_t m_stopIndex = 0;
    // A new server day began: the page puts its ring back in order.
    bool m_canReset = false;
    bool isShow = false;
    std::int32_t m_reqActId = 0;
    std::int32_t m_recPrizeId = 0;
    // The code of the last refused phase, 0 after a success; the page lifts its mask on it.
    std::int32_t m_lastRefusal = 0;
};

namespace NetWorkMessage {

// Where the lucky bag's draw lands.
class Processergs2c_pre_luck
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_pre_luck, Processergs2c_pre_luck> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_pre_luck);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_pre_luck"; }
};

// The lucky bag's draw confirmed.
class Processergs2c_luck : public ProcesserBase<ProtoNetWorkMessage::gs2c_luck, Processergs2c_luck> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_luck);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_luck"; }
};

}  // namespace NetWorkMessage
