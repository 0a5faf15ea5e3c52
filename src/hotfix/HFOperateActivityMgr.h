#pragma once

#include <cstdint>
#include <string>

#include "platform/module/Registry.h"
#include "platform/module/Value.h"
#include "protocol/block_322xx.pb.h"

class OperateActivityMgr;
class TimeLimitActivityWindow;

namespace HotFix {

// The receive and claim logic of the server-configured activities and the tabs and pages of the
// time-limited window. Kinds without a native page (104 to 107, 201 to 208, 300 to 309) are
// stored with the others and get no tab.
class HFOperateActivityMgr {
public:
    static constexpr std::int32_t kCostRankListId = 32280;
    static constexpr std::int32_t kRebateRewardId = 32307;

    static void Register(Engine::Module::Registry& registry);

    static void ReqData(OperateActivityMgr& mgr);
    static void RecData(OperateActivityMgr& mgr, const ProtoNetWorkMessage::gs2c_operate_activity_info& msg);
    static void RecOperate_activity_data(OperateActivityMgr& mgr,
                                         const ProtoNetWorkMessage::gs2c_operate_activity_data& msg);
    static void RecTakeReward(OperateActivityMgr& mgr,
                              const ProtoNetWorkMessage::gs2c_operate_activity_reward& msg);
    static void OnDestroy();
    static bool CheckDotState();

    // The window's body asks for its tabs each time it shows, and hands over tab clicks.
    static void OnWindowShow(TimeLimitActivityWindow& window);
    static void OnTabClick(TimeLimitActivityWindow& window, std::int32_t activityId);

    // The page of a kind in the window's "Pages", empty for kinds without one.
    static std::string PageOf(std::int32_t kind);

    // Socket worker: frames without a handler class.
    static void OnCostRankList(const Engine::Module::Bytes& body);
    static void OnRebateReward(const Engine::Module::Bytes& body);
};

}  // namespace HotFix
