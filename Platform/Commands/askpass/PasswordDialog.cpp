/*
 * Lays out the prompt, a masked field and two buttons, and leaves the outcome to QDialog, whose
 * accept and reject end exec(). The caller reads the password after that, while the dialog still
 * exists.
 */
#include "Platform/Commands/askpass/PasswordDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Platform::Askpass {

PasswordDialog::PasswordDialog(const QString &prompt, QWidget *parent)
    : QDialog(parent), prompt_(new QLabel(this)), field_(new QLineEdit(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setWindowTitle(QStringLiteral("Tarsel"));
    // The prompt comes from the caller: never read it as rich text.
    prompt_->setTextFormat(Qt::PlainText);
    prompt_->setWordWrap(true);
    prompt_->setText(prompt);
    field_->setEchoMode(QLineEdit::Password);
    // Asks input methods not to show, predict or store what is typed.
    field_->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(field_);
    layout->addWidget(buttons_);
    field_->setFocus();
}

// Returns the field's text whatever the outcome, so the caller has to check for Accepted first.
QString PasswordDialog::password() const {
    return field_->text();
}

} // namespace Platform::Askpass
