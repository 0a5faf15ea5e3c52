#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/SingleInstance.h"
#include "protocol/block_19xxx.pb.h"

class Task;
class WeaponSoulTaskDef;

// The weapon souls: one chain of tasks whose last task of each soul type lets that soul type be
// activated. Keeps the last task info and the task model's accepted weapon-soul task in step.
class wuHunMgr : public SingleInstance::SingleInstance<wuHunMgr> {
public:
    // The last task info; null from the request until its reply. Edited in place at the chain's end.
    std::shared_ptr<ProtoNetWorkMessage::gs2c_wuhun_task_info> curTaskInfo;
    std::int32_t m_preTaskId = 0;
    // True: the next change of task shows the new task's soul type; false after an activation.
    bool CanNext = false;
    // The soul type the page shows, which an activation asks for.
    std::int32_t m_CurWuHunId = 0;
    // The last rewarded task is followed by one of the same soul type, which starts on its own.
    bool CanAutoAccept = false;
    // Why the weapon souls are closed; empty after a check that passed.
    mutable std::string m_noOpenTips;
    // The handbook window's tab: -1 none, 3 weapon souls, 4 suits.
    std::int32_t equipHandBookType = -1;
    const WeaponSoulTaskDef* def = nullptr;
    const WeaponSoulTaskDef* lastTask = nullptr;

    void RequestCurTaskInfo();
    void GetCurTaskInfo(const ProtoNetWorkMessage::gs2c_wuhun_task_info& info);
    void RequestTaskReward(std::int32_t taskId);
    void GetTaskReward(const ProtoNetWorkMessage::gs2c_complete_wuhun_task& data);
    void RequsetActiveWuHun();
    void GetActiveWuHun(const ProtoNetWorkMessage::gs2c_active_wuhun& data);
    bool IsOpen() const;
    bool CanShowDot() const;
    std::shared_ptr<Task> InitWuHunTask();
};
