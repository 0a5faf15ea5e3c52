/*
 * Makes placed copies of a loaded model for a unit, in two stages. A load success stores the data
 * creator that delivered and runs the create action; the unit's Create then takes a copy through
 * MakeCopy, counts the use and reports success. The stored data creator serves later Create calls
 * too, without a new load.
 */
#include "core/resources/GameObjectResourceCreater.h"

GameObjectResourceCreaterCommon::GameObjectResourceCreaterCommon(std::string resourceName,
                                                                 Engine::Component* root,
                                                                 CreateAction createAction, Action action)
    : CreaterBase(std::move(resourceName), root ? root->sceneObject() : nullptr, std::move(action)),
      m_createAction(std::move(createAction)) {}

void GameObjectResourceCreaterCommon::ResourceLoadSuccess(OrrinCommon::ResLoader::ResourceCreater* creater,
                                                          const std::any&) {
    // An answer that comes when the creator is no longer in use is ignored: nothing is stored and
    // the create action does not run.
    if (!m_isUsing)
        return;
    if (!RootAlive()) {
        NoUsed();
        return;
    }
    // Shared ownership keeps the data creator alive for later copies even if the manager erases
    // its own entry.
    m_creater =
        std::static_pointer_cast<OrrinCommon::ResLoader::ResourceCreater>(creater->shared_from_this());
    if (m_createAction)
        m_createAction();
}

void GameObjectResourceCreaterCommon::WebLoadSuccess(OrrinCommon::ResLoader::WebCreater* creater,
                                                     const std::any&) {
    if (!m_isUsing)
        return;
    if (!RootAlive()) {
        NoUsed();
        return;
    }
    m_wwwCreater = std::static_pointer_cast<OrrinCommon::ResLoader::WebCreater>(creater->shared_from_this());
    if (m_createAction)
        m_createAction();
}

Engine::SceneObject* GameObjectResourceCreaterCommon::MakeCopy() {
    Engine::SceneObject* copy = nullptr;
    // With neither data creator stored, the object from the last call is placed again instead of a
    // new copy.
    if (m_creater)
        copy = m_creater->GetGameObject();
    else if (m_wwwCreater)
        copy = m_wwwCreater->GetGameObject(m_resourceName);
    else
        copy = m_mesh.Get();
    // Set before the check, so a failed copy also clears the earlier object.
    m_mesh = copy;
    if (!copy || !RootAlive()) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::ResourseLog, " create mesh error " + m_resourceName);
        if (m_action)
            m_action(false, nullptr);
        return nullptr;
    }
    Place(copy);
    return copy;
}

// Looks at m_creater first, as MakeCopy does, so the use lands on the loader behind the copy.
// DelNoUseCreater spares a data creator while this count is above 0.
void GameObjectResourceCreaterCommon::CountUse() {
    if (m_creater && m_creater->GetLoader())
        m_creater->GetLoader()->AddCount();
    else if (m_wwwCreater && m_wwwCreater->GetLoader())
        m_wwwCreater->GetLoader()->AddCount();
}

GameObjectResourceCreater<>::GameObjectResourceCreater(std::string resourceName, OrrinCommon::UnitBase* root,
                                                       CreateAction createAction, Action action)
    : GameObjectResourceCreaterCommon(std::move(resourceName), root, std::move(createAction),
                                      std::move(action)) {}

void GameObjectResourceCreater<>::Create() {
    Engine::SceneObject* copy = MakeCopy();
    // MakeCopy has already reported the failure, so returning here avoids a second callback and a
    // use counted for no copy.
    if (!copy)
        return;
    CountUse();
    Succeed(copy);
}
