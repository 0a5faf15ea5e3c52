#pragma once

#include <string>

namespace DevServer {

class WorldData;

// The answers to a role creation (the client shows a text for each refusal).
enum CreateRoleCode : int {
    kCreateOk = 0,
    kCreateNameTaken = 1,
    kCreateNameInvalid = 2,    // empty, too long, blanks or control characters, a forbidden word
    kCreateCareerInvalid = 3,  // a career other than 1 to 3, or a sex other than 0 and 1
    kCreateRoleLimit = 4,      // the account already has kMaxRoles roles on the server
};

inline constexpr int kMaxRoles = 3;
// The client cuts names to 6 visible characters.
inline constexpr int kMaxNameLength = 6;

// Counts UTF-16 code units as the client does; -1 for text that is not valid UTF-8.
int Utf16Length(const std::string& utf8);

CreateRoleCode CheckNewRole(const std::string& name, int career, int sex, int rolesOnServer, bool nameTaken,
                            const WorldData& data);

}  // namespace DevServer
