// The Windows program as Explorer, the Start menu and the system see it: its
// version information, its icon in every size and its manifest, in vorn.exe
// and in vorn.com, the calculator on the command line beside it; and the
// DLLs the system loads before vorn.exe runs. Built for Windows only.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

#include "app/build_info.h"
#include "res/maker.h"

namespace vorn::app {
namespace {

// The build passes the path in as a quoted literal, because QStringLiteral accepts nothing else;
// the macro is joined at compile time and the path is not looked up at run time.
QString Program() {
    return QStringLiteral(VORN_WINDOW_PROGRAM);
}

QString Companion() {
    return QStringLiteral(VORN_PROGRAM);
}

// The result is a temporary: a pointer from Wide(file).c_str() is good only until the end of the
// full expression, so callers make it inside the Windows call itself and don't keep it.
std::wstring Wide(const QString& text) {
    return text.toStdWString();
}

// One text of the version information's U.S. English, Unicode block.
QString VersionText(const std::vector<char>& info, const wchar_t* name) {
    // The block's name is two hexadecimal numbers run together, language 0409 and code page 04B0
    // (1200, UTF-16), so "ProductName" is looked up as \StringFileInfo\040904B0\ProductName.
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    void* value = nullptr;
    UINT length = 0;
    // A length of 0 has to be turned away here: less the terminator it would become -1, which
    // fromWCharArray takes as "read up to the null".
    if (!::VerQueryValueW(info.data(), key.c_str(), &value, &length) || length == 0)
        return {};
    // The length counts the terminating null: "Vorn Calculator" is reported as 16 and read as 15
    // characters. The value points into `info`, so it is copied out and nothing is freed.
    return QString::fromWCharArray(static_cast<const wchar_t*>(value),
                                   static_cast<qsizetype>(length) - 1);
}

// Gives the file's whole version block, or an empty vector when either call fails. What
// VerQueryValueW finds points into this vector, which must therefore outlive those pointers.
std::vector<char> VersionInfo(const QString& file) {
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(Wide(file).c_str(), &ignored);
    std::vector<char> info(size);
    if (size == 0 || !::GetFileVersionInfoW(Wide(file).c_str(), 0, size, info.data()))
        info.clear();
    return info;
}

// The program's file loaded as data, for its resources.
class Resources {
public:
    // Loaded as data, the file's code does not run and its own DLLs are not loaded. A failed load
    // leaves the handle null, and Bytes then gives an empty string.
    explicit Resources(const QString& file)
        : m_module(::LoadLibraryExW(Wide(file).c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ~Resources() {
        if (m_module)
            ::FreeLibrary(m_module);
    }
    // A copy would hold the same handle, and the second destructor would free it again.
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    std::string Bytes(LPCWSTR type, LPCWSTR name) const {
        // FindResourceW takes the name before the type, the reverse of this method's own order.
        // Each step passes a null on to the next, so a missing resource ends as an empty string.
        const HRSRC found = m_module ? ::FindResourceW(m_module, name, type) : nullptr;
        const HGLOBAL loaded = found ? ::LoadResource(m_module, found) : nullptr;
        const void* data = loaded ? ::LockResource(loaded) : nullptr;
        // The size is given because resource data has no terminator and may hold zero bytes. The
        // copy stays valid after the module is freed.
        return data ? std::string(static_cast<const char*>(data), ::SizeofResource(m_module, found))
                    : std::string();
    }

private:
    HMODULE m_module;
};

// A structure of a program's file at `offset`, when the file holds it whole.
template <typename T> std::optional<T> Read(const QByteArray& bytes, qint64 offset) {
    // Offsets come out of the file itself, and e_lfanew is signed, so both ends are checked. A DOS
    // header takes 64 bytes: a file of 63 gives nullopt.
    if (offset < 0 || offset + qint64(sizeof(T)) > bytes.size())
        return std::nullopt;
    T value;
    // Copied rather than cast, since an offset in the file need not be aligned for T.
    std::memcpy(&value, bytes.constData() + offset, sizeof(T));
    return value;
}

// The DLLs that a 64-bit program's file names in its import table, in lower
// case: what the system loads before the program runs.
std::vector<std::string> ImportedDlls(const QString& file) {
    // A file that can't be opened or has the wrong signatures gives an empty list; a break in the
    // table gives the names read so far. Callers must first check for a name they expect.
    std::vector<std::string> names;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return names;
    const QByteArray bytes = in.readAll();
    const auto dos = Read<IMAGE_DOS_HEADER>(bytes, 0);
    if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE)
        return names;
    const auto nt = Read<IMAGE_NT_HEADERS64>(bytes, dos->e_lfanew);
    if (!nt || nt->Signature != IMAGE_NT_SIGNATURE)
        return names;
    // The section headers follow the optional header, whose length the file states itself. With
    // e_lfanew 256 and an optional header of 240 bytes they start at 256 + 24 + 240 = 520.
    const qint64 sections = dos->e_lfanew + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) +
                            nt->FileHeader.SizeOfOptionalHeader;
    // The tables hold addresses as laid out in memory, while `bytes` is laid out as on disk. For a
    // section at address 0x2000 with its data at 0x1400 in the file, 0x2010 becomes 0x1410.
    const auto offsetOf = [&](DWORD rva) -> qint64 {
        for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
            const auto section =
                Read<IMAGE_SECTION_HEADER>(bytes, sections + i * sizeof(IMAGE_SECTION_HEADER));
            if (!section)
                return -1;
            // Either size can be the larger: the one on disk is rounded up to the file's
            // alignment, the one in memory is not.
            const DWORD size = std::max<DWORD>(section->Misc.VirtualSize, section->SizeOfRawData);
            // The first comparison keeps the unsigned subtraction from wrapping, and subtracting
            // avoids a sum of address and size that could overflow.
            if (rva >= section->VirtualAddress && rva - section->VirtualAddress < size)
                return qint64(section->PointerToRawData) + (rva - section->VirtualAddress);
        }
        return -1;
    };
    // DLLs marked for delayed loading stand in another directory and so are not listed.
    const IMAGE_DATA_DIRECTORY table =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    const qint64 start = offsetOf(table.VirtualAddress);
    // One descriptor stands for each DLL, and one with a zero Name closes the table. A start of -1
    // skips the loop.
    for (qint64 at = start; at >= 0; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto entry = Read<IMAGE_IMPORT_DESCRIPTOR>(bytes, at);
        if (!entry || entry->Name == 0)
            break;
        const qint64 name = offsetOf(entry->Name);
        if (name < 0 || name >= bytes.size())
            break;
        // QByteArray keeps a null after its last byte, so a name cut off by the end of the file
        // still ends there.
        names.push_back(QByteArray(bytes.constData() + name).toLower().toStdString());
    }
    return names;
}

// Qt Print Support is loaded with the printing module on the first print,
// not at every start.
TEST(WindowsProgram, LeavesPrintSupportToThePrintingModule) {
    const auto has = [](const std::vector<std::string>& names, const char* dll) {
        return std::find(names.begin(), names.end(), dll) != names.end();
    };
    const std::vector<std::string> program = ImportedDlls(Program());
    // This comes first because an empty list, from a file that could not be read, would satisfy
    // the next check.
    ASSERT_TRUE(has(program, "qt6widgets.dll")) << program.size() << " DLLs";
    EXPECT_FALSE(has(program, "qt6printsupport.dll"));
    const std::vector<std::string> module = ImportedDlls(QStringLiteral(VORN_PRINTING_MODULE_FILE));
    // The counterpart of the check above: the same spelling is found where the DLL is imported.
    EXPECT_TRUE(has(module, "qt6printsupport.dll")) << module.size() << " DLLs";
}

TEST(WindowsProgram, BothFilesCarryTheVersionInformation) {
    const struct {
        QString m_file;
        const char* m_szName;
        const char* m_szDescription;
    } files[] = {
        {Program(), "vorn.exe", "Stand Alone Executable"},
        {Companion(), "vorn.com", "Vorn Calculator on the command line"},
    };
    const QString version = QString::fromLatin1(kVersion);
    for (const auto& f : files) {
        const std::vector<char> info = VersionInfo(f.m_file);
        ASSERT_FALSE(info.empty()) << f.m_szName;
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        // The path "\" asks for the fixed block, which holds the version as numbers; the texts
        // checked below are stored separately and could differ from it.
        ASSERT_TRUE(
            ::VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
        // Each 32-bit field packs two numbers: 0x00010002 and 0x00030000 read as 1.2.3.0. kVersion
        // must therefore have three parts, to which ".0" adds the fourth.
        EXPECT_EQ(QStringLiteral("%1.%2.%3.%4")
                      .arg(HIWORD(fixed->dwFileVersionMS))
                      .arg(LOWORD(fixed->dwFileVersionMS))
                      .arg(HIWORD(fixed->dwFileVersionLS))
                      .arg(LOWORD(fixed->dwFileVersionLS)),
                  version + QStringLiteral(".0"))
            << f.m_szName;
        EXPECT_EQ(VersionText(info, L"ProductName"), "Vorn Calculator") << f.m_szName;
        EXPECT_EQ(VersionText(info, L"ProductVersion"), version) << f.m_szName;
        EXPECT_EQ(VersionText(info, L"FileVersion"), version + QStringLiteral(".0")) << f.m_szName;
        EXPECT_EQ(VersionText(info, L"CompanyName").toStdString(), maker::kName) << f.m_szName;
        EXPECT_EQ(VersionText(info, L"LegalCopyright").toStdString(), maker::kRightsNotice)
            << f.m_szName;
        EXPECT_EQ(VersionText(info, L"FileDescription"), f.m_szDescription) << f.m_szName;
        EXPECT_EQ(VersionText(info, L"OriginalFilename"), f.m_szName);
    }
}

// The icon group: a 6-byte header, then 14 bytes for each size.
TEST(WindowsProgram, IconHasEverySize) {
    const Resources program(Program());
    const std::string group = program.Bytes(RT_GROUP_ICON, MAKEINTRESOURCEW(128));
    ASSERT_GE(group.size(), 6u);
    // The count is 16 bits, low byte first, and only the low byte is read. The size check that
    // follows catches a larger count: seven sizes need exactly 6 + 14 * 7 = 104 bytes.
    const auto count = static_cast<std::size_t>(static_cast<unsigned char>(group[4]));
    ASSERT_EQ(group.size(), 6 + 14 * count);
    std::vector<int> sizes;
    for (std::size_t i = 0; i < count; ++i) {
        // A width has one byte, so 256 is stored as 0. Without the unsigned cast, 128 could read
        // as negative.
        const auto width = static_cast<unsigned char>(group[6 + 14 * i]);
        sizes.push_back(width == 0 ? 256 : width);
    }
    // Compares order and number too, so a size given twice fails as well as a missing one.
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
}

TEST(WindowsProgram, ManifestAsksForCommonControlsSixAndPerMonitorDpi) {
    const Resources program(Program());
    // 24 is the resource type of a manifest (RT_MANIFEST), and 1 the id under which a program
    // carries its own.
    const std::string manifest = program.Bytes(MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1));
    ASSERT_FALSE(manifest.empty());
    // Plain text searches, not XML parsing: quotes and spacing in the manifest must match these
    // parts exactly.
    for (const char* part :
         {"Microsoft.Windows.Common-Controls", "version=\"6.0.0.0\"", "PerMonitorV2",
          "level=\"asInvoker\"", "uiAccess=\"false\"",
          "<activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">"
          "UTF-8</activeCodePage>"})
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

// The program's identity in the manifest carries the version that its
// version information gives, in vorn.exe and in vorn.com.
TEST(WindowsProgram, ManifestNamesTheProgramsVersion) {
    // For a kVersion of 1.2.3 the version sought is 1.2.3.0. Name and version must stand side by
    // side with one space between.
    const std::string identity =
        std::string("name=\"Halvern.Vorn\" version=\"") + kVersion + ".0\"";
    for (const QString& file : {Program(), Companion()}) {
        const Resources resources(file);
        const std::string manifest = resources.Bytes(MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1));
        EXPECT_NE(manifest.find(identity), std::string::npos) << file.toStdString();
    }
}

// Windows 10 and 11 (one Id for both), and none of the systems that Qt 6
// does not run on, in vorn.exe and in vorn.com.
TEST(WindowsProgram, ManifestNamesWindowsTenAndElevenOnly) {
    const struct {
        const char* m_szSystem;
        const char* m_szId;
        bool m_bNamed;
    } systems[] = {
        {"Windows 10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", true},
        {"Windows 8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", false},
        {"Windows 8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", false},
        {"Windows 7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", false},
        {"Windows Vista", "{e2011457-1546-43c5-a5fe-008deee3d3f0}", false},
    };
    for (const QString& file : {Program(), Companion()}) {
        const Resources resources(file);
        const std::string manifest = resources.Bytes(MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1));
        // An empty manifest would satisfy each row that expects an Id to be absent, so it stops
        // the test here.
        ASSERT_FALSE(manifest.empty()) << file.toStdString();
        for (const auto& s : systems)
            EXPECT_EQ(manifest.find(std::string("<supportedOS Id=\"") + s.m_szId + "\"/>") !=
                          std::string::npos,
                      s.m_bNamed)
                << s.m_szSystem << " in " << file.toStdString();
    }
}

} // namespace
} // namespace vorn::app
