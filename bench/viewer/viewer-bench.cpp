// The viewer's picture decoding for bench/viewer/run: decodes each file at `size` pixels on the
// longer side, as the viewer does for a screen of that size.
//   viewer-bench SIZE FILE...
#include "App/Phones/ViewerImage.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: viewer-bench SIZE FILE...\n");
        return 2;
    }
    const int size = args[1].toInt();
    int failed = 0;
    for (int i = 2; i < args.size(); ++i)
        failed += !Tarsel::decodeViewerImage(args[i], size);
    return failed ? 1 : 0;
}
