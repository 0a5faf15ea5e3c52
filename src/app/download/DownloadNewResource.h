#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/init/InitState.h"

namespace OrrinCommon {
class DownloadWork;
}

// A start-up step that downloads the new resource files one after another into the persistent data
// folder, then starts the chain again from the resource paths. Files already downloaded for the
// offered version are skipped, one per frame. Only a download that succeeded is recorded, and the
// new version is taken only once every file of it arrived.
class DownloadNewResource : public InitState {
public:
    DownloadNewResource(std::vector<std::string> list, std::vector<std::string> urlList);
    ~DownloadNewResource() override;

    void Enter(InitStatesData& data) override;
    void Update(InitStatesData& data) override;
    void Release(InitStatesData&) override {}

    void Push();
    void Success(const std::string& url);
    void Error(const std::string& url);

    std::vector<std::string> m_needDownloadList;
    int m_index = 0;
    bool m_bSuc = false;
    std::vector<std::string> m_url;
    bool m_bNext = false;
    InitStatesData* m_data = nullptr;
    // Files that could not be downloaded in this run.
    int m_failed = 0;

private:
    // Every download started, kept until the step ends: a callback may start the next download.
    std::vector<std::unique_ptr<OrrinCommon::DownloadWork>> m_works;
};
