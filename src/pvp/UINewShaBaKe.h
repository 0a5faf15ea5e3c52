#pragma once

#include "ui/framework/UIPanelBase.h"

// The new castle-war window; its feature fills in the content.
class UINewShaBaKe : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
