#include "ui/windows/frm_spell.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>

#include "ui/characters/main_window_characters.h"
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
#include "ui/speech/speech_events.h"
#include "ui/timers/main_window_timers.h"
#include "ui/windows/failure_box.h"
#include "ui/windows/frm_about.h"
#include "ui/windows/spell_menu.h"
#include "ui/windows/window_placement.h"
#include "velmora/version.h"

namespace velmora::ui {
namespace {

// The outer size, frame and title bar included.
constexpr QSize kOuterSize = twips::size(5130, 3600);

}  // namespace

frmSpell::frmSpell(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      choice_({[this](const ShownResults& shown) { showResults(shown); },
               [this](const FailureMessage& message) { showFailure(message); },
               [this](const QString& sentence) { announcer_->afterFocusReturns(sentence); }})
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
    createCharacters();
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

void frmSpell::createTimerKeys()
{
    timers_ = std::make_unique<MainWindowTimers>(this, announcer_);
    // A cast is tracked only for the entries in the fields; otherwise the key says
    // why there is none, in the repeat key's words, and opens nothing.
    connect(timers_->trackCastAction(), &QAction::triggered, this, [this] {
        const LastChoice& last = choice_.last();
        if (last.standing(txtCircle->text(), txtCasts->text()) == LastChoice::Standing::Holds) {
            timers_->track(last);
        } else {
            repeatResult();
        }
    });
    addAction(timers_->trackCastAction());
    addAction(timers_->showTimersAction());
    addAction(timers_->timeLeftAction());
}

void frmSpell::createCharacters()
{
    characters_ = std::make_unique<MainWindowCharacters>(
        this, announcer_, timers_.get(),
        MainWindowCharacters::Entries{
            [this] { return txtCircle->text(); }, [this] { return txtCasts->text(); },
            [] { return decimalSeparator(QLocale::system()); },
            [this](const QString& circle, const QString& casts) {
                txtCircle->setText(circle);
                txtCasts->setText(casts);
            },
            [this](const QString& name) {
                //: The main window's title while a character is chosen; %1 is its name.
                setWindowTitle(name.isEmpty() ? QLatin1String(program::kTitle)
                                              : tr("%1 – %2").arg(QLatin1String(program::kTitle), name));
            }});
    // After Spells, before About.
    menuBar()->insertMenu(mnuSpace, characters_->menu());
    addAction(characters_->sayRoundAction());
    addAction(characters_->trackRoundAction());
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
    choice_.choose(index, {txtCircle->text(), txtCasts->text(), decimalSeparator(QLocale::system())});
    if (choice_.last().standing(txtCircle->text(), txtCasts->text()) == LastChoice::Standing::Holds) {
        characters_->computed(txtCircle->text(), txtCasts->text());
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

void frmSpell::showFailure(const FailureMessage& message)
{
    fieldToFix_ = message.field == EntryField::Casts ? txtCasts : txtCircle;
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
