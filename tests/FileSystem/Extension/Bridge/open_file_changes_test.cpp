// Random changes of one open file checked against a model of its contents: up to five names,
// extended attributes set, grown, shrunk and removed, sizes changed either way, and writes that
// land past the allocated size into sparse ranges. Its stream comes to span extent records behind
// an attribute list. Every change must succeed, the data must read back as the model has it, and
// ntfs-3g's ntfsfix must find the volume clean.
#include <random>

#include "BridgeVolume.h"

using namespace tarsel::test;

namespace {

// Runs `count` random changes from `seed`; "" when all held, else what failed first.
std::string runChanges(uint32_t seed, int count) {
    TempDir dir;
    std::filesystem::path image = freshImage(dir, 64);
    std::string failure;
    {
        BridgeVolume volume(image);
        std::mt19937 random(seed);
        auto below = [&](uint64_t n) { return n ? random() % n : 0; };
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "name0");
        std::vector<std::string> names = {"name0"};
        ntfsb_file *file = ntfsb_file_open(volume, mft, nullptr);
        if (!file)
            return "open";
        std::string model;
        for (int op = 0; op < count && failure.empty(); op++) {
            unsigned kind = below(10);
            int rc = 0;
            std::string what;
            if (kind == 0 && names.size() < 5) {
                std::string name = "name" + std::to_string(op + 1) + std::string(below(120), 'l');
                what = "link";
                if (!(rc = ntfsb_link(volume, mft, NTFSB_ROOT_MFT, name.c_str())))
                    names.push_back(name);
            } else if (kind == 1 && names.size() > 1) {
                size_t k = below(names.size());
                what = "unlink";
                if (!(rc = ntfsb_unlink(volume, NTFSB_ROOT_MFT, names[k].c_str(), mft)))
                    names.erase(names.begin() + (ptrdiff_t)k);
            } else if (kind <= 4) {
                std::string name = "x" + std::to_string(below(12));
                std::string value(below(2) ? below(200) : below(6000), 'v');
                what = "set " + name + " to " + std::to_string(value.size()) + " bytes";
                rc = ntfsb_xattr_set(volume, mft, name.c_str(), value.data(), value.size(), 0);
            } else if (kind == 5) {
                std::string name = "x" + std::to_string(below(12));
                what = "remove " + name;
                rc = ntfsb_xattr_remove(volume, mft, name.c_str());
                rc = rc == -ENODATA ? 0 : rc;
            } else if (kind == 6) {
                size_t size = below(2) ? model.size() + below(300000) : below(model.size() + 1);
                what = "truncate to " + std::to_string(size);
                if (!(rc = ntfsb_truncate(volume, mft, (int64_t)size)))
                    model.resize(size, '\0');
            } else {
                ntfsb_attr attr{};
                EXPECT_EQ(ntfsb_getattr(volume, mft, &attr), 0);
                size_t at = below(2) ? attr.alloc_size + below(200000) : below(model.size() + 1);
                std::string data(1 + below(131072), (char)('a' + op % 26));
                what = "write " + std::to_string(data.size()) + " at " + std::to_string(at) +
                       " (size " + std::to_string(attr.size) + ", initialized " +
                       std::to_string(attr.initialized_size) + ")";
                ssize_t put = ntfsb_file_write(file, (int64_t)at, data.data(), data.size());
                rc = put == (ssize_t)data.size() ? 0 : put < 0 ? (int)put : -EIO;
                if (!rc) {
                    model.resize((std::max)(model.size(), at + data.size()), '\0');
                    model.replace(at, data.size(), data);
                }
            }
            if (rc)
                failure = "change " + std::to_string(op) + ", " + what + ": " + strerror(-rc);
        }
        std::string back(model.size(), 'z');
        if (failure.empty() &&
            (ntfsb_file_read(file, 0, back.data(), back.size()) != (ssize_t)back.size() ||
             back != model))
            failure = "the data read back differs from the model";
        if (ntfsb_file_close(file) && failure.empty())
            failure = "close";
    }
    if (failure.empty()) {
        CommandResult r = runCommand({"ntfsfix", "-n", image.string()});
        if (r.exitCode != 0)
            failure = "ntfsfix: " + r.output;
    }
    return failure;
}

// This seed fills the base record (five names, extended attributes) until a write past the end
// of the stream, whose first extent is in that record, needs more room for its runs than the record
// has left once ntfs-3g adds an attribute list: it failed with EEXIST ("Failed add attr entry to
// attrlist") and left the extent's highest VCN at -1, every later write failing with EIO.
TEST(OpenFileChanges, AStreamOutgrowingAFullBaseRecordKeepsItsRuns) {
    EXPECT_EQ(runChanges(25859, 300), "");
}

// These seeds each reach a write past the initialized size of a sparse stream whose last extent
// record holds only a hole: ntfs-3g failed it with EIO ("Failed to zero space").
TEST(OpenFileChanges, HoldAgainstAModel) {
    for (uint32_t seed : {7u, 74u, 108u, 144u, 243u})
        EXPECT_EQ(runChanges(seed, 300), "") << "seed " << seed;
}

} // namespace
