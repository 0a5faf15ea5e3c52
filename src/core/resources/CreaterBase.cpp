/*
 * Requests a named resource and passes the outcome to the creator's virtual handlers. The
 * constructor resolves the name to a path and picks the resource or the web creator by its type;
 * the success handlers then take a copy, place it under the root and call the action, while the
 * error handlers call the action with false and log. Handlers do nothing once m_isUsing is false.
 */
#include "core/resources/CreaterBase.h"

#include "core/DebugHelper.h"
#include "core/resources/ResourcePathHelper.h"
#include "core/resources/ResourceSystem.h"
#include "platform/Quaternion.h"
#include "platform/Transform.h"
#include "platform/Vector.h"

namespace OrrinCommon {

using ResLoader::ResourceCreater;
using ResLoader::WebCreater;

CreaterBase::CreaterBase(std::string resourceName, Engine::SceneObject* root, Action action)
    : m_root(root),
      m_isUsing(true),
      m_resourceName(std::move(resourceName)),
      m_self(std::make_shared<CreaterBase*>(this)) {
    auto info = ResLoader::ResourcePathHelper::GetPath(m_resourceName);
    // A name without a path makes no request: both creators stay null and no handler is called.
    if (!info)
        return;
    // The callbacks are held by a data creator that may outlive this object. They capture a weak
    // pointer to m_self, which dies with this object, so a late answer finds nothing to lock and
    // is dropped.
    std::weak_ptr<CreaterBase*> self = m_self;
    if (info->Type() == ResourceType::Type_Resource) {
        m_create = ResLoader::ResourceSystem::CreateResource<ResourceCreater>(
            info->Path(),
            [self](ResourceCreater* c, const std::any& o) {
                if (auto s = self.lock())
                    (*s)->ResourceLoadSuccess(c, o);
            },
            [self](ResourceCreater* c, const std::any& o) {
                if (auto s = self.lock())
                    (*s)->ResourceLoadError(c, o);
            },
            m_resourceName);
    } else {
        m_wwwCreate = ResLoader::ResourceSystem::CreateResource<WebCreater>(
            info->Path(),
            [self](WebCreater* c, const std::any& o) {
                if (auto s = self.lock())
                    (*s)->WebLoadSuccess(c, o);
            },
            [self](WebCreater* c, const std::any& o) {
                if (auto s = self.lock())
                    (*s)->WebLoadError(c, o);
            },
            m_resourceName);
    }
    // Stored after the request is queued, which relies on answers arriving later, when the data
    // creator's Do runs, and not during construction.
    m_action = std::move(action);
    m_isUsing = true;
}

CreaterBase::~CreaterBase() = default;

std::string CreaterBase::Text(const std::any& o) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a foreign
    // user object logs as empty text.
    if (const auto* s = std::any_cast<std::string>(&o))
        return *s;
    return {};
}

void CreaterBase::Place(Engine::SceneObject* copy) const {
    copy->transform()->SetParent(m_root->transform(), false);
    copy->transform()->set_localPosition(Engine::Vector3{0, 0, 0});
    copy->transform()->set_localRotation(Engine::Quaternion::Identity());
}

void CreaterBase::ResourceLoadSuccess(ResourceCreater* creater, const std::any&) {
    if (!m_isUsing)
        return;
    // With the parent gone there is nowhere to place a copy. The creator retires itself without
    // calling the action, and later answers are ignored too.
    if (!RootAlive()) {
        m_isUsing = false;
        return;
    }
    Engine::SceneObject* copy = creater->GetGameObject();
    m_mesh = copy;
    if (!copy) {
        if (m_action)
            m_action(false, nullptr);
        return;
    }
    // Placed before the action runs, so the action sees the copy already parented and can move it
    // without being overwritten.
    Place(copy);
    if (m_action)
        m_action(true, copy);
}

void CreaterBase::WebLoadSuccess(WebCreater* creater, const std::any&) {
    if (!m_isUsing)
        return;
    if (!RootAlive()) {
        m_isUsing = false;
        return;
    }
    Engine::SceneObject* copy = creater->GetGameObject(m_resourceName);
    m_mesh = copy;
    if (!copy) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::ResourseLog,
                                  " www GetGameObject fail ,name = " + m_resourceName);
        if (m_action)
            m_action(false, nullptr);
        return;
    }
    Place(copy);
    if (m_action)
        m_action(true, copy);
}

// Unlike the success handlers, this does not check the root, so the action hears of the failure
// even when the parent is gone.
void CreaterBase::ResourceLoadError(ResourceCreater*, const std::any& o) {
    if (!m_isUsing)
        return;
    if (m_action)
        m_action(false, nullptr);
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::ResourseLog, "error , LoadError resourece name = " + Text(o));
}

void CreaterBase::WebLoadError(WebCreater* creater, const std::any& o) {
    if (!m_isUsing)
        return;
    if (m_action)
        m_action(false, nullptr);
    if (DebugHelper::m_debugError) {
        // The conditional yields a temporary shared_ptr whose life the reference extends, so the
        // loader stays valid while its error and path are read.
        const auto& loader = creater ? creater->GetLoader() : nullptr;
        const std::string error = loader && loader->GetData() ? loader->GetData()->error() : std::string();
        const std::string url = loader ? loader->GetUrlOrPath() : std::string();
        DebugHelper::LogError(DebugTypeEnum::ResourseLog, "error , LoadError Web name = " + Text(o) +
                                                              "error info : " + error + "  path :" + url);
    }
}

// At most one of the two creators is set. The destructor does not call this, and every call takes
// off another use, so two calls count as two.
void CreaterBase::RemoveLoaderCount() {
    if (m_create && m_create->GetLoader())
        m_create->GetLoader()->SubCount();
    else if (m_wwwCreate && m_wwwCreate->GetLoader())
        m_wwwCreate->GetLoader()->SubCount();
}

}  // namespace OrrinCommon
