// Stand-ins for the neighbours the app environment makes but the shell only holds: the login
// item. Its own issue replaces it.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {
namespace StandIns {

class LoginItemController : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
};

} // namespace StandIns
// Until their own code lands, the app shell names the stand-ins as the drive services do.
using namespace StandIns;
} // namespace Tarsel
