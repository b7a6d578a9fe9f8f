// What PrivateFile is on every system: the file's place. How it is read and written
// is in private_file_posix.cpp or private_file_qt.cpp.

#include "ui/storage/private_file.h"

#include <utility>

namespace velmora::ui {

PrivateFile::PrivateFile(QString folder, QString name, qint64 largest)
    : folder_(std::move(folder)), name_(std::move(name)), largest_(largest)
{}

QString PrivateFile::path() const
{
    return folder_ + QLatin1Char('/') + name_;
}

}  // namespace velmora::ui
