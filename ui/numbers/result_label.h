#pragma once
// ui/numbers/: how a result is shown: fitting and shortening a number into its place,
// the result labels, the window font, and the twips the layout is written in.
//
// A label that shows a result and tells assistive technology about it.
//
// Qt gives a QLabel no text interface: a screen reader reads its accessible name,
// which is the whole value, also when it is painted shortened. The caption beside
// it is the label whose buddy it is, so a screen reader relates the two; the
// caption is not repeated in the name. (Orca does not speak a renamed label at
// all: the main window speaks each choice as one sentence.)
//
// A result never shows a cut number. Its room ends a space before the next thing
// to its right (the next column) or, with nothing there, at the window's margin.
// A result with a unit after it ("19 Minutes") keeps the unit at its designed
// place while the value fits before it; a longer value takes the free room of its
// row, and the unit moves right to stay a space after it, as far as the window's
// margin allows. Only a value too long even for that is painted shortened
// (elideNumber, which keeps a number's magnitude) and its whole text is the
// tooltip; text() and the accessible name always hold the whole value. A label
// that sizes itself to its text grows no further than its room.
//
// The value can be selected with the mouse, which also fills the X primary
// selection; the labels take no keyboard focus, so the tab order and the look stay
// as they are. A selectable QLabel keeps its text in a text document of its own,
// laid out again for every value, which for the five results is a noticeable part
// of the program's start: a label becomes selectable when the pointer first comes
// to it (its Enter, or any mouse event should none come first), so before the
// press that starts a selection. Its context menu copies the selection, or the whole value when
// nothing is selected, also when the value is shown shortened.

#include <QLabel>
#include <QPointer>
#include <QString>

namespace velmora::ui {

class ResultLabel : public QLabel {
    Q_OBJECT

public:
    enum class Sizing {
        ToText,  // grows and shrinks with its text from its top-left corner
        Fixed,   // keeps its size and shows what fits
    };

    ResultLabel(QString caption, Sizing sizing, QWidget* parent);

    void setValue(const QString& value);

    // The room ends a space before `neighbour`'s left edge; with none, at the
    // parent's right edge less the window's margin.
    void setRoomUntil(QWidget* neighbour);

    // `unit` follows the value a space after it, never left of where it stands now.
    void setUnit(QWidget* unit);

    // The decimal separator the values are written with, which elision keeps.
    void setDecimalSeparator(QChar separator);

    [[nodiscard]] const QString& caption() const noexcept { return caption_; }

    // The width, from the label's left edge, that its painted text may take.
    [[nodiscard]] int room() const;

    // What is painted: the value itself, or the value shortened with an ellipsis.
    [[nodiscard]] QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void fitToRoom();
    void placeUnit(int shownWidth);
    [[nodiscard]] int space() const;
    void setSelectable(bool selectable);
    void applyInteraction();
    void copyValue() const;

    QString caption_;
    Sizing sizing_;
    QPointer<QWidget> neighbour_;
    QPointer<QWidget> unit_;
    int designedWidth_ = 0;
    int designedUnitX_ = 0;
    QChar separator_ = QLatin1Char('.');
    int fittedRoom_ = -1;       // room() when the value was last fitted to it
    bool selectable_ = false;   // the value as shown may be selected
    bool pointerCame_ = false;  // the mouse has been on the label
};

}  // namespace velmora::ui
