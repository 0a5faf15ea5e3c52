#pragma once

#include "ui/framework/UIPanelBase.h"

// The god-refining window; its feature fills in the content.
class UIShenLianPanel : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
