#include "config/TableSizes.h"

#include <charconv>
#include <cstring>

namespace {

bool Number(std::string_view text, std::size_t& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool Hex(std::string_view text, std::uint64_t& out) {
    if (text.size() != 16)
        return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 16);
    return ec == std::errc() && end == text.data() + text.size();
}

// At most `cut` bytes of the line, not splitting a UTF-8 sequence.
std::string Cut(std::string_view line, std::size_t cut) {
    if (line.size() <= cut)
        return std::string(line);
    std::size_t end = cut;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        --end;
    return std::string(line.substr(0, end)) + "…(" + std::to_string(line.size()) + " bytes)";
}

}  // namespace

std::uint64_t TableSizes::Digest(std::string_view bytes) {
    constexpr std::uint64_t kPrime = 0x100000001b3ULL;
    constexpr std::uint64_t kBasis = 0xcbf29ce484222325ULL;
    // Four words a step in four lanes, so that the multiplies overlap; each lane, and the fold of
    // the lanes, maps a changed word to a changed result.
    std::uint64_t lane[4] = {kBasis, kBasis ^ 1, kBasis ^ 2, kBasis ^ 3};
    const char* p = bytes.data();
    std::size_t n = bytes.size();
    for (; n >= 32; p += 32, n -= 32)
        for (int i = 0; i < 4; ++i) {
            std::uint64_t word;
            std::memcpy(&word, p + 8 * i, 8);
            lane[i] = (lane[i] ^ word) * kPrime;
        }
    std::uint64_t h = lane[0];
    for (int i = 1; i < 4; ++i)
        h = (h ^ lane[i]) * kPrime;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * kPrime;
    }
    for (; n > 0; ++p, --n)
        h = (h ^ static_cast<unsigned char>(*p)) * kPrime;
    return h;
}

std::string TableSizes::Write(const List& list) {
    std::string text =
        "# table\tbytes\trows\tdigest: what tablepack wrote; the client checks each table file against it\n";
    for (const auto& [name, size] : list) {
        text += name + "\t" + std::to_string(size.bytes) + "\t" + std::to_string(size.rows);
        if (size.digest) {
            char hex[17];
            const auto [end, ec] = std::to_chars(hex, hex + 16, *size.digest, 16);
            (void)ec;
            const std::size_t digits = static_cast<std::size_t>(end - hex);
            text += "\t" + std::string(16 - digits, '0') + std::string(hex, digits);
        }
        text += "\n";
    }
    return text;
}

TableSizes::List TableSizes::Read(std::string_view text, BadLines* bad) {
    List list;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t a = line.find('\t');
        const std::size_t b = a == std::string_view::npos ? a : line.find('\t', a + 1);
        const std::size_t c = b == std::string_view::npos ? b : line.find('\t', b + 1);
        Size size;
        bool ok = b != std::string_view::npos && a != 0 && Number(line.substr(a + 1, b - a - 1), size.bytes);
        if (ok && c == std::string_view::npos) {
            ok = Number(line.substr(b + 1), size.rows);
        } else if (ok) {
            std::uint64_t digest = 0;
            ok = Number(line.substr(b + 1, c - b - 1), size.rows) && Hex(line.substr(c + 1), digest);
            size.digest = digest;
        }
        if (ok && list.emplace(std::string(line.substr(0, a)), size).second)
            continue;
        if (!bad)
            continue;
        ++bad->total;
        if (bad->shown.size() < BadLines::kShown)
            bad->shown.push_back("line " + std::to_string(number) + ": \"" + Cut(line, BadLines::kCut) +
                                 "\"");
    }
    return list;
}
