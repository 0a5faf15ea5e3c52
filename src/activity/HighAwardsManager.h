#pragma once

#include "core/SingleInstance.h"

// The high rewards of the role in play; made empty again after logout or a return to role
// choice. The activity subsystem completes it.
class HighAwardsManager : public SingleInstance::SingleInstance<HighAwardsManager> {};
