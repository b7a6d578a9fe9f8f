#pragma once
// Between the core's text and Qt's: the core and the shared wording speak UTF-8 in
// std::string and std::string_view, the windows QString.

#include <cstddef>
#include <string_view>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

namespace velmora::ui {

// A UTF-8 text of the core's as Qt's string.
inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every character of a UTF-8 text, a leading U+FEFF included: QString::fromUtf8
// takes one at the start for a byte order mark and drops it, which a quote of what
// the user typed must not do.
inline QString fromUtf8KeepingBom(std::string_view text)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// The bytes of a QByteArray, as the core reads them; valid while the array lives.
inline std::string_view utf8View(const QByteArray& utf8)
{
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

}  // namespace velmora::ui
