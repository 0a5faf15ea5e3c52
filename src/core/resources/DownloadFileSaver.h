#pragma once

#include <string>

#include "core/resources/DataCreaterBase.h"
#include "core/resources/DownloadLoader.h"

namespace OrrinCommon::ResLoader {

// Fetches an address and saves the bytes as a file of the persistent data folder. The body is
// written to a temporary file as it arrives, so a download of any size holds only a piece of it
// in memory.
class DownloadFileSaver : public DataCreaterBase<DownloadLoader> {
public:
    // Puts the fetched file under `path` (relative to the persistent data folder; absolute paths
    // and ".." are refused) by renaming its temporary file. False, with the reason logged, when
    // nothing was saved. Either way the loader is no longer wanted, and the next request for the
    // address fetches it again.
    bool SaveFile(const std::string& path);

    std::string GetError() const;
    int GetSize() const;
    int GetDownloadSize() const;
    float GetDownloadPer() const;
    // Fetched bundles are not kept apart from the request here: nothing to unload.
    void UnLoad() {}

    bool IsSpent() override { return m_saved; }

    std::string m_saveError;

private:
    bool Usable() const;
    bool m_saved = false;
};

}  // namespace OrrinCommon::ResLoader
