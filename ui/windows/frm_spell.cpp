#include "ui/windows/frm_spell.h"

#include <array>
#include <string_view>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/shown_text.h"
#include "ui/language/locale_separator.h"
#include "ui/language/text_conversion.h"
#include "ui/numbers/result_label.h"
#include "ui/numbers/twips.h"
#include "ui/numbers/window_font.h"
#include "ui/pictures/lazy_icon.h"
#include "ui/pictures/pictures.h"
#include "ui/platform/window_hints.h"
#include "ui/speech/accessible_roles.h"
#include "ui/speech/announcer.h"
#include "ui/speech/entry_accessible.h"
#include "ui/speech/result_sentence.h"
#include "ui/speech/select_on_focus.h"
#include "ui/speech/speech_events.h"
#include "ui/windows/failure_box.h"
#include "ui/windows/failure_message.h"
#include "ui/windows/frm_about.h"
#include "ui/windows/spell_menu.h"
#include "ui/windows/window_placement.h"
#include "velmora/version.h"

namespace velmora::ui {
namespace {

// The outer size, frame and title bar included.
constexpr QSize kOuterSize = twips::size(5130, 3600);

// The catalogue writes "N/A" for a result a spell does not have; the field shows it
// in the user's language. Every other text is a number or a spell's name.
QString shownValue(const QString& value)
{
    if (value == QLatin1String("N/A")) {
        //: Shown in a result field for a result the spell does not have ("not
        //: applicable"); keep it about as short.
        return frmSpell::tr("N/A");
    }
    return value;
}

// A caption that sizes itself to its text, growing from its top-left corner.
QLabel* caption(const char* name, const QString& text, QPoint place, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(place);
    label->adjustSize();
    return label;
}

ResultLabel* result(const char* name, const QString& captionText, ResultLabel::Sizing sizing, QRect place,
                    QWidget* parent)
{
    auto* label = new ResultLabel(captionText, sizing, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

QLineEdit* entry(const char* name, const QString& accessibleName, QRect place, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setAccessibleName(accessibleName);
    field->setGeometry(place);
    // The value row beside the fields ("19 Minutes") starts at their top edge: text
    // at the top lines up with it, as close as the field's frame and margin allow
    // (2 pixels lower), where centred text would sit 10 pixels below it.
    field->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return field;
}

}  // namespace

frmSpell::frmSpell(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSpell"));
    registerPictures();
    setWindowTitle(QLatin1String(program::kTitle));
    setWindowIcon(lazyIcon(QStringLiteral(":/velmora/velmora-32.png")));
    setFont(windowFont());
    installEntryAccessibility();
    installAccessibleRoles();
    installSpeechEvents();
    useWindowFontInPopups();
    // After the accessibility factories are installed, so not among the member initializers.
    announcer_ = new Announcer(this);  // NOLINT(cppcoreguidelines-prefer-member-initializer)
    createControls();
    createMenus();
    createSpeechKeys();
    createTimerKeys();
    startUp();
    // The entry field the user was in, to go back to when About closes: while a
    // menu or the menu bar has the keyboard, the window's own focus widget is not
    // the field.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        if (now == txtCircle || now == txtCasts) {
            lastField_ = qobject_cast<QLineEdit*>(now);
        }
    });
}

