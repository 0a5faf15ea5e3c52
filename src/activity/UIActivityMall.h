#pragma once

#include "ui/framework/UIPanelBase.h"

// The token mall window; its feature fills in the content.
class UIActivityMall : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
