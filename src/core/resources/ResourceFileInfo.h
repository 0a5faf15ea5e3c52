#pragma once

#include <exception>
#include <string>

namespace OrrinCommon {

// How a path-list entry is loaded. Any value but Type_Resource goes through a web request; values
// outside the list behave like Type_NONE.
enum class ResourceType : int {
    Type_NONE = 0,      // an address used unchanged
    Type_Resource = 1,  // a packed resource, loaded asynchronously
    Type_Stream = 2,    // a file of the persistent data folder
    Type_Download = 3,  // a file of the persistent data folder, where downloads are saved
};

// One entry of the resource path list.
class ResourceFileInfo {
public:
    ResourceFileInfo(std::string path, ResourceType loaderType)
        : m_path(std::move(path)), m_loaderType(loaderType) {}

    ResourceType Type() const { return m_loaderType; }
    void set_Type(ResourceType type) { m_loaderType = type; }
    // The resolved path: "file:///" + the persistent data folder + "/" + the path for the two file
    // kinds, the path unchanged for the others.
    std::string Path() const;
    void set_Path(std::string path) { m_path = std::move(path); }

    std::string m_path;
    ResourceType m_loaderType;
};

class ExceptionBase : public std::exception {
public:
    explicit ExceptionBase(std::string message) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

namespace ResLoader {

class ResourcePathIsNoFound : public ExceptionBase {
public:
    using ExceptionBase::ExceptionBase;
};

// Names of the two loader kinds; nothing reads them.
struct ResourceLoaderTypeDefine {
    static constexpr const char* s_resourceLoaderTypeName = "ResourceLoader";
    static constexpr const char* s_WebLoaderTypeName = "WebLoader";
};

}  // namespace ResLoader
}  // namespace OrrinCommon
