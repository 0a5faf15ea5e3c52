#pragma once

#include "ui/framework/UIPanelBase.h"

// The artifact window; its feature fills in the content.
class UIArtifact : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
