// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Graf/TimelineView.h"

#include "platform/LocaleTexts.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// Paints one row per day, newest on top, with the runs as bars on a scale of 0 to 24 hours.
// setDays lends it the days and the range; painting and the tooltip then ask those days for their
// pieces each time, so changed numbers need just a repaint. barLeft and barWidth fix the
// horizontal scale, and dayAt undoes the row arithmetic of paintEvent. The hour axis is drawn at
// the top of the visible part, so it must be repainted on a scroll.
constexpr int kSecondsPerDay = 86400;
constexpr int kMargin = 8;
constexpr int kRightMargin = 24; // room for the last hour's label
const QColor kRunColour(52, 101, 164);
const QColor kCurrentColour(230, 126, 34);
// The fourth number is the opacity out of 255: the weekend shade and the grid let what lies under
// them show through.
const QColor kWeekendColour(0, 0, 0, 14);
const QColor kGridColour(0, 0, 0, 40);

// Seconds are cut off, not rounded: 3900 to 3959 all give 1:05. The end of a day, 86400, gives
// 24:00 and not 0:00.
QString clockText(int second) {
    return QStringLiteral("%1:%2")
        .arg(second / 3600)
        .arg(second % 3600 / 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString TimelineView::runsText(const QList<DayPiece>& pieces) {
    QStringList runs;
    for (const DayPiece& piece : pieces)
        runs.append(clockText(piece.fromSecond) + QStringLiteral("–") + clockText(piece.toSecond) +
                    (piece.current ? tr(" (běží)") : QString()));
    return runs.join(QStringLiteral(", "));
}

TimelineView::TimelineView(const QLocale& locale, QWidget* parent)
    : QWidget(parent), locale_(locale) {
    // Qt then leaves the background unerased, so paintEvent has to fill its whole rectangle even
    // when there are no days.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

// The pointer is borrowed and must stay valid until the next call; the range is copied. The height
// follows the number of rows, and the explicit update covers a new range of the same size.
void TimelineView::setDays(const RunHistoryDays* days, const PeriodRange& range) {
    days_ = days;
    range_ = range;
    updateGeometry();
    resize(width(), sizeHint().height());
    update();
}

QSize TimelineView::sizeHint() const {
    const int rows = days_ ? int(range_.dayCount()) : 0;
    return {barLeft() + 480 + kRightMargin, kAxisHeight + rows * kRowHeight + 2};
}

QString TimelineView::dayText(const QDate& day) const {
    return locale_.dayName(day.dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ') +
           shortDateText(day, locale_);
}

// Measured at the first call and kept; a negative width means not yet measured. 25 December 2028
// is a Monday, so the seven dates cover each weekday with two-digit days and months.
int TimelineView::barLeft() const {
    if (labelWidth_ < 0) {
        // The widest of the week's days on a date of wide numbers.
        labelWidth_ = 0;
        for (int i = 0; i < 7; ++i)
            labelWidth_ =
                std::max(labelWidth_,
                         fontMetrics().horizontalAdvance(dayText(QDate(2028, 12, 25).addDays(i))));
    }
    return labelWidth_ + 2 * kMargin;
}

int TimelineView::barWidth() const {
    // The floor keeps at least two pixels per hour in a narrow window.
    return std::max(48, width() - barLeft() - kRightMargin);
}

QDate TimelineView::dayAt(int y) const {
    // Checked before the division, which rounds towards zero and would put a point just above the
    // first row into row 0.
    if (!days_ || y < kAxisHeight)
        return {};
    const int row = (y - kAxisHeight) / kRowHeight;
    if (row >= range_.dayCount())
        return {};
    return range_.last.addDays(-row);
}

void TimelineView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), palette().base());
    if (!days_)
        return;
    const int left = barLeft();
    const int span = barWidth();
    const auto xOf = [left, span](int second) {
        // In 64 bits, since 86400 times a span of 24856 pixels or more overflows an int. With a
        // span of 480, noon lies 240 pixels from the left edge.
        return left + int(qint64(second) * span / kSecondsPerDay);
    };
    const int top = visibleRegion().boundingRect().top();

    // The rows in sight, newest on top.
    const int firstRow = std::max(0, (event->rect().top() - kAxisHeight) / kRowHeight);
    const int lastRow =
        std::min(int(range_.dayCount()) - 1, (event->rect().bottom() - kAxisHeight) / kRowHeight);
    for (int row = firstRow; row <= lastRow; ++row) {
        const QDate day = range_.last.addDays(-row);
        const int y = kAxisHeight + row * kRowHeight;
        if (day.dayOfWeek() >= 6)
            p.fillRect(0, y, width(), kRowHeight, kWeekendColour);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRect(kMargin, y, left - 2 * kMargin, kRowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, dayText(day));
        for (const DayPiece& piece : days_->dayPieces(day)) {
            const int x1 = xOf(piece.fromSecond);
            // At least one pixel, so that a run of a few seconds still shows.
            const int x2 = std::max(x1 + 1, xOf(piece.toSecond));
            p.fillRect(x1, y + 3, x2 - x1, kRowHeight - 6,
                       piece.current ? kCurrentColour : kRunColour);
        }
        p.fillRect(left, y + kRowHeight - 1, span, 1, kGridColour);
    }

    // The hour grid and, at the top of what is in sight, the axis.
    for (int hour = 0; hour <= 24; hour += 3)
        p.fillRect(xOf(hour * 3600), std::max(top, kAxisHeight), 1, height(), kGridColour);
    // Painted after the rows and the grid, to cover those scrolled beneath it.
    p.fillRect(0, top, width(), kAxisHeight, palette().window());
    p.setPen(palette().color(QPalette::WindowText));
    for (int hour = 0; hour <= 24; hour += 3) {
        const int x = xOf(hour * 3600);
        // Centred on its line, the last label reaches 20 pixels past the bars, within the right
        // margin of 24.
        p.drawText(QRect(x - 20, top, 40, kAxisHeight), Qt::AlignCenter,
                   QStringLiteral("%1 h").arg(hour));
    }
}

bool TimelineView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && days_) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QDate day = dayAt(help->pos().y());
        // Over the axis or below the last row there is no day, so a tip left from another row is
        // taken away.
        if (!day.isValid()) {
            QToolTip::hideText();
            return true;
        }
        const QString runs = runsText(days_->dayPieces(day));
        QToolTip::showText(help->globalPos(),
                           shortDateText(day, locale_) + QStringLiteral(": ") +
                               hoursText(days_->daySeconds(day)) +
                               (runs.isEmpty() ? QString() : QLatin1Char('\n') + runs),
                           this);
        return true;
    }
    return QWidget::event(event);
}
