#pragma once

#include "ui/framework/UIPanelBase.h"

// The friends window; its feature fills in the content.
class UISocial : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
