#pragma once

#include "ui/framework/UIPanelBase.h"

// The chat window; its feature fills in the content.
class UIChat : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
