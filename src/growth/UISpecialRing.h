#pragma once

#include "ui/framework/UIPanelBase.h"

// The special-ring window; its feature fills in the content.
class UISpecialRing : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
