#pragma once

#include <memory>
#include <string>

#include "core/resources/WebLoader.h"
#include "platform/PersistentFiles.h"

namespace OrrinCommon::ResLoader {

// The web loader of a download: the body goes to an incoming file as it arrives instead of into
// memory, under the download size limit. A transfer that fails for any reason (an HTTP error, the
// limit, a write error, a cancel) takes its incoming file with it.
class DownloadLoader : public WebLoader {
public:
    DownloadLoader() = default;
    // A transfer still running is cancelled: nothing would take its file.
    ~DownloadLoader() override;

    void Init() override;
    void Update() override;
    // The worker is dropped: a file not saved by now never will be.
    void Release() override;

    // The whole body once the loader is done; null after a failure or a release.
    Engine::PersistentFiles::IncomingFile* GetFile() const { return m_file.get(); }

private:
    std::shared_ptr<Engine::PersistentFiles::IncomingFile> m_file;
};

}  // namespace OrrinCommon::ResLoader
