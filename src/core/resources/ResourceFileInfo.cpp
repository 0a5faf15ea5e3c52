/*
 * Builds the address of a path-list entry afresh on each call, so a later set_Type or set_Path
 * changes the result.
 */
#include "core/resources/ResourceFileInfo.h"

#include "platform/Paths.h"

namespace OrrinCommon {

std::string ResourceFileInfo::Path() const {
    if (m_loaderType == ResourceType::Type_Stream || m_loaderType == ResourceType::Type_Download)
        return "file:///" + Engine::Paths::PersistentData().string() + "/" + m_path;
    return m_path;
}

}  // namespace OrrinCommon
