/*
 * Sorts draw frames by their id. The two turntable ids are decoded on the calling thread and their
 * work is queued on the action list; the ids in kDropped are consumed with at most a warning; any
 * other id is handed back with false. Turntable info goes into one registered activity, which is
 * found or made on demand, while a draw result only raises UI events and stores nothing here.
 */
#include "hotfix/HFLottery.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "activity/lottery/Turntable.h"
#include "config/ActivityDefManager.h"
#include "core/ActionList.h"
#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "hotfix/network/DecodeBody.h"
#include "protocol/block_27xxx.pb.h"
#include "ui/framework/UIEventManager.h"

namespace HotFix {
namespace {

using Network::DecodeBody;

// The score wheel, the turntable depot, the gold-egg lottery and the special lottery's notice:
// nothing of this edition reads them.
constexpr std::array<std::int32_t, 12> kDropped{27026, 27028, 27029, 27034, 27036, 27038,
                                                27040, 27041, 32296, 32298, 32300, 32319};

// The first row with a matching m_detailType wins and is copied, so the activity does not point
// into the table. Without a match, the kind also serves as the row's id.
std::shared_ptr<ActivityDef> TurntableRow() {
    constexpr int kind = static_cast<int>(eActivityType::Turntable);
    for (const auto& entry : ActivityDefManagerInstance::instance().data())
        if (entry.second.m_detailType == kind)
            return std::make_shared<ActivityDef>(entry.second);
    auto row = std::make_shared<ActivityDef>();
    row->m_iD = kind;
    row->m_detailType = kind;
    row->m_type = static_cast<int>(eActivityTabType::RewardActivity);
    row->m_des = GameHelpers::Language(HFLottery::kTurntableName);
    row->m_alwaysShow = 1;
    return row;
}

}  // namespace

// The id alone decides the result: a turntable frame whose body does not decode still returns
// true.
bool HFLottery::Handle(std::int32_t id, const Engine::Module::Bytes& body) {
    if (id == kTurntableInfoId) {
        OnTurntableInfo(body);
        return true;
    }
    if (id == kTurntableId) {
        OnTurntable(body);
        return true;
    }
    for (std::int32_t dropped : kDropped)
        if (dropped == id) {
            if (DebugHelper::m_debugWarn)
                DebugHelper::LogWarning(DebugTypeEnum::NetWorkLog,
                                        "HotFix: draw message " + std::to_string(id) + " of " +
                                            std::to_string(body.size()) + " bytes dropped");
            return true;
        }
    return false;
}

TurntableActivityData* HFLottery::Turntable() {
    ActivityManager& manager = ActivityManager::instance();
    if (auto* held = manager.GetActivityAs<TurntableActivityData>(eActivityType::Turntable))
        return held;
    auto activity = std::dynamic_pointer_cast<TurntableActivityData>(
        ActivityDataBase::BuildOwn(std::make_shared<TurntableActivityData>(), TurntableRow()));
    if (!activity || !manager.Register(activity)) {
        DebugHelper::LogError(
            DebugTypeEnum::OtherLog,
            "HotFix: the turntable's activity could not be registered, its info is dropped");
        return nullptr;
    }
    // The draw count may have come first.
    activity->count = manager.m_turntableCount;
    // The local shared pointer ends here, so the raw pointer relies on the manager holding the
    // activity since Register.
    return activity.get();
}

void HFLottery::OnTurntableInfo(const Engine::Module::Bytes& body) {
    auto message = DecodeBody<ProtoNetWorkMessage::gs2c_lucky_turntable_info>(kTurntableInfoId, body);
    if (!message)
        return;
    // Captured by value, so the decoded message outlives this call and is still there when the
    // main thread runs the action.
    ActionList::instance().Add([message] {
        if (TurntableActivityData* turntable = Turntable())
            turntable->SetInfo(*message);
    });
}

void HFLottery::OnTurntable(const Engine::Module::Bytes& body) {
    auto message = DecodeBody<ProtoNetWorkMessage::gs2c_lucky_turntable>(kTurntableId, body);
    if (!message)
        return;
    ActionList::instance().Add([message] {
        if (message->ret_code() != 0) {
            UIEM::instance().OnEvent(UIEventEnum::TurntableFail, std::int32_t{message->ret_code()});
            return;
        }
        // Listeners get a plain vector, so the repeated field is copied; a draw that won three
        // items raises one event with three entries.
        std::vector<ProtoNetWorkMessage::lucky_turntable_item> items(message->item_data_ids().begin(),
                                                                     message->item_data_ids().end());
        UIEM::instance().OnEvent(UIEventEnum::TurntableSuccess, items);
    });
}

}  // namespace HotFix
