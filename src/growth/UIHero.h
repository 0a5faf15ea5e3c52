#pragma once

#include <string>

#include "ui/framework/UIPanelBase.h"

// The hero window; its subsystem fills it. It keeps the kind tab it was asked for.
class UIHero : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    void SetCommand(const std::string& Command) override { m_command = Command; }
    std::string m_command;

private:
    static const Engine::ClassInfo<UIHero> s_class;
};
