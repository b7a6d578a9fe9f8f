#pragma once
// frmCharacterName: the small window that names a new character or renames one.
// The name must pass the book's rule (CharacterBook::nameProblem); a name that does
// not keeps the window open with the reason shown under the field and spoken.

#include <functional>

#include <QDialog>

class QLabel;
class QLineEdit;

namespace velmora::ui {

class Announcer;

class frmCharacterName : public QDialog {
    Q_OBJECT

public:
    // Why a name cannot be taken, or nothing.
    using NameProblem = std::function<QString(const QString&)>;

    // `title` says what the name is for; `name` is the field's first text.
    frmCharacterName(const QString& title, const QString& name, NameProblem problem, Announcer* announcer,
                     QWidget* parent);

    [[nodiscard]] QString name() const;

    void accept() override;

private:
    QLineEdit* txtName = nullptr;
    QLabel* lblProblem = nullptr;
    NameProblem problem_;
    Announcer* announcer_;
};

}  // namespace velmora::ui
