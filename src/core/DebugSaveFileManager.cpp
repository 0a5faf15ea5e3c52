#include "core/DebugSaveFileManager.h"

#include <ctime>
#include <stdexcept>

#include "platform/PersistentFiles.h"

namespace OrrinCommon::DebugTools {
namespace {

constexpr const char* kBaseFolder = "DebugLog";

std::string FolderPath(const std::string& foldName) {
    return std::string(kBaseFolder) + "/" + foldName;
}

}  // namespace

DebugLogSaveFile::DebugLogSaveFile(int index, std::string foldName)
    : m_index(index), m_foldName(std::move(foldName)) {
    std::string error;
    if (!Engine::PersistentFiles::MakeFolders(FolderPath(m_foldName), &error))
        throw std::runtime_error("debug log folder: " + error);
    Flush();
}

void DebugLogSaveFile::Write(const std::string& path) {
    if (!m_open)
        throw std::runtime_error("debug log file " + GetPath() + " is closed");
    m_contents += path;
    m_contents += '\n';
    Flush();
}

std::int64_t DebugLogSaveFile::GetSize() const {
    return static_cast<std::int64_t>(m_contents.size());
}

std::string DebugLogSaveFile::GetPath() const {
    return FolderPath(m_foldName) + "/Debug_log" + std::to_string(m_index) + ".txt";
}

void DebugLogSaveFile::Save() {
    m_open = false;
}

void DebugLogSaveFile::Flush() {
    std::string error;
    if (!Engine::PersistentFiles::WriteText(GetPath(), m_contents, &error))
        throw std::runtime_error("debug log file " + GetPath() + ": " + error);
}

std::chrono::system_clock::time_point DebugSaveFileManager::m_startTime() {
    static const auto start = std::chrono::system_clock::now();
    return start;
}

void DebugSaveFileManager::OnCreate() {
    ComponentSingleInstanceDontDestroy::OnCreate();
    const std::time_t t = std::chrono::system_clock::to_time_t(m_startTime());
    std::tm tm{};
    localtime_r(&t, &tm);
    m_foldPath = std::to_string(tm.tm_mon + 1) + "-" + std::to_string(tm.tm_mday) + "-" +
                 std::to_string(tm.tm_hour) + "-" + std::to_string(tm.tm_min) + "-" +
                 std::to_string(tm.tm_sec);
    m_file = std::make_unique<DebugLogSaveFile>(0, m_foldPath);
    m_index = 1;
}

void DebugSaveFileManager::AddLog(const std::string& log) {
    if (!m_file)
        throw std::runtime_error("debug log is saved; no file is open");
    m_file->Write(log);
    if (m_file->GetSize() > LOG_MAX_SIZE)
        Rotate();
}

void DebugSaveFileManager::Stop() {
    Rotate();
}

void DebugSaveFileManager::Save() {
    if (m_file)
        m_file->Save();
    m_file.reset();
}

void DebugSaveFileManager::Rotate() {
    if (m_file)
        m_file->Save();
    m_file = std::make_unique<DebugLogSaveFile>(m_index, m_foldPath);
    ++m_index;
}

}  // namespace OrrinCommon::DebugTools
