#include "ui/windows/failure_message.h"

#include <string_view>

#include <QStringDecoder>

#include "ui/language/qt_translate.h"
#include "words/failure_wording.h"

namespace velmora::ui {
namespace {

std::string_view view(const QByteArray& utf8)
{
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

// Every character of a typed text, a leading U+FEFF included: QString::fromUtf8
// takes one at the start for a byte order mark and drops it, so that the quote
// would lose the very character the message names.
QString fromUtf8(const std::string& text)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace

QString shownText(const QString& text)
{
    return fromUtf8(words::shownText(view(text.toUtf8())));
}

FailureMessage failureMessage(const CalculationFailure& failure, const QString& circleText,
                              const QString& castsText, const QString& spellDescription, char separator)
{
    const words::FailureWording wording =
        words::failureWording(failure, view(circleText.toUtf8()), view(castsText.toUtf8()),
                              view(spellDescription.toUtf8()), separator, qtTranslate());
    return {fromUtf8(wording.text), fromUtf8(wording.informative), wording.field};
}

}  // namespace velmora::ui
