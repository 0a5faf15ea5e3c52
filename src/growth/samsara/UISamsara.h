#pragma once

#include "ui/framework/UIPanelBase.h"

// The samsara window; its feature fills in the content.
class UISamsara : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
