#pragma once

#include "ui/framework/UIPanelBase.h"

// The endless purgatory window; its feature fills in the views.
class UIEndlessPurgatory : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
