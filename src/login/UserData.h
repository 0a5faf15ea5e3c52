#pragma once

#include <cstdint>
#include <string>

// The account's login identity. Only what the global data holder needs is here so far; the login
// subsystem completes it (its user id falls back to the entry object's while it is 0).
class UserData {
public:
    std::string m_sign;
    std::int64_t m_userId = 0;
};
