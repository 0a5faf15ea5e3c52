#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class InputField;
}
}  // namespace Engine

// The rename window: only loads its layout.
class UIChangeName : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIChangeName";

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIChangeName> s_class;
};

// The rename form: checks the name, asks the server, and logs out once the server has taken it,
// so that the next login shows the new name.
class ChangeName : public Engine::Behaviour {
public:
    static constexpr int kMaxLength = 6;

    Engine::Ref<Engine::UI::InputField> m_input;

    void NameChange();
    void SureOnClick();
    void CancelOnClick();
    void OnChangeName();

    // Without spaces; with `trim`, cut by whole characters until the text without mark-up is at
    // most six UTF-16 units long.
    static std::string Filter(const std::string& text, bool trim);
    // The text without mark-up, in UTF-16 units.
    static int ShownLength(const std::string& text);
    static bool HasForbiddenWord(const std::string& text);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static Engine::Routine ReLogin();
    static void Hint(int text);
    static const Engine::ClassInfo<ChangeName> s_class;
};
