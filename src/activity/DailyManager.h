#pragma once

#include "core/SingleInstance.h"

// The daily activities of the role in play; made empty again after logout or a return to role
// choice. The activity subsystem completes it.
class DailyManager : public SingleInstance::SingleInstance<DailyManager> {};
