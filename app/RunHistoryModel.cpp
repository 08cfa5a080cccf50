// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RunHistoryModel.h"

#include "platform/TempikError.h"

// Serves the history lines to a view as a flat list, reading them through the loader at the first
// question and not when the loader is set. Row count, data and lines() all go through load(), so
// whichever comes first does the reading; prepend() and setDisplayText() signal changed rows only
// once that has happened.
RunHistoryModel::RunHistoryModel(QObject* parent) : QAbstractListModel(parent) {}

void RunHistoryModel::setLoader(Loader loader) {
    beginResetModel();
    loader_ = std::move(loader);
    lines_.clear();
    loaded_ = false;
    endResetModel();
}

void RunHistoryModel::setDisplayText(DisplayText text) {
    displayText_ = std::move(text);
    if (loaded_ && !lines_.isEmpty())
        emit dataChanged(index(0), index(int(lines_.size()) - 1));
}

int RunHistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(lines().size());
}

QVariant RunHistoryModel::data(const QModelIndex& index, int role) const {
    // The call of lines() in this check also triggers the load, so lines_ can be read directly
    // below.
    if (!index.isValid() || index.row() >= lines().size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        const QString& line = lines_.at(index.row());
        return displayText_ ? displayText_(line) : line;
    }
    return {};
}

const QStringList& RunHistoryModel::lines() const {
    load();
    return lines_;
}

void RunHistoryModel::prepend(const QString& line) {
    if (!loaded_)
        return;
    beginInsertRows(QModelIndex(), 0, 0);
    lines_.prepend(line);
    endInsertRows();
}

// Whoever asks first has seen no rows yet, so the lines appear without a signal: a view's
// first question is how many there are.
void RunHistoryModel::load() const {
    if (loaded_)
        return;
    // Set before the loader runs: a failed read leaves the list empty and is not tried again until
    // setLoader() clears the flag.
    loaded_ = true;
    try {
        lines_ = loader_();
    } catch (const TempikError& e) {
        auto* self = const_cast<RunHistoryModel*>(this);
        QMetaObject::invokeMethod(
            self, [self, text = e.text()] { emit self->loadFailed(text); }, Qt::QueuedConnection);
    }
}
