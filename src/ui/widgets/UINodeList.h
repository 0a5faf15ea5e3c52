/*
 * Keeps a list of node copies at a requested length, reusing copies between calls. CreateNode(int)
 * is the entry point: it grows the list through GetNode, which takes from the pool or instantiates
 * the template, and shrinks it through PushData. A copy is therefore either in m_createNode and
 * shown, or in m_pool and hidden. The scroll view and grid are optional and are refreshed after a
 * resize. Pooled copies live until the list itself is destroyed.
 */
#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"

// A list that shows a number of copies of a template node. The template is always item 0;
// item i >= 1 is m_createNode[i - 1]. Hidden copies wait in a pool (the last one returned is
// handed out first) instead of being destroyed. T is the node's component type.
template <class T>
class UINodeList : public Engine::Behaviour {
public:
    Engine::Ref<T> m_node;
    Engine::Ref<Engine::UI::ScrollView> m_view;
    Engine::Ref<Engine::UI::Grid> m_Grid;
    // Parent for the copies; the list's own transform is used when this is unset.
    Engine::Ref<Engine::Transform> m_targetTransform;
    std::vector<Engine::Ref<T>> m_createNode;
    bool m_isNeedDragOver = false;
    // When set, a CreateNode call that shows at least one item also resets the scroll view.
    bool m_autoRef = true;
    std::vector<Engine::Ref<T>> m_pool;  // a stack: the back is reused first
    // Distance between rows; m_width is the distance between columns, and m_row is how many items
    // stand in one row.
    float m_height = 100;
    float m_width = 100;
    int m_row = 1;

    // The layout fields, for the registration line of a concrete list:
    //   Engine::ClassInfo<UIBuffList>("UIBuffList").Base<...>() and UINodeList<UIBuffInfo>::Bind(info)
    template <class D>
    static Engine::ClassInfo<D>& Bind(Engine::ClassInfo<D>& info) {
        // m_createNode and m_pool are left out because they are filled at run time only.
        return info.Field("m_node", &UINodeList::m_node)
            .Field("m_view", &UINodeList::m_view)
            .Field("m_Grid", &UINodeList::m_Grid)
            .Field("m_targetTransform", &UINodeList::m_targetTransform)
            .Field("m_isNeedDragOver", &UINodeList::m_isNeedDragOver)
            .Field("m_autoRef", &UINodeList::m_autoRef)
            .Field("m_height", &UINodeList::m_height)
            .Field("m_width", &UINodeList::m_width)
            .Field("m_row", &UINodeList::m_row);
    }

    // listLength counts the template too, so 3 means the template plus two copies. Zero or less
    // hides the template and pools the copies.
    void CreateNode(int listLength) {
        T* node = m_node.Get();
        if (!node) {
            Engine::Log::Error("UINodeList: no template node on " + name());
            return;
        }
        if (listLength <= 0) {
            node->sceneObject()->set_active(false);
            for (const Engine::Ref<T>& clone : m_createNode)
                PushData(clone.Get());
            m_createNode.clear();
            return;
        }
        node->sceneObject()->set_active(true);
        const int existing = static_cast<int>(m_createNode.size());
        // With two copies and a length of 3 this branch is taken but the loop from i = 3 adds
        // nothing. With three copies the other branch pools one.
        if (existing < listLength) {
            const Engine::Vector3 origin =
                existing > 0 ? Engine::Vector3::Zero() : node->transform()->localPosition();
            // perRow is a divisor below, so an m_row under 1 is logged and replaced by 1 instead
            // of dividing by zero.
            const int perRow = m_row >= 1 ? m_row : 1;
            if (m_row < 1)
                Engine::Log::Error("UINodeList: m_row below 1 on " + name() + "; one per row");
            Engine::Transform* parent = m_targetTransform ? m_targetTransform.Get() : transform();
            for (int i = existing + 1; i < listLength; ++i) {
                T* clone = GetNode();
                if (!clone)
                    break;
                clone->sceneObject()->set_active(true);
                Engine::Transform* t = clone->transform();
                // New copies start at the top of the scene and pooled ones keep their last place,
                // so parent, scale and position are set each time.
                t->SetParent(parent, false);
                t->set_localScale(Engine::Vector3::One());
                // Index i becomes column i % perRow and row i / perRow, with y going down. With
                // three per row and steps of 100, item 4 stands at x + 100, y - 100.
                t->set_localPosition({origin.x + m_width * static_cast<float>(i % perRow),
                                      origin.y - m_height * static_cast<float>(i / perRow), 0});
                m_createNode.emplace_back(clone);
            }
        } else {
            // Copies leave from the end, so the remaining ones keep their indices and positions.
            while (static_cast<int>(m_createNode.size()) > listLength - 1) {
                PushData(m_createNode.back().Get());
                m_createNode.pop_back();
            }
        }
        if (m_autoRef)
            if (Engine::UI::ScrollView* view = m_view.Get())
                view->ResetPosition();
        if (Engine::UI::Grid* grid = m_Grid.Get()) {
            grid->Reposition();
            grid->set_repositionNow(true);
        }
    }

