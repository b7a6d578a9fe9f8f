#pragma once
// Why a file of Velmora's own (private_file.h) cannot be used, in words: the reason
// that ends a sentence its owner begins, such as "The timers could not be saved: %1."
// The timers and the characters say each reason alike.

#include <QCoreApplication>
#include <QString>

#include "ui/storage/private_file.h"

namespace velmora::ui {

class FileProblemWords {
    Q_DECLARE_TR_FUNCTIONS(velmora::ui::FileProblemWords)

public:
    // The reason for `problem` with the file `path` in `folder`; nothing for None.
    // A file too large is too large for what it holds, which only its owner can
    // say: `tooLarge` is that reason, with %1 for the file.
    [[nodiscard]] static QString reason(FileProblem problem, const QString& folder, const QString& path,
                                        const QString& tooLarge);
};

}  // namespace velmora::ui
