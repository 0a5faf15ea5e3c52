/*
 * Supplies the base pool with units through three hooks: Create builds a unit, Show activates it,
 * and Hide deactivates it and parks it under the holder. Units are held as references, and Show
 * and Hide do nothing for one that has become null.
 */
#pragma once

#include <string>

#include "core/Pool.h"
#include "core/resources/GameUnitCreater.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

// A pool of units under a holder object: a free unit is deactivated and parked under the holder.
template <class T>
class GameUnitBasePool : public Common::Pool::Pool<Engine::Ref<T>> {
public:
    GameUnitBasePool()
        : m_holder(Engine::SceneObject::Create(Engine::ClassRegistry::TypeName(typeid(T)) + "Pool")) {}
    explicit GameUnitBasePool(std::string resourceName) : GameUnitBasePool() {
        m_resourceName = std::move(resourceName);
    }

    Engine::SceneObject* holder() const { return m_holder.Get(); }

protected:
    Engine::Ref<T> Create() override {
        T* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<T>();
        // Only the name is handed over; InitResource is not called here, so creating a unit in the
        // pool does not itself start its load.
        unit->m_resourceName = m_resourceName;
        return unit;
    }
    void Show(Engine::Ref<T> t) override {
        if (T* unit = t.Get())
            unit->sceneObject()->set_active(true);
    }
    void Hide(Engine::Ref<T> t) override {
        T* unit = t.Get();
        if (!unit)
            return;
        // Done before the holder is looked up, so the unit is hidden even when the holder is gone.
        unit->sceneObject()->set_active(false);
        if (Engine::SceneObject* h = m_holder.Get())
            unit->transform()->SetParent(h->transform(), false);
    }

    Engine::Ref<Engine::SceneObject> m_holder;
    std::string m_resourceName;
};
