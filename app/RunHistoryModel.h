// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The run history as the program shows it: the lines of Historie.txt, newest first, each
// shown with what else is known of its run. A list view shows it through this model, so a
// long history costs a string per line and no widget; the chart reads the lines from here
// too. The lines are read from the file only when something first asks for them (the list
// when the window is built, the chart): a start hidden in the tray and the exit save, which
// puts its line on top of the file itself, never hold the history in memory.

#include <QAbstractListModel>
#include <QStringList>

#include <functional>

class RunHistoryModel : public QAbstractListModel {
    Q_OBJECT
public:
    // Reads the history's lines, newest first; throws TempikError when it cannot.
    using Loader = std::function<QStringList()>;

    explicit RunHistoryModel(QObject* parent = nullptr);

    // From now on the lines come from `loader`, at the first question; until a loader is
    // set there are none.
    void setLoader(Loader loader);
    // What the list shows for a line (the line itself until one is set); lines() stays the
    // lines as the file holds them.
    using DisplayText = std::function<QString(const QString& line)>;
    void setDisplayText(DisplayText text);
    bool isLoaded() const { return loaded_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    const QStringList& lines() const;
    // Reads the lines now, unless they have been read: a list built to show them may not
    // ask until it is first laid out.
    void load() const;

    // A run just saved, whose line the file now holds on top. Lines not read yet will be
    // read with it, so only lines already read take it.
    void prepend(const QString& line);

signals:
    // The lines could not be read (the list stays empty); `text` names the file. Sent
    // after the question that read them has been answered.
    void loadFailed(const QString& text);

private:
    Loader loader_;
    DisplayText displayText_;
    // Read at the first question, which may come through a const function.
    mutable QStringList lines_;
    mutable bool loaded_ = true;
};
