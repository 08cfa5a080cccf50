// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>

// Opens a file or a web address with the desktop's program for it.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    virtual bool openUrl(const QUrl& url) = 0;
};

class SystemDesktopOpener : public DesktopOpener {
public:
    bool openUrl(const QUrl& url) override;
};
