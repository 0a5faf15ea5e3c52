/*
 * Wraps the gzip and Base64 codecs so that their standard exceptions reach callers as one error
 * type. The text forms build on the byte forms: compress then encode, and decode then decompress.
 */
#include "helpers/CompressionHelper.h"

#include "platform/Codecs.h"

std::vector<std::uint8_t> CompressionHelper::Compress(std::span<const std::uint8_t> data) {
    try {
        return Engine::Codecs::GzipCompress(data);
    } catch (const std::exception& e) {
        throw CompressionError(e.what());
    }
}

std::vector<std::uint8_t> CompressionHelper::Decompress(std::span<const std::uint8_t> data) {
    try {
        return Engine::Codecs::GzipDecompress(data);
    } catch (const std::exception& e) {
        throw CompressionError(e.what());
    }
}

std::string CompressionHelper::CompressString(std::string_view text) {
    const auto bytes = Compress(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return Engine::Codecs::Base64Encode(bytes);
}

std::string CompressionHelper::DecompressString(std::string_view text) {
    std::vector<std::uint8_t> packed;
    try {
        packed = Engine::Codecs::Base64Decode(text);
    } catch (const std::exception& e) {
        throw CompressionError(e.what());
    }
    // This stays outside the try because Decompress already converts its own failures. The
    // resulting bytes are copied into the string unchecked, with no UTF-8 validation.
    const auto bytes = Decompress(packed);
    return std::string(bytes.begin(), bytes.end());
}
