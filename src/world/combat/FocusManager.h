#pragma once

#include "core/SingleInstance.h"

// The focus settings of the map in play. Only the focus radius is here so far; combat completes
// it with the focus list and the per-map settings.
class FocusManager : public SingleInstance::SingleInstance<FocusManager> {
public:
    float FocusDistance() const { return focusDistance; }
    void set_FocusDistance(float d) { focusDistance = d; }

private:
    float focusDistance = 12;
};
