/*
 * Edits a UTF-8 value by decoding it to code points, changing those and encoding them back.
 * Insert, Backspace and set_value hand their result to ChangeValue, which stores it, updates the
 * label and then calls the layout's methods before the handlers added by code. OnCreate trims the
 * value in place instead, so nobody is notified. Positions count code points, while the character
 * limit counts UTF-16 units.
 */
#include "platform/ui/InputField.h"

#include "platform/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Text.h"

namespace Engine::UI {
namespace {

// The field whose methods and handlers are running. Submit and ChangeValue save the previous one
// and put it back, so a field changed from another field's handler does not lose the outer one.
Ref<InputField> g_current;

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Letters of any script: everything printable beyond ASCII counts, ASCII only A-Z.
bool IsLetter(char32_t c) {
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the Latin-1
    // letters.
    return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c != 0xFFFD);
}

std::string Clean(std::string_view text) {
    return EncodeUtf8(DecodeUtf8(text));
}

// The longest start of `text` within `limit` UTF-16 units.
std::u32string CutToLimit(std::u32string text, int limit) {
    if (limit <= 0)
        return text;
    int units = 0;
    std::size_t keep = 0;
    for (; keep < text.size(); ++keep) {
        // A character outside the 16-bit range takes two units and is never split: with limit 3,
        // "a" and two emoji count 1, 3, 5, so "a" and one emoji stay.
        units += Utf16Length(text[keep]);
        if (units > limit)
            break;
    }
    text.resize(keep);
    return text;
}

}  // namespace

std::span<const std::string_view> EnumNames(InputField::Validation) {
    static constexpr std::string_view names[] = {"None",         "Integer",  "Float",
                                                 "Alphanumeric", "Username", "Name"};
    return names;
}
std::span<const std::string_view> EnumNames(InputField::InputType) {
    static constexpr std::string_view names[] = {"Standard", "Password"};
    return names;
}

const ClassInfo<InputField> InputField::s_class = ClassInfo<InputField>("InputField")
                                                      .Field("label", &InputField::m_label)
                                                      .Field("value", &InputField::m_value)
                                                      .Field("defaultText", &InputField::m_defaultText)
                                                      .Field("characterLimit", &InputField::m_characterLimit)
                                                      .Field("validation", &InputField::m_validation)
                                                      .Field("inputType", &InputField::m_inputType)
                                                      .Field("onSubmit", &InputField::m_onSubmit)
                                                      .Field("onChange", &InputField::m_onChange);

InputField* InputField::current() {
    return g_current.Get();
}

Label* InputField::label() const {
    return m_label.Get();
}

void InputField::set_label(Label* label) {
    m_label = label;
    UpdateLabel();
}

void InputField::OnCreate() {
    m_value = EncodeUtf8(CutToLimit(DecodeUtf8(m_value), m_characterLimit));
    if (!m_label)
        m_label = sceneObject()->GetComponentInChildren<Label>(true);
    UpdateLabel();
}

void InputField::set_value(std::string value) {
    ChangeValue(EncodeUtf8(CutToLimit(DecodeUtf8(value), m_characterLimit)));
}

void InputField::set_defaultText(std::string text) {
    m_defaultText = std::move(text);
    UpdateLabel();
}

void InputField::set_characterLimit(int limit) {
    m_characterLimit = limit;
    // Cuts the present value to the new limit; listeners hear of it only if something was cut.
    set_value(m_value);
}

void InputField::set_inputType(InputType t) {
    m_inputType = t;
    UpdateLabel();
}

void InputField::set_isSelected(bool selected) {
    m_selected = selected;
    UpdateLabel();
}

void InputField::HandleSelect(bool selected) {
    set_isSelected(selected && enabled());
}

