#pragma once

#include "ui/framework/UIPanelBase.h"

// The prayer window; its feature fills in the content.
class UIPray : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
