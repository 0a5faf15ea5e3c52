#pragma once

#include "ui/framework/UIPanelBase.h"

// The arena window; its feature fills in the views.
class UIArena : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
