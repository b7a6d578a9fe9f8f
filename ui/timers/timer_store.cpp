#include "ui/timers/timer_store.h"

#include <cmath>
#include <string>
#include <string_view>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtGlobal>

#include "core/entry_text.h"
#include "ui/language/text_conversion.h"

namespace velmora::ui {
namespace {

constexpr int kFormat = 1;

QString kindName(TimerKind kind)
{
    return kind == TimerKind::Recast ? QStringLiteral("recast") : QStringLiteral("all-casts");
}

QString stateName(TimerState state)
{
    switch (state) {
    case TimerState::Running: return QStringLiteral("running");
    case TimerState::Ended: return QStringLiteral("ended");
    case TimerState::Cancelled: return QStringLiteral("cancelled");
    }
    return {};
}

// A whole number held exactly by a JSON number, from `least` to `most`.
std::optional<long long> whole(const QJsonValue& value, long long least, long long most)
{
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    if (!(number >= static_cast<double>(least) && number <= static_cast<double>(most))
        || std::floor(number) != number) {
        return std::nullopt;
    }
    return static_cast<long long>(number);
}

std::optional<Timer> timerFrom(const QJsonObject& object)
{
    const auto id = whole(object.value(QLatin1String("id")), 1, kLongestTimerSeconds);
    const auto spell = whole(object.value(QLatin1String("spell")), 0, 1000);
    const auto period = whole(object.value(QLatin1String("period")), 1, kLongestTimerSeconds);
    const auto ends = whole(object.value(QLatin1String("ends")), 1, 2147483647);
    const auto warn = whole(object.value(QLatin1String("warn")), 0, kLongestTimerSeconds);
    const auto started = whole(object.value(QLatin1String("started")), 0, kLongestTimerSeconds);
    const auto end = whole(object.value(QLatin1String("end")), 1, 2147483647);
    const QJsonValue label = object.value(QLatin1String("label"));
    const QJsonValue warned = object.value(QLatin1String("warned"));
    // Files from before the sound was a choice have no "sound": those timers are silent.
    const QJsonValue sound = object.value(QLatin1String("sound"));
    const QString kind = object.value(QLatin1String("kind")).toString();
    const QString state = object.value(QLatin1String("state")).toString();
    if (!id || !spell || !period || !ends || !warn || !started || !end || !label.isString()
        || !warned.isBool() || !(sound.isUndefined() || sound.isBool())) {
        return std::nullopt;
    }
    // A label is read as Track a Cast and velmora-calc take one: a label that would
    // not show as itself (a control, a blank-looking or private-use character, a
    // pile of marks) or is longer than the window takes is none Velmora wrote, and
    // its timer is left out rather than listed looking like another.
    const QByteArray labelText = label.toString().toUtf8();
    if (labelFault(utf8View(labelText), static_cast<std::size_t>(kLongestLabel))) {
        return std::nullopt;
    }
    Timer timer;
    timer.id = static_cast<TimerId>(*id);
    timer.definition.spellIndex = static_cast<int>(*spell);
    timer.definition.label = cleanLabel(label.toString()).toStdString();
    timer.definition.period = *period;
    timer.definition.ends = static_cast<int>(*ends);
    timer.definition.warnBefore = *warn;
    timer.definition.sound = sound.toBool(false);
    timer.started = TimerTime{std::chrono::milliseconds(*started)};
    timer.end = static_cast<int>(*end);
    timer.warned = warned.toBool();
    if (kind == kindName(TimerKind::Recast)) {
        timer.definition.kind = TimerKind::Recast;
    } else if (kind == kindName(TimerKind::AllCasts)) {
        timer.definition.kind = TimerKind::AllCasts;
    } else {
        return std::nullopt;
    }
    if (state == stateName(TimerState::Running)) {
        timer.state = TimerState::Running;
    } else if (state == stateName(TimerState::Ended)) {
        timer.state = TimerState::Ended;
    } else if (state == stateName(TimerState::Cancelled)) {
        timer.state = TimerState::Cancelled;
    } else {
        return std::nullopt;
    }
    return timer;
}

}  // namespace

// Character by character, by the label rule itself: a label the rule takes loses
// only the spaces at its ends, so that what Track a Cast and the file's reader
// checked is what is kept, and what is kept is taken again at the next start. A
// character the rule refuses becomes a blank; judged by what stood before it, so
// that no variation selector is left with nothing to vary.
QString cleanLabel(const QString& label)
{
    const QByteArray utf8 = label.toUtf8();
    const std::string_view text = utf8View(utf8);
    std::string blanked;
    blanked.reserve(text.size());
    TextCharacter previous;
    for (std::size_t at = 0; at < text.size(); at += previous.size) {
        const TextCharacter character = characterAt(text, at);
        const bool unusual = unusualKind(character, at == 0 ? nullptr : &previous).has_value();
        blanked += unusual ? std::string_view(" ") : text.substr(at, character.size);
        previous = character;
    }
    // At most kLongestLabel characters, counted as the rule counts them.
    const std::string_view trimmed = withoutOuterSpaces(blanked);
    std::size_t cut = 0;
    for (int characters = 0; cut < trimmed.size() && characters < kLongestLabel; ++characters) {
        cut += characterAt(trimmed, cut).size;
    }
    return fromUtf8(withoutOuterSpaces(trimmed.substr(0, cut)));
}

QByteArray timersToJson(const TimerList& timers)
{
    QJsonArray list;
    for (const Timer& timer : timers.timers()) {
        QJsonObject object;
        object.insert(QLatin1String("id"), static_cast<qint64>(timer.id));
        object.insert(QLatin1String("spell"), timer.definition.spellIndex);
        object.insert(QLatin1String("label"), QString::fromStdString(timer.definition.label));
        object.insert(QLatin1String("kind"), kindName(timer.definition.kind));
        object.insert(QLatin1String("period"), static_cast<qint64>(timer.definition.period));
        object.insert(QLatin1String("ends"), timer.definition.ends);
        object.insert(QLatin1String("warn"), static_cast<qint64>(timer.definition.warnBefore));
        object.insert(QLatin1String("sound"), timer.definition.sound);
        object.insert(QLatin1String("started"),
                      static_cast<qint64>(timer.started.time_since_epoch().count()));
        object.insert(QLatin1String("end"), timer.end);
        object.insert(QLatin1String("warned"), timer.warned);
        object.insert(QLatin1String("state"), stateName(timer.state));
        list.append(object);
    }
    QJsonObject root;
    root.insert(QLatin1String("format"), kFormat);
    root.insert(QLatin1String("timers"), list);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

LoadedTimers timersFromJson(const QByteArray& json)
{
    LoadedTimers loaded;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    const QJsonObject root = document.object();
    const QJsonValue list = root.value(QLatin1String("timers"));
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || root.value(QLatin1String("format")) != QJsonValue(kFormat) || !list.isArray()
        || static_cast<std::size_t>(list.toArray().size()) > kMostTimers) {
        loaded.unreadable = true;
        return loaded;
    }
    TimerList check;
    const QJsonArray array = list.toArray();
    for (const auto& value : array) {
        const std::optional<Timer> timer = timerFrom(value.toObject());
        // The list's own rules decide the rest: a known spell, times in range, ids once.
        if (timer && check.restore(*timer)) {
            loaded.timers.push_back(*timer);
        } else {
            ++loaded.leftOut;
        }
    }
    return loaded;
}

TimerStore::TimerStore(const QString& path)
    : file_(QFileInfo(path).absolutePath(), QFileInfo(path).fileName(), kLargestStateFile)
{}

QString TimerStore::defaultPath()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state)) {
        state = QDir::homePath() + QLatin1String("/.local/state");
    }
    return state + QLatin1String("/velmora/timers.json");
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QLatin1String("/timers.json");
#endif
}

LoadedTimers TimerStore::load() const
{
    const FileContents contents = file_.read();
    LoadedTimers loaded;
    loaded.problem = contents.problem;
    // An empty file is what a write cut short by a crash of the system may leave
    // on some file systems; it held no timers that the user could lose.
    if (contents.problem != FileProblem::None || contents.bytes.isEmpty()) {
        return loaded;
    }
    return timersFromJson(contents.bytes);
}

FileProblem TimerStore::save(const TimerList& timers) const
{
    return timers.anyRunning() ? file_.replace(timersToJson(timers)) : file_.remove();
}

}  // namespace velmora::ui
