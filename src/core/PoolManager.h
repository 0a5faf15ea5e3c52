#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "core/DebugHelper.h"
#include "core/Pool.h"
#include "core/SingleInstance.h"
#include "core/resources/GameUnitCreater.h"
#include "core/resources/UnitBase.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace Common::Pool::Orrin {

// What the pool manager knows of each pool: how to clear it and what it holds.
class UnitPoolBase : public Common::Pool::IPool {
public:
    virtual const std::type_info& ItemType() const = 0;
};

// Scene components of one resource name; free ones wait deactivated under a holder object.
template <class T>
class UnitPool : public UnitPoolBase, public Common::Pool::Pool<Engine::Ref<T>> {
    static_assert(std::is_base_of_v<OrrinCommon::UnitBase, T>);

public:
    explicit UnitPool(std::string name);

    void Clear() override {
        for (Engine::Ref<T>& t : this->m_data) {
            if (t) {
                Engine::DestroyNow(t->sceneObject());
            } else if (DebugHelper::m_debugError) {
                DebugHelper::LogError(
                    DebugTypeEnum::RunningLog,
                    "Clear " + (m_pool ? m_pool->name() : std::string()) + " pool find null.");
            }
        }
        this->m_data.clear();
        if (m_pool)
            Engine::DestroyNow(m_pool.Get());
    }
    const std::type_info& ItemType() const override { return typeid(T); }
    Engine::SceneObject* holder() const { return m_pool.Get(); }

    std::string m_resourceName;
    Engine::Ref<Engine::SceneObject> m_pool;

protected:
    Engine::Ref<T> Create() override {
        T* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<T>();
        unit->m_resourceName = m_resourceName;
        unit->sceneObject()->set_name(m_resourceName);
        return unit;
    }
    void Hide(Engine::Ref<T> t) override;
    void Show(Engine::Ref<T> t) override { t->sceneObject()->set_active(true); }
    // A unit freed a frame before and gone from the caches since (a crowd's hit effects): its
    // handle, its first lines, then its object and tree's lists.
    void LookAhead(const Engine::Ref<T>& t, int step) override {
        if (step == 0) {
            Engine::detail::Handles::Prefetch(t.handle());
            return;
        }
        const T* unit = t.Get();
        if (!unit)
            return;
        if (step == 1) {
            __builtin_prefetch(unit);
            __builtin_prefetch(reinterpret_cast<const char*>(unit) + 64);
            return;
        }
        unit->sceneObject()->PrefetchActiveTree(step - 2);
        // A kind may know more of what showing it reads (the timer it will start again).
        if constexpr (requires { unit->LookAheadSpawn(step - 2); })
            unit->LookAheadSpawn(step - 2);
    }
};

// One pool of scene components per resource name, under one persistent root object. Cleared on
// every map load, return to login and world entry; pools fill again on the next Spawn.
class PoolManager : public SingleInstance::SingleInstance<PoolManager> {
public:
    PoolManager();

    // The root's transform while the root exists.
    Engine::Transform* root() const { return m_root ? m_root->transform() : nullptr; }

    // Null, and an error line, when the name's pool holds another type or yields nothing usable.
    template <class T>
    T* Spawn(const std::string& name) {
        auto& pool = m_poolSet[name];
        if (!pool)
            pool = std::make_unique<UnitPool<T>>(name);
        auto* typed = dynamic_cast<UnitPool<T>*>(pool.get());
        if (!typed) {
            LogMismatch("PoolManager Spawn:", name, pool->ItemType(), typeid(T));
            return nullptr;
        }
        Engine::Ref<T> got = typed->Spawn();
        if (!got && DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog, name + " spawn is null.");
        return got.Get();
    }
    // Nothing when t is gone or no pool has the name; the object then stays where it is.
    template <class T>
    void Free(const std::string& name, T* t) {
        Engine::Ref<T> ref(t);
        if (!ref)
            return;
        auto it = m_poolSet.find(name);
        if (it == m_poolSet.end())
            return;
        auto* typed = dynamic_cast<UnitPool<T>*>(it->second.get());
        if (!typed) {
            LogMismatch("PoolManager Free:", name, it->second->ItemType(), typeid(T));
            return;
        }
        typed->Free(ref);
    }
    // Clears and forgets every pool; the root stays, objects handed out are not touched.
    void Clear();

    std::size_t PoolCount() const { return m_poolSet.size(); }

    std::unordered_map<std::string, std::unique_ptr<UnitPoolBase>> m_poolSet;
    Engine::Ref<Engine::SceneObject> m_root;
    // A freed unit found directly under this object waits there, switched off, instead of being
    // moved under its pool's holder: the effects' root, whose crowd of hit effects would otherwise
    // leave it and come back on every play, each move touching both child lists and the
    // placement.
    Engine::Ref<Engine::SceneObject> m_restHere;

private:
    static void LogMismatch(const char* what, const std::string& name, const std::type_info& pooled,
                            const std::type_info& asked);
};

template <class T>
UnitPool<T>::UnitPool(std::string name) : m_resourceName(std::move(name)) {
    Engine::SceneObject* holder = Engine::SceneObject::Create("Set [" + m_resourceName + "]");
    if (Engine::Transform* root = PoolManager::instance().root())
        holder->transform()->SetParent(root);
    m_pool = holder;
}

template <class T>
void UnitPool<T>::Hide(Engine::Ref<T> t) {
    t->sceneObject()->set_active(false);
    Engine::Transform* parent = t->transform()->parent();
    if (parent && parent->sceneObject() == PoolManager::instance().m_restHere.Get())
        return;
    t->transform()->SetParent(m_pool ? m_pool->transform() : nullptr);
}

}  // namespace Common::Pool::Orrin
