/*
 * A single worker thread keeps a map of cameras, keyed by port, in step with what is attached. It
 * sleeps in poll() on an eventfd, the mount table and a udev monitor, and turns what wakes it into
 * a scan. A scan gathers port and model pairs from libgphoto2 and the extra folders, drops cameras
 * that no longer match, and builds new ones whose identity comes from sysfs or libblkid. Other
 * threads reach the worker through atomics and the eventfd, so the map has no lock; the destructor
 * touches it after the join.
 */
#include "Platform/ImageCaptureCore/GPhoto2Browser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <blkid/blkid.h>
#include <gphoto2/gphoto2.h>
#include <libudev.h>

#include <chrono>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace Platform::ImageCaptureCore {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// libgphoto2 loads its camera and port drivers to list cameras and unloads them again; what a
// driver keeps then is unreachable to the leak checker, whose reports would bury ours. Under the
// sanitizers the drivers stay loaded for the life of the process.
void keepDriversLoaded() {
    static const bool loaded = [] {
        for (const char *variable : {"CAMLIBS", "IOLIBS"}) {
            QString folder = qEnvironmentVariable(variable);
            if (folder.isEmpty())
                folder = QString::fromUtf8(std::strcmp(variable, "CAMLIBS") == 0 ? TARSEL_GPHOTO2_CAMLIBS
                                                                              : TARSEL_GPHOTO2_IOLIBS);
            // RTLD_NODELETE keeps a driver mapped when libgphoto2 later closes its own handle, so
            // the handle returned here can be dropped.
            for (const QFileInfo &driver : QDir(folder).entryInfoList({QStringLiteral("*.so")}, QDir::Files))
                dlopen(QFile::encodeName(driver.absoluteFilePath()).constData(),
                       RTLD_LAZY | RTLD_NODELETE);
        }
        return true;
    }();
    (void)loaded;
}
#else
void keepDriversLoaded() {}
#endif

constexpr int debounceMs = 500;

// A missing or unreadable attribute gives an empty string, which toInt() turns into 0. The trim
// takes off the newline that sysfs puts after a value.
QString readSysfs(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// The mount source of `folder` as /proc/self/mountinfo lists it (the deepest mount holding it).
QString mountSource(const QString &folder) {
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString best, source;
    const QString wanted = QDir::cleanPath(folder);
    for (const QByteArray &line : file.readAll().split('\n')) {
        // In "36 35 98:0 / /mnt/card rw shared:1 - vfat /dev/sdb1 rw" the mount point is field 4.
        // The number of optional fields before the "-" varies, so the dash is searched for (7
        // here) and the source is read two fields after it (9).
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 10)
            continue;
        QString point = QString::fromUtf8(fields[4]);
        point.replace(QLatin1String("\\040"), QLatin1String(" "));
        // The added slash keeps a mount at /mnt/card from claiming /mnt/card2.
        const bool holds = wanted == point || point == u"/" || wanted.startsWith(point + u'/');
        // An equally long mount point passes, so of two mounts stacked on one folder the later
        // line, the upper mount, wins.
        if (!holds || point.size() < best.size())
            continue;
        const qsizetype dash = fields.indexOf("-");
        if (dash < 0 || dash + 2 >= fields.size())
            continue;
        best = point;
        source = QString::fromUtf8(fields[dash + 2]);
    }
    return source;
}

QString blkidTag(const QString &device, const char *tag) {
    const QByteArray path = QFile::encodeName(device);
    // The caller owns the string libblkid returns; it is null when the device has no such tag,
    // which free() accepts.
    char *value = blkid_get_tag_value(nullptr, tag, path.constData());
    QString text = value ? QString::fromUtf8(value) : QString();
    free(value);
    return text;
}

} // namespace

