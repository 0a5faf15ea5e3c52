#pragma once

#include <cstdint>
#include <string>

#include "core/Hooks.h"

// The account's login identity. The player's instance falls back to the entry object's copy while
// its own user id is 0; the copy answers its own value.
class UserData {
public:
    UserData() = default;
    // The entry object's copy, which has no copy to fall back to.
    static UserData EntryCopy() {
        UserData d;
        d.m_isEntryCopy = true;
        return d;
    }

    // The entry object's copy while the entry object lives (it fills this), else none.
    static Hooks::Hook<UserData*()>& EntryInstance();

    std::int64_t userId();
    void set_userId(std::int64_t v) { m_userId = v; }
    const std::string& sign() const { return m_sign; }
    void set_sign(std::string v) { m_sign = std::move(v); }

    std::string m_sign;
    std::int64_t m_userId = 0;
    bool m_isEntryCopy = false;
};
