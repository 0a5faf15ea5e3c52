#pragma once

#include "ui/framework/UIPanelBase.h"

// The server-wide contest window; its feature fills in the content.
class UIOpenServerBiPinActivity : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
