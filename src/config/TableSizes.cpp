/*
 * Writes the list as tab-separated text and reads it back into a map by table name. Read goes line
 * by line, finds up to three tabs, and has Number and the engine's hex parser turn the fields into
 * a Size; what does not fit goes to the optional BadLines. Whether a missing digest is a fault
 * depends on the other lines, so such lines are gathered and judged after the last one.
 */
#include "config/TableSizes.h"

#include <charconv>
#include <cstring>

#include "platform/Digest.h"

namespace {

// The whole text must be digits: "12x" stops from_chars at the x, before the end, and fails, as do
// a sign and an overflow.
bool Number(std::string_view text, std::size_t& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// At most `cut` bytes of the line, not splitting a UTF-8 sequence.
std::string Cut(std::string_view line, std::size_t cut) {
    if (line.size() <= cut)
        return std::string(line);
    // line[end] is the first byte left out. With a cut of 80 and a three-byte character at bytes
    // 79 to 81, line[80] is a continuation byte, so end steps back to 79 and the whole character
    // goes.
    std::size_t end = cut;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        --end;
    return std::string(line.substr(0, end)) + "…(" + std::to_string(line.size()) + " bytes)";
}

}  // namespace

std::uint64_t TableSizes::Digest(std::string_view bytes) {
    return Engine::Digest64(bytes);
}

std::string TableSizes::Write(const List& list) {
    std::string text =
        "# table\tbytes\trows\tdigest: what tablepack wrote; the client checks each table file against it\n";
    for (const auto& [name, size] : list) {
        text += name + "\t" + std::to_string(size.bytes) + "\t" + std::to_string(size.rows);
        if (size.digest)
            text += "\t" + Engine::DigestHex(*size.digest);
        text += "\n";
    }
    return text;
}

TableSizes::List TableSizes::Read(std::string_view text, BadLines* bad) {
    List list;
    const auto tell = [bad](std::size_t number, std::string_view line, std::string_view why) {
        if (!bad)
            return;
        ++bad->total;
        if (bad->shown.size() < BadLines::kShown)
            bad->shown.push_back("line " + std::to_string(number) + ": \"" + Cut(line, BadLines::kCut) +
                                 "\"" + std::string(why));
    };
    // Lines without a digest, told once the list is read: in a list that carries digests each is
    // bad (its bytes would go unchecked), though its length and rows are still checked.
    struct Undigested {
        std::size_t number;
        std::string_view line;
    };
    std::vector<Undigested> undigested;
    bool digests = false;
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
        // For "Items", 120, 4 and a digest, a is 5, b is 9 and c is 11. A missing tab passes npos
        // on to the later ones, so b alone shows whether there are enough fields.
        const std::size_t a = line.find('\t');
        const std::size_t b = a == std::string_view::npos ? a : line.find('\t', a + 1);
        const std::size_t c = b == std::string_view::npos ? b : line.find('\t', b + 1);
        Size size;
        bool ok = b != std::string_view::npos && a != 0 && Number(line.substr(a + 1, b - a - 1), size.bytes);
        if (ok && c == std::string_view::npos) {
            ok = Number(line.substr(b + 1), size.rows);
        } else if (ok) {
            std::uint64_t digest = 0;
            ok = Number(line.substr(b + 1, c - b - 1), size.rows) &&
                 Engine::ParseDigestHex(line.substr(c + 1), digest);
            size.digest = digest;
        }
        // emplace refuses a repeated name: the first good line for a table counts, and later ones
        // are told as bad.
        if (ok && list.emplace(std::string(line.substr(0, a)), size).second) {
            if (size.digest)
                digests = true;
            else
                undigested.push_back({number, line});
            continue;
        }
        tell(number, line, "");
    }
    // Told after the loop, so these follow the malformed lines in bad->shown, whatever their
    // numbers.
    if (digests)
        for (const Undigested& u : undigested) {
            tell(u.number, u.line, " has no digest, where the list's other lines carry one");
            if (bad)
                bad->undigested.push_back(Cut(u.line.substr(0, u.line.find('\t')), BadLines::kCut));
        }
    return list;
}
