#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "core/SingleInstance.h"

namespace OrrinCommon::DebugTools {

// One numbered log file of a run's folder, under "DebugLog/" in the persistent data folder.
// Opening it creates the file or empties an existing one. A file that cannot be written raises
// std::runtime_error to the caller.
class DebugLogSaveFile {
public:
    DebugLogSaveFile(int index, std::string foldName);

    // Writes the line and a line end (the argument is the line, not a path).
    void Write(const std::string& path);
    std::int64_t GetSize() const;
    // Relative to the persistent data folder.
    std::string GetPath() const;
    void Save();

    int m_index;
    std::string m_foldName;

private:
    void Flush();

    std::string m_contents;
    bool m_open = true;
};

// Writes log lines into numbered files of bounded size, one folder per run. Nothing in normal
// running creates it; it is to be called from one thread.
class DebugSaveFileManager
    : public OrrinCommon::SingleInstance::ComponentSingleInstanceDontDestroy<DebugSaveFileManager> {
public:
    static constexpr std::int64_t LOG_MAX_SIZE = 5120;
    // Local time at which the type was first used; names the run's folder.
    static std::chrono::system_clock::time_point m_startTime();

    void AddLog(const std::string& log);
    // Closes the current file and opens the next one, whatever its size.
    void Stop();
    // Closes the current file and opens none; the last call of a run.
    void Save();

    std::unique_ptr<DebugLogSaveFile> m_file;
    int m_index = 0;
    std::string m_foldPath;

protected:
    void OnCreate() override;

private:
    void Rotate();
};

}  // namespace OrrinCommon::DebugTools
