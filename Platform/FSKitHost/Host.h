// The Linux host of a file-system module: the mains of mount.<type>, fsck.<type> and mkfs.<type>.
// A program's main picks the module and calls one of these with its arguments, e.g.
//
//     int main(int argc, char **argv) { return Platform::FSKitHost::mountMain(argc, argv,
//     module()); }
//
// What a module can rely on:
// - Every call comes from one of several threads at once; replies may come on any thread.
// - The host holds each item it was given (by a lookup, a creation or activation) until it hands
//   it back with reclaimItem: when the kernel forgets it, or at unmount before deactivation.
// - Directory listings are names-only (no attribute request) and resume at the next cookie of the
//   last entry packed.
// - Activation and mount get the mount's options as {"-o", "OPTIONS"}, with uid= and gid= of the
//   invoking user added unless given; requestedMountOptions bit 0 is set for a read-only mount.
// - Unmount, deactivation and unloading follow the end of the FUSE mount. For a block device
//   mounted by root (fuseblk) umount waits for them; for an image file they follow it.
// - SIGTERM: a volume that takes SIGTERM itself (changes its disposition during load or
//   activation, e.g. with a Dispatch::SignalSource) writes itself out and ends the process; the
//   host then detaches the mount. Otherwise the host stops serving on SIGTERM, unmounts,
//   deactivates and unloads, and exits 0. A mount whose server ended is never left answering
//   ENOTCONN.
#pragma once

#include "Platform/FSKit/FSUnaryFileSystem.h"

namespace Platform::FSKitHost {

// mount.<type> SOURCE DIR [-o OPTIONS]: probes, loads and activates SOURCE with the options as
// task options, mounts it on DIR over FUSE and serves it from a background process. Returns 0
// once the mount stands, else prints one line and returns 32 (mount's failure status); nothing is
// then left mounted or running.
int mountMain(int argc, char **argv, const FSKit::FSModule &module);

// fsck.<type> [-n|-y] SOURCE: loads SOURCE, runs the check task (options other than -n are passed
// on as task options), prints its lines and returns the task's completion status (0, or the errno
// it ended with). A repair of a mounted SOURCE is refused with EBUSY.
int checkMain(int argc, char **argv, const FSKit::FSModule &module);

// mkfs.<type> [-L label] [-p start] [-F] SOURCE: loads SOURCE, runs the format task with the
// options, prints its lines and returns the task's completion status. A mounted SOURCE is refused
// with EBUSY.
int formatMain(int argc, char **argv, const FSKit::FSModule &module);

} // namespace Platform::FSKitHost
