#pragma once

#include "ui/framework/UIPanelBase.h"

// The reward-activity window; its feature fills in the content.
class UIRewardActivity : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
