// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// Adds the Tahoma faces of the fonts-wine package to the application's fonts, once; after the
// application object exists. tahomaFont() calls it, so only a window that asks for Tahoma
// sets up the fonts.
void registerApplicationFonts();

// Fonts by the faces their Windows names stand for: Arial is Liberation Sans, Verdana is
// DejaVu Sans, Tahoma comes from fonts-wine, and so does MS Sans Serif's stand-in, Tahoma.
QFont arialFont(int pixelSize);
QFont verdanaFont(int pixelSize);
QFont tahomaFont(int pixelSize);
QFont msSansSerifFont(int pixelSize);