GPhoto2Camera::Identity identifyPort(const QString &model, const QString &port) {
    GPhoto2Camera::Identity identity{model, port, {}, {}, {}};
    if (port.startsWith(QLatin1String("usb:"))) {
        // "usb:BBB,DDD": the bus and device numbers of a device under /sys/bus/usb/devices.
        const QStringList numbers = port.mid(4).split(u',');
        // "usb:001,007" gives bus 1 and address 7. Comparing numbers rather than text matches the
        // "1" and "7" that sysfs writes without leading zeros.
        if (numbers.size() == 2) {
            const int bus = numbers[0].toInt(), address = numbers[1].toInt();
            const QDir devices(QStringLiteral("/sys/bus/usb/devices"));
            for (const QString &entry : devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const QString base = devices.filePath(entry) + u'/';
                // The folder also lists interfaces such as "1-2:1.0", which have no busnum; they
                // read as 0 and are passed over.
                if (readSysfs(base + "busnum").toInt() != bus ||
                    readSysfs(base + "devnum").toInt() != address)
                    continue;
                const QString vendor = readSysfs(base + "idVendor");
                const QString serial = readSysfs(base + "serial");
                identity.name = readSysfs(base + "product");
                identity.uuid = vendor + u':' + readSysfs(base + "idProduct") + u':' + serial;
                // A udid, together with a TrustCheck, is what makes GPhoto2Camera ask for trust
                // before opening; other devices leave it empty and open directly.
                if (vendor == u"05ac" && !serial.isEmpty())
                    identity.udid = udidFromSerial(serial);
                break;
            }
        }
    } else if (port.startsWith(QLatin1String("disk:"))) {
        const QString folder = port.mid(5);
        const QString source = mountSource(folder);
        // A source such as tmpfs or a network share is no block device and has no tags to read;
        // the folder's name then serves, as it does for a volume without a label.
        if (source.startsWith(QLatin1String("/dev/"))) {
            identity.uuid = blkidTag(source, "UUID");
            identity.name = blkidTag(source, "LABEL");
        }
        if (identity.name.isEmpty())
            identity.name = QFileInfo(folder).fileName();
    }
    if (identity.name.isEmpty())
        identity.name = model;
    return identity;
}

GPhoto2Browser::GPhoto2Browser(Options options) : options_(std::move(options)) {
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

GPhoto2Browser::~GPhoto2Browser() {
    // The flag is set before the wake-up, so the woken worker sees it. The join comes before the
    // close, as the worker polls and reads this descriptor until it ends.
    stopping_ = true;
    const uint64_t one = 1;
    if (::write(wakeFd_, &one, sizeof one) < 0) {
    }
    if (worker_.joinable())
        worker_.join();
    ::close(wakeFd_);
    for (auto &[port, camera] : known_)
        camera->disconnect();
}

void GPhoto2Browser::start() {
    if (worker_.joinable())
        return;
    worker_ = std::thread([this] { work(); });
}

// Touches nothing but the eventfd, so it needs no lock. Several calls made before the worker wakes
// add up in the counter and lead to one scan.
void GPhoto2Browser::rescan() {
    const uint64_t one = 1;
    if (::write(wakeFd_, &one, sizeof one) < 0) {
    }
}

void GPhoto2Browser::work() {
    udev *context = udev_new();
    udev_monitor *monitor = context ? udev_monitor_new_from_netlink(context, "udev") : nullptr;
    if (monitor) {
        udev_monitor_filter_add_match_subsystem_devtype(monitor, "usb", "usb_device");
        udev_monitor_enable_receiving(monitor);
    }
    // The file is polled, not read: the kernel flags the open descriptor with POLLPRI and POLLERR
    // when the mount table changes.
    const int mounts = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    // The first scan comes after both event sources are set up, so a device that arrives while it
    // runs still triggers another one.
    scan();
    using Clock = std::chrono::steady_clock;
    constexpr Clock::time_point never = Clock::time_point::max();
    Clock::time_point due = never; // of the next scan
    while (!stopping_) {
        // poll() skips a negative descriptor and leaves its revents at 0, so without udev or
        // mountinfo that source just stays silent.
        pollfd fds[3] = {{wakeFd_, POLLIN, 0},
                         {mounts, POLLPRI, 0},
                         {monitor ? udev_monitor_get_fd(monitor) : -1, POLLIN, 0}};
        int timeout = -1;
        // A scan already overdue is clamped to 0, since a negative timeout would make poll() wait
        // without end.
        if (due != never)
            timeout = std::max<int>(
                0, int(std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now())
                           .count()));
        const int ready = ::poll(fds, 3, timeout);
        if (stopping_)
            break;
        if (ready < 0)
            continue;
        if (fds[0].revents & POLLIN) {
            // The read sets the counter back to 0; left alone, it would make the next poll()
            // return at once. The scan asked for skips the half-second delay.
            uint64_t count;
            if (::read(wakeFd_, &count, sizeof count) < 0) {
            }
            due = Clock::now();
        }
        // A scan follows the first change of a burst by half a second and is not put off by
        // later ones: where mounts change all the time (other programs' mounts and loop devices)
        // a scan put off by each change would never come.
        const auto soon = [&] {
            // Changes at 0, 200 and 400 ms lead to one scan at 500 ms.
            if (due == never)
                due = Clock::now() + std::chrono::milliseconds(debounceMs);
        };
        if (fds[1].revents & (POLLPRI | POLLERR))
            soon();
        if (fds[2].revents & POLLIN) {
            if (udev_device *device = udev_monitor_receive_device(monitor)) {
                const char *action = udev_device_get_action(device);
                const char *gphoto = udev_device_get_property_value(device, "ID_GPHOTO2");
                // A device that leaves has lost its properties by then: any removal counts.
                if (action &&
                    (QByteArray(action) == "remove" || (gphoto && QByteArray(gphoto) == "1")))
                    soon();
                udev_device_unref(device);
            }
        }
        if (due != never && Clock::now() >= due) {
            due = never;
            scan();
        }
    }
    if (mounts >= 0)
        ::close(mounts);
    if (monitor)
        udev_monitor_unref(monitor);
    if (context)
        udev_unref(context);
}

