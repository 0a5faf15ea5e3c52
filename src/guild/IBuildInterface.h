#pragma once

// A face of the guild window's build tab.
class IBuildInterface {
public:
    virtual ~IBuildInterface() = default;
    // Makes the face visible and fills it.
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
};
