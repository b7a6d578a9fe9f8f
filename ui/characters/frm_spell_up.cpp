/*
 * Lists the spells as checkable rows and keeps the text below them in step with the checks. The
 * constructor makes the widgets in layout order, has fillSpells build the tree, and only then
 * listens for changes. From there each check takes one path: spellChecked reads the rows back
 * through checkedSpells into character_, showRound recomputes the round from it, and changed_
 * hands the new list to the opener. character_ is the window's own copy, so the opener learns of a
 * change only through changed_.
 */
#include "ui/characters/frm_spell_up.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/catalogue.h"
#include "core/spell_menu.h"
#include "core/spell_up.h"
#include "ui/language/qt_translate.h"
#include "ui/language/text_conversion.h"
#include "ui/numbers/window_font.h"
#include "words/failure_wording.h"
#include "words/spell_up_sentence.h"

namespace velmora::ui {
namespace {

constexpr int kSpellColumn = 0;
// Holds the spell's catalogue index on its row, so that checkedSpells never has to work back from
// a caption.
constexpr int kIndexRole = Qt::UserRole;

// A menu caption without its access-key ampersand.
QString shownCaption(std::string_view caption)
{
    QString text = fromUtf8(caption);
    return text.remove(QLatin1Char('&'));
}

}  // namespace

frmSpellUp::frmSpellUp(const Character& character, char separator,
                       std::function<void(std::vector<int>)> changed, QWidget* parent)
    : QDialog(parent), character_(character), separator_(separator), changed_(std::move(changed))
{
    setObjectName(QStringLiteral("frmSpellUp"));
    //: The Spell-up window's title; %1 is the character's name.
    setWindowTitle(tr("Spell-up for %1").arg(fromUtf8(character.name)));
    setFont(windowFont());
    auto* layout = new QVBoxLayout(this);
    //: Above the spell-up's list: the entries its figures are computed for.
    lblEntries = new QLabel(
        tr("Circle level %1, casts %2").arg(fromUtf8(character.circle), fromUtf8(character.casts)), this);
    lblEntries->setObjectName(QStringLiteral("lblEntries"));
    lblEntries->setTextFormat(Qt::PlainText);
    layout->addWidget(lblEntries);

    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): made in layout order
    treSpells = new QTreeWidget(this);
    treSpells->setObjectName(QStringLiteral("treSpells"));
    //: What a screen reader calls the list of spells to check for the spell-up.
    treSpells->setAccessibleName(tr("Spells of the spell-up"));
    //: The spell-up list's columns.
    treSpells->setHeaderLabels({tr("Spell"), tr("Mana"), tr("Minutes a cast"), tr("Casts in 4 hours")});
    treSpells->setRootIsDecorated(true);
    treSpells->setUniformRowHeights(true);
    layout->addWidget(treSpells, 1);
    fillSpells();

    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): made in layout order
    lblRound = new QLabel(this);
    lblRound->setObjectName(QStringLiteral("lblRound"));
    // The sentence carries the character's name, the player's own text: as plain text, a "<b>" in
    // it shows as typed.
    lblRound->setTextFormat(Qt::PlainText);
    lblRound->setWordWrap(true);
    lblRound->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Must follow setTextInteractionFlags, which sets the focus policy itself, to click only for
    // these flags; strong focus lets Tab reach the label too.
    lblRound->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(lblRound);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    //: Starts timers for every spell of the spell-up; the ampersand marks the access key.
    cmdTrack = buttons->addButton(tr("&Track the spell-up"), QDialogButtonBox::ActionRole);
    cmdTrack->setObjectName(QStringLiteral("cmdTrack"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Connected after fillSpells, because setting a row's text or check state emits itemChanged as
    // well: any earlier, filling the tree would call changed_ with half-built lists and showRound
    // before its label exists.
    connect(treSpells, &QTreeWidget::itemChanged, this, &frmSpellUp::spellChecked);
    showRound();
    resize(sizeHint().expandedTo(QSize(560, 520)));
    treSpells->setFocus();
}

// Walks the submenus twice with the same filter: once to gather the indices for a single
// computation, once to make the rows. Both walks must skip the same submenus, since results are
// matched to rows by position alone.
void frmSpellUp::fillSpells()
{
    // Every row computed at once: the figures show for spells not yet checked too,
    // so that a player sees what a spell would add.
    std::vector<int> every;
    for (const SpellSubmenu& submenu : spellSubmenus()) {
        if (submenu.shown) {
            for (const SpellMenuItem& item : submenu.items) {
                every.push_back(item.index);
            }
        }
    }
    const SpellUpRound all = computeSpellUp(every, character_.circle, character_.casts, separator_);
    const words::Translate translate = qtTranslate();
    std::size_t at = 0;
    for (const SpellSubmenu& submenu : spellSubmenus()) {
        if (!submenu.shown) {
            continue;
        }
        auto* group = new QTreeWidgetItem(treSpells, {shownCaption(submenu.caption)});
        group->setFlags(Qt::ItemIsEnabled);
        for (const SpellMenuItem& item : submenu.items) {
            // Relies on one result for each index, in the order given: after a first shown submenu
            // of 3 spells, the next one's first row takes all.spells[3].
            const SpellUpSpell& spell = all.spells[at++];
            auto* row = new QTreeWidgetItem(group, {shownCaption(item.caption)});
            row->setData(kSpellColumn, kIndexRole, item.index);
            row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            const bool checked = std::find(character_.spellUp.begin(), character_.spellUp.end(), item.index)
                                 != character_.spellUp.end();
            row->setCheckState(kSpellColumn, checked ? Qt::Checked : Qt::Unchecked);
            if (spell.shown) {
                row->setText(1, fromUtf8(spell.shown->mana));
                row->setText(2, fromUtf8(spell.shown->length));
                row->setText(3, fromUtf8(spell.shown->castsPer4Hours));
            } else {
                // A result without figures must carry a failure, which is dereferenced here. The
                // cell stays short; the full reason goes to the tooltip and to the text a screen
                // reader reads for the cell.
                const QString failure = fromUtf8(
                    words::failureWording(*spell.failure, spellRule(item.index).description, translate).text);
                //: In the spell-up list, for a spell that cannot be computed at these entries.
                row->setText(1, tr("cannot be computed"));
                row->setToolTip(1, failure);
                row->setData(1, Qt::AccessibleTextRole, failure);
            }
        }
    }
    // Expanded before the columns are sized, because rows under a collapsed group do not count
    // towards a column's width.
    treSpells->expandAll();
    for (int column = 0; column < treSpells->columnCount(); ++column) {
        treSpells->resizeColumnToContents(column);
    }
}

// Goes through the rows from top to bottom, so the result is in menu order whatever the order of
// checking: the third row checked before the first still comes after it.
std::vector<int> frmSpellUp::checkedSpells() const
{
    std::vector<int> indices;
    for (int g = 0; g < treSpells->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = treSpells->topLevelItem(g);
        for (int r = 0; r < group->childCount(); ++r) {
            if (group->child(r)->checkState(kSpellColumn) == Qt::Checked) {
                indices.push_back(group->child(r)->data(kSpellColumn, kIndexRole).toInt());
            }
        }
    }
    return indices;
}

void frmSpellUp::spellChecked(QTreeWidgetItem* item)
{
    if (item->parent() == nullptr) {
        return;
    }
    // Stored before showRound, which computes from character_. The whole list is read again
    // instead of adding or removing one index, so it cannot drift from the rows or hold a row
    // twice.
    character_.spellUp = checkedSpells();
    showRound();
    changed_(character_.spellUp);
}

void frmSpellUp::showRound()
{
    const SpellUpRound round =
        computeSpellUp(character_.spellUp, character_.circle, character_.casts, separator_);
    const words::Translate translate = qtTranslate();
    QString text = fromUtf8(words::spellUpSentence(character_.name, round, translate));
    const std::string ends = words::spellUpEndOrder(round, translate);
    if (!ends.empty()) {
        text += QLatin1Char('\n') + fromUtf8(ends);
    }
    lblRound->setText(text);
    // With no spell in the end order there is nothing to track, as when no row is checked.
    cmdTrack->setEnabled(!round.endOrder.empty());
}

}  // namespace velmora::ui
