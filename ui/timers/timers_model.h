#pragma once
// The tracked timers as a list for a view, in the keeper's order (ended first,
// then the soonest end first). The text of a row is made when it is asked for,
// with the time left at that moment: the view repaints each second without any
// change of the model, so a screen reader is told of nothing until it reads the
// row, and then reads the time left as it is.

#include <vector>

#include <QAbstractListModel>

#include "ui/timers/timer_list.h"

namespace velmora::ui {

class TimerKeeper;

class TimersModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int IdRole = Qt::UserRole + 1;

    TimersModel(const TimerKeeper* keeper, QObject* parent);

    // Takes the keeper's timers again, after one was added, removed or changed.
    void refresh();

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] TimerId idAt(int row) const;
    [[nodiscard]] int rowOf(TimerId id) const;

private:
    const TimerKeeper* keeper_;
    std::vector<Timer> rows_;
};

}  // namespace velmora::ui
