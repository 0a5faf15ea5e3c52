#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/SingleInstance.h"
#include "tasks/guide/GuideGroup.h"

// The tutorial guide's data and control: every step of the guide table, which step starts on which
// event, the chains of steps, and the finished-steps record kept in step with the server.
class UGuideData : public OrrinCommon::SingleInstance::SingleInstance<UGuideData> {
public:
    static constexpr int kFirstStep = 1;
    static constexpr int kNoStopStep = 61;
    static constexpr int kFlyGuideIndex = 88;
    static constexpr int kFlyItemID = 40000004;

    // Reads the step table unless the store review is on.
    UGuideData();

    // True while step `index` is not finished.
    bool HavThisGuide(int index) const;
    // Judges the last step (table order) of that trigger; 0 is tested when there is none.
    bool HavThisGuide(eGuideTriggerType type, int task) const;
    void TriggerGuide();
    void TriggerGuide(eGuideTriggerType tType, int task);
    void TriggerGuideByLevel(eGuideTriggerType tType, int level);
    void TriggerFluGuide();
    void OverGuide();
    void HideGuide();
    void ShowGuideAgain();
    void InitOverGuide(const std::string& str);
    // Sends the finished-steps record when one waits to be sent, then forgets the finished steps.
    void SendMessage();
    void PayRebate(int pay, int rebate) {
        Pay_Count = pay;
        Rebate_Count = rebate;
    }
    void TriggerGuideTest(int guideid);

    // "_1_2_5@1": each finished step, then "@" and the fly-shoes runs.
    std::string BuildRecord() const;
    const GuideGroup* Step(int index) const;

    // Every step by its index, in table order.
    std::vector<std::pair<int, GuideGroup>> GuideGroupDic;
    // The finished steps, step index to step index, in the order they were added.
    std::vector<std::pair<int, int>> OverGuideDic;
    int CurrentIndex = kFirstStep;
    // A copy of the current step; empty when there is none.
    bool HasCurrent = false;
    GuideGroup CurrentGuideGroup;
    // The record last built or received; empty once sent.
    std::string OverGroup;
    std::string FlyGuide = "@";
    int FlyGuideNum = 0;
    int FlyGuideIndex = kFlyGuideIndex;
    int FlyItemID = kFlyItemID;
    bool IsGuideIng = false;
    bool IsFlyGuideTager = false;
    int Pay_Count = 0;
    int Rebate_Count = 0;
    bool needShowGuideAgain = false;

private:
    const GuideGroup* FirstOf(eGuideTriggerType type, int task) const;
    void SetCurrent(const GuideGroup& step);
    void ShowOverlay();
    void CloseOverlay();
    static void StopPlayer();
};
