// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Clicks on the main window's own controls, as a user makes them.

#include "ui/Hlavni/Controls.h"

#include <QRadioButton>
#include <QtTest>

// Clicks item `index` of a radio group (on its round button) and checks it took.
inline void chooseRadio(RadioGroup* group, int index) {
    const auto radios = group->findChildren<QRadioButton*>();
    QVERIFY(index < radios.size());
    QRadioButton* radio = radios.at(index);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    QCOMPARE(group->ItemIndex(), index);
}
