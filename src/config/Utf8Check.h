#pragma once

#include <cstddef>
#include <string_view>

// Finding where a text stops being valid UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF), as the table loads do for every text cell.
namespace Utf8Check {

// Index of the first byte that does not start or continue a valid sequence, or text.size().
std::size_t FirstInvalid(std::string_view text);
// The same, where `readable` bytes from text.data() (at least text.size()) may be read: the fast
// path then loads whole blocks past the end of the text instead of copying its tail.
std::size_t FirstInvalid(const char* text, std::size_t size, std::size_t readable);
// Whether the whole text is valid; nothing is written. `readable` as above.
bool IsValid(const char* text, std::size_t size, std::size_t readable);
// Copies a valid text to `out` and ends it with a NUL, checking and copying in one pass; false
// when the text is not valid (then what `out` holds is undefined). `out` must have room for
// kCopySlack bytes more than the text: whole blocks are written.
inline constexpr std::size_t kCopySlack = 16;
bool CopyIfValid(const char* text, std::size_t size, std::size_t readable, char* out);
// The same for `out` before `text` in one buffer (a text moved back over what precedes it):
// nothing at or past text + size is written, so what follows the text stays as it was. The text
// is moved (without its NUL) also when it is not valid, so that it can be mended at `out`.
bool MoveBackIfValid(const char* text, std::size_t size, std::size_t readable, char* out);
// The same without byte masks (whole blocks, the last part block byte-wise), as on processors
// that lack them; the reference the masked path is checked against.
bool MoveBackIfValidBlocks(const char* text, std::size_t size, std::size_t readable, char* out);
// Byte by byte; the reference the fast path is checked against.
std::size_t FirstInvalidScalar(std::string_view text);
// Length of the valid sequence starting at text[0] (0 when there is none).
std::size_t ValidSequence(const unsigned char* p, const unsigned char* end);

}  // namespace Utf8Check
