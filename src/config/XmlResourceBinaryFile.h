#pragma once

#include <string>

#include "config/ResBinaryFile.h"

// A packed XML text resource read whole and handed to Load(xmlText): the per-map configs and the
// scene list.
class XmlResourceBinaryFile : public ResBinaryFile {
public:
    using ResBinaryFile::ResBinaryFile;

    // Reads the text resource `path` + m_path; a missing one is skipped without a log.
    void LoadFile(const std::string& path) override;
    void SaveFile() override {}
    void Save(TableWriter&) override {}
    void Load(TableReader&) override {}
    virtual void Load(const std::string& xmlText) = 0;
};
