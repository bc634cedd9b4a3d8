/*
 * Feeds pairs of D-Bus error name and message to dissenterFor and compares the resulting status
 * and text, which callers match exactly.
 */
#include "Platform/DiskArbitration/UDisksConnection.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using namespace Platform::DiskArbitration;

TEST(Dissenter, UDisksErrorsBecomeTheStatusesCallersCompare) {
    const std::string error = "org.freedesktop.UDisks2.Error.";
    // The name alone does not decide: "Failed" becomes "Resource busy" when the message says the
    // target is busy, and EIO with its own message otherwise. An empty message gives no text at
    // all.
    const struct {
        std::string name, message;
        Dissenter expected;
    } cases[] = {
        {error + "DeviceBusy",
         "Error unmounting /dev/sdb1: target is busy",
         {0xC010, "Resource busy"}},
        {error + "Failed", "umount: /media/x: target is busy.", {0xC010, "Resource busy"}},
        {error + "NotAuthorizedCanObtain",
         "Not authorized to perform operation",
         {statusForErrno(EPERM), "Not authorized to perform operation"}},
        {error + "NotMounted",
         "Device `/dev/sdb1' is not mounted",
         {statusForErrno(EINVAL), "Device `/dev/sdb1' is not mounted"}},
        {error + "Failed",
         "Error mounting: wrong fs type",
         {statusForErrno(EIO), "Error mounting: wrong fs type"}},
        {"org.freedesktop.DBus.Error.NoReply", "", {statusForErrno(EIO), std::nullopt}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(dissenterFor(c.name, c.message), c.expected) << c.name << ": " << c.message;
    }
    // EBUSY maps to the same status as the busy cases above.
    EXPECT_EQ(statusForErrno(EBUSY), 0xC010);
}

} // namespace
