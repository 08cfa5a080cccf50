// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every enabled text of the three windows reads against what lies behind it (4.5:1 or
// better) on a light and on dark palettes, whether the program starts on the palette or the
// desktop switches to it while the program runs; on the light palette the texts keep the
// layout's own colours exactly; the calendar's title bar, light on every palette, keeps its
// arrows and texts apart from it. Controls are found by their names.

#include "platform/Fonts.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/Controls.h"
#include "ui/Hlavni/TfrmHlavni.h"
#include "ui/OAplikaci/TfrmOAplikaci.h"
#include "ui/ReadableColours.h"
#include "ui/Stopky/TfrmStopky.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

const QColor kBlack(Qt::black);
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);
const QColor kDesktop; // the desktop's own text colour

// A palette of a desktop: one text colour, greyed when disabled.
QPalette desktopPalette(QRgb window, QRgb base, QRgb button, QRgb light, QRgb text,
                        QRgb disabledText, QRgb highlight) {
    QPalette p;
    auto set = [&p](QPalette::ColorRole role, QRgb colour) {
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, role, QColor(colour));
    };
    set(QPalette::Window, window);
    set(QPalette::Base, base);
    set(QPalette::AlternateBase, base);
    set(QPalette::Button, button);
    set(QPalette::Light, light);
    set(QPalette::Midlight, QColor(button).lighter(110).rgb());
    set(QPalette::Mid, QColor(button).darker(130).rgb());
    set(QPalette::Dark, QColor(button).darker(160).rgb());
    set(QPalette::Shadow, 0x000000);
    set(QPalette::Highlight, highlight);
    set(QPalette::HighlightedText, 0xffffff);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        set(role, text);
        p.setColor(QPalette::Disabled, role, QColor(disabledText));
    }
    return p;
}

// The light palette is the style's own; the dark ones are those of two desktops in their
// dark style: neutral grey (as GTK's dark theme gives Qt) and a bluish slate.
QPalette paletteNamed(const QString& name) {
    if (name == QLatin1String("dark grey"))
        return desktopPalette(0x323232, 0x242424, 0x323232, 0x4b4b4b, 0xf0f0f0, 0x828282, 0x308cc6);
    if (name == QLatin1String("dark slate"))
        return desktopPalette(0x202326, 0x141618, 0x292c30, 0x40464c, 0xfcfcfc, 0x6e7173, 0x3daee9);
    return QApplication::style()->standardPalette();
}

// What lies behind a control's text: the first of it and its parents that paints its
// background, or else its window.
QColor behind(const QWidget* w, QPalette::ColorGroup group) {
    const QWidget* x = w;
    while (!x->autoFillBackground() && !x->isWindow())
        x = x->parentWidget();
    return x->palette().color(group, x->backgroundRole());
}

struct Drawn {
    QColor text;
    QColor background;
};

// The colours the style draws a control's text and what is behind it with.
Drawn drawn(QWidget* w, QPalette::ColorGroup group) {
    if (auto* calendar = qobject_cast<QCalendarWidget*>(w))
        w = calendar->findChild<QAbstractItemView*>(); // the days
    const QPalette p = w->palette();
    if (qobject_cast<QPushButton*>(w))
        return {p.color(group, QPalette::ButtonText), p.color(group, QPalette::Button)};
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
        qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractScrollArea*>(w))
        return {p.color(group, QPalette::Text), p.color(group, QPalette::Base)};
    if (auto* box = qobject_cast<QGroupBox*>(w)) { // the style picks the caption's colour
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.palette.setCurrentColorGroup(group);
        const auto caption =
            QRgb(box->style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &option, box));
        return {qAlpha(caption) ? QColor::fromRgba(caption) : p.color(group, QPalette::WindowText),
                behind(box, group)};
    }
    return {p.color(group, w->foregroundRole()), behind(w, group)};
}

QString describe(const Drawn& d) {
    return QStringLiteral("%1 on %2 reads %3:1")
        .arg(d.text.name(), d.background.name())
        .arg(contrastRatio(d.text, d.background), 0, 'f', 2);
}

} // namespace

