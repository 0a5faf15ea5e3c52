/*
 * Converts byte buffers to and from gzip and Base64, and produces MD5 digests and random bytes as
 * hexadecimal text. The functions are independent of one another: what they share is a constant
 * alphabet, the reverse table built from it at compile time, and small helpers. Text overloads
 * view their characters as bytes and pass them to the byte versions, so no encoding conversion
 * takes place. The gzip pair streams through a fixed 16384-byte buffer, and a failure in any codec
 * leaves as a CodecError rather than a partial result.
 */
#include "platform/Codecs.h"

#include <openssl/evp.h>
#include <sodium.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>

namespace Engine::Codecs {
namespace {

// windowBits 15 with 16 added: zlib writes and reads the gzip wrapper, not the zlib one.
constexpr int kGzipWindowBits = 15 + 16;
// zlib counts in uInt; larger buffers are fed in slices of this size.
constexpr std::size_t kMaxSlice = std::size_t{1} << 30;

// The result is a view, not a copy, so the text must outlive every use of the span.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// zlib sets msg only for some errors; the generic text for the code covers the rest, since a
// std::string must not be built from a null pointer.
std::string ZlibMessage(const z_stream& stream, int code) {
    if (stream.msg != nullptr) {
        return stream.msg;
    }
    return zError(code);
}

// Declared after the stream and only once initialisation has succeeded, so zlib's internal state
// is released on every way out, including the throws and a failed allocation while the output
// grows.
struct DeflateGuard {
    z_stream* stream;
    ~DeflateGuard() { deflateEnd(stream); }
};

struct InflateGuard {
    z_stream* stream;
    ~InflateGuard() { inflateEnd(stream); }
};

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character to its 6-bit value, or -1 outside the alphabet. '=' also maps to -1, so padding
// anywhere but the end is refused. Indexing goes through unsigned char because plain char may be
// negative.
constexpr std::array<int, 256> MakeBase64Table() {
    std::array<int, 256> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < kBase64Alphabet.size(); ++i) {
        table[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<int>(i);
    }
    return table;
}

constexpr std::array<int, 256> kBase64Values = MakeBase64Table();

}  // namespace

std::vector<std::uint8_t> GzipCompress(std::span<const std::uint8_t> data) {
    z_stream stream{};
    int code =
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY);
    if (code != Z_OK) {
        throw CodecError("gzip: cannot start the compressor: " + ZlibMessage(stream, code));
    }
    DeflateGuard guard{&stream};

