#pragma once

#include <string>

// The item instance. Only what the core framework needs is here so far; the items subsystem
// completes it.
class Item {
public:
    virtual ~Item() = default;

    // Replaces the lucky value (does not add).
    void UpdateLuckyValue(int value) { m_lucky = value; }

    int m_lucky = 0;
    // The strengthen level as its decimal text.
    std::string StrongLevel = "0";
    int GodCastLevel = 0;
};
