#pragma once

#include "core/SingleInstance.h"

// The arena data of the role in play; dropped at each role change.
class UArenaData : public SingleInstance::SingleInstance<UArenaData> {};
