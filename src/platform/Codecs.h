#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Codecs {

// Raised for input a codec cannot take (a corrupt gzip stream, text that is not Base64).
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A decompressed stream larger than this is refused unless the caller passes its own limit:
// a few hundred bytes of gzip can otherwise expand to gigabytes.
inline constexpr std::size_t kGzipDefaultLimit = std::size_t{64} << 20;

// A complete gzip stream (RFC 1952) of the bytes.
std::vector<std::uint8_t> GzipCompress(std::span<const std::uint8_t> data);
std::vector<std::uint8_t> GzipCompress(std::string_view text);

// The bytes of a gzip stream; members written back to back are joined. Empty input gives empty
// output. Throws CodecError on a corrupt or truncated stream, on bytes after the last member, and
// when the output would exceed maxOutput.
std::vector<std::uint8_t> GzipDecompress(std::span<const std::uint8_t> data,
                                         std::size_t maxOutput = kGzipDefaultLimit);

// Standard Base64 (RFC 4648 alphabet, with padding).
std::string Base64Encode(std::span<const std::uint8_t> data);
std::string Base64Encode(std::string_view text);
// Throws CodecError unless the text is padded Base64 of the standard alphabet, with no
// whitespace or other characters.
std::vector<std::uint8_t> Base64Decode(std::string_view text);

// MD5 digest (RFC 1321) as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::span<const std::uint8_t> data);
std::string Md5Hex(std::string_view text);

// `count` bytes from the system's cryptographically secure source, as 2 * count lower-case
// hexadecimal digits. Throws CodecError when the source cannot be opened.
std::string SecureRandomHex(std::size_t count);

}  // namespace Engine::Codecs
