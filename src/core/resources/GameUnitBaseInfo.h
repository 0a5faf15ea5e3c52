#pragma once

// The root of every unit's info record.
class GameUnitBaseInfo {
public:
    virtual ~GameUnitBaseInfo() = default;
};
