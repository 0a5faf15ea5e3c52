/*
 * Turns label mark-up into runs of styled text, strips it, or escapes text so that it survives
 * parsing unchanged. Walk is the one scanner: it keeps the current Style, lets Apply change it at
 * each tag and hands the plain pieces between tags to a callback. ParseMarkup makes runs of those
 * pieces and StripMarkup joins them, so both agree on what counts as a tag.
 */
#include "platform/ui/Markup.h"

namespace Engine::UI {
namespace {

// True for empty text as well; the caller checks the length first.
bool IsHex(std::string_view s) {
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

struct Style {
    std::vector<Color> colors;
    bool bold = false, italic = false, underline = false, strike = false;
    TextRun::Script script = TextRun::Script::Normal;
    std::string url;
    bool inLink = false;
};

// Applies the tag `tag` (without brackets) to the style; false when it is not a tag.
bool Apply(std::string_view tag, Style& st) {
    struct Flag {
        std::string_view on, off;
        bool Style::*member;
    };
    static const Flag flags[] = {{"b", "/b", &Style::bold},
                                 {"i", "/i", &Style::italic},
                                 {"u", "/u", &Style::underline},
                                 {"s", "/s", &Style::strike}};
    // These styles are switches and do not nest: after "[b][b]x[/b]" the text is no longer bold,
    // unlike colours, which stack.
    for (const Flag& f : flags) {
        if (tag == f.on) {
            st.*f.member = true;
            return true;
        }
        if (tag == f.off) {
            st.*f.member = false;
            return true;
        }
    }
    if (tag == "-") {
        // A "[-]" with no colour open is still a tag and vanishes from the text.
        if (!st.colors.empty())
            st.colors.pop_back();
        return true;
    }
    if (tag == "sub" || tag == "sup") {
        st.script = tag == "sub" ? TextRun::Script::Subscript : TextRun::Script::Superscript;
        return true;
    }
    // Either closing tag ends either script, so "[sub]a[/sup]b" shows b as normal text.
    if (tag == "/sub" || tag == "/sup") {
        st.script = TextRun::Script::Normal;
        return true;
    }
    if (tag == "/url") {
        st.url.clear();
        st.inLink = false;
        return true;
    }
    // The target must not be empty: "[url=]" stays plain text. Walk ends a tag at the first "]"
    // and allows no "[" inside, so a target can hold neither.
    if (tag.size() > 4 && tag.substr(0, 4) == "url=") {
        st.url.assign(tag.substr(4));
        st.inLink = true;
        return true;
    }
    // Any word of six or eight hex digits may be taken as a colour, "[facade]" for one; a caption
    // that means the word has to escape its bracket.
    if ((tag.size() == 6 || tag.size() == 8) && IsHex(tag)) {
        if (auto c = Color::FromHex(tag)) {
            st.colors.push_back(*c);
            return true;
        }
    }
    return false;
}

// Calls `emit` with each plain piece in order and the style it has. A piece is a view into `text`
// or a literal, so a callback that keeps it past the life of `text` must copy it.
template <class Emit>
void Walk(std::string_view text, Emit&& emit) {
    Style st;
    std::size_t i = 0;
    std::size_t plainStart = 0;
    auto flush = [&](std::size_t end) {
        if (end > plainStart)
            emit(text.substr(plainStart, end - plainStart), st);
    };
    while (i < text.size()) {
        if (text[i] != '[') {
            ++i;
            continue;
        }
        // Tested before the tag search, which would take the first "[" as plain text because
        // another one follows it.
        if (text.compare(i, 3, "[[]") == 0) {
            flush(i);
            emit("[", st);
            i += 3;
            plainStart = i;
            continue;
        }
        std::size_t close = text.find(']', i + 1);
        // A tag never holds another opening bracket; then this one is plain text.
        std::size_t nextOpen = text.find('[', i + 1);
        if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
            std::string_view tag = text.substr(i + 1, close - i - 1);
            // The text before the tag still has the old style, so that style is put back for the
            // flush. In "a[b]c" the a is emitted plain and the c bold.
            Style before = st;
            if (Apply(tag, st)) {
                Style now = st;
                st = before;
                flush(i);
                st = now;
                i = close + 1;
                plainStart = i;
                continue;
            }
        }
        // Not a tag: `plainStart` stays where it is, so the bracket goes out with the text around
        // it.
        ++i;
    }
    flush(text.size());
}

}  // namespace

bool TextRun::SameStyle(const TextRun& o) const {
    return hasColor == o.hasColor && (!hasColor || color == o.color) && bold == o.bold &&
           italic == o.italic && underline == o.underline && strike == o.strike && script == o.script &&
           url == o.url;
}

std::vector<TextRun> ParseMarkup(std::string_view text) {
    std::vector<TextRun> runs;
    ParseMarkup(text, runs);
    return runs;
}

void ParseMarkup(std::string_view text, std::vector<TextRun>& runs) {
    std::size_t used = 0;
    Walk(text, [&](std::string_view piece, const Style& st) {
        const bool hasColor = !st.colors.empty();
        const Color color = hasColor ? st.colors.back() : Color::White();
        // `used` counts the runs written in this call; those after it are left from an earlier
        // text and must not be compared. Neighbours of equal style merge, so "a[b][/b]c" gives one
        // run "ac". A new style field has to be added to this test, to the assignments below and
        // to SameStyle.
        if (used > 0) {
            TextRun& last = runs[used - 1];
            if (last.hasColor == hasColor && (!hasColor || last.color == color) && last.bold == st.bold &&
                last.italic == st.italic && last.underline == st.underline && last.strike == st.strike &&
                last.script == st.script && last.url == st.url) {
                last.text += piece;
                return;
            }
        }
        if (used == runs.size())
            runs.emplace_back();
        // Assigned field by field, so the run's strings keep their room.
        TextRun& run = runs[used++];
        run.text.assign(piece);
        run.url.assign(st.url);
        run.color = color;
        run.hasColor = hasColor;
        run.bold = st.bold;
        run.italic = st.italic;
        run.underline = st.underline;
        run.strike = st.strike;
        run.script = st.script;
    });
    runs.resize(used);
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    Walk(text, [&](std::string_view piece, const Style&) { out += piece; });
    return out;
}

// "[b]" becomes "[[]b]", which parses back to the literal "[b]". Escape a text once: a second pass
// would make the added brackets show.
std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == '[')
            out += "[[]";
        else
            out.push_back(c);
    }
    return out;
}

}  // namespace Engine::UI
