# Every library the system links, found once for the whole tree (imported targets are global).
pkg_check_modules(NTFS3G REQUIRED IMPORTED_TARGET GLOBAL libntfs-3g)
pkg_check_modules(FUSE3 REQUIRED IMPORTED_TARGET GLOBAL fuse3)
pkg_check_modules(MOUNT REQUIRED IMPORTED_TARGET GLOBAL mount)
pkg_check_modules(BLKID REQUIRED IMPORTED_TARGET GLOBAL blkid)
pkg_check_modules(PLIST REQUIRED IMPORTED_TARGET GLOBAL libplist-2.0)
find_package(ICU REQUIRED COMPONENTS uc i18n data)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(Threads REQUIRED)
find_package(benchmark QUIET)
# udisks2's client library (GLib/GDBus), for the disk arbitration over udisks2 and the workspace.
pkg_check_modules(UDISKS2 REQUIRED IMPORTED_TARGET GLOBAL udisks2)
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET GLOBAL gio-2.0 gio-unix-2.0)

# Qt and QCoro, for the app and its own programs only: the Qt-free targets (the drive services'
# shared core, the helper, the file-system programs and the tool) are checked at the end of the
# configure step (cmake/QtFree.cmake).
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Concurrent Gui Widgets Network DBus Test
  Qml Quick QuickControls2 QuickTest LinguistTools Xml)
find_package(QCoro6 REQUIRED COMPONENTS Core Network)
# The wordmark's font, fetched by scripts/bootstrap; the build goes on without it.
set(TARSEL_FONT_CACHE /var/cache/tarsel/space-grotesk CACHE PATH "Where scripts/bootstrap puts Space Grotesk")
