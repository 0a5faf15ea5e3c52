/*
 * Works through the file list one entry at a time. Push handles the entry at m_index: it either
 * starts a download, whose Success or Error calls Push again, or sets m_bNext so that Update calls
 * Push on the next frame. Past the last entry Push sets m_bSuc, and Update restarts the chain at
 * InitResourceSysytem, even when some files failed.
 */
#include "app/download/DownloadNewResource.h"

#include <algorithm>

#include "app/init/InitSteps.h"
#include "core/DebugHelper.h"
#include "core/resources/DownloadWork.h"
#include "helpers/LocallySaveFile.h"
#include "platform/PersistentFiles.h"

DownloadNewResource::DownloadNewResource(std::vector<std::string> list, std::vector<std::string> urlList)
    : m_needDownloadList(std::move(list)), m_url(std::move(urlList)) {}

DownloadNewResource::~DownloadNewResource() = default;

void DownloadNewResource::Enter(InitStatesData& data) {
    m_index = 0;
    m_data = &data;
    Push();
    data.SetPre(0.8f);
}

void DownloadNewResource::Push() {
    LocallySaveFile& save = LocallySaveFile::instance();
    // The shorter list sets the end, so m_index is valid in both.
    const int count = static_cast<int>(std::min(m_needDownloadList.size(), m_url.size()));
    if (m_index >= count) {
        m_bSuc = true;
        if (m_failed == 0) {
            // The offered version must be copied before the next line clears it.
            save.set_ResourceVersion(save.DownloadResourceVersion());
            save.set_DownloadResourceVersion("");
            save.DownloadFinishResourceList().clear();
        } else if (DebugHelper::m_debugError) {
            // The version stays on offer, so the next start fetches what is still missing.
            DebugHelper::LogError(DebugTypeEnum::ResourseLog,
                                  std::to_string(m_failed) + " resource files could not be downloaded");
        }
        save.Save();
        return;
    }
    const std::size_t at = static_cast<std::size_t>(m_index);
    const std::string& file = m_needDownloadList[at];
    // Moved on before the download starts, so while one is running its file is at m_index - 1,
    // which is where Success looks.
    ++m_index;
    const auto& finished = save.DownloadFinishResourceList();
    // Going through m_bNext instead of calling Push here keeps a long run of finished files from
    // nesting calls.
    if (std::find(finished.begin(), finished.end(), file) != finished.end()) {
        m_bNext = true;
        return;
    }
    if (!Engine::PersistentFiles::Resolve(file)) {
        // The server named a place outside our own folder.
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::ResourseLog, "refused resource file name: " + file);
        ++m_failed;
        m_bNext = true;
        return;
    }
    m_works.push_back(std::make_unique<OrrinCommon::DownloadWork>(
        m_url[at], file, [this](const std::string& url) { Success(url); },
        [this](const std::string& url) { Error(url); }));
}

void DownloadNewResource::Success(const std::string&) {
    LocallySaveFile& save = LocallySaveFile::instance();
    if (m_index > 0)
        save.DownloadFinishResourceList().push_back(
            m_needDownloadList[static_cast<std::size_t>(m_index - 1)]);
    // Saved after each file, so a restart loses at most the download in progress.
    save.Save();
    Push();
}

void DownloadNewResource::Error(const std::string&) {
    // Not recorded as downloaded: the next start tries the file again.
    ++m_failed;
    Push();
}

void DownloadNewResource::Update(InitStatesData& data) {
    if (m_bSuc) {
        data.m_machine->NextState(std::make_shared<InitResourceSysytem>());
        return;
    }
    if (m_bNext) {
        m_bNext = false;
        Push();
    }
}
