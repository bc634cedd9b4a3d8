// The Linux host of a file-system module: the mains of mount.<type>, fsck.<type> and mkfs.<type>.
// A program's main picks the module and calls one of these with its arguments, e.g.
//
//     int main(int argc, char **argv) { return Platform::FSKitHost::mountMain(argc, argv,
//     module()); }
#pragma once

#include "Platform/FSKit/FSUnaryFileSystem.h"

namespace Platform::FSKitHost {

// mount.<type> SOURCE DIR [-o OPTIONS]: probes, loads and activates SOURCE with the options as
// task options, mounts it on DIR over FUSE and serves it from a background process. Returns 0
// once the mount stands, else prints one line and returns 32 (mount's failure status).
int mountMain(int argc, char **argv, const FSKit::FSModule &module);

// fsck.<type> [-n|-y] SOURCE: loads SOURCE, runs the check task, prints its lines and returns
// the task's completion status (0, or the errno it ended with).
int checkMain(int argc, char **argv, const FSKit::FSModule &module);

// mkfs.<type> [-L label] [-p start] [-F] SOURCE: loads SOURCE, runs the format task, prints its
// lines and returns the task's completion status.
int formatMain(int argc, char **argv, const FSKit::FSModule &module);

} // namespace Platform::FSKitHost
