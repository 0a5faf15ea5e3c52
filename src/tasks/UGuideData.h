#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/SingleInstance.h"

// What starts a guide step.
enum class eGuideTriggerType : int { FinishTask = 1, AcceptTask = 6, TaskEndPoint = 9 };

// The tutorial guide's state. So far only the finished-steps record and its report; the guide itself
// comes with the tasks subsystem.
class UGuideData : public OrrinCommon::SingleInstance::SingleInstance<UGuideData> {
public:
    // Sends the finished-steps record when one waits to be sent, then forgets the finished steps.
    void SendMessage();

    // The finished steps, step index to step index, in the order they were added.
    std::vector<std::pair<int, int>> OverGuideDic;
    // The record waiting to be sent; empty when there is none.
    std::string OverGroup;
    // How often the fly-shoe guide ran.
    int FlyGuideNum = 0;
    // A guide is running; OverGuide ends it.
    bool IsGuideIng = false;
    void OverGuide() { IsGuideIng = false; }
    // The running step is the fly-shoe lesson's target; its step index and the lesson's.
    bool IsFlyGuideTager = false;
    int CurrentIndex = 0;
    int FlyGuideIndex = 0;
    void PayRebate(int pay, int rebate) {
        m_pay = pay;
        m_rebate = rebate;
    }
    // Starts the first guide step of that trigger, unless done. The steps come with the guide; until
    // then the latest trigger is kept for them.
    void TriggerGuide(eGuideTriggerType type, int value) { m_lastTrigger = {type, value}; }
    std::pair<eGuideTriggerType, int> m_lastTrigger{eGuideTriggerType::FinishTask, 0};
    int m_pay = 0;
    int m_rebate = 0;
};
