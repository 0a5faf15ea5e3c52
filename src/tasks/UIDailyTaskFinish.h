#pragma once

#include "ui/framework/UIPanelBase.h"

// Handing in the daily task; its feature fills in the views.
class UIDailyTaskFinish : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