// Closing the window while it is destroyed moves the focus, and QApplication
// reports that to the lambda above after frmSpell's own members are gone, before
// ~QObject would cut the connection.
frmSpell::~frmSpell()
{
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// Places are those of the designed form, in twips from the top-left corner of the
// client area below the menu bar.
void frmSpell::createControls()
{
    using Sizing = ResultLabel::Sizing;
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmSpellClient"));
    setCentralWidget(client);

    // Left column: the description and the circle level.
    //: The caption above the chosen spell's description. Every caption of the
    //: main window must fit its place in the window's font, which is about as
    //: wide as the English text: the translation test measures each one.
    Label1 = caption("Label1", tr("Spell:"), twips::point(120, 0), client);
    //: What a screen reader calls the spell's description, before its text.
    lblSpellName =
        result("lblSpellName", tr("Spell"), Sizing::Fixed, twips::rect(120, 360, 1665, 555), client);
    lblSpellName->setWordWrap(true);
    //: The caption above the circle level entry field.
    Label2 = caption("Label2", tr("Circle Level:"), twips::point(120, 1080), client);
    //: What a screen reader calls the circle level entry field.
    txtCircle = entry("txtCircle", tr("Circle Level"), twips::rect(120, 1440, 1455, 495), client);
    Label2->setBuddy(txtCircle);

    // Middle column: casts per 4 hours, the number of casts, the total time.
    //: The caption of the result: how many casts of the spell fill four hours.
    Label5 = caption("Label5", tr("Casts / 4 Hours:"), twips::point(1920, 0), client);
    //: What a screen reader calls the result of casts per four hours, before its number.
    lbl4Hours =
        result("lbl4Hours", tr("Casts / 4 Hours"), Sizing::ToText, twips::rect(1920, 360, 555, 195), client);
    //: The caption above the entry field for the number of casts.
    Label3 = caption("Label3", tr("Casts:"), twips::point(1920, 1080), client);
    //: What a screen reader calls the entry field for the number of casts.
    txtCasts = entry("txtCasts", tr("Casts"), twips::rect(1920, 1440, 1455, 495), client);
    Label3->setBuddy(txtCasts);
    //: The caption of the result: the time all the casts take together.
    Label6 = caption("Label6", tr("Total Time:"), twips::point(1920, 2160), client);
    //: What a screen reader calls the total time result, before its number.
    lblTotal = result("lblTotal", tr("Total Time"), Sizing::Fixed, twips::rect(1920, 2520, 525, 195), client);
    //: The unit after a number of minutes: the total time, the length per cast.
    Label4 = caption("Label4", tr("Minutes"), twips::point(2400, 2520), client);

    // Right column: mana and length per cast.
    //: The caption of the result: the mana one cast costs.
    Label8 = caption("Label8", tr("Mana / Cast:"), twips::point(3600, 0), client);
    //: What a screen reader calls the mana result, before its number.
    lblMana = result("lblMana", tr("Mana / Cast"), Sizing::ToText, twips::rect(3600, 360, 1050, 195), client);
    //: The caption of the result: how many minutes one cast lasts.
    Label7 = caption("Label7", tr("Length / Cast:"), twips::point(3600, 1080), client);
    //: What a screen reader calls the length result, before its number.
    lblLength =
        result("lblLength", tr("Length / Cast"), Sizing::Fixed, twips::rect(3600, 1440, 525, 195), client);
    //: The unit after a number of minutes: the total time, the length per cast.
    Label9 = caption("Label9", tr("Minutes"), twips::point(4080, 1440), client);

    // Each result's room ends before what stands to its right. The fixed ones are
    // designed 3 pixels wider than the room before their "Minutes", which moves
    // right for a longer value: nothing else stands in their rows.
    lbl4Hours->setRoomUntil(lblMana);
    lblTotal->setUnit(Label4);
    lblLength->setUnit(Label9);
    lblMana->setRoomUntil(nullptr);
    const QChar separator = QLatin1Char(decimalSeparator(QLocale::system()));
    for (ResultLabel* label : {lbl4Hours, lblTotal, lblMana, lblLength}) {
        label->setDecimalSeparator(separator);
    }

    // Each caption labels its result, so that the result's name is its value alone.
    // A screen reader reads the caption's fuller form where a translation has to
    // shorten the visible one.
    const std::array<std::pair<QLabel*, ResultLabel*>, 5> captioned{{{Label1, lblSpellName},
                                                                     {Label5, lbl4Hours},
                                                                     {Label6, lblTotal},
                                                                     {Label8, lblMana},
                                                                     {Label7, lblLength}}};
    for (const auto& [captionLabel, resultLabel] : captioned) {
        captionLabel->setBuddy(resultLabel);
        captionLabel->setAccessibleName(resultLabel->caption());
    }
    // A screen reader names a field after the caption that labels it, so the
    // captions of the fields carry the fields' full names too ("Anzahl der Zauber"
    // where the caption shows "Anzahl:").
    Label2->setAccessibleName(txtCircle->accessibleName());
    Label3->setAccessibleName(txtCasts->accessibleName());
    for (QLineEdit* field : {txtCircle, txtCasts}) {
        connect(field, &QLineEdit::textChanged, this, &frmSpell::entryChanged);
    }

    setTabOrder(txtCircle, txtCasts);
    new SelectOnFocus(txtCircle);
    auto* castsFocus = new SelectOnFocus(txtCasts);
    connect(castsFocus, &SelectOnFocus::left, txtCircle, &QLineEdit::selectAll);
}

void frmSpell::createMenus()
{
    QMenuBar* bar = menuBar();
    // A global menu service would take the menu out of the window.
    bar->setNativeMenuBar(false);

    //: The menu of all spells. Its submenus ("Cleric Circle (&300's)") and the
    //: spells in them are names in the game, the same in every language, so they
    //: are not offered for translation. The ampersand marks the access key (Alt
    //: with the next letter); it must differ from the About menu's.
    mnuSpellS = bar->addMenu(tr("&Spells"));
    mnuSpellS->setObjectName(QStringLiteral("mnuSpellS"));
    mnuSpellS->menuAction()->setObjectName(QStringLiteral("mnuSpellS"));
    // The submenus' captions and the items' spell names are the game's own names,
    // never translated; see the &Spells translator comment.
    for (const SpellSubmenu& submenu : spellSubmenus()) {
        QMenu* menu = mnuSpellS->addMenu(fromUtf8(submenu.caption));
        menu->setObjectName(fromUtf8(submenu.name));
        menu->menuAction()->setObjectName(fromUtf8(submenu.name));
        if (!submenu.shown) {
            menu->menuAction()->setVisible(false);
            menu->menuAction()->setEnabled(false);
        }
        for (const SpellMenuItem& item : submenu.items) {
            QAction* action = menu->addAction(fromUtf8(item.caption));
            action->setObjectName(fromUtf8(item.name));
            action->setData(item.index);
        }
    }
    // Every item of every submenu reaches the Spells menu's own signal.
    connect(mnuSpellS, &QMenu::triggered, this, &frmSpell::chooseSpell);

    mnuSpace = bar->addAction(QString());
    mnuSpace->setObjectName(QStringLiteral("mnuSpace"));
    mnuSpace->setEnabled(false);

    //: The menu bar's command that opens the About window. The ampersand marks
    //: the access key; it must differ from the Spells menu's.
    mnuAbout = bar->addAction(tr("&About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    connect(mnuAbout, &QAction::triggered, this, &frmSpell::openAbout);
}

// Two keys for a screen-reader user, not on any menu: one speaks the last result
// sentence again, one copies it to the clipboard as plain text. Neither is taken
// by a line edit or by Orca, whose own keys all use its Insert or Caps Lock
// modifier or the keypad.
void frmSpell::createSpeechKeys()
{
    actRepeatResult = new QAction(tr("Repeat the last result"), this);
    actRepeatResult->setObjectName(QStringLiteral("actRepeatResult"));
    actRepeatResult->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(actRepeatResult, &QAction::triggered, this, &frmSpell::repeatResult);
    addAction(actRepeatResult);

    // F10 opens the first menu of the bar, as it does across the desktop.
    actSpellsMenu = new QAction(tr("Open the Spells menu"), this);
    actSpellsMenu->setObjectName(QStringLiteral("actSpellsMenu"));
    actSpellsMenu->setShortcut(QKeySequence(Qt::Key_F10));
    connect(actSpellsMenu, &QAction::triggered, this, &frmSpell::openSpellsMenu);
    addAction(actSpellsMenu);

    actCopyResult = new QAction(tr("Copy the last result"), this);
    actCopyResult->setObjectName(QStringLiteral("actCopyResult"));
    actCopyResult->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(actCopyResult, &QAction::triggered, this, &frmSpell::copyResult);
    addAction(actCopyResult);

    // The menu bar holds only Spells, a gap and About; the entry fields' own context
    // menus carry the copy, below their standard entries.
    txtCircle->installEventFilter(this);
    txtCasts->installEventFilter(this);
}

bool frmSpell::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    auto* request = dynamic_cast<QContextMenuEvent*>(event);
    if (request != nullptr && (field == txtCircle || field == txtCasts)) {
        QMenu* menu = field->createStandardContextMenu();
        menu->setObjectName(QStringLiteral("mnuEntryContext"));
        menu->addSeparator();
        menu->addAction(actTrackCast);
        menu->addAction(actShowTimers);
        menu->addAction(actCopyResult);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(request->globalPos());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// As Alt+S does it: the menu open with its first entry highlighted and that
// entry's submenu still closed. QMenu::setActiveAction would open the submenu; the
// Down key on a menu with nothing highlighted highlights the first entry alone.
void frmSpell::openSpellsMenu()
{
    menuBar()->setActiveAction(mnuSpellS->menuAction());
    if (mnuSpellS->isVisible() && mnuSpellS->activeAction() == nullptr) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(mnuSpellS, &down);
    }
}

void frmSpell::remember(const QString& sentence, bool failed, const QString& circleText,
                        const QString& castsText)
{
    lastSentence_ = sentence;
    lastFailed_ = failed;
    lastCircleText_ = circleText;
    lastCastsText_ = castsText;
}

// The fields still hold the texts the last sentence was said for. Typed back to
// them, it holds again: the results are a function of the texts alone.
bool frmSpell::lastSentenceHolds() const
{
    return txtCircle->text() == lastCircleText_ && txtCasts->text() == lastCastsText_;
}

// The window goes on showing the last results after an entry changes (they change
// only with a choice), but what is spoken must never pass them off as the results
// of the new entries: the field stops carrying the sentence at once.
void frmSpell::entryChanged()
{
    if (!lastSentence_.isEmpty() && !lastSentenceHolds()) {
        announcer_->withdraw();
    }
}

//: Said by the repeat and copy keys when an entry field has changed since the
//: last choice, whose result the window still shows.
static const char* const kEntriesChanged =
    QT_TRANSLATE_NOOP("velmora::ui::frmSpell", "The entries have changed since the last choice. "
                                               "Choose a spell again for their result.");

void frmSpell::repeatResult()
{
    if (lastSentence_.isEmpty()) {
        announcer_->now(tr("No spell has been chosen yet."));
    } else if (!lastSentenceHolds()) {
        announcer_->now(tr(kEntriesChanged));
    } else {
        announcer_->now(lastSentence_);
    }
}

void frmSpell::copyResult()
{
    if (lastSentence_.isEmpty()) {
        announcer_->now(tr("No spell has been chosen yet."));
    } else if (!lastSentenceHolds()) {
        announcer_->now(tr(kEntriesChanged));
    } else if (lastFailed_) {
        //: Said by the copy key after a choice that could not be computed.
        announcer_->now(tr("The last choice could not be computed: nothing was copied."));
    } else {
        QGuiApplication::clipboard()->setText(lastSentence_);
        announcer_->now(tr("Copied: %1").arg(lastSentence_));
    }
}

void frmSpell::startUp()
{
    auto* placement = new WindowPlacement(this, kOuterSize, WindowPlacement::Fixed::OuterSize);
    placement->apply();

    txtCircle->setText(QStringLiteral("0"));
    txtCasts->setText(QStringLiteral("0"));
    for (ResultLabel* label : {lblMana, lbl4Hours, lblTotal, lblLength}) {
        label->setValue(QStringLiteral("0"));
    }
    //: Shown where the chosen spell's description goes, until a spell is chosen.
    //: It wraps inside a box of two lines of about 110 pixels.
    lblSpellName->setValue(tr("Spell Description"));

    // The focus goes to txtCircle when the window first activates, for a reason
    // that selects nothing; a selection made now is kept until then.
    txtCircle->setFocus();
    txtCircle->selectAll();
}

// Shown at start and again when About closes: both times it takes the keyboard.
void frmSpell::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    platform::windowHints()->takeKeyboard(this);
}

// What the mouse and the keys can reach: an enabled, visible item whose submenus
// are all enabled and visible, while About is not open. A screen reader's Press
// reaches every item, also the hidden (712) and the items of the main window
// hidden behind About; those choose nothing.
bool frmSpell::canChoose(const QAction* action) const
{
    if (about_ != nullptr || !action->isEnabled() || !action->isVisible()) {
        return false;
    }
    for (const auto* menu = qobject_cast<const QMenu*>(action->parent());
         menu != nullptr && menu != mnuSpellS; menu = qobject_cast<const QMenu*>(menu->parent())) {
        if (!menu->menuAction()->isEnabled() || !menu->menuAction()->isVisible()) {
            return false;
        }
    }
    return true;
}

void frmSpell::chooseSpell(QAction* action)
{
    bool isItem = false;
    const int index = action->data().toInt(&isItem);
    if (!isItem || !canChoose(action)) {
        return;
    }
    closeSpellsMenu();
    const SpellRule& rule = spellRule(index);
    const QString circleText = txtCircle->text();
    const QString castsText = txtCasts->text();
    const char separator = decimalSeparator(QLocale::system());
    try {
        // Every text is computed before any field changes, so a failure leaves
        // every field as it was.
        const ResultTexts texts = shownTexts(
            rule, runCalculationCycle(rule, circleText.toStdString(), castsText.toStdString(), separator),
            separator);
        showResults(texts, circleText, castsText);
        lastChoice_ = {index, circleText, castsText, separator};
    } catch (const CalculationFailure& failure) {
        showFailure(failure, rule, circleText, castsText, separator);
    }
}

// Choosing an item with the mouse or the keyboard closes the menus before the
// choice arrives; an item pressed through its accessible action (a screen
// reader's "click") is triggered with the menus left open.
void frmSpell::closeSpellsMenu()
{
    for (QMenu* submenu : mnuSpellS->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        submenu->hide();
    }
    mnuSpellS->hide();
}

void frmSpell::showResults(const ResultTexts& texts, const QString& circleText, const QString& castsText)
{
    const ShownResults shown{fromUtf8(texts.description), fromUtf8(texts.mana), fromUtf8(texts.length),
                             fromUtf8(texts.castsPer4Hours), fromUtf8(texts.total)};
    // The spell's description is a name in the game, never translated.
    lblSpellName->setValue(shown.description);
    lblMana->setValue(shownValue(shown.mana));
    lblLength->setValue(shownValue(shown.length));
    lbl4Hours->setValue(shownValue(shown.castsPer4Hours));
    lblTotal->setValue(shownValue(shown.total));
    // The sentence words a result the spell does not have in a phrase of its own.
    remember(resultSentence(shown), false, circleText, castsText);
    announcer_->afterFocusReturns(lastSentence_);
}

void frmSpell::showFailure(const CalculationFailure& failure, const SpellRule& rule,
                           const QString& circleText, const QString& castsText, char separator)
{
    const FailureMessage message =
        failureMessage(failure, circleText, castsText, fromUtf8(rule.description), separator);
    fieldToFix_ = message.field == EntryField::Casts ? txtCasts : txtCircle;
    // The box says it when it opens; the repeat key says it again.
    remember(message.text + QLatin1Char(' ') + message.informative, true, circleText, castsText);

    FailureBox* box = failureBox();
    box->setMessage(message.text, message.informative);
    box->open();
    box->activateWindow();
}

// One box serves every failure. A box made anew for each would cost memory every
// time that is never given back: under X, Qt 6.4 keeps about 2 KiB per box (its
// standard button's icon), which a user who fails often would notice in the end.
FailureBox* frmSpell::failureBox()
{
    if (failureBox_ == nullptr) {
        failureBox_ = new FailureBox(this);
        connect(failureBox_, &QDialog::finished, this, &frmSpell::returnToFieldToFix);
    }
    return failureBox_;
}

void frmSpell::returnToFieldToFix()
{
    activateWindow();
    if (fieldToFix_ != nullptr) {
        fieldToFix_->setFocus(Qt::OtherFocusReason);
        fieldToFix_->selectAll();
        fieldToFix_ = nullptr;
    }
}

// Only one of the two windows is ever shown: About cannot open from a hidden main
// window (a screen reader can still press its menu entry) nor a second time.
void frmSpell::openAbout()
{
    if (about_ != nullptr) {
        return;
    }
    hide();
    about_ = new frmAbout(this);
    connect(about_, &QDialog::finished, this, &frmSpell::aboutClosed);
    about_->show();
}

// However About was opened (Alt+A, or from the menu bar with the arrows, which
// leaves the menu bar holding the keyboard), the field the user was in gets the
// focus back, with its text selected.
void frmSpell::aboutClosed()
{
    about_ = nullptr;
    show();
    // The window is activated some time after it is shown, and the activation can
    // clear a selection made before it: the field is selected again then.
    backToFieldOnActivation_ = true;
    backToField();
}

void frmSpell::backToField()
{
    QLineEdit* field = lastField_ != nullptr ? lastField_.data() : txtCircle;
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void frmSpell::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && backToFieldOnActivation_) {
        backToFieldOnActivation_ = false;
        backToField();
    }
}

}  // namespace velmora::ui
