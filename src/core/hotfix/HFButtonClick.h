#pragma once

#include <optional>
#include <string>

#include "core/hotfix/HFMethod.h"
#include "platform/Behaviour.h"

// A button whose click (OnBtnClick, bound in the layout) calls the one-argument static method
// mHFMethodName of module class mHFClassName with the object's name.
class HFButtonClick : public Engine::Behaviour {
public:
    std::string mHFClassName;
    std::string mHFMethodName;
    std::optional<HFMethod> _Method;

    void OnBtnClick();
};
