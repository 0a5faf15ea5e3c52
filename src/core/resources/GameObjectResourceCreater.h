#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/DebugHelper.h"
#include "core/resources/CreaterBase.h"
#include "core/resources/UnitBase.h"
#include "platform/Ref.h"

template <class... Ts>
class GameUnitBase;

// What the unit creators share: the load success only tells the unit, which asks for the copy with
// Create when it is ready; every Create makes one more copy.
class GameObjectResourceCreaterCommon : public OrrinCommon::CreaterBase {
public:
    using CreateAction = std::function<void()>;

    GameObjectResourceCreaterCommon(std::string resourceName, Engine::Component* root,
                                    CreateAction createAction, Action action);

    void ResourceLoadSuccess(OrrinCommon::ResLoader::ResourceCreater* creater, const std::any& o) override;
    void WebLoadSuccess(OrrinCommon::ResLoader::WebCreater* creater, const std::any& o) override;

    CreateAction m_createAction;
    std::shared_ptr<OrrinCommon::ResLoader::ResourceCreater> m_creater;
    std::shared_ptr<OrrinCommon::ResLoader::WebCreater> m_wwwCreater;

protected:
    // A new copy from the data creator that delivered (or the one made before), placed under the
    // root; null after the error line and a failed callback.
    Engine::SceneObject* MakeCopy();
    // One more use on the delivering data creator's loader.
    void CountUse();
    void Succeed(Engine::SceneObject* copy) {
        if (m_action)
            m_action(true, copy);
    }
};

template <class... Ts>
class GameObjectResourceCreater;

// The creator of a GameUnitBase: counts a use per copy. The root is taken as the unit base it
// derives from, as nothing of the unit above that is needed here.
template <>
class GameObjectResourceCreater<> : public GameObjectResourceCreaterCommon {
public:
    GameObjectResourceCreater(std::string resourceName, OrrinCommon::UnitBase* root,
                              CreateAction createAction, Action action);
    void Create();
};

// The creator of a GameUnitBase<T>: hands the copy's T to the unit as its mesh controller and counts a use.
template <class T>
class GameObjectResourceCreater<T> : public GameObjectResourceCreaterCommon {
public:
    GameObjectResourceCreater(std::string resourceName, GameUnitBase<T>* root, CreateAction createAction,
                              Action action)
        : GameObjectResourceCreaterCommon(std::move(resourceName), root, std::move(createAction),
                                          std::move(action)),
          m_unit(root) {}

    void Create() {
        Engine::SceneObject* copy = MakeCopy();
        if (!copy)
            return;
        if (GameUnitBase<T>* unit = m_unit.Get()) {
            T* controller = copy->GetComponent<T>();
            if (!controller)
                controller = copy->AddComponent<T>();
            unit->set_MeshController(controller);
        }
        CountUse();
        Succeed(copy);
    }

private:
    Engine::Ref<GameUnitBase<T>> m_unit;
};

// The creator of a GameUnitBase<T,U>: as above, but counts no use (its units never lower one).
template <class T, class U>
class GameObjectResourceCreater<T, U> : public GameObjectResourceCreaterCommon {
public:
    GameObjectResourceCreater(std::string resourceName, GameUnitBase<T, U>* root, CreateAction createAction,
                              Action action)
        : GameObjectResourceCreaterCommon(std::move(resourceName), root, std::move(createAction),
                                          std::move(action)),
          m_unit(root) {}

    void Create() {
        Engine::SceneObject* copy = MakeCopy();
        if (!copy)
            return;
        if (GameUnitBase<T, U>* unit = m_unit.Get()) {
            T* controller = copy->GetComponent<T>();
            if (!controller)
                controller = copy->AddComponent<T>();
            unit->set_MeshController(controller);
        }
        Succeed(copy);
    }

private:
    Engine::Ref<GameUnitBase<T, U>> m_unit;
};
