/*
 * Replaces a file's whole content through the file-system layer and reports a failure in the
 * return value, the caller's error code and errno.
 */
#include "system/atomic_file.h"

#include <cerrno>

#include "system/file_system.h"

namespace vorn::os {

namespace {

// The errno value that stands for an error of the system.
int ErrnoOf(const std::error_code& error) {
    if (error.category() == std::generic_category())
        return error.value();
    const std::error_condition condition = error.default_error_condition();
    // A system error with no generic counterpart has no errno value, so EIO stands for it.
    return condition.category() == std::generic_category() ? condition.value() : EIO;
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::error_code* error) {
    const auto target = os::WriteTarget(path);
    const std::error_code result =
        target ? os::ReplaceWholeFile(*target, bytes, {os::NewFileAccess::Shared, true})
               : std::make_error_code(std::errc::too_many_symbolic_link_levels);
    // Assigned on success too, which clears an older error.
    if (error)
        *error = result;
    if (result)
        errno = ErrnoOf(result);
    return !result;
}

} // namespace vorn::os
