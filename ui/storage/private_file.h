#pragma once
// ui/storage/: a file of Velmora's own in a folder of its own, written so that no
// failure loses what the file held and read as untrusted.
//
// PrivateFile keeps one file `name` in `folder`. The folder must be the user's and
// writable by nobody else; it is made (mode 700) when first written, and neither it
// nor the file is ever followed through a symbolic link. A write goes to a new
// temporary file in the same folder (mode 600), every write and the sync to disk are
// checked, and only then is the file replaced by a rename inside the folder, which
// is synced too: a full disk, a quota or an I/O error leaves the previous file
// whole. A read takes only a plain file, and at most `largest` bytes; a write of
// more than a read takes is refused, so that nothing is written that cannot be read.
//
// Linux, the BSDs and macOS use the POSIX calls that make this hold; elsewhere
// (Windows) QSaveFile with every step checked.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace velmora::ui {

// Why a file could not be read or written; None when it could.
enum class FileProblem {
    None,
    FolderNotAFolder,    // a link, or something other than a folder, in the folder's place
    FolderNotOwned,      // the folder belongs to another user
    FolderOpenToOthers,  // others may write in the folder
    ReadOnly,            // the folder or a folder above it may not be written
    NotAPlainFile,       // a link, folder, FIFO or device in the file's place
    Unreadable,          // the file is there but may not be read
    TooLarge,            // more than `largest` bytes
    NoSpace,             // the disk or the user's quota is full
    WriteError,          // the disk reported an error
};

struct FileContents {
    FileProblem problem = FileProblem::None;
    bool exists = false;  // a file (or something in its place) was found
    QByteArray bytes;
};

class PrivateFile {
public:
    PrivateFile(QString folder, QString name, qint64 largest);

    // The file's contents; none, without a problem, when neither it nor the folder exists.
    [[nodiscard]] FileContents read() const;
    // Replaces the file by `bytes` whole, or leaves it as it was.
    [[nodiscard]] FileProblem replace(const QByteArray& bytes) const;
    // Removes the file (never what a link in its place points to).
    [[nodiscard]] FileProblem remove() const;

    [[nodiscard]] const QString& folder() const { return folder_; }
    [[nodiscard]] QString path() const;
    [[nodiscard]] qint64 largest() const { return largest_; }

private:
    QString folder_;
    QString name_;
    qint64 largest_;
};

}  // namespace velmora::ui
