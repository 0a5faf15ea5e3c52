#pragma once

// The player's own data model. Only the parts the core framework creates are here so far; the
// player character subsystem completes it (information record, items, equipment, skills).
class PlayerData {
public:
    virtual ~PlayerData() = default;

    int m_normalEssence = 2000;
    int m_superiorEssence = 2000;
};
