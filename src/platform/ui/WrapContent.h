#pragma once

#include <functional>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}

namespace Engine::UI {

class Panel;
class ScrollView;

// A long list shown with a few item objects: its children stand in a row (or column, following
// the scroll view above) itemSize apart, and as the content scrolls, an item that leaves the
// region on one side moves to the other and is given its new place in the list through
// onInitializeItem(item, child index, list index). List indices count from 0 at the first item,
// growing to the right or downwards; with minIndex < maxIndex items only go where the list has
// entries, otherwise it never ends. With cullContent items outside the region are switched off.
class WrapContent : public Behaviour {
public:
    WrapContent() = default;

    int itemSize() const noexcept { return m_itemSize; }
    void set_itemSize(int s) noexcept { m_itemSize = s; }
    bool cullContent() const noexcept { return m_cullContent; }
    void set_cullContent(bool v) noexcept { m_cullContent = v; }
    int minIndex() const noexcept { return m_minIndex; }
    void set_minIndex(int i) noexcept { m_minIndex = i; }
    int maxIndex() const noexcept { return m_maxIndex; }
    void set_maxIndex(int i) noexcept { m_maxIndex = i; }

    std::function<void(SceneObject* item, int childIndex, int listIndex)> onInitializeItem;

    // Places the children in order of their position, itemSize apart from the node, and fills
    // them all.
    void SortBasedOnScrollMovement();
    // The same, in order of their names.
    void SortAlphabetically();
    // Moves the items that left the region to the other end.
    void Wrap();
    // The list index an item stands for now.
    int ListIndex(const SceneObject* item) const;

protected:
    void OnStart() override;
    void OnDestroy() override;

    int m_itemSize = 100;
    bool m_cullContent = false;
    int m_minIndex = 0;
    int m_maxIndex = 0;

private:
    static const ClassInfo<WrapContent> s_class;
    bool horizontal() const;
    void Place(bool byName);
    void Fill(SceneObject* item, int childIndex);

    Ref<ScrollView> m_scroll;
    Ref<Panel> m_panel;
    int m_listener = 0;
    bool m_placed = false;
};

}  // namespace Engine::UI
