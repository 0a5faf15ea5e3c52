#include "activity/operate/UIActivityMall.h"

#include "platform/ClassRegistry.h"
#include "tasks/UGuideData.h"

ORRIN_CLASS(UIActivityMall, "UIActivityMall");

namespace {

void HideGuideUnderMall() {
    UGuideData& guide = UGuideData::instance();
    if (guide.OverGuideDic.empty() || guide.IsGuideIng)
        guide.HideGuide();
}

}  // namespace

void UIActivityMall::OnCreate() {
    UIPanelBase::OnCreate();
    HideGuideUnderMall();
}

void UIActivityMall::Show() {
    HideGuideUnderMall();
    UIPanelBase::Show();
}

void UIActivityMall::Hide() {
    UIPanelBase::Hide();
    if (UGuideData::instance().needShowGuideAgain)
        UGuideData::instance().ShowGuideAgain();
}
