// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text shows whole in every language the program speaks: each button, label, tab,
// group box caption and list item of the six tabs, the about box, the saved-time dialog and
// the chart window, at the layout's sizes and in the layout's fonts. The languages are
// Czech and those of the translations built into the program, so a new one is checked as
// soon as it is built in.

#include "platform/Fonts.h"
#include "platform/Translations.h"
#include "tests/support/TestRig.h"
#include "ui/CaptionedPicture.h"
#include "ui/Graf/GrafWindowLoader.h"
#include "ui/Hlavni/TfrmHlavni.h"
#include "ui/OAplikaci/TfrmOAplikaci.h"
#include "ui/Stopky/TfrmStopky.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Czech, the language of the texts, and each language with a translation built in.
QStringList languages() {
    // Czech is added by hand because the texts in the code are Czech already; the search below
    // looks for translation files.
    QStringList found{QString::fromLatin1(Translations::kSourceLanguage)};
    const QStringList files =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tempik_*.qm")}, QDir::Files);
    // From "tempik_en.qm" the first section gives "en.qm" and the second "en". The first one runs
    // to the end of the name, so a code with an underscore of its own, such as pt_BR, stays whole.
    for (const QString& file : files)
        found << file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
    return found;
}

// Takes back the translators whose parent is the application. findChildren returns a finished
// list, so deleting the children during the loop does not disturb it.
void removeTranslators() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The text as it is shown: an ampersand marks the access key and is not drawn.
QString shown(QString text) {
    // A doubled ampersand is a real one and is parked as \x01 while the single ones go. "A && &B"
    // becomes "A \x01 &B", then "A \x01 B", and at last "A & B".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The widest line of a text.
int widest(const QFontMetrics& fm, const QString& text) {
    // Lines are measured one by one because horizontalAdvance does not break at a line feed. An
    // empty text gives 0.
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = qMax(width, fm.horizontalAdvance(line));
    return width;
}

// Where a control and its window are: "frmHlavni/Vypnout/btnVypnout".
QString pathOf(const QWidget* w) {
    // Walks up from the control to its topmost parent and puts each name in front, so the
    // outermost comes first. Objects without a name and Qt's inner ones, named qt_..., are left
    // out.
    QStringList names;
    for (const QObject* o = w; o; o = o->parent()) {
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(o->objectName());
    }
    return names.join(QLatin1Char('/'));
}

// Collects one line of text for each control whose text needs more pixels than it has. visibleIn()
// picks the measure by the kind of control, and the measures report through add(). The list grows
// over several calls, so one object can gather the results of all the pages of a window.
class Clippings {
public:
    QStringList found;

    void add(const QWidget* w, const QString& text, int needs, int has) {
        found << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                     .arg(pathOf(w), text)
                     .arg(needs)
                     .arg(has);
    }

    void label(const QLabel* l) {
        // An empty label or one that shows a picture has no text to clip.
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return;
        const QRect room =
            l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        if (l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
            // Rich text cannot be measured with font metrics, so a document lays it out in the
            // label's font. Its own margin is set to 0, as it would count as text.
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            doc.setDocumentMargin(0);
            doc.setHtml(l->text());
            // Without word wrap the document keeps its natural width, which is then compared with
            // the room.
            if (l->wordWrap())
                doc.setTextWidth(room.width());
            const QSize needs = doc.size().toSize();
            // One pixel is allowed for rounding: a document 121 wide passes in a room of 120 and
            // is reported in one of 119.
            if (needs.width() > room.width() + 1)
                add(l, doc.toPlainText(), needs.width(), room.width());
            else if (needs.height() > room.height() + 1)
                add(l, doc.toPlainText(), needs.height(), room.height());
            return;
        }
        // QLabel treats an ampersand as an access key when it has a buddy and draws it as it is
        // otherwise.
        const QString text = l->buddy() ? shown(l->text()) : l->text();
        const QFontMetrics fm(l->font());
        if (l->wordWrap()) {
            // The text is wrapped into the room, and the rectangle that comes back may be larger.
            // It is too wide when a single word does not fit on a line, and too high when there
            // are too many lines.
            const QRect needs = fm.boundingRect(room, int(l->alignment()) | Qt::TextWordWrap, text);
            if (needs.width() > room.width())
                add(l, text, needs.width(), room.width());
            else if (needs.height() > room.height())
                add(l, text, needs.height(), room.height());
            return;
        }
        if (widest(fm, text) > room.width())
            add(l, text, widest(fm, text), room.width());
        // A single line is judged by its width alone; the height counts from two lines on.
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        const int height = lines * fm.height() - fm.leading();
        if (lines > 1 && height > room.height())
            add(l, text, height, room.height());
    }

    void button(QAbstractButton* b) {
        if (b->text().isEmpty())
            return;
        // The style works out the room from the same state, size, text and icon the button has, so
        // its own frames and margins are taken off.
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        option.icon = b->icon();
        option.iconSize = b->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        int beside = 0; // what the style puts before the text
        // The contents rectangle of a check box or radio button already leaves out the indicator.
        // For other buttons with an icon the text shares the rectangle, so the icon's width and a
        // gap of 4 are added: an icon 16 wide asks for 20 more.
        if (qobject_cast<QCheckBox*>(b)) {
            contents = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<QRadioButton*>(b)) {
            contents = QStyle::SE_RadioButtonContents;
        } else if (!b->icon().isNull()) {
            beside = b->iconSize().width() + 4;
        }
        if (auto* push = qobject_cast<QPushButton*>(b); push && push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        const QRect room = b->style()->subElementRect(contents, &option, b);
        const QString text = shown(b->text());
        const int needs = widest(QFontMetrics(b->font()), text) + beside;
        if (needs > room.width())
            add(b, text, needs, room.width());
    }

    void tabs(QTabBar* bar) {
        // Qt elides a tab narrower than its text wants, or scrolls the tabs that do not fit.
        auto hint = &TabBarHints::tabSizeHint;
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            // Calls the protected size hint on the real bar through the member pointer taken
            // above.
            const int needs = (bar->*hint)(i).width();
            // A tab can be wide enough and still run out of the bar, so both are checked. The
            // width reported is the part inside: a tab 80 wide at x = 60 in a bar of 90 has 30.
            if (tab.width() < needs || !bar->rect().contains(tab))
                add(bar, shown(bar->tabText(i)), needs, qMin(tab.width(), bar->width() - tab.x()));
        }
    }

    void groupBox(const QGroupBox* box) {
        if (box->title().isEmpty())
            return;
        const QString text = shown(box->title());
        const int needs = QFontMetrics(box->font()).horizontalAdvance(text);
        // The caption sits on the frame, a few pixels in from each side.
        const int has = box->width() -
                        2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) -
                        8;
        // With a box 200 wide and a frame of 1, 200 - 2 - 8 leaves 190 for the caption.
        if (needs > has)
            add(box, text, needs, has);
    }

    void comboBox(QComboBox* combo) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        // The edit field is what remains of the box beside the arrow.
        const int has =
            combo->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                .width();
        const QFontMetrics fm(combo->font());
        // The items are measured one by one, not just the current one, since the user may choose
        // another.
        for (int i = 0; i < combo->count(); ++i) {
            const int needs = fm.horizontalAdvance(combo->itemText(i));
            if (needs > has)
                add(combo, combo->itemText(i), needs, has);
        }
    }

    // Every control of `window` that shows now.
    void visibleIn(QWidget* window) {
        // Hidden tab pages are passed over because isVisible() is false inside them, so the caller
        // has to turn the pages. Dialogs that are children of this window but windows of their own
        // are skipped too. Controls of kinds not named below go unmeasured.
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != window)
                continue;

            if (auto* l = qobject_cast<QLabel*>(w))
                label(l);
            else if (auto* b = qobject_cast<QAbstractButton*>(w);
                     b && !w->objectName().startsWith(QLatin1String("qt_")))
                button(b);
            else if (auto* bar = qobject_cast<QTabBar*>(w))
                tabs(bar);
            else if (auto* box = qobject_cast<QGroupBox*>(w))
                groupBox(box);
            else if (auto* combo = qobject_cast<QComboBox*>(w))
                comboBox(combo);
        }
    }

