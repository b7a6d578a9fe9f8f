// PrivateFile where there are no POSIX calls (Windows): QSaveFile, which writes a
// temporary file and renames it over the file, with every step checked. The user's
// local data folder is private by the system's own rights, so its owner is not
// checked here; a link in the file's place is still refused.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "ui/storage/private_file.h"

namespace velmora::ui {
namespace {

FileProblem problemOf(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::NoError: return FileProblem::None;
    case QFileDevice::ResourceError: return FileProblem::NoSpace;
    case QFileDevice::PermissionsError:
    case QFileDevice::OpenError: return FileProblem::ReadOnly;
    default: return FileProblem::WriteError;
    }
}

FileProblem folderProblem(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.isSymLink() || info.isJunction() || (info.exists() && !info.isDir())) {
        return FileProblem::FolderNotAFolder;
    }
    return FileProblem::None;
}

}  // namespace

FileContents PrivateFile::read() const
{
    FileContents contents;
    const QFileInfo info(path());
    if (!info.exists() && !info.isSymLink()) {
        return contents;
    }
    contents.exists = true;
    contents.problem = folderProblem(folder_);
    if (contents.problem != FileProblem::None) {
        return contents;
    }
    if (info.isSymLink() || info.isJunction() || !info.isFile()) {
        contents.problem = FileProblem::NotAPlainFile;
        return contents;
    }
    if (info.size() > largest_) {
        contents.problem = FileProblem::TooLarge;
        return contents;
    }
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) {
        contents.problem = FileProblem::Unreadable;
        return contents;
    }
    contents.bytes = file.read(largest_ + 1);
    if (contents.bytes.size() > largest_) {
        contents.bytes.clear();
        contents.problem = FileProblem::TooLarge;
    }
    return contents;
}

FileProblem PrivateFile::replace(const QByteArray& bytes) const
{
    if (bytes.size() > largest_) {
        return FileProblem::TooLarge;
    }
    if (const FileProblem problem = folderProblem(folder_); problem != FileProblem::None) {
        return problem;
    }
    if (!QDir().mkpath(folder_)) {
        return FileProblem::ReadOnly;
    }
    const QFileInfo info(path());
    if (info.isSymLink() || info.isJunction() || (info.exists() && !info.isFile())) {
        return FileProblem::NotAPlainFile;
    }
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return problemOf(file.error());
    }
    if (file.write(bytes) != bytes.size()) {
        const FileProblem problem = problemOf(file.error());
        file.cancelWriting();
        return problem == FileProblem::None ? FileProblem::WriteError : problem;
    }
    // commit() flushes and syncs the file before the rename, and says whether all of it held.
    if (!file.commit()) {
        const FileProblem problem = problemOf(file.error());
        return problem == FileProblem::None ? FileProblem::WriteError : problem;
    }
    return FileProblem::None;
}

FileProblem PrivateFile::remove() const
{
    const QFileInfo info(path());
    if (!info.exists() && !info.isSymLink()) {
        return FileProblem::None;
    }
    if (info.isDir() && !info.isSymLink()) {
        return FileProblem::NotAPlainFile;
    }
    return QFile::remove(path()) ? FileProblem::None : FileProblem::ReadOnly;
}

}  // namespace velmora::ui