char32_t InputField::Validate(const std::u32string& text, int pos, char32_t c) const {
    if (c < 0x20 || c == 0x7F || c == 0xFFFD)
        return 0;  // control characters and broken bytes never go in
    switch (m_validation) {
        case Validation::None:
            return c;
        case Validation::Integer:
            // Insert only appends, so pos is 0 just while the value is empty: "-1-2" becomes
            // "-12".
            return IsDigit(c) || (c == '-' && pos == 0 && text.find('-') == std::u32string::npos) ? c : 0;
        case Validation::Float:
            if (IsDigit(c))
                return c;
            if (c == '-' && pos == 0 && text.find('-') == std::u32string::npos)
                return c;
            return c == '.' && text.find('.') == std::u32string::npos ? c : 0;
        case Validation::Alphanumeric:
            return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
        case Validation::Username:
            if (c >= 'A' && c <= 'Z')
                return c - 'A' + 'a';
            return (c >= 'a' && c <= 'z') || IsDigit(c) || c == '_' ? c : 0;
        case Validation::Name: {
            // "anna  o'neil" becomes "Anna O'neil": the second space is refused, and the letter
            // after an apostrophe keeps its case.
            char32_t before = pos > 0 ? text[pos - 1] : 0;
            if (c == ' ')
                return pos > 0 && before != ' ' ? c : 0;
            if (!IsLetter(c) && c != '\'')
                return 0;
            // Words start with a capital.
            if ((pos == 0 || before == ' ') && c >= 'a' && c <= 'z')
                return c - 'a' + 'A';
            return c;
        }
    }
    return 0;
}

bool InputField::Insert(std::string_view text) {
    std::u32string value = DecodeUtf8(m_value);
    int units = Utf16Length(m_value);
    bool added = false;
    for (char32_t c : DecodeUtf8(text)) {
        int pos = static_cast<int>(value.size());
        char32_t v = Validate(value, pos, c);
        // Runs after the built-in validation and sees the characters already accepted from this
        // same text. Its answer is not validated again, but counts towards the limit.
        if (v && onValidate)
            v = onValidate(EncodeUtf8(value), pos, v);
        if (!v)
            continue;
        // Stops at the first character that does not fit, even if a later one would: with limit 3
        // and "ab", an emoji followed by "c" adds nothing.
        if (m_characterLimit > 0 && units + Utf16Length(v) > m_characterLimit)
            break;
        value.push_back(v);
        units += Utf16Length(v);
        added = true;
    }
    // One notification for the whole text, however many characters went in.
    if (added)
        ChangeValue(EncodeUtf8(value));
    return added;
}

void InputField::Backspace() {
    std::u32string value = DecodeUtf8(m_value);
    if (value.empty())
        return;
    value.pop_back();
    ChangeValue(EncodeUtf8(value));
}

void InputField::Submit() {
    Ref<InputField> previous = g_current;
    g_current = this;
    InvokeAll(m_onSubmit);
    // A bound method may have destroyed the field.
    if (alive())
        m_submitHandlers.Invoke(m_value);
    g_current = previous;
}

void InputField::ChangeValue(std::string value) {
    value = Clean(value);
    // An equal value ends here, which also stops a handler that sets the same value again from
    // recursing forever.
    if (value == m_value)
        return;
    m_value = std::move(value);
    UpdateLabel();
    Ref<InputField> previous = g_current;
    g_current = this;
    InvokeAll(m_onChange);
    // Passed by reference: if a handler changes the value, the handlers after it get the newer
    // one.
    if (alive())
        m_changeHandlers.Invoke(m_value);
    g_current = previous;
}

void InputField::UpdateLabel() {
    Label* l = m_label.Get();
    if (!l)
        return;
    if (m_value.empty() && !m_selected) {
        l->set_text(m_defaultText);
        return;
    }
    std::string shown;
    // One star per code point, not per byte: "é1" is three bytes and shows two stars.
    if (m_inputType == InputType::Password)
        shown.assign(DecodeUtf8(m_value).size(), '*');
    else
        shown = l->supportEncoding() ? EscapeMarkup(m_value) : m_value;
    l->set_text(std::move(shown));
}

void InputField::OnUpdate() {
    if (!m_selected)
        return;
    // Backspace comes before Return, so both in one frame submit the shortened value.
    if (Input::GetKeyDown(KeyCode::Backspace))
        Backspace();
    if (Input::GetKeyDown(KeyCode::Return))
        Submit();
    if (Input::GetKeyDown(KeyCode::Escape))
        set_isSelected(false);
}

}  // namespace Engine::UI
