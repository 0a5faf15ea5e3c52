#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "shop/MallType.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// A tab of the mall window: its click raises the mall type it stands for; every tab click restores
// its background.
class MallTabButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_label;
    Engine::Ref<Engine::UI::Sprite> m_bg;

    void Click();
    void Reset(std::int32_t type);
    virtual MallType Raises() const = 0;

protected:
    // Background to restore instead of the default one; only three tabs carry one.
    virtual const std::string* RestoreSprite() const { return nullptr; }
    void OnCreate() override;
    void OnDestroy() override;

    template <class T>
    static Engine::ClassInfo<T> Bind(const char* name);

private:
    bool m_subscribed = false;
};

// The tabs whose background can be replaced in the layout.
class MallTabButtonWithSprite : public MallTabButton {
public:
    std::string btn_spriteName;

protected:
    const std::string* RestoreSprite() const override { return &btn_spriteName; }
};

class DayButton : public MallTabButton {
public:
    MallType Raises() const override { return MallType::Day; }

private:
    static const Engine::ClassInfo<DayButton> s_class;
};

class GoldButton : public MallTabButtonWithSprite {
public:
    MallType Raises() const override { return MallType::Gold; }

private:
    static const Engine::ClassInfo<GoldButton> s_class;
};

// The names and the types they raise differ on purpose: the layout's tab captions follow the
// types, not the class names.
class PointButton : public MallTabButtonWithSprite {
public:
    MallType Raises() const override { return MallType::Drug; }

private:
    static const Engine::ClassInfo<PointButton> s_class;
};

class DrugButton : public MallTabButtonWithSprite {
public:
    MallType Raises() const override { return MallType::Gems; }

private:
    static const Engine::ClassInfo<DrugButton> s_class;
};

class GemsButton : public MallTabButton {
public:
    MallType Raises() const override { return MallType::Point; }

private:
    static const Engine::ClassInfo<GemsButton> s_class;
};

class CreditButton : public MallTabButton {
public:
    MallType Raises() const override { return MallType::Credit; }

private:
    static const Engine::ClassInfo<CreditButton> s_class;
};
