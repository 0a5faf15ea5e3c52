#pragma once

// The item instance. Only what the core framework needs is here so far; the items subsystem
// completes it.
class Item {
public:
    virtual ~Item() = default;

    // Replaces the lucky value (does not add).
    void UpdateLuckyValue(int value) { m_lucky = value; }

    int m_lucky = 0;
};
