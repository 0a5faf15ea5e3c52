#pragma once

#include "platform/Ref.h"
#include "platform/ui/Grid.h"

namespace Engine::UI {
class Panel;
}

// A table that lays its children out in columns along x and leaves their y alone. Disabled
// between layouts, so it costs nothing per frame.
class UITableNoYPos : public Engine::UI::LayoutGroup {
public:
    using Sorting = Engine::UI::ChildSorting;

    int columns = 0;
    Engine::UI::Pivot cellAlignment = Engine::UI::Pivot::TopLeft;
    // Only x is used: space on each side of a cell.
    Engine::Vector2 padding;
    Engine::Ref<Engine::UI::Panel> mPanel;
    bool mInitDone = false;

    virtual void Init();
    void Reposition() override;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UITableNoYPos> s_class;
};
