#pragma once

#include <string>
#include <string_view>

namespace Engine::Sdk {

// The login token the desktop channel hands out and the local login server checks: a keyed hash
// (HMAC-SHA-256, hexadecimal) of the user id and the session id under a secret both share.
std::string ChannelToken(std::string_view secret, std::string_view userId, std::string_view sessionId);
// Compares in constant time.
bool VerifyChannelToken(std::string_view secret, std::string_view userId, std::string_view sessionId,
                        std::string_view token);

// The setting holding the shared secret, and the secret used when it is not set.
inline constexpr std::string_view kChannelSecretSetting = "channelSecret";
inline constexpr std::string_view kDefaultChannelSecret = "orrin-desktop-channel";

}  // namespace Engine::Sdk
