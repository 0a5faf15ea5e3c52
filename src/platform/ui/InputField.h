#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/PointerHandler.h"

namespace Engine::UI {

class Label;

// A text the player types. A press selects it (a press elsewhere deselects it); while selected, typed text
// arrives through Insert (the keyboard's characters), Backspace removes the last character and Return
// submits. Each character is checked by the validation and the validator function (which may change or refuse
// it), and the value never holds more than characterLimit UTF-16 units (0: no limit). The label shows the
// value literally (its mark-up escaped), as stars for passwords, or the default text while empty and not
// selected.
class InputField : public Behaviour, public PointerHandler {
public:
    enum class Validation { None = 0, Integer = 1, Float = 2, Alphanumeric = 3, Username = 4, Name = 5 };
    enum class InputType { Standard = 0, Password = 1 };

    InputField() = default;

    const std::string& value() const noexcept { return m_value; }
    // Set by code: invalid bytes are replaced and the limit applies, but not the validation.
    void set_value(std::string value);
    const std::string& defaultText() const noexcept { return m_defaultText; }
    void set_defaultText(std::string text);
    int characterLimit() const noexcept { return m_characterLimit; }
    void set_characterLimit(int limit);
    Validation validation() const noexcept { return m_validation; }
    void set_validation(Validation v) { m_validation = v; }
    InputType inputType() const noexcept { return m_inputType; }
    void set_inputType(InputType t);
    Label* label() const;
    void set_label(Label* label);

    bool isSelected() const noexcept { return m_selected; }
    void set_isSelected(bool selected);

    // Typed text, character by character as validated; answers whether anything was added.
    bool Insert(std::string_view text);
    void Backspace();
    // Submit methods and functions hear the value; the field stays selected.
    void Submit();

    // Given the value so far, the place and the character: the character to add, or 0 to refuse.
    std::function<char32_t(const std::string&, int, char32_t)> onValidate;

    std::vector<MethodRef> m_onSubmit;
    std::vector<MethodRef> m_onChange;
    int AddOnSubmit(std::function<void(const std::string&)> fn) {
        return m_submitHandlers.Add(std::move(fn));
    }
    void RemoveOnSubmit(int handle) { m_submitHandlers.Remove(handle); }
    int AddOnChange(std::function<void(const std::string&)> fn) {
        return m_changeHandlers.Add(std::move(fn));
    }
    void RemoveOnChange(int handle) { m_changeHandlers.Remove(handle); }
    static InputField* current();

    void HandleSelect(bool selected) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Label> m_label;
    std::string m_value;
    std::string m_defaultText;
    int m_characterLimit = 0;
    Validation m_validation = Validation::None;
    InputType m_inputType = InputType::Standard;

private:
    static const ClassInfo<InputField> s_class;
    char32_t Validate(const std::u32string& text, int pos, char32_t c) const;
    void ChangeValue(std::string value);
    void UpdateLabel();

    bool m_selected = false;
    HandlerList<const std::string&> m_submitHandlers;
    HandlerList<const std::string&> m_changeHandlers;
};

std::span<const std::string_view> EnumNames(InputField::Validation);
std::span<const std::string_view> EnumNames(InputField::InputType);

}  // namespace Engine::UI

ORRIN_UI_NAMED_ENUM(Engine::UI::InputField::Validation);
ORRIN_UI_NAMED_ENUM(Engine::UI::InputField::InputType);