    // A new inactive copy of the template, at the top of the scene.
    T* CreateNode() {
        T* node = m_node.Get();
        if (!node)
            return nullptr;
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*node->sceneObject());
        copy->set_active(false);
        return copy->template GetComponent<T>();
    }

    // Entries whose object was destroyed while pooled are dropped on the way. The result is
    // inactive and without a place in the list; the caller activates it and records it. Null means
    // there is no template or the copy lacks the component.
    T* GetNode() {
        while (!m_pool.empty()) {
            T* pooled = m_pool.back().Get();
            m_pool.pop_back();
            if (pooled)
                return pooled;
        }
        return CreateNode();
    }

    // Does not touch m_createNode: the caller must remove the node there, or it would be listed as
    // shown and handed out again.
    void PushData(T* node) {
        if (!node)
            return;
        node->sceneObject()->set_active(false);
        m_pool.emplace_back(node);
    }

    // Destroys the shown copies; the pool and the template stay.
    void Clear() {
        for (const Engine::Ref<T>& clone : m_createNode)
            if (T* c = clone.Get())
                Engine::DestroyNow(c->sceneObject());
        m_createNode.clear();
    }

    void ResetPosition() {
        if (Engine::UI::ScrollView* view = m_view.Get())
            view->ResetPosition();
        if (Engine::UI::Grid* grid = m_Grid.Get())
            grid->set_repositionNow(true);
    }

    void SetDragPos(int index) {
        // The divisor is the item count with the template, so it is never zero: index 2 with four
        // copies gives 2 / 5 = 0.4. The cast selects the float overload.
        SetDragPos(static_cast<float>(index) / static_cast<float>(m_createNode.size() + 1));
    }
    void SetDragPos(float barValue) {
        if (Engine::UI::ScrollView* view = m_view.Get()) {
            view->SetDragAmount(0, barValue, false);
            view->SetDragAmount(0, barValue, true);
        }
    }

    virtual void DragFinish() {}

protected:
    void OnCreate() override {
        m_pool.clear();
        m_createNode.clear();
    }
    void OnStart() override {
        // The flag is read once, at start, so setting it later does not hook up DragFinish. The
        // handler goes through a Ref and does nothing once the list is gone.
        if (m_isNeedDragOver)
            if (Engine::UI::ScrollView* view = m_view.Get())
                view->onDragFinished = [self = Engine::Ref<UINodeList>(this)] {
                    if (UINodeList* list = self.Get())
                        list->DragFinish();
                };
    }
    void OnDestroy() override {
        for (const Engine::Ref<T>& pooled : m_pool)
            if (T* p = pooled.Get())
                Engine::DestroyNow(p->sceneObject());
        m_pool.clear();
    }
};
