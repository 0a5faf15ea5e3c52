#pragma once

#include "ui/framework/UIPanelBase.h"

// The three notice windows. Each only loads its layout and, once the layout is placed, raises its
// strip's flush event, so that texts queued while the window was being created are shown. They
// stay open through close-all.
class UIMarquee : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "Marquee";
    bool IsIgnoreClose() override { return true; }
    void InstantiateComplete(bool success, Engine::SceneObject* layout);

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIMarquee> s_class;
};

// The loudspeaker line.
class UIMarqueeDaLaBa : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "MarqueeDaLaBa";
    bool IsIgnoreClose() override { return true; }
    void InstantiateComplete(bool success, Engine::SceneObject* layout);

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIMarqueeDaLaBa> s_class;
};

// The line shown in place; shown in store-review mode too.
class UIMarqueeOther : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "MarqueeOther";
    bool IsIgnoreClose() override { return true; }
    void InstantiateComplete(bool success, Engine::SceneObject* layout);

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIMarqueeOther> s_class;
};
