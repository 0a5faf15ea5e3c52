#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

// One value handed to Format, kept with its kind so that a placeholder's format (":F2", ":D3")
// can be applied the way the texts of the tables expect.
class FormatArg {
public:
    enum class Kind { Integer, Float, Double, Text };

    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T v)
        : m_kind(Kind::Integer), m_int(static_cast<std::int64_t>(v)) {}
    FormatArg(bool v) : m_kind(Kind::Text), m_text(v ? "True" : "False") {}
    FormatArg(char v) : m_kind(Kind::Text), m_text(1, v) {}
    FormatArg(float v) : m_kind(Kind::Float), m_double(v) {}
    FormatArg(double v) : m_kind(Kind::Double), m_double(v) {}
    FormatArg(const char* v) : m_kind(Kind::Text), m_text(v ? v : "") {}
    FormatArg(std::string_view v) : m_kind(Kind::Text), m_text(v) {}
    FormatArg(const std::string& v) : m_kind(Kind::Text), m_text(v) {}
    // Other text types (a table cell's text) that read as a view.
    template <class T>
    requires(std::is_class_v<T> && !std::is_same_v<T, std::string> && !std::is_same_v<T, std::string_view> &&
             std::is_convertible_v<const T&, std::string_view>) FormatArg(const T& v)
        : m_kind(Kind::Text), m_text(std::string_view(v)) {}

    // The value's text under a format such as "F2", "D2", "N0" or "00" (empty: its plain text).
    std::string Text(std::string_view format) const;

private:
    Kind m_kind;
    std::int64_t m_int = 0;
    double m_double = 0;
    std::string m_text;
};

// "{0} of {1}": each "{n}" or "{n:format}" replaced by argument n; "{{" and "}}" stand for single
// braces. A placeholder naming an argument that was not given is left as written and logged, so
// a text table with one placeholder too many still shows something.
std::string FormatList(std::string_view text, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    return FormatList(text, {FormatArg(args)...});
}

// Number texts as the client has always shown them (invariant culture).
// A float in its general form: at most 7 significant digits, exponent form from 1E+07 up.
std::string FloatText(float v);
// A double in its general form: at most 15 significant digits.
std::string DoubleText(double v);
// Fixed decimals, rounded half away from zero ("F2").
std::string FixedText(double v, int decimals);
// At least `digits` digits, padded with zeros on the left after any sign ("D2", "00").
std::string PaddedText(std::int64_t v, int digits);
