#include "platform/sdk/ChannelToken.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace Engine::Sdk {

std::string ChannelToken(std::string_view secret, std::string_view userId, std::string_view sessionId) {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> mac{};
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(secret.data()), secret.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(userId.data()),
                                  userId.size());
    // A separator no user id holds, so ("ab", "c") and ("a", "bc") differ.
    const unsigned char zero = 0;
    crypto_auth_hmacsha256_update(&state, &zero, 1);
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(sessionId.data()),
                                  sessionId.size());
    crypto_auth_hmacsha256_final(&state, mac.data());
    std::string hex(mac.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), mac.data(), mac.size());
    hex.pop_back();
    return hex;
}

bool VerifyChannelToken(std::string_view secret, std::string_view userId, std::string_view sessionId,
                        std::string_view token) {
    const std::string expected = ChannelToken(secret, userId, sessionId);
    return token.size() == expected.size() &&
           sodium_memcmp(token.data(), expected.data(), expected.size()) == 0;
}

}  // namespace Engine::Sdk
