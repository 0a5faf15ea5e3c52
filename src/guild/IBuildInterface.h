#pragma once

// A face of the guild window's build tab.
class IBuildInterface {
public:
    virtual ~IBuildInterface() = default;
    // Makes the face visible and fills it.
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    // A face with an applications list switches to it; the others stay as they are.
    virtual void ShowApplications() {}
};
