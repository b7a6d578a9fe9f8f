#include "ui/timers/timers_model.h"

#include <algorithm>
#include <utility>

#include "ui/timers/timer_keeper.h"
#include "ui/timers/timer_words.h"

namespace velmora::ui {

TimersModel::TimersModel(const TimerKeeper* keeper, QObject* parent)
    : QAbstractListModel(parent), keeper_(keeper), rows_(keeper->timers().ordered())
{}

// The same timers in the same order (a warning given, a recast counted on) change
// their rows in place: the view keeps its current row, and the screen reader the
// row object it is on, which a reset would delete. Any other change is a reset.
void TimersModel::refresh()
{
    std::vector<Timer> rows = keeper_->timers().ordered();
    const bool sameRows = std::equal(rows.begin(), rows.end(), rows_.begin(), rows_.end(),
                                     [](const Timer& a, const Timer& b) { return a.id == b.id; });
    if (sameRows) {
        rows_ = std::move(rows);
        if (!rows_.empty()) {
            emit dataChanged(index(0), index(rowCount() - 1));
        }
        return;
    }
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int TimersModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant TimersModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    const Timer& timer = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole: return TimerWords::row(timer, keeper_->now(), false);
    case Qt::AccessibleTextRole: return TimerWords::row(timer, keeper_->now(), true);
    case IdRole: return QVariant::fromValue<qulonglong>(timer.id);
    default: return {};
    }
}

TimerId TimersModel::idAt(int row) const
{
    // A row outside the list, such as the -1 of an invalid index, gives 0.
    return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].id : 0;
}

int TimersModel::rowOf(TimerId id) const
{
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (rows_[row].id == id) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

}  // namespace velmora::ui
