#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/SingleInstance.h"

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
    void PayRebate(int pay, int rebate) {
        m_pay = pay;
        m_rebate = rebate;
    }
    int m_pay = 0;
    int m_rebate = 0;
};
