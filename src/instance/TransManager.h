#pragma once

#include "core/SingleInstance.h"

// The transmigration trial of the current map: whether it has been won.
class TransManager : public SingleInstance::SingleInstance<TransManager> {
public:
    bool IsSuccess = false;
};
