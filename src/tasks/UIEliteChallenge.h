#pragma once

#include "ui/framework/UIPanelBase.h"

// The elite-challenge window; its feature fills in the content.
class UIEliteChallenge : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

// The window that offers the elite challenge once its unlocking task is handed in; its feature
// fills in the content.
class UIEliteChallengeAccept : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