private:
    // tabSizeHint is protected in QTabBar. The using line makes it reachable, and the pointer
    // taken through this struct still has the type of a QTabBar member, so it works on any bar
    // without a cast. No object of this struct is made.
    struct TabBarHints : QTabBar {
        using QTabBar::tabSizeHint;
    };
};

} // namespace

class TestTextsFit : public QObject {
    Q_OBJECT

    // Shows `window` as the user meets it and lists what it clips.
    static QStringList clippedIn(QWidget* window) {
        window->show();
        // A window that does not appear would have no visible controls and so no clippings; it is
        // reported as a finding instead.
        if (!QTest::qWaitForWindowExposed(window))
            return {QStringLiteral("%1 does not show").arg(window->objectName())};
        Clippings clippings;
        if (auto* pages = window->findChild<QTabWidget*>()) { // the main window's or the chart's
            for (int i = 0; i < pages->count(); ++i) {
                // Only the current page is visible, so each one is brought to the front before
                // measuring.
                pages->setCurrentIndex(i);
                clippings.visibleIn(window);
            }
        } else {
            clippings.visibleIn(window);
        }
        window->hide();
        // The tab bar and the controls outside the pages are measured again on each page, so the
        // same finding can come up several times.
        clippings.found.removeDuplicates();
        return clippings.found;
    }

private slots:
    // Has to come before any measuring, because the widths depend on the fonts the program brings
    // along.
    void initTestCase() { registerApplicationFonts(); }
    // Runs after each data row, also a failed one, so no language carries over into the next.
    void cleanup() { removeTranslators(); }

