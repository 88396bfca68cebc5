/*
 * Checks the wording that PlainReason gives for an error code and that IoError builds into its
 * message. Common causes get fixed phrases, shared between errno values and Windows codes, while
 * others keep the system's own text. The fixed phrases are compared whole, so a change of wording
 * has to be made here too.
 */
#include "common/plain_reason.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "common/io_error.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace mv {
namespace {

constexpr const char* kAccessDenied = "access is denied (it may be read-only, or you may lack the rights to it)";

TEST(PlainReason, TheErrorsAUserCanActOnAreToldInWords) {
    const struct {
        int value;
        const char* words;
    } cases[] = {
        {EACCES, kAccessDenied},
        {EPERM, kAccessDenied},
        {EROFS, "the disk is read-only"},
        {ENOENT, "it does not exist"},
        {ENOTDIR, "its folder does not exist"},
        {ENOSPC, "the disk is full"},
        {EBUSY, "another program is using it"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlainReason({c.value, std::generic_category()}), c.words) << c.value;
#ifndef _WIN32
        // On Windows this category holds Windows error codes, where the same numbers mean other
        // things, so the check is left out there.
        EXPECT_EQ(PlainReason({c.value, std::system_category()}), c.words) << c.value;  // errno there too
#endif
    }
}

TEST(PlainReason, OtherErrorsKeepTheSystemsTextAndNoErrorIsUnknown) {
    EXPECT_EQ(PlainReason({EINVAL, std::generic_category()}), std::generic_category().message(EINVAL));
    // A default error_code has the value 0, which means no error, so there is no cause to tell.
    EXPECT_EQ(PlainReason({}), "unknown error");
}

TEST(PlainReason, AnIoErrorTellsTheStepAndTheReasonAndKeepsTheCause) {
    const IoError error("C:\\data\\prefs.mvd", "cannot create", {ENOSPC, std::generic_category()});
    EXPECT_EQ(std::string(error.what()), "C:\\data\\prefs.mvd: cannot create: the disk is full");
    EXPECT_EQ(error.cause(), std::error_code(ENOSPC, std::generic_category()));
}

#ifdef _WIN32
TEST(PlainReason, WindowsErrorsAreToldInTheSameWordsAndOthersKeepTheirNumber) {
    const struct {
        DWORD code;
        const char* words;
    } cases[] = {
        {ERROR_ACCESS_DENIED, kAccessDenied},
        {ERROR_WRITE_PROTECT, "the disk is read-only"},
        {ERROR_FILE_NOT_FOUND, "it does not exist"},
        {ERROR_PATH_NOT_FOUND, "its folder does not exist"},
        {ERROR_DISK_FULL, "the disk is full"},
        {ERROR_HANDLE_DISK_FULL, "the disk is full"},
        {ERROR_SHARING_VIOLATION, "another program is using it"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainReason({static_cast<int>(c.code), std::system_category()}), c.words) << c.code;
    // ERROR_INVALID_FUNCTION is 1. The text before the number comes from Windows and can vary with
    // its language, so just the ending is checked.
    const std::string other = PlainReason({ERROR_INVALID_FUNCTION, std::system_category()});
    EXPECT_TRUE(other.ends_with(" (error 1)")) << other;
}
#endif

}  // namespace
}  // namespace mv
