// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart module's entry point: the program loads this module when the window "Graf doby
// běhu" is first asked for and makes the window here.

#include "ui/Graf/GrafWindowLoader.h"
#include "ui/Graf/TfrmGraf.h"

extern "C" Q_DECL_EXPORT QWidget* tempik_make_graf_window(GrafInputs* inputs, QWidget* parent) {
    return new TfrmGraf(std::move(*inputs), parent);
}
