#pragma once

#include "ui/framework/UIPanelBase.h"

// The brave-trial NPC window; its feature fills in the views.
class UIBraveTrailNPC : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};