    std::vector<std::uint8_t> out;
    std::array<std::uint8_t, 16384> buffer{};
    std::size_t offset = 0;
    // The body runs at least once, so empty input still yields a complete gzip stream with header
    // and trailer.
    do {
        const std::size_t slice = std::min(data.size() - offset, kMaxSlice);
        // zlib never writes through next_in; the cast only satisfies its non-const parameter.
        stream.next_in = const_cast<Bytef*>(data.data() + offset);
        stream.avail_in = static_cast<uInt>(slice);
        offset += slice;
        // Z_FINISH goes only with the last slice; sent earlier, it would close the stream before
        // the remaining input was fed.
        const int flush = offset == data.size() ? Z_FINISH : Z_NO_FLUSH;
        // A full buffer may mean more output is pending. Once deflate leaves room, it has taken
        // the whole slice, so next_in can be replaced.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            code = deflate(&stream, flush);
            if (code == Z_STREAM_ERROR) {
                throw CodecError("gzip: compression failed: " + ZlibMessage(stream, code));
            }
            out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (offset < data.size());
    if (code != Z_STREAM_END) {
        throw CodecError("gzip: compression did not finish");
    }
    return out;
}

std::vector<std::uint8_t> GzipCompress(std::string_view text) {
    return GzipCompress(AsBytes(text));
}

std::vector<std::uint8_t> GzipDecompress(std::span<const std::uint8_t> data, std::size_t maxOutput) {
    std::vector<std::uint8_t> out;
    if (data.empty()) {
        return out;
    }
    z_stream stream{};
    int code = inflateInit2(&stream, kGzipWindowBits);
    if (code != Z_OK) {
        throw CodecError("gzip: cannot start the decompressor: " + ZlibMessage(stream, code));
    }
    InflateGuard guard{&stream};

    std::array<std::uint8_t, 16384> buffer{};
    std::size_t offset = 0;
    for (;;) {
        // Refills only after the previous slice is used up; unread bytes otherwise carry over to
        // the next pass.
        if (stream.avail_in == 0 && offset < data.size()) {
            const std::size_t slice = std::min(data.size() - offset, kMaxSlice);
            stream.next_in = const_cast<Bytef*>(data.data() + offset);
            stream.avail_in = static_cast<uInt>(slice);
            offset += slice;
        }
        // Taken before inflate, which lowers avail_in; the error branch below needs the state the
        // call started with.
        const bool inputLeft = stream.avail_in > 0 || offset < data.size();
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        code = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = buffer.size() - stream.avail_out;
        // out never grows past maxOutput, so this subtraction cannot wrap. With a limit of 20000,
        // a first pass of 16384 bytes leaves 3616; producing exactly that is accepted, one more
        // throws before being appended.
        if (produced > maxOutput - out.size()) {
            throw CodecError("gzip: decompressed data exceeds the limit of " + std::to_string(maxOutput) +
                             " bytes");
        }
        out.insert(out.end(), buffer.data(), buffer.data() + produced);

        if (code == Z_STREAM_END) {
            // Both the current slice and the unfed input must be used up. Anything left is read as
            // a new gzip header, so stray trailing bytes end in an error.
            if (stream.avail_in == 0 && offset == data.size()) {
                return out;
            }
            // Another member follows; it must be a gzip stream of its own.
            inflateReset(&stream);
            continue;
        }
        if (code == Z_BUF_ERROR) {
            // With fresh output space, no progress means the input ran out inside a member.
            throw CodecError(inputLeft ? "gzip: corrupt stream" : "gzip: the stream is truncated");
        }
        if (code != Z_OK) {
            throw CodecError("gzip: corrupt stream: " + ZlibMessage(stream, code));
        }
    }
}

std::string Base64Encode(std::span<const std::uint8_t> data) {
    std::string out;
    // Rounds up to whole groups of four: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        const std::uint32_t n =
            (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        out += kBase64Alphabet[(n >> 18) & 63];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += kBase64Alphabet[(n >> 6) & 63];
        out += kBase64Alphabet[n & 63];
    }
    const std::size_t rest = data.size() - i;
    // One leftover byte gives two digits and "==", two give three digits and "=". The byte 0x4D
    // becomes n = 0x4D0000, digits 19 and 16, hence "TQ==".
    if (rest > 0) {
        std::uint32_t n = std::uint32_t{data[i]} << 16;
        if (rest == 2) {
            n |= std::uint32_t{data[i + 1]} << 8;
        }
        out += kBase64Alphabet[(n >> 18) & 63];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += rest == 2 ? kBase64Alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64Encode(std::string_view text) {
    return Base64Encode(AsBytes(text));
}

std::vector<std::uint8_t> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw CodecError("Base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    // Counts at most two '='; a third falls among the digits and is rejected there.
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be short. "TQ==" has 2 digits; the padding places shift in
        // zeros, giving n = 0x4D0000 and the single byte 0x4D.
        const std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const unsigned char c = static_cast<unsigned char>(text[i + k]);
            int value = 0;
            if (k < digits) {
                value = kBase64Values[c];
                if (value < 0) {
                    throw CodecError("Base64: invalid character at position " + std::to_string(i + k));
                }
            }
            n = (n << 6) | static_cast<std::uint32_t>(value);
        }
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (digits >= 3) {
            out.push_back(static_cast<std::uint8_t>(n >> 8));
        }
        if (digits == 4) {
            out.push_back(static_cast<std::uint8_t>(n));
        }
    }
    return out;
}

std::string Md5Hex(std::span<const std::uint8_t> data) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
        throw CodecError("MD5: the digest is not available");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    // High half first, so 0xAF is written as "af".
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

std::string Md5Hex(std::string_view text) {
    return Md5Hex(AsBytes(text));
}

std::string SecureRandomHex(std::size_t count) {
    // sodium_init returns 1 when already initialised, so repeated calls pass; only a negative
    // result is a failure.
    if (sodium_init() < 0)
        throw CodecError("no secure random source");
    std::vector<std::uint8_t> raw(count);
    randombytes_buf(raw.data(), raw.size());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (std::uint8_t b : raw) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0xF]);
    }
    return out;
}

}  // namespace Engine::Codecs
