/*
 * Loads the text resource named by path plus m_path and passes it to Load.
 */
#include "config/XmlResourceBinaryFile.h"

#include "platform/Resources.h"

void XmlResourceBinaryFile::LoadFile(const std::string& path) {
    if (m_path.empty())
        LogEmptyPath();
    const auto text = Engine::Resources::LoadText(path + m_path);
    if (text)
        Load(*text);
}
