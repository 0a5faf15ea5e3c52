/*
 * Keeps one display model per career and sex, found by a numeric key. Models are made ahead by
 * PreLoadBeforeEnter; the other methods do nothing, or return null, for a key without one.
 * Position and active flag are two independent ways of taking a model off the screen.
 */
#include "login/LoginModelManager.h"

#include "core/resources/GameUnitCreater.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

void LoginModelManager::PreLoadBeforeEnter() {
    for (int sex = 0; sex <= 1; ++sex) {
        for (int career = 1; career <= 3; ++career) {
            // Career 2 with sex 1 gives key 12; the careers stay below 10, so no two pairs share a
            // key.
            const int key = career + sex * 10;
            if (Model(key))
                continue;
            auto* model = OrrinCommon::GameUnitCreater::CreateGameUnit<BestPlayer>();
            model->Set(career, sex);
            m_models[key] = model;
        }
    }
}

BestPlayer* LoginModelManager::Model(int key) const {
    // Looked up with find, as operator[] would add an empty entry for an unknown key.
    auto it = m_models.find(key);
    return it == m_models.end() ? nullptr : it->second.Get();
}

void LoginModelManager::SetHide(int key) {
    if (BestPlayer* model = Model(key))
        model->transform()->set_localPosition({9999, 9999, 9999});
}

void LoginModelManager::HideAll() {
    for (const auto& [key, model] : m_models)
        SetHide(key);
}

void LoginModelManager::SetAllInactive() {
    for (const auto& [key, model] : m_models)
        SetInactive(key);
}

// Undoes SetHide but not SetInactive: an inactive model also needs SetActive before it is seen.
void LoginModelManager::SetShow(int key) {
    if (BestPlayer* model = Model(key)) {
        model->transform()->set_localPosition({0, 0, 0});
        model->transform()->set_localRotation(_qua());
    }
}

void LoginModelManager::SetActive(int key) {
    if (BestPlayer* model = Model(key))
        model->sceneObject()->set_active(true);
}

void LoginModelManager::SetInactive(int key) {
    if (BestPlayer* model = Model(key))
        model->sceneObject()->set_active(false);
}

Engine::Transform* LoginModelManager::GetCurrentDragCareer(int key) const {
    BestPlayer* model = Model(key);
    return model ? model->transform() : nullptr;
}
