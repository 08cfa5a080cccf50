// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// A label that follows the clock repaints only the part of its text that changed, and on a
// plain panel paints the panel's fill under it itself. After any run of new texts it must
// look as a label made with the last text looks, whatever lies under it.

#include "ui/TickLabel.h"

#include <QFrame>
#include <QLinearGradient>
#include <QTest>

namespace {

enum class Under { PlainPanel, GradientPanel, SiblingBelow };

struct Panel {
    QFrame frame;
    TickLabel* label;
    explicit Panel(Under under, const QString& text) {
        frame.resize(220, 60);
        frame.setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame.setAutoFillBackground(true);
        QPalette palette = frame.palette();
        if (under == Under::GradientPanel) {
            QLinearGradient gradient(0, 0, 220, 0);
            gradient.setColorAt(0, QColor(250, 240, 200));
            gradient.setColorAt(1, QColor(120, 160, 220));
            palette.setBrush(QPalette::Window, gradient);
        } else {
            palette.setColor(QPalette::Window, QColor(236, 233, 216));
        }
        frame.setPalette(palette);
        if (under == Under::SiblingBelow) {
            auto* stripe = new QFrame(&frame);
            stripe->setGeometry(10, 20, 200, 6);
            stripe->setAutoFillBackground(true);
            QPalette red = stripe->palette();
            red.setColor(QPalette::Window, QColor(200, 30, 30));
            stripe->setPalette(red);
        }
        label = new TickLabel(text, &frame);
        label->setGeometry(16, 14, 180, 20);
        QFont font = label->font();
        font.setPixelSize(14);
        label->setFont(font);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
    }
};

} // namespace

class TestTickLabel : public QObject {
    Q_OBJECT
private slots:
    void lastTextLooksAsIfDrawnWhole_data() {
        QTest::addColumn<Under>("under");
        QTest::newRow("plain panel") << Under::PlainPanel;
        QTest::newRow("gradient panel") << Under::GradientPanel;
        QTest::newRow("a control under the label") << Under::SiblingBelow;
    }
    void lastTextLooksAsIfDrawnWhole() {
        QFETCH(Under, under);
        Panel ticking(under, QStringLiteral("000 : 23 : 59 : 50"));
        for (int s = 51; s <= 59; ++s) {
            ticking.label->changeText(QStringLiteral("000 : 23 : 59 : %1").arg(s));
            QApplication::processEvents();
        }
        ticking.label->changeText(QStringLiteral("001 : 00 : 00 : 00"));
        QApplication::processEvents();
        Panel fresh(under, QStringLiteral("001 : 00 : 00 : 00"));
        QCOMPARE(ticking.frame.grab().toImage(), fresh.frame.grab().toImage());
        // The panel's own fill is painted by the label only where nothing else lies under it.
        QCOMPARE(ticking.label->testAttribute(Qt::WA_OpaquePaintEvent), under == Under::PlainPanel);
    }
};

QTEST_MAIN(TestTickLabel)
#include "tst_ticklabel.moc"
