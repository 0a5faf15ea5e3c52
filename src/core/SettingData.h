/*
 * Keeps nine plain 32-bit numbers, each behind a getter and a setter that stores its argument
 * unchanged. No range, sign or id is checked here, so a caller that needs a limit applies it
 * before the call. A setter neither saves nor notifies: a reader sees the new value when it next
 * asks.
 */
#pragma once

#include <cstdint>

#include "core/SettingTogType.h"

// The role's auto-potion and quick-use settings as the server keeps them (its per-player
// variants); the global data holder owns one, so a new holder starts again from these defaults.
class SettingData {
public:
    std::int32_t DrinkHpId() const { return m_drinkHpId; }
    void set_DrinkHpId(std::int32_t v) { m_drinkHpId = v; }
    std::int32_t DrinkMpId() const { return m_drinkMpId; }
    void set_DrinkMpId(std::int32_t v) { m_drinkMpId = v; }
    std::int32_t DrinkSpId() const { return m_drinkSpId; }
    void set_DrinkSpId(std::int32_t v) { m_drinkSpId = v; }
    std::int32_t QuickKeyOne() const { return m_quickKeyOne; }
    void set_QuickKeyOne(std::int32_t v) { m_quickKeyOne = v; }
    std::int32_t QuickKeyTwo() const { return m_quickKeyTwo; }
    void set_QuickKeyTwo(std::int32_t v) { m_quickKeyTwo = v; }
    std::int32_t QuickKeyThree() const { return m_quickKeyThree; }
    void set_QuickKeyThree(std::int32_t v) { m_quickKeyThree = v; }
    std::int32_t HpLine() const { return m_hpLine; }
    void set_HpLine(std::int32_t v) { m_hpLine = v; }
    std::int32_t MpLine() const { return m_mpLine; }
    void set_MpLine(std::int32_t v) { m_mpLine = v; }
    std::int32_t SpLine() const { return m_spLine; }
    void set_SpLine(std::int32_t v) { m_spLine = v; }

    // These initialisers are the one source of the starting values, as no constructor sets any: a
    // fresh object answers 80 from HpLine() before a setter has run.
    std::int32_t m_drinkHpId = 50000000;
    std::int32_t m_drinkMpId = 50010001;
    std::int32_t m_drinkSpId = 50020001;
    std::int32_t m_quickKeyOne = 40000005;
    std::int32_t m_quickKeyTwo = 50030001;
    std::int32_t m_quickKeyThree = 50020003;
    std::int32_t m_hpLine = 80;
    std::int32_t m_mpLine = 80;
    std::int32_t m_spLine = 60;
};
