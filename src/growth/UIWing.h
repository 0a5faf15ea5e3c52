#pragma once

#include "ui/framework/UIPanelBase.h"

// The wing window; its feature fills in the content.
class UIWing : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
