#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "core/DebugHelper.h"
#include "core/resources/GameObjectResourceCreater.h"
#include "core/resources/UnitBase.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

// The unit bases that load their model through a unit creator: GameUnitBase<> (no mesh controller),
// GameUnitBase<T> (mesh controller T) and GameUnitBase<T, U> (T, and U the unit's info record type).
// InitResource makes the creator with the unit as root and the unit's own Create as create action,
// so the copy is built at once inside the load success.
template <class... Ts>
class GameUnitBase;

template <>
class GameUnitBase<> : public OrrinCommon::UnitBase {
public:
    void InitResource(const std::string& resourceName, LoadAction action) override {
        m_creater = std::make_unique<GameObjectResourceCreater<>>(
            resourceName, this, [this] { Create(); }, std::move(action));
    }
    virtual void Create() {
        if (m_creater)
            m_creater->Create();
    }

    std::unique_ptr<GameObjectResourceCreater<>> m_creater;

protected:
    void OnDestroy() override {
        if (m_creater)
            m_creater->RemoveLoaderCount();
    }
};

// What both generic unit bases share: the mesh controller hand-over.
template <class T>
class GameUnitMeshBase : public OrrinCommon::UnitBase {
public:
    T* MeshController() const { return m_meshController.Get(); }
    // An old controller's object is destroyed (at the end of the frame); none adds a new T to the
    // unit's own object; then the unit's model-ready step runs.
    void set_MeshController(T* controller) {
        if (T* old = m_meshController.Get()) {
            Engine::Destroy(old->sceneObject());
            m_meshController.Reset();
        }
        if (!controller) {
            controller = sceneObject()->template AddComponent<T>();
            if (!controller) {
                if (DebugHelper::m_debugError)
                    DebugHelper::LogError(DebugTypeEnum::ResourseLog,
                                          "error mesh controller is null  in set ,T is " +
                                              Engine::ClassRegistry::TypeName(typeid(T)));
                return;
            }
        }
        m_meshController = controller;
        MeshSetOver();
    }
    // The unit's model is there.
    virtual void MeshSetOver() {}

protected:
    Engine::Ref<T> m_meshController;
};

template <class T>
class GameUnitBase<T> : public GameUnitMeshBase<T> {
public:
    void InitResource(const std::string& resourceName, OrrinCommon::UnitBase::LoadAction action) override {
        m_creater = std::make_unique<GameObjectResourceCreater<T>>(
            resourceName, this, [this] { Create(); }, std::move(action));
    }
    virtual void Create() {
        if (m_creater)
            m_creater->Create();
    }

    std::unique_ptr<GameObjectResourceCreater<T>> m_creater;

protected:
    void OnDestroy() override {
        if (m_creater)
            m_creater->RemoveLoaderCount();
    }
};

template <class T, class U>
class GameUnitBase<T, U> : public GameUnitMeshBase<T> {
public:
    void InitResource(const std::string& resourceName, OrrinCommon::UnitBase::LoadAction action) override {
        m_creater = std::make_unique<GameObjectResourceCreater<T, U>>(
            resourceName, this, [this] { Create(); }, std::move(action));
    }
    virtual void Create() {
        if (m_creater)
            m_creater->Create();
    }

    // The layout or model is placed.
    void MeshSetOver() override { m_setOver = true; }

    std::unique_ptr<GameObjectResourceCreater<T, U>> m_creater;
    std::unique_ptr<U> m_info;
    bool m_setOver = false;

protected:
    // The unit's info record is made with the unit.
    void OnCreate() override { m_info = std::make_unique<U>(); }
};
