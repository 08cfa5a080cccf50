// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The run history as the program holds it: the lines of Historie.txt, newest first. A list
// view shows it through this model, so a history of fifty thousand runs costs a string each
// and no widget per line; the exit save and the chart read the lines from here.

#include <QAbstractListModel>
#include <QStringList>

class RunHistoryModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit RunHistoryModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QStringList& lines() const { return lines_; }
    void setLines(QStringList lines);
    // A run just saved goes on top.
    void prepend(const QString& line);

private:
    QStringList lines_;
};
