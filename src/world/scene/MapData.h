#pragma once

// The current map state. The scene and map subsystem fills in its fields; its constructor only sets
// their defaults.
class MapData {
public:
    virtual ~MapData() = default;
};
