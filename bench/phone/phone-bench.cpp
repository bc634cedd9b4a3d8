// The phone side for bench/phone/run, each run timed by the script around the whole process:
//   phone-bench catalog DIR            list the folder camera at DIR until its catalog is complete
//   phone-bench import DIR DEST [move] list it, then import every item into DEST (deleting the
//                                      verified originals with "move")
//   phone-bench convert FILE...        write each HEIC photo as a JPEG beside it
#include "Files/TransferCenter.h"
#include "Phones/PhoneLibrary.h"
#include "Platform/ImageCaptureCore/GPhoto2Browser.h"
#include "Platform/ImageIO/ImageIO.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

using namespace Tarsel;
using namespace Platform::ImageCaptureCore;

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == "convert") {
        int failed = 0;
        for (int i = 2; i < args.size(); ++i)
            failed += !Platform::ImageIO::convertHEICToJPEG(args[i].toStdString());
        return failed ? 1 : 0;
    }
    if (args.size() < 3 || (args[1] != "catalog" && args[1] != "import")) {
        std::fprintf(stderr,
                     "usage: phone-bench catalog DIR | import DIR DEST [move] | convert FILE...\n");
        return 2;
    }
    GPhoto2Browser::Options options;
    options.autodetect = false;
    options.extraFolders = {args[2]};
    auto browser = std::make_shared<GPhoto2Browser>(options);
    PhoneLibrary library(browser);
    TransferCenter center;
    TransferCenter::install(&center);
    int status = 1;
    std::shared_ptr<PhoneDevice> device;
    bool importing = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!device && !library.devices().empty())
            device = library.devices().front();
        if (!device)
            return;
        if (device->state() == PhoneDevice::State::failed) {
            std::fprintf(stderr, "%s\n", qPrintable(device->failureMessage()));
            app.exit(1);
            return;
        }
        if (device->state() != PhoneDevice::State::ready ||
            device->camera()->contentCatalogPercentCompleted() < 100 ||
            size_t(device->mediaCount()) != device->camera()->mediaFiles()->size())
            return;
        if (args[1] == "catalog") {
            std::printf("%d\n", device->mediaCount());
            status = 0;
            app.exit(0);
            return;
        }
        if (!importing) {
            importing = true;
            const bool move = args.size() > 4 && args[4] == "move";
            device->startImport(device->media(), QUrl::fromLocalFile(args[3]),
                                move ? PhoneDevice::deleteFromPhone : 0);
            return;
        }
        if (!device->isImporting()) {
            const auto job = center.jobs().front();
            status = job->stateKind() == TransferJob::StateKind::finished ? 0 : 1;
            if (status)
                std::fprintf(stderr, "%s\n", qPrintable(job->failureMessage()));
            app.exit(status);
        }
    });
    poll.start();
    library.start();
    app.exec();
    TransferCenter::install(nullptr);
    return status;
}
