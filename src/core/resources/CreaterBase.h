#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/resources/ResourceCreater.h"
#include "core/resources/WebCreater.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace OrrinCommon {

// Loads a named model through the path list and places a copy under a parent object. Creators of
// one name share one data creator and so one load. Each creator hears exactly one answer; dropping
// the creator before it silences it.
class CreaterBase {
public:
    using Action = std::function<void(bool, Engine::SceneObject*)>;

    CreaterBase(std::string resourceName, Engine::SceneObject* root, Action action);
    virtual ~CreaterBase();
    CreaterBase(const CreaterBase&) = delete;
    CreaterBase& operator=(const CreaterBase&) = delete;

    virtual void ResourceLoadSuccess(ResLoader::ResourceCreater* creater, const std::any& o);
    virtual void WebLoadSuccess(ResLoader::WebCreater* creater, const std::any& o);
    virtual void ResourceLoadError(ResLoader::ResourceCreater* creater, const std::any& o);
    virtual void WebLoadError(ResLoader::WebCreater* creater, const std::any& o);

    // Later answers are ignored.
    void NoUsed() { m_isUsing = false; }
    // One use less on the path's loader.
    void RemoveLoaderCount();

    Engine::Ref<Engine::SceneObject> m_root;
    Engine::Ref<Engine::SceneObject> m_mesh;
    Action m_action;
    bool m_isUsing = false;
    std::shared_ptr<ResLoader::ResourceCreater> m_create;
    std::shared_ptr<ResLoader::WebCreater> m_wwwCreate;
    std::string m_resourceName;

protected:
    bool RootAlive() const { return static_cast<bool>(m_root); }
    // Parents the copy under the root at local zero with identity rotation (its scale stays).
    void Place(Engine::SceneObject* copy) const;
    static std::string Text(const std::any& o);

private:
    std::shared_ptr<CreaterBase*> m_self;
};

}  // namespace OrrinCommon
