// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DesktopOpener.h"

#include <QDesktopServices>

bool SystemDesktopOpener::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}
