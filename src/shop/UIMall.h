#pragma once

#include "ui/framework/UIPanelBase.h"

// The mall window; its feature fills in the content.
class UIMall : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
