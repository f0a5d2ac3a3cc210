#include "settings/settings_file.h"

#include <cstdio>
#include <string>
#include <utility>

namespace vorn {

namespace fs = std::filesystem;

namespace {

void ReportTooLarge(const fs::path& path) {
    // One line, whatever the path holds.
    const std::u8string utf8 = path.u8string();
    std::string name(utf8.begin(), utf8.end());
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    std::fprintf(stderr,
                 "Vorn: %s is larger than %s bytes, too large to be settings; it is not read "
                 "and not replaced, and the settings start from their defaults\n",
                 name.c_str(), std::to_string(SettingsFile::kMaxFileBytes).c_str());
}

} // namespace

SettingsFile::SettingsFile(fs::path path) : m_path(std::move(path)) {}

void SettingsFile::Refresh() const {
    // Edits of an open batch live only in memory until EndBatch.
    if (m_bBatch && m_bBatchDirty)
        return;

    const os::FileStamp stamp = os::StampOf(m_path);
    if (m_bLoaded && stamp == m_stamp)
        return;

    m_text = IniText({}, os::NativeLineEnd());
    m_stamp = stamp;
    m_bLoaded = true;
    m_bUnreadable = false;
    if (!stamp.m_bExists)
        return;

    // A folder, a device or anything else that is not a plain file where the
    // settings should be is never read and never replaced. It is not even
    // opened: opening a device can do things.
    m_bUnreadable = true;
    if (!stamp.m_bRegular)
        return;
    std::string bytes;
    const os::ReadResult result = os::ReadRegularFile(m_path, kMaxFileBytes, bytes, m_stamp);
    if (result == os::ReadResult::TooLarge)
        ReportTooLarge(m_path);
    // A read that failed (another program holding the file locked) is tried
    // again at the next lookup or write, which go by defaults until then.
    if (result == os::ReadResult::Failed)
        m_bLoaded = false;
    if (result != os::ReadResult::Read)
        return;
    m_text = IniText(std::move(bytes), os::NativeLineEnd());
    m_bUnreadable = false;
}

int SettingsFile::GetProfileInt(std::string_view section, std::string_view key,
                                int nDefault) const {
    Refresh();
    const auto value = m_text.Value(section, key);
    return value ? IniText::ToInt(*value) : nDefault;
}

std::string SettingsFile::GetProfileString(std::string_view section, std::string_view key,
                                           std::string_view strDefault) const {
    Refresh();
    auto value = m_text.Value(section, key);
    return value ? std::move(*value) : std::string(strDefault);
}

bool SettingsFile::WriteProfileInt(std::string_view section, std::string_view key, int value) {
    return Write(section, key, std::to_string(value));
}

bool SettingsFile::WriteProfileString(std::string_view section, std::string_view key,
                                      std::string_view value) {
    return Write(section, key, value);
}

bool SettingsFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    Refresh();
    if (m_bBatch) {
        if (m_bUnreadable || !m_text.Set(section, key, value)) {
            m_bBatchFailed = true;
            return false;
        }
        m_bBatchDirty = true;
        return true;
    }
    IniText edited = m_text;
    if (!edited.Set(section, key, value) || !Store(edited))
        return false;
    m_text = std::move(edited);
    return true;
}

void SettingsFile::BeginBatch() {
    Refresh();
    m_bBatch = true;
    m_bBatchFailed = false;
    m_bBatchDirty = false;
}

bool SettingsFile::EndBatch() {
    if (!m_bBatch)
        return false;
    m_bBatch = false;
    bool ok = !m_bBatchFailed;
    if (m_bBatchDirty && !Store(m_text)) {
        // The copy in memory holds edits the disk never got: read it anew.
        m_bLoaded = false;
        ok = false;
    }
    m_bBatchDirty = false;
    return ok;
}

bool SettingsFile::Store(const IniText& text) {
    if (m_path.empty() || m_bUnreadable)
        return false;
    const auto target = os::WriteTarget(m_path);
    const std::string bytes = text.Text();
    // A file the user made read-only stays as it is, even for a user (root)
    // whom the system would let write it.
    if (!target || bytes.size() > kMaxFileBytes ||
        os::ReplaceWholeFile(*target, bytes, {os::NewFileAccess::Private, true, true}))
        return false;

    // The caller keeps the text it stored; with the new file's stamp the
    // next read does not parse the file again.
    m_stamp = os::StampOf(m_path);
    m_bLoaded = true;
    return true;
}

} // namespace vorn
