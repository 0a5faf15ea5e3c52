#pragma once

#include "ui/framework/UIPanelBase.h"

// The exp-ball window; auto play fills in its content.
class UIExpBallPanel : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
