// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <stdexcept>

// An error that ends the handler it happens in; the handler guard shows its text in the
// standard error box and the program goes on.
class TempikError : public std::runtime_error {
public:
    explicit TempikError(const QString& text)
        : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};
