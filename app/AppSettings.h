// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every option of the program in one place: those that Tempik.dat keeps (the clock's skin,
// the alarm's melody, the first-run flag, whether the time asleep counts as running; the
// total is the run meter's and joins them at the save) and those that last as long as the
// program (hide on closing, play the melody, the shutdown timer's action). Whoever changes one
// calls set(); whoever shows one follows changed(). The window's controls only mirror these
// values.

#include "app/SettingsFile.h"
#include "schedule/ShutdownWarning.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class AppSettings : public QObject {
    Q_OBJECT
public:
    enum class Key {
        SkinFile,
        MelodyFile,
        FirstRunFlag,
        MinimiseOnClose,
        UseMelody,
        ShutdownAction,
        CountsAsleep
    };
    Q_ENUM(Key)

    explicit AppSettings(QObject* parent = nullptr);

    QVariant value(Key key) const;
    // Emits changed(key) when the value is a new one.
    void set(Key key, const QVariant& value);

    QString skinFile() const { return skinFile_; }
    QString melodyFile() const { return melodyFile_; }
    QString firstRunFlag() const { return firstRunFlag_; }
    bool minimiseOnClose() const { return minimiseOnClose_; }
    bool useMelody() const { return useMelody_; }
    bool countsAsleep() const { return countsAsleep_; }
    // The index of the action chosen (0 power off, 1 restart, 2 log off); -1 for a text
    // that names none, which is no action.
    int shutdownActionIndex() const { return shutdownAction_; }
    std::optional<ShutdownAction> shutdownAction() const {
        return shutdownActionAt(shutdownAction_);
    }

    // Takes the options Tempik.dat held, as start-up read them.
    void load(const Settings& stored);
    // What Tempik.dat gets at the save, with the meter's total.
    Settings stored(const QString& totalText) const;

signals:
    void changed(AppSettings::Key key);

private:
    QString skinFile_;
    QString melodyFile_;
    QString firstRunFlag_;
    bool minimiseOnClose_ = true;
    bool useMelody_ = true;
    int shutdownAction_ = 0;
    bool countsAsleep_ = true;
};
