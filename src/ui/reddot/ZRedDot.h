#pragma once

#include <functional>

#include "ui/reddot/ZRedDotEnum.h"

namespace RedDot {

class IRedDot {
public:
    virtual ~IRedDot() = default;
    virtual void OnChildShow() = 0;
    virtual void OnDestroy() = 0;
};

// One red-dot node: its key, the owning widget's show/hide callback and the check of its feature.
class ZRedDot : public IRedDot {
public:
    ZRedDot() = default;
    ZRedDot(ZRedDotEnum edot, std::function<void(bool)> showhideDot)
        : mEdot(edot), ShowHideDot(std::move(showhideDot)) {}

    virtual bool CheckDotState() = 0;
    // A child key's state arrives at a parent node.
    virtual void OnChildShow(ZRedDotEnum edot, bool show) {
        (void)edot;
        (void)show;
    }
    void OnChildShow() override {}

    ZRedDotEnum mEdot = ZRedDotEnum::NONE;
    std::function<void(bool)> ShowHideDot;

protected:
    // What OnDestroy does for a node of one feature: no key, no callback into the widget.
    void ReleaseNode() {
        mEdot = ZRedDotEnum::NONE;
        ShowHideDot = nullptr;
    }
};

// The node of a single feature: its OnDestroy lets go of key and callback.
class ZRedDotSingle : public ZRedDot {
public:
    using ZRedDot::ZRedDot;
    void OnDestroy() override { ReleaseNode(); }
};

}  // namespace RedDot
