#pragma once

#include <cstdint>
#include <string>

namespace DevServer {

// The client's password sign: MD5 of the password's UTF-16LE bytes as 32 lower-case hex digits.
// (The scripted clients of the tests sign as the client does.)
std::string PasswordSign(const std::string& utf8Password);

// What the account store keeps of a password sign: a salted SHA-256, never the sign itself.
std::string StoredSign(const std::string& salt, const std::string& sign);
std::string RandomHex(std::size_t bytes);

// The sign the login server hands out with a server choice and the game server checks: an
// HMAC-SHA256 of the user and the server under a key only this process knows.
std::string ChoiceSign(const std::string& key, std::int64_t userId, int serverId);
bool SameText(const std::string& a, const std::string& b);

}  // namespace DevServer
