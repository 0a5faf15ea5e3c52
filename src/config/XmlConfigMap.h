#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "config/IXmlCofig.h"
#include "config/XmlResourceBinaryFile.h"

// One map's XML config: its NPC, monster, portal, safe-area and carriage-path sections. The
// caller passes the whole resource name ("Xml/1001") to LoadFile.
class XmlConfigMap : public XmlResourceBinaryFile {
public:
    static constexpr float Rate = 1.0f;

    // Reads the sections of one file. A fault in the file ends the read there, logged; the
    // sections read before it stay. Never raises.
    void Load(const std::string& text) override;
    using XmlResourceBinaryFile::Load;

    // The section of class T, or null when the file had none.
    template <class T>
    const T* Get() const {
        const auto it = m_data.find(std::string(T::kName));
        return it == m_data.end() ? nullptr : static_cast<const T*>(it->second.get());
    }

private:
    std::unordered_map<std::string, std::unique_ptr<IXmlCofig>> m_data;
};
