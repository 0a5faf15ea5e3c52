#pragma once

#include "ui/framework/UIPanelBase.h"

// The resolve shop; its feature fills in the views.
class UIResolveShop : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
