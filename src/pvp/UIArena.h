#pragma once

#include "ui/framework/UIPanelBase.h"

// The arena window; its feature fills in the content.
class UIArena : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