// Removals are announced before additions, so when another model shows up on a known port, the old
// camera leaves first and a new object takes its place.
void GPhoto2Browser::scan() {
    keepDriversLoaded();
    std::map<QString, QString> found; // port to model
    if (options_.autodetect && (mask_ & ICDeviceTypeMaskCamera)) {
        CameraList *list = nullptr;
        gp_list_new(&list);
        GPContext *context = gp_context_new();
        if (gp_camera_autodetect(list, context) >= GP_OK)
            for (int i = 0; i < gp_list_count(list); ++i) {
                const char *model = nullptr, *port = nullptr;
                gp_list_get_name(list, i, &model);
                gp_list_get_value(list, i, &port);
                if (model && port)
                    found[QString::fromUtf8(port)] = QString::fromUtf8(model);
            }
        gp_context_unref(context);
        gp_list_free(list);
    }
    // The mask does not apply to extra folders. emplace() keeps an entry autodetection already
    // made for the same port, and cleanPath() drops a trailing slash that would make a second key.
    for (const QString &folder : options_.extraFolders)
        if (QFileInfo(folder).isDir())
            found.emplace(QStringLiteral("disk:") + QDir::cleanPath(folder),
                          QStringLiteral("Directory Browse"));

    auto listener = delegate();
    std::vector<std::shared_ptr<GPhoto2Camera>> gone;
    for (auto it = known_.begin(); it != known_.end();) {
        const auto now = found.find(it->first);
        if (now == found.end() || now->second != it->second->productKind()) {
            gone.push_back(it->second);
            it = known_.erase(it);
        } else {
            ++it;
        }
    }
    // disconnect() comes first so that the camera's pending work fails and its notices stop before
    // the listener hears it is gone. The flag says more follow: three removals pass true, true,
    // false.
    for (size_t i = 0; i < gone.size(); ++i) {
        gone[i]->disconnect();
        if (listener)
            listener->didRemoveDevice(gone[i], i + 1 < gone.size());
    }
    std::vector<std::shared_ptr<GPhoto2Camera>> added;
    for (const auto &[port, model] : found)
        if (!known_.count(port)) {
            auto camera = GPhoto2Camera::make(identifyPort(model, port), options_.trust);
            known_[port] = camera;
            added.push_back(camera);
        }
    for (size_t i = 0; i < added.size(); ++i)
        if (listener)
            listener->didAddDevice(added[i], i + 1 < added.size());
}

} // namespace Platform::ImageCaptureCore
