#pragma once

#include "ui/framework/UIPanelBase.h"

// The merge-server activity window; its feature fills in the content.
class UIMergeActivity : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
