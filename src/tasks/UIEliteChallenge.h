#pragma once

#include "ui/framework/UIPanelBase.h"

// The elite-challenge window; its feature fills in the content.
class UIEliteChallenge : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
