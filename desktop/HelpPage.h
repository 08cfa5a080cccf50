// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The help page ships in the shipped folder as Help.html (Czech) and Help.<language>.html for
// each translation (Help.en.html, Help.de.html, Help.sk.html). The page of the program's
// language, or the Czech one when that language has none or its file is missing.
QString helpPagePath(const QString& shippedFolder, const QString& language);
