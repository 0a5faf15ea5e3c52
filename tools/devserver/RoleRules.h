#pragma once

#include <string>

namespace DevServer {

class WorldData;

// The answers to a role creation. The client shows 1 to 4 as its texts 760034 to 760037 (too many
// roles, illegal characters, taken, wrong length), so each refusal says why; 760036 is also what a
// rename refused as taken reads.
enum CreateRoleCode : int {
    kCreateOk = 0,
    kCreateRoleLimit = 1,    // the account already has kMaxRoles roles on the server
    kCreateNameInvalid = 2,  // empty, blanks or control characters, not UTF-8, a forbidden word
    kCreateNameTaken = 3,
    kCreateNameLength = 4,  // longer than kMaxNameLength
    // A career other than 1 to 3, or a sex other than 0 and 1: the client's own screen never
    // sends one, and it has no words for it (its wait closes).
    kCreateCareerInvalid = 5,
};

inline constexpr int kMaxRoles = 3;
// The client cuts names to 6 visible characters.
inline constexpr int kMaxNameLength = 6;

// Counts UTF-16 code units as the client does; -1 for text that is not valid UTF-8.
int Utf16Length(const std::string& utf8);

CreateRoleCode CheckNewRole(const std::string& name, int career, int sex, int rolesOnServer, bool nameTaken,
                            const WorldData& data);

}  // namespace DevServer
