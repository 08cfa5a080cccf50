// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The place of a box centred over its owner window, both measured with their frames:
// left = round(W / 2 - w / 2) + L, top = round(H / 2 - h / 2) + T, halves going to the even
// neighbour. The result is not kept on the screen.
QPoint centredOver(const QRect& ownerFrame, const QSize& boxFrame);
