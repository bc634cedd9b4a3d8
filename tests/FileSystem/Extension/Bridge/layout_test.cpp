// The bridge reads ntfs-3g's volume structure directly, so its view of the layout must match the
// library's: the system library is built with xattr mappings and POSIX ACLs.
#include <gtest/gtest.h>

extern "C" {
#include "ntfs3g.h"
}

#include <cstddef>

TEST(NtfsLayout, VolumeHasTheXattrMappingField) {
    // Without XATTR_MAPPINGS the cache pointers would sit one pointer earlier.
    EXPECT_EQ(offsetof(ntfs_volume, xinode_cache),
              offsetof(ntfs_volume, xattr_mapping) + sizeof(void *));
    EXPECT_GT(offsetof(ntfs_volume, xattr_mapping), offsetof(ntfs_volume, abs_mnt_point));
}
