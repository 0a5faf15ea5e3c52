#pragma once

#include "ui/framework/UIPanelBase.h"

// The daily activity list window; its feature fills in the content.
class UIAllPlayActivity : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
