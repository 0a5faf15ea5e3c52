/*
 * Checks a new role's career, sex and name and the account's room for it. The first check that
 * fails gives the answer, so their order decides which reason the player sees.
 */
#include "RoleRules.h"

#include "WorldData.h"

namespace DevServer {

int Utf16Length(const std::string& utf8) {
    int units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the sequence length: 0xE4 >> 4 is 14, so three bytes. A
        // stray continuation byte such as 0x80 matches none and gives 0, which fails below.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > utf8.size())
            return -1;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(utf8[i + k]) >> 6) != 2)
                return -1;
        // A four-byte sequence lies beyond U+FFFF and takes a surrogate pair in UTF-16, hence two
        // units.
        units += len == 4 ? 2 : 1;
        i += len;
    }
    return units;
}

CreateRoleCode CheckNewRole(const std::string& name, int career, int sex, int rolesOnServer, bool nameTaken,
                            const WorldData& data) {
    if (career < 1 || career > 3 || (sex != 0 && sex != 1))
        return kCreateCareerInvalid;
    const int length = Utf16Length(name);
    if (length <= 0 || data.Forbidden(name))
        return kCreateNameInvalid;
    // The cast matters where char is signed: bytes of 0x80 and above would be negative and every
    // non-ASCII name would be refused here.
    for (const char c : name)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F)
            return kCreateNameInvalid;
    if (length > kMaxNameLength)
        return kCreateNameLength;
    if (nameTaken)
        return kCreateNameTaken;
    if (rolesOnServer >= kMaxRoles)
        return kCreateRoleLimit;
    return kCreateOk;
}

}  // namespace DevServer
