// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The same icon, keeping each picture it has made. A StatusNotifier host asks for the
// tray icon's pictures every time the tip changes, each second; Qt's own icons go through
// its pixmap cache, whose upkeep wakes the program every 30 s as long as it is asked.
// Pictures kept here cost nothing more once made, and making one empties Qt's pixmap cache,
// so its upkeep stops.
QIcon withKeptPixmaps(const QIcon& icon);
