#pragma once

#include "ui/framework/UIPanelBase.h"

// The time-limited activity window; its feature fills in the content.
class UITimeLimitActivity : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
