// The password dialog of tarsel-askpass: the prompt as plain text, a password field, OK and Cancel.
// Escape and Cancel reject it.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QDialogButtonBox;

namespace Platform::Askpass {

class PasswordDialog : public QDialog {
    Q_OBJECT

public:
    explicit PasswordDialog(const QString &prompt, QWidget *parent = nullptr);

    QString password() const;
    QLabel *promptLabel() const { return prompt_; }
    QLineEdit *passwordField() const { return field_; }
    QDialogButtonBox *buttons() const { return buttons_; }

private:
    QLabel *prompt_;
    QLineEdit *field_;
    QDialogButtonBox *buttons_;
};

} // namespace Platform::Askpass
