#pragma once

#include "core/SingleInstance.h"

// Equipment compose. Only the request for the server's compose entries is here so far; the
// compose window follows the answer.
class EquipComposeManager : public SingleInstance::SingleInstance<EquipComposeManager> {
public:
    void RequestEquipComposeData();
};
