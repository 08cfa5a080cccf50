// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppSettings.h"

// Holds the option values and announces each change. Writes go through set(), which compares with
// value(), stores the new value converted to its field's type and then emits changed(). load()
// feeds the values read at start-up through the same path, and stored() gathers them again for
// saving. The options that load() doesn't touch keep their defaults.
AppSettings::AppSettings(QObject* parent) : QObject(parent) {}

QVariant AppSettings::value(Key key) const {
    switch (key) {
    case Key::SkinFile:
        return skinFile_;
    case Key::MelodyFile:
        return melodyFile_;
    case Key::FirstRunFlag:
        return firstRunFlag_;
    case Key::MinimiseOnClose:
        return minimiseOnClose_;
    case Key::UseMelody:
        return useMelody_;
    case Key::ShutdownAction:
        return shutdownAction_;
    case Key::CountsAsleep:
        return countsAsleep_;
    }
    return {};
}

void AppSettings::set(Key key, const QVariant& value) {
    // Stops a control that writes back the value it has just been shown from setting off another
    // round of changed().
    if (this->value(key) == value)
        return;
    switch (key) {
    case Key::SkinFile:
        skinFile_ = value.toString();
        break;
    case Key::MelodyFile:
        melodyFile_ = value.toString();
        break;
    case Key::FirstRunFlag:
        firstRunFlag_ = value.toString();
        break;
    case Key::MinimiseOnClose:
        minimiseOnClose_ = value.toBool();
        break;
    case Key::UseMelody:
        useMelody_ = value.toBool();
        break;
    case Key::ShutdownAction:
        shutdownAction_ = value.toInt();
        break;
    case Key::CountsAsleep:
        countsAsleep_ = value.toBool();
        break;
    }
    emit changed(key);
}

// A stored value equal to the current one emits nothing, so listeners can't count on a signal for
// each option.
void AppSettings::load(const Settings& stored) {
    set(Key::SkinFile, stored.skinFile);
    set(Key::MelodyFile, stored.melodyFile);
    set(Key::FirstRunFlag, stored.firstRunFlag);
    set(Key::CountsAsleep, stored.countsAsleep);
}

Settings AppSettings::stored(const QString& totalText) const {
    // Filled by position, so the order here must follow the fields of Settings.
    return {skinFile_, melodyFile_, totalText, firstRunFlag_, countsAsleep_};
}