class TestContrast : public WindowTest {
    Q_OBJECT

    QString prepared_;
    QTemporaryDir iconTheme_;

    // The program runs on `palette`: started on it, or started on the opposite one and
    // switched to it by the desktop while all three windows show.
    void runOn(const QString& palette, bool switched) {
        const QString key = palette + (switched ? QStringLiteral(" switched") : QString());
        if (key == prepared_)
            return;
        closeWindow();
        const QString start = !switched                           ? palette
                              : palette == QLatin1String("light") ? QStringLiteral("dark grey")
                                                                  : QStringLiteral("light");
        QApplication::setPalette(paletteNamed(start));
        openWindow();
        for (QWidget* window : windows()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        if (switched) {
            QApplication::setPalette(paletteNamed(palette));
            QCoreApplication::processEvents(); // the windows take the palette as the desktop's
        }
        prepared_ = key;
    }

    QList<QWidget*> windows() const { return {w_, program_.frmStopky, program_.frmOAplikaci}; }

    // A control by window and name; "PageControl1" stands for its tab captions and
    // "Group/1" for item 1 of a radio group.
    QWidget* named(const QString& window, const QString& name) const {
        QWidget* top = window == QLatin1String("frmStopky")      ? program_.frmStopky
                       : window == QLatin1String("frmOAplikaci") ? program_.frmOAplikaci
                                                                 : static_cast<QWidget*>(w_);
        const QStringList parts = name.split(QLatin1Char('/'));
        QWidget* w = control<QWidget>(top, parts.at(0).toLatin1().constData());
        if (name == QLatin1String("PageControl1"))
            return static_cast<QTabWidget*>(w)->tabBar();
        return parts.size() > 1 ? w->findChildren<QRadioButton*>().value(parts.at(1).toInt()) : w;
    }

private slots:
    void initTestCase() {
        registerApplicationFonts();
        // The desktop's icon theme of a dark style: its arrows are light, as the style
        // would put them on the calendar's light title bar.
        QVERIFY(iconTheme_.isValid());
        QDir(iconTheme_.path()).mkpath(QStringLiteral("dark/16x16/actions"));
        QFile index(iconTheme_.filePath(QStringLiteral("dark/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=dark\nDirectories=16x16/actions\n\n"
                    "[16x16/actions]\nSize=16\nType=Fixed\n");
        index.close();
        QImage light(16, 16, QImage::Format_ARGB32);
        light.fill(Qt::transparent);
        QPainter p(&light);
        p.fillRect(QRect(4, 4, 8, 8), QColor(0xf0f0f0));
        p.end();
        for (const char* name : {"go-previous", "go-next", "go-previous-view", "go-next-view"})
            QVERIFY(light.save(iconTheme_.filePath(
                QStringLiteral("dark/16x16/actions/%1.png").arg(QLatin1String(name)))));
        QIcon::setThemeSearchPaths({iconTheme_.path()});
        QIcon::setThemeName(QStringLiteral("dark"));
    }
    void cleanupTestCase() {
        closeWindow();
        QApplication::setPalette(paletteNamed(QStringLiteral("light")));
    }

    // designed: the colour the layout gives the text, kDesktop where it takes the desktop's.
    void enabledTextsRead_data() {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("designed");
        struct Text {
            const char* window;
            const char* name;
            QColor designed;
        };
        const QList<Text> texts{
            {"frmHlavni", "PageControl1", kNavy},
            // "Hodiny"
            {"frmHlavni", "lblTime", kBlack},
            {"frmHlavni", "lblSpusteneWin", kBlack},
            {"frmHlavni", "lblDobaSpustenychWin", kBlack},
            {"frmHlavni", "lblCelkemBeziWin", kBlack},
            {"frmHlavni", "lblSpustenehoPC", kBlack},
            {"frmHlavni", "lblDobaSpanku", kBlack},
            {"frmHlavni", "lblSpanku", kBlack},
            {"frmHlavni", "MonthCalendar", kBlack},
            // "Stopky"
            {"frmHlavni", "lblH", kNavy},
            {"frmHlavni", "lblM", kNavy},
            {"frmHlavni", "lblSMS", kNavy},
            {"frmHlavni", "Label1", kBlack},
            {"frmHlavni", "Label2", kBlack},
            {"frmHlavni", "Label3", kBlack},
            {"frmHlavni", "btnStopky", kBlack},
            {"frmHlavni", "btnStopkyReset", kBlack},
            {"frmHlavni", "btnSmazatVse", kBlack},
            {"frmHlavni", "lbxStopky", kBlack},
            // "Alarm"
            {"frmHlavni", "RGroupAlarm", kBlack},
            {"frmHlavni", "RGroupAlarm/0", kBlack},
            {"frmHlavni", "RGroupAlarm/1", kBlack},
            {"frmHlavni", "CheckBoxPouzitMelodii", kBlack},
            {"frmHlavni", "btnZmenitMelodii", kNavy},
            {"frmHlavni", "DateTimePicker3", kNavy},
            {"frmHlavni", "btnAlarm", kDesktop},
            {"frmHlavni", "DateTimePicker4", kNavy},
            {"frmHlavni", "Label11", kBlack},
            {"frmHlavni", "lblMelodie", kBlack},
            {"frmHlavni", "Label12", kDesktop},
            {"frmHlavni", "lblDoAlarmu", kDesktop},
            // "Vypínač PC"
            {"frmHlavni", "DateTimePicker1", kBlack},
            {"frmHlavni", "RGroupVypnout", kBlack},
            {"frmHlavni", "RGroupVypnout/0", kBlack},
            {"frmHlavni", "RGroupVypnout/1", kBlack},
            {"frmHlavni", "CheckBoxJisteneVyp", kBlack},
            {"frmHlavni", "DateTimePicker2", kBlack},
            {"frmHlavni", "ComboBoxVyberVyp", kBlack},
            {"frmHlavni", "btnVypnout", kDesktop},
            {"frmHlavni", "Label13", kDesktop},
            {"frmHlavni", "lblDoVypnuti", kDesktop},
            {"frmHlavni", "Label9", kBlack},
            // "Historie spuštění programu"
            {"frmHlavni", "Label5", kBlack},
            {"frmHlavni", "LBoxHistorie", kBlack},
            // "Nastavení"
            {"frmHlavni", "GBAutoSpousteni", kBlack},
            {"frmHlavni", "btnPridejDoReg", kBlack},
            {"frmHlavni", "Label7", kBlack},
            {"frmHlavni", "Label8", kBlack},
            {"frmHlavni", "btnOdebratZReg", kBlack},
            {"frmHlavni", "Label10", kBlack},
            {"frmHlavni", "GBZavirani", kBlack},
            {"frmHlavni", "CheckBoxZavirani", kBlack},
            {"frmHlavni", "GBSdileni", kBlack},
            {"frmHlavni", "btnSdilenaSlozka", kBlack},
            {"frmHlavni", "lblSdilenaSlozka", kBlack},
            {"frmHlavni", "lblNazevPocitace", kBlack},
            {"frmHlavni", "EditNazevPocitace", kBlack},
            {"frmHlavni", "GBDobaBehu", kBlack},
            {"frmHlavni", "CheckBoxSpanek", kBlack},
            // the saved-time dialog
            {"frmStopky", "lblCas", kBlack},
            {"frmStopky", "lblDatum", kBlack},
            {"frmStopky", "lblPoznamky", kBlack},
            {"frmStopky", "edtCas", kBlack},
            {"frmStopky", "edtDatum", kBlack},
            {"frmStopky", "edtPoznamky", kBlack},
            {"frmStopky", "btnUloz", kDesktop},
            {"frmStopky", "btnStorno2", kDesktop},
            // the about box
            {"frmOAplikaci", "Memo1", kDesktop},
            {"frmOAplikaci", "Label1", kBlack},
            {"frmOAplikaci", "Label2", kDesktop},
            {"frmOAplikaci", "Label3", kBlue},
        };
        for (const char* palette : {"light", "dark grey", "dark slate"}) {
            for (bool switched : {false, true}) {
                for (const Text& t : texts)
                    QTest::addRow("%s%s: %s.%s", palette, switched ? ", switched to" : "", t.window,
                                  t.name)
                        << QString::fromLatin1(palette) << switched << QString::fromLatin1(t.window)
                        << QString::fromLatin1(t.name) << t.designed;
            }
        }
    }
    void enabledTextsRead() {
        QFETCH(QString, palette);
        QFETCH(bool, switched);
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QColor, designed);
        runOn(palette, switched);
        QWidget* w = named(window, name);
        QVERIFY2(w, qPrintable(name));
        w->ensurePolished();
        QVERIFY(w->isEnabled());
        const QPalette desktop = QApplication::palette();
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            const Drawn d = drawn(w, group);
            QVERIFY2(contrastRatio(d.text, d.background) >= 4.5, qPrintable(describe(d)));
            if (palette == QLatin1String("light")) // the layout's colours, untouched
                QCOMPARE(d.text, designed.isValid() ? designed
                                                    : desktop.color(group, QPalette::WindowText));
        }
    }

    // What the layout takes from the desktop follows it to any palette: the greyed text of
    // the disabled list buttons of "Stopky" (though their font sets black), the clock panel
    // in the desktop's highlight of buttons, the about box and its memo in its button face.
    void desktopsOwnColoursFollowIt_data() {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<bool>("switched");
        for (const char* palette : {"light", "dark grey"}) {
            QTest::addRow("%s", palette) << QString::fromLatin1(palette) << false;
            QTest::addRow("%s, switched to", palette) << QString::fromLatin1(palette) << true;
        }
    }
    void desktopsOwnColoursFollowIt() {
        QFETCH(QString, palette);
        QFETCH(bool, switched);
        runOn(palette, switched);
        const QPalette desktop = QApplication::palette();
        for (const char* name : {"btnNacist", "btnUpravit", "btnSmazat"}) {
            auto* button = control<QPushButton>(w_, name);
            QVERIFY2(!button->isEnabled(), name);
            QCOMPARE(button->palette().color(QPalette::Disabled, QPalette::ButtonText),
                     desktop.color(QPalette::Disabled, QPalette::ButtonText));
        }
        QCOMPARE(control<QWidget>(w_, "PanelHodiny")->palette().color(QPalette::Window),
                 desktop.color(QPalette::Light));
        QCOMPARE(program_.frmOAplikaci->palette().color(QPalette::Window),
                 desktop.color(QPalette::Button));
        QCOMPARE(control<QWidget>(program_.frmOAplikaci, "Memo1")->palette().color(QPalette::Base),
                 desktop.color(QPalette::Button));
    }

    // The calendar's accents, the days of the neighbouring months and the weekends, keep
    // their look on a light palette and read on a dark one.
    void calendarAccentsRead_data() { desktopsOwnColoursFollowIt_data(); }
    void calendarAccentsRead() {
        QFETCH(QString, palette);
        QFETCH(bool, switched);
        runOn(palette, switched);
        auto* calendar = control<MonthCalendarWidget>(w_, "MonthCalendar");
        const QColor base = calendar->palette().color(QPalette::Base);
        const QColor neighbour = calendar->neighbourDayColour();
        const QColor weekend = calendar->weekdayTextFormat(Qt::Sunday).foreground().color();
        QCOMPARE(calendar->weekdayTextFormat(Qt::Saturday).foreground().color(), weekend);
        if (palette == QLatin1String("light")) {
            QCOMPARE(neighbour, calendar->palette().color(QPalette::Highlight));
            QCOMPARE(weekend, QColor(Qt::red));
            return;
        }
        QVERIFY2(contrastRatio(neighbour, base) >= kReadableContrast, qPrintable(neighbour.name()));
        QVERIFY2(contrastRatio(weekend, base) >= kReadableContrast, qPrintable(weekend.name()));
    }

    // The calendar's title bar stays sky blue on every palette: its month arrows stand out
    // from it (3:1, as for a graphic) and its month and year read (4.5:1), measured on the
    // pixels drawn.
    void calendarTitleBarReads_data() {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<QString>("part");
        QTest::addColumn<double>("least");
        for (const char* palette : {"light", "dark grey", "dark slate"}) {
            for (bool switched : {false, true}) {
                for (const char* part : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"})
                    QTest::addRow("%s%s: %s", palette, switched ? ", switched to" : "", part)
                        << QString::fromLatin1(palette) << switched << QString::fromLatin1(part)
                        << 3.0;
                for (const char* part : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"})
                    QTest::addRow("%s%s: %s", palette, switched ? ", switched to" : "", part)
                        << QString::fromLatin1(palette) << switched << QString::fromLatin1(part)
                        << kReadableContrast;
            }
        }
    }
    void calendarTitleBarReads() {
        QFETCH(QString, palette);
        QFETCH(bool, switched);
        QFETCH(QString, part);
        QFETCH(double, least);
        runOn(palette, switched);
        auto* calendar = control<MonthCalendarWidget>(w_, "MonthCalendar");
        QWidget* bar = control<QWidget>(calendar, "qt_calendar_navigationbar");
        QWidget* button = control<QWidget>(calendar, part.toLatin1().constData());
        const QImage drawn = bar->grab(button->geometry()).toImage();
        // The bar's colour is what most of the button shows; the arrow or text the rest.
        QHash<QRgb, int> counts;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                ++counts[drawn.pixel(x, y)];
        QRgb background = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(background))
                background = it.key();
        double best = 1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            best = std::max(best, contrastRatio(QColor(it.key()), QColor(background)));
        QVERIFY2(
            best >= least,
            qPrintable(
                QStringLiteral("%1:1 on %2").arg(best, 0, 'f', 2).arg(QColor(background).name())));
    }

    void contrastRatioOfKnownPairs_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same") << kNavy << kNavy << 1.0;
        QTest::newRow("navy on white") << kNavy << QColor(Qt::white) << 16.0;
        QTest::newRow("mid grey on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    }
    void contrastRatioOfKnownPairs() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01,
                 qPrintable(QString::number(contrastRatio(a, b))));
    }

    // A colour that reads stays; one that does not gives way to its own hue, lighter on a
    // dark background and darker on a light one, reading comfortably.
    void readableCounterpartKeepsTheHue_data() {
        QTest::addColumn<QColor>("designed");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        QTest::newRow("navy on light grey") << kNavy << QColor(0xefefef) << true;
        QTest::newRow("black on sky blue") << kBlack << QColor(166, 202, 240) << true;
        QTest::newRow("navy on dark grey") << kNavy << QColor(0x323232) << false;
        QTest::newRow("blue on near black") << kBlue << QColor(0x141618) << false;
        QTest::newRow("black on dark grey") << kBlack << QColor(0x242424) << false;
        QTest::newRow("pale yellow on white")
            << QColor(255, 255, 160) << QColor(Qt::white) << false;
        QTest::newRow("red on mid grey") << QColor(Qt::red) << QColor(0x808080) << false;
    }
    void readableCounterpartKeepsTheHue() {
        QFETCH(QColor, designed);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QColor c = readableOn(designed, background);
        QCOMPARE(c == designed, kept);
        QVERIFY(contrastRatio(c, background) >= 4.5);
        if (kept)
            return;
        QVERIFY2(contrastRatio(c, background) >= 7.0 ||
                     contrastRatio(c.lightness() > designed.lightness() ? Qt::white : Qt::black,
                                   background) < 7.0,
                 qPrintable(c.name()));
        const int turn = qAbs(c.hslHue() - designed.hslHue());
        QVERIFY2(qMin(turn, 360 - turn) <= 2, qPrintable(c.name())); // rounding only
        const bool darkBackground = background.lightness() < 128;
        QCOMPARE(c.lightness() > designed.lightness(), darkBackground);
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
