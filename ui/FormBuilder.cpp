// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FormBuilder.h"

#include <QLabel>
#include <QPushButton>

namespace form {

// The control is created as a child of `parent`, which owns and deletes it. place() is a template
// on the widget's type, so the QLabel comes back as a QLabel without a cast.
QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
              int height) {
    return place(new QLabel(text, parent), name, left, top, width, height);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, int left, int top,
                    int width, int height) {
    return place(new QPushButton(text, parent), name, left, top, width, height);
}

} // namespace form
