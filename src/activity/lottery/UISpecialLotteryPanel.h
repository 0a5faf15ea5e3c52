#pragma once

#include "ui/framework/UIPanelBase.h"

// The special lottery window; its feature fills in the content.
class UISpecialLotteryPanel : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
