#pragma once

#include "ui/framework/UIPanelBase.h"

// The challenge result window; its panel fills itself on ShowChallengeResult; its feature fills in the
// content.
class UIChallengeResult : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
