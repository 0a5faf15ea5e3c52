/*
 * Makes the hashes and signs of the login as lower-case hex text. PasswordSign re-encodes the
 * password and hashes it, StoredSign hashes such a sign with a salt, and ChoiceSign hashes under a
 * key. Hex is their common last step, and SameText compares two finished texts.
 */
#include "Signs.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <vector>

namespace DevServer {

namespace {

// Writes the high half of each byte first: 175 gives 10 and 15, so "af".
std::string Hex(const unsigned char* data, std::size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 15]);
    }
    return out;
}

std::string Digest(const EVP_MD* md, const std::string& bytes) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), out, &size, md, nullptr);
    // size is the digest's own length, 16 bytes for MD5 and 32 for SHA-256; the rest of out is
    // unset.
    return Hex(out, size);
}

// UTF-8 to UTF-16LE code units; a broken sequence counts as U+FFFD.
std::string Utf16Le(const std::string& text) {
    std::string out;
    auto unit = [&out](std::uint32_t u) {
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>(u >> 8));
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Stands when no branch below fits or the text ends inside a sequence; the loop then goes
        // on with the next byte.
        std::uint32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 6 && i + 1 < text.size()) {
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            len = 2;
        } else if ((c >> 4) == 14 && i + 2 < text.size()) {
            cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            len = 3;
        } else if ((c >> 3) == 30 && i + 3 < text.size()) {
            cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<unsigned char>(text[i + 2]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(text[i + 3]) & 0x3Fu);
            len = 4;
        }
        i += len;
        // Code points past 16 bits become a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D
        // and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out;
}

}  // namespace

std::string PasswordSign(const std::string& utf8Password) {
    return Digest(EVP_md5(), Utf16Le(utf8Password));
}

std::string StoredSign(const std::string& salt, const std::string& sign) {
    return Digest(EVP_sha256(), salt + ":" + sign);
}

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    RAND_bytes(buffer.data(), static_cast<int>(buffer.size()));
    return Hex(buffer.data(), buffer.size());
}

std::string ChoiceSign(const std::string& key, std::int64_t userId, int serverId) {
    // The colon keeps pairs apart: user 1 with server 23 and user 12 with server 3 would both read
    // 123 without it.
    const std::string data = std::to_string(userId) + ":" + std::to_string(serverId);
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(data.data()), data.size(), out, &size);
    return Hex(out, size);
}

bool SameText(const std::string& a, const std::string& b) {
    // CRYPTO_memcmp reads a.size() bytes of both, so the lengths must match first. Its time does
    // not depend on where the texts differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace DevServer
