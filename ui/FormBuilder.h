// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Building a form in code: every control gets its object name and its place on its parent
// as the form's design gives them. Shared by the three windows.

#include "ui/ReadableColours.h" // the texts' colours

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace form {

// Names `w` and sets its geometry; returns `w`, so a new control is made and placed at once.
template <typename W> W* place(W* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(QLatin1String(name));
    w->setGeometry(left, top, width, height);
    return w;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
              int height);
QPushButton* button(QWidget* parent, const char* name, const QString& text, int left, int top,
                    int width, int height);

} // namespace form
