#pragma once

#include "ui/framework/UIPanelBase.h"

// The carriage escort window; its feature fills in the views.
class UICarriage : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
