#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/resources/DataCreaterManager.h"

namespace OrrinCommon::ResLoader {

// The one door for asset data by path or address. A request that makes a new data creator is
// answered two frames later at the earliest: the loader joins the loader manager at the late step
// of the request's frame, reports at a later late step, and the data creator answers at the next
// frame's per-frame step. Main thread only.
class ResourceSystem {
public:
    // Forgets paths, data creators and loaders, stores the callback and reads the path list; the
    // callback has run with the result when this returns.
    static bool Init(std::function<void(bool)> action);

    // The path's data creator of kind T (ResourceCreater, WebCreater or DownloadFileSaver), with the
    // request attached; null for an empty path (no callback will ever run). Paths are compared
    // exactly.
    template <class T>
    static std::shared_ptr<T> CreateResource(const std::string& name,
                                             typename CreaterRequirement<T>::Callback success,
                                             typename CreaterRequirement<T>::Callback error, std::any o) {
        if (name.empty())
            return nullptr;
        return DataCreaterManager::instance()->CreateDataCreater<T>(name, std::move(success),
                                                                    std::move(error), std::move(o));
    }

    // Marks the data creator of the name's path for release at the data-creator manager's next late step.
    static void DelResource(const std::string& name);
    // Releases every data creator nothing uses any more, then unloads the unreferenced assets.
    static void DelResource();
};

}  // namespace OrrinCommon::ResLoader
