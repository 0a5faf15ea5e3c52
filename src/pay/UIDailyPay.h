#pragma once

#include "ui/framework/UIPanelBase.h"

// The daily-recharge window; its feature fills in the content.
class UIDailyPay : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
