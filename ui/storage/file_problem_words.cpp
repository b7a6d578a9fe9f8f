#include "ui/storage/file_problem_words.h"

#include <QDir>

namespace velmora::ui {

QString FileProblemWords::reason(FileProblem problem, const QString& folder, const QString& path,
                                 const QString& tooLarge)
{
    const QString shownFolder = QDir::toNativeSeparators(folder);
    const QString shownPath = QDir::toNativeSeparators(path);
    switch (problem) {
    case FileProblem::None: return {};
    //: Why a file of Velmora's (the timers' or the characters') cannot be used, the
    //: %1 of a sentence such as "The timers could not be saved: %1."; here %1 is a
    //: folder or a file.
    case FileProblem::FolderNotAFolder:
        return tr("%1 is a link or no folder, so it is not used").arg(shownFolder);
    case FileProblem::FolderNotOwned:
        return tr("the folder %1 belongs to another user, so it is not used").arg(shownFolder);
    case FileProblem::FolderOpenToOthers:
        return tr("others may write in the folder %1, so it is not used").arg(shownFolder);
    case FileProblem::ReadOnly:
        return tr("the folder %1 or a folder above it cannot be written").arg(shownFolder);
    case FileProblem::NotAPlainFile:
        return tr("%1 is a link, a folder or something else that is not a plain file").arg(shownPath);
    case FileProblem::Unreadable: return tr("%1 cannot be read").arg(shownPath);
    case FileProblem::TooLarge: return tooLarge.arg(shownPath);
    case FileProblem::NoSpace: return tr("the disk that holds %1 is full").arg(shownFolder);
    case FileProblem::WriteError: return tr("the disk that holds %1 reported an error").arg(shownFolder);
    }
    return {};
}

}  // namespace velmora::ui
