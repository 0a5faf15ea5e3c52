#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/resources/ResourceFileInfo.h"

namespace OrrinCommon::ResLoader {

class WebCreater;

// The resource path list: resource name -> where the asset lives and how it is loaded. Read from
// the packed text resource "ResourcePathList"; an override file "ResourcePathList.xml" in the
// persistent data folder may be laid over it.
class ResourcePathHelper {
public:
    static constexpr const char* kListName = "ResourcePathList";

    // Reads the packed list into a new table; calls m_callback with the result before returning it.
    static bool InitResource(const std::any& o = {});
    // The entry, or null with the engine error line "Can't found Path :" + name.
    static std::shared_ptr<ResourceFileInfo> GetPath(const std::string& name);
    // Whether a list is read and does not name the resource; quiet, for callers with a fallback.
    static bool Lacks(const std::string& name);
    static void Clear();
    // Starts reading the override file; the merge happens in WebSus or WebError.
    static bool InitStream();
    static void WebSus(WebCreater* creater, const std::any& o);
    static void WebError(WebCreater* creater, const std::any& o);

    static std::function<void(bool)> m_callback;

private:
    static std::unique_ptr<std::unordered_map<std::string, std::shared_ptr<ResourceFileInfo>>> m_data;
};

}  // namespace OrrinCommon::ResLoader
