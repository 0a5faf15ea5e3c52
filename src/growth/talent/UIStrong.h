#pragma once

#include "ui/framework/UIPanelBase.h"

// The make-strong guide window; its feature fills in the content.
class UIStrong : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    // The row and the first entry to show when it opens.
    inline static int m_rowIndex = 0;
    inline static int m_startIndex = 0;
};
