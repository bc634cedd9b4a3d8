// tarsel-askpass PROMPT: asks for the administrator password for sudo -A (see Askpass.h).
#include "Platform/Commands/askpass/Askpass.h"
#include "Platform/Commands/askpass/PasswordDialog.h"

#include <QApplication>

#include <cstring>

using namespace Platform::Askpass;

// Asks once, in the place that placeToAsk() names, and lets finish() write the answer and choose
// the exit status. A rejected dialog, an unusable terminal and nowhere to ask all leave the
// password unset, which ends in the cancel line and status 1.
int main(int argc, char **argv) {
    const std::string prompt = argc > 1 ? argv[1] : "";
    std::optional<std::string> password;
    switch (placeToAsk()) {
    case Place::dialog: {
        // Made only in this case, since it needs a display.
        QApplication app(argc, argv);
        PasswordDialog dialog(QString::fromUtf8(prompt));
        if (dialog.exec() == QDialog::Accepted)
            password = dialog.password().toUtf8().toStdString();
        break;
    }
    case Place::terminal:
        password = askOnTerminal(prompt);
        break;
    case Place::nowhere:
        break;
    }
    int status = finish(password, stdout, stderr);
    // Comes after finish(), which still reads these bytes.
    if (password)
        explicit_bzero(password->data(), password->size());
    return status;
}
