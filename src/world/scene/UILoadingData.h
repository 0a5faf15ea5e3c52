#pragma once

#include "ui/framework/UIDataInfoBase.h"

// The loading window's data record; it carries nothing.
class UILoadingData : public UIDataInfoBase {};
