#pragma once

#include "ui/framework/UIPanelBase.h"

// Taking the daily task; its feature fills in the views.
class UIDailyTaskAccept : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
