#pragma once

#include "ui/framework/UIPanelBase.h"

// The tower's floor-cleared window; its feature fills in the content.
class UIPurgatorySuccess : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
