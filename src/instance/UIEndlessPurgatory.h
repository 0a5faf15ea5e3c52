#pragma once

#include "ui/framework/UIPanelBase.h"

// The endless purgatory window; its feature fills in the content.
class UIEndlessPurgatory : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
