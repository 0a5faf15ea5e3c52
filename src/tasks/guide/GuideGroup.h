#pragma once

#include <string>

class GuideDef;

// What starts a guide step.
enum class eGuideTriggerType : int {
    OtherGuide = 0,
    TaskAccept = 1,
    TaskComplete = 2,
    TaskRunning = 3,
    TaskFail = 4,
    AcceptTask = 6,
    FinishTask = 7,
    FinishTaskReally = 8,
    TaskEndPoint = 9,
    ReachLevel = 10,
};

enum class eGuideType : int { Force_Guide = 0, NoForce_Guide = 1 };

// One guide step, copied from its Guide row; no row leaves every field at its default.
class GuideGroup {
public:
    GuideGroup() = default;
    explicit GuideGroup(const GuideDef* row);

    int Index = 0;
    eGuideType Type = eGuideType::Force_Guide;
    eGuideTriggerType TriggerType = eGuideTriggerType::OtherGuide;
    int Trigger = 0;
    int Next = 0;
    std::string Pos;
    int Alpha = 0;
    float OffsetX = 0;
    float OffsetY = 0;
    int BoxType = 0;
    int BoxWidth = 0;
    int BoxHight = 0;
    int Desc = 0;
    int StartType = 0;
    bool CanDo = false;
};
