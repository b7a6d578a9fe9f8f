#include "ui/characters/frm_character_name.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/character_file.h"
#include "ui/numbers/window_font.h"
#include "ui/speech/announcer.h"
#include "ui/windows/wrapped_height.h"

namespace velmora::ui {

frmCharacterName::frmCharacterName(const QString& title, const QString& name, NameProblem problem,
                                   Announcer* announcer, QWidget* parent)
    : QDialog(parent), problem_(std::move(problem)), announcer_(announcer)
{
    setObjectName(QStringLiteral("frmCharacterName"));
    setWindowTitle(title);
    setFont(windowFont());
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): made in layout order
    txtName = new QLineEdit(name, this);
    txtName->setObjectName(QStringLiteral("txtName"));
    // The field counts UTF-16 units, two for a character past U+FFFF: room for the
    // longest name in any characters, a longer one refused by the name's rule. Cut
    // at kLongestCharacterName units, the field would keep half of a last character,
    // which the rule reads and the file keeps as a question mark.
    txtName->setMaxLength(2 * static_cast<int>(kLongestCharacterName));
    //: What a screen reader calls the character's name field, without the caption's colon.
    txtName->setAccessibleName(tr("Name"));
    //: The caption of the character's name; the ampersand marks the access key.
    form->addRow(tr("&Name:"), txtName);
    // Orca reads a field by the caption that labels it: the caption carries the
    // field's name, so that it is said without its colon.
    form->labelForField(txtName)->setAccessibleName(txtName->accessibleName());
    layout->addLayout(form);
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): made in layout order
    lblProblem = new QLabel(this);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setTextFormat(Qt::PlainText);
    lblProblem->setWordWrap(true);
    lblProblem->hide();
    layout->addWidget(lblProblem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    txtName->selectAll();
    txtName->setFocus();
}

QString frmCharacterName::name() const
{
    return txtName->text();
}

void frmCharacterName::accept()
{
    const QString problem = problem_(txtName->text());
    if (problem.isEmpty()) {
        QDialog::accept();
        return;
    }
    lblProblem->setText(problem);
    lblProblem->show();
    growToWrappedLines(*this);
    txtName->setFocus();
    txtName->selectAll();
    announcer_->now(problem);
}

}  // namespace velmora::ui