    // The measure itself, on controls made to clip and made to fit.
    void aClippedTextIsFound_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("clipped");
        QTest::newRow("button, 57 px for Abbrechen") << "button" << 57 << true;
        QTest::newRow("button, 81 px for Abbrechen") << "button" << 81 << false;
        QTest::newRow("label, too narrow") << "label" << 60 << true;
        QTest::newRow("label, wide enough") << "label" << 200 << false;
        QTest::newRow("wrapped label, too low") << "wrapped" << 60 << true;
        QTest::newRow("wrapped label, room to wrap") << "wrapped" << 200 << false;
        QTest::newRow("check box, too narrow") << "check" << 60 << true;
        QTest::newRow("tabs, elided") << "tabs" << 90 << true;
        QTest::newRow("tabs, whole") << "tabs" << 300 << false;
        QTest::newRow("combo box item, too long") << "combo" << 50 << true;
        QTest::newRow("combo box item, whole") << "combo" << 200 << false;
    }
    void aClippedTextIsFound() {
        QFETCH(QString, kind);
        QFETCH(int, width);
        QFETCH(bool, clipped);
        QWidget window;
        window.resize(320, 200);
        QWidget* control = nullptr;
        const QString text = QStringLiteral("Abbrechen");
        if (kind == QLatin1String("button")) {
            control = new QPushButton(text, &window);
        } else if (kind == QLatin1String("label") || kind == QLatin1String("wrapped")) {
            auto* label = new QLabel(QStringLiteral("Laufzeit des Programms heute:"), &window);
            label->setWordWrap(kind == QLatin1String("wrapped"));
            control = label;
        } else if (kind == QLatin1String("check")) {
            control = new QCheckBox(QStringLiteral("Melodie beim Alarm abspielen"), &window);
        } else if (kind == QLatin1String("tabs")) {
            auto* tabs = new QTabWidget(&window);
            // Without scroll buttons and with eliding on, tabs in a narrow widget are shortened,
            // which is the case the "tabs, elided" row wants.
            tabs->tabBar()->setUsesScrollButtons(false);
            tabs->setElideMode(Qt::ElideRight);
            tabs->addTab(new QWidget, QStringLiteral("Einstellungen"));
            tabs->addTab(new QWidget, QStringLiteral("Programmläufe"));
            control = tabs;
        } else {
            auto* combo = new QComboBox(&window);
            combo->addItems({QStringLiteral("Ausschalten"), QStringLiteral("Neu starten")});
            control = combo;
        }
        control->setFont(arialFont(13));
        // The height of 22 is what makes the wrapped label fail at a width of 60, where it needs
        // several lines. The tab widget gets 60 because its bar stands above a page.
        control->setGeometry(10, 10, width, kind == QLatin1String("tabs") ? 60 : 22);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Clippings clippings;
        clippings.visibleIn(&window);
        // Passes when exactly one of the two holds: nothing was found, or clipping was expected. A
        // measure that misses a clipped text fails here, and so does one that reports a whole
        // text.
        QVERIFY2(clippings.found.isEmpty() != clipped,
                 qPrintable(clippings.found.join(QLatin1Char('\n'))));
    }

    // The caption over the picture button under the clock: drawn from the translations,
    // made smaller to fit, elided only when even the least size is too wide.
    void pictureCaptionFits_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("size"); // designed (11 px), smaller, or least (8 px)
        QTest::newRow("Skiny") << "Skiny"
                               << "designed";
        QTest::newRow("a longer word") << "Ciferníky"
                                       << "smaller";
        QTest::newRow("far too long") << "Vyberte vzhled analogových hodin"
                                      << "least";
    }
    void pictureCaptionFits() {
        QFETCH(QString, caption);
        QFETCH(QString, size);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        font.setBold(true);
        const int pixels = captionPixelSize(caption, font, 60);
        // The caption is given a picture 60 wide, but 52 of it may be used.
        const auto fits = [&](int px) {
            QFont f = font;
            f.setPixelSize(px);
            return QFontMetrics(f).horizontalAdvance(caption) <= 52; // inside the rounded edge
        };
        // The middle case asks for the largest size that fits: 9 passes if the caption fits at 9
        // and no longer at 10. The two ends are fixed at 11 and 8.
        if (size == QLatin1String("designed"))
            QCOMPARE(pixels, 11);
        else if (size == QLatin1String("least"))
            QCOMPARE(pixels, 8);
        else
            QVERIFY2(pixels < 11 && pixels > 8 && fits(pixels) && !fits(pixels + 1),
                     qPrintable(QString::number(pixels)));
        QImage blank(60, 22, QImage::Format_RGB32);
        blank.fill(Qt::white);
        const QImage drawn = captionedPicture(blank, caption, font, Qt::black);
        QCOMPARE(drawn.size(), blank.size());
        // Shows that something was drawn at all; otherwise the check of the edge below would also
        // pass for an untouched picture.
        QVERIFY(drawn != blank);
        for (int y = 0; y < drawn.height(); ++y) // the rounded edge stays clear
            QCOMPARE(drawn.pixel(0, y), blank.pixel(0, y));
    }
    void pictureButtonSpeaksTheLanguage() {
        QImage shown[2];
        for (int i = 0; i < 2; ++i) {
            // The language is installed before the program starts, so the caption is already drawn
            // in it.
            QVERIFY(Translations::install(*QCoreApplication::instance(),
                                          i == 0 ? QStringLiteral("cs") : QStringLiteral("en")));
            TestRig rig;
            Program p = rig.start();
            shown[i] = control<QLabel>(p.frmHlavni.get(), "Image1")->pixmap().toImage();
            // Takes the first language away before the second comes in. If a check leaves the test
            // early, cleanup() does the same.
            removeTranslators();
        }
        QVERIFY(!shown[0].isNull());
        // Equal sizes first, so that the difference found next lies in what is drawn and not in
        // the dimensions.
        QCOMPARE(shown[1].size(), shown[0].size());
        QVERIFY(shown[0] != shown[1]); // "Skiny", "Skins"
    }

    void everyTextShowsWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        // With no translation built in, only the Czech rows would remain and the test would pass
        // without checking any other language.
        QVERIFY(languages().size() > 1);
        for (const QString& language : languages()) {
            // Four rows for each language, so Czech and one translation give eight.
            for (const char* window : {"frmHlavni", "frmOAplikaci", "frmStopky", "frmGraf"})
                QTest::addRow("%s: %s", qPrintable(language), window)
                    << language << QString::fromLatin1(window);
        }
    }
    void everyTextShowsWhole() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        // Comes before the start of the program, so its windows are made with the texts of this
        // language.
        QVERIFY(Translations::install(*QCoreApplication::instance(), language));
        TestRig rig;
        Program p = rig.start();
        // Declared after the rig and the program, so the chart goes first when the test ends,
        // while the clock and the dialogs it was given pointers to still exist.
        std::unique_ptr<QWidget> chart;
        QWidget* shownWindow = p.frmHlavni.get();
        if (window == QLatin1String("frmOAplikaci")) {
            shownWindow = p.frmOAplikaci;
        } else if (window == QLatin1String("frmStopky")) {
            shownWindow = p.frmStopky;
        } else if (window == QLatin1String("frmGraf")) {
            // The chart gets one recorded run, from 8:00 to 12:00 on one day, and a current run
            // with no date, so what it shows does not depend on the machine.
            GrafInputs inputs;
            inputs.history = QStringList{QStringLiteral(
                "15.12.2026---08:00:00 ||| 15.12.2026---12:00:00 ||| 001 : 07 : 00 : 00 ||| "
                "000 : 04 : 00 : 00")};
            inputs.currentRun = [] {
                return CurrentRunReading{QDateTime(), 0, {}};
            };
            inputs.clock = &rig.clock;
            inputs.dialogs = &rig.dialogs;
            inputs.locale = rig.locale;
            // Made without a parent, so the unique_ptr is its owner. The other windows belong to
            // the program and are only pointed to.
            chart.reset(makeGrafWindow(rig.grafModule, std::move(inputs), nullptr));
            shownWindow = chart.get();
        }
        // Stops here if the program or the loader gave no window, since clippedIn() uses the
        // pointer at once.
        QVERIFY(shownWindow);
        const QStringList clipped = clippedIn(shownWindow);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
