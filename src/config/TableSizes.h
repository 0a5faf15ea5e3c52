#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The list the packer writes beside the table files: each file's length in bytes, the rows it
// holds and a digest of its bytes. The table files carry no count or check of their own, so a file
// cut at a row boundary (or emptied) reads as a shorter whole table, and a changed byte as other
// values; the start-up load checks each file against this list.
//
// Text, one table a line: name, bytes, rows and (in lists written since it was added) the digest
// as 16 hex digits, separated by tabs; lines starting with '#' are notes.
namespace TableSizes {

// The list's file, in the folder of the tables.
inline constexpr std::string_view kFileName = "TableSizes";

struct Size {
    std::size_t bytes = 0;
    std::size_t rows = 0;
    // None in a list written before digests were: the bytes are then not checked (a line without
    // one in a list that has them is a bad line).
    std::optional<std::uint64_t> digest;
    bool operator==(const Size&) const = default;
};
using List = std::map<std::string, Size, std::less<>>;

// The lines that are not a table's size: how many, and the first few, each cut short, for the log.
struct BadLines {
    static constexpr std::size_t kShown = 5;
    static constexpr std::size_t kCut = 80;
    std::size_t total = 0;
    std::vector<std::string> shown;  // "line N: \"...\""
    // In a list that carries digests, every table whose line has none, in line order: a changed
    // byte in one of them goes unseen, so each is named, not only counted.
    std::vector<std::string> undigested;
};

// The table file's digest (Engine::Digest64).
std::uint64_t Digest(std::string_view bytes);

std::string Write(const List& list);
// The tables of the text; each line that is not a table's size is left out and counted in `bad`.
// In a list that carries digests, a line without one is counted in `bad` too (the check of that
// file's bytes would be off unseen), and kept for its length and rows.
List Read(std::string_view text, BadLines* bad = nullptr);

}  // namespace TableSizes
