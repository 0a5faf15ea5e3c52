/*
 * Pairs a panel, which loads its layout by name, with the behaviour that edits, checks and sends
 * the text.
 */
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class InputField;
}

// The loudspeaker: one short text to the whole server.
class DaLaBa : public Engine::Behaviour {
public:
    // Counted in UTF-16 units with markup stripped, so the raw text may be longer.
    static constexpr int kMaxVisible = 40;

    Engine::Ref<Engine::UI::InputField> m_input;

    void NameChange();
    void OnClickClear();
    void CancelOnClick();
    void SureOnClick();

private:
    static const Engine::ClassInfo<DaLaBa> s_class;
};

class UIDaLaBa : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIDaLaBa";

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIDaLaBa> s_class;
};
