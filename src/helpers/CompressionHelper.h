#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// gzip of bytes and of UTF-8 text (the text form is Base64). Failures of the streams come out as
// CompressionError carrying the codec's message.
class CompressionHelper {
public:
    class CompressionError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data);
    static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> data);
    static std::string CompressString(std::string_view text);
    static std::string DecompressString(std::string_view text);
};
