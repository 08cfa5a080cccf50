// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Hlavni/TfrmHlavni.h"

#include "TrayIkona/KeptPixmapsIcon.h"
#include "TrayIkona/TrayIkona.h"
#include "clock/ClockFaceView.h"
#include "platform/ClockJumps.h"
#include "platform/DesktopNotifier.h"
#include "platform/Fonts.h"
#include "platform/HandlerGuard.h"
#include "platform/LocaleTexts.h"
#include "platform/PictureLoader.h"
#include "ui/CaptionedPicture.h"
#include "ui/FormBuilder.h"
#include "ui/Hlavni/Controls.h"
#include "ui/Hlavni/HlavniFonts.h"
#include "ui/TickLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

namespace {

// The fill behind the digital time on the clock face; buildHodiny() puts it into that label's
// palette.
const QColor kSkyBlue(166, 202, 240);

using hlavni::Font;
using hlavni::setFontOf;

using form::button;
using form::place;

// A label sizes itself to its text from its place (when the window first shows: measuring
// text loads fonts, which a start hidden in the tray can do without).
QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
              int height, Font f) {
    // The place comes first and the font after it; the width and height given here hold until
    // showEvent() lets the label size itself to its text.
    QLabel* l = form::label(parent, name, text, left, top, width, height);
    setFontOf(l, f);
    return l;
}

// The same for a label whose text follows the clock.
QLabel* tickLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  int width, int height, Font f) {
    QLabel* l = place(new TickLabel(text, parent), name, left, top, width, height);
    setFontOf(l, f);
    return l;
}

// A date field with a drop-down calendar, showing the locale's short date with its four-digit
// year (the Czech default of Qt has two).
QDateEdit* datePicker(QWidget* parent, const char* name, const QLocale& locale) {
    // Both date pickers stand at the same spot of their tabs, so the position is fixed here and
    // not passed in.
    auto* picker = place(new QDateEdit(parent), name, 124, 90, 113, 22);
    picker->setDisplayFormat(shortDateFormat(locale));
    picker->setCalendarPopup(true);
    return picker;
}

// Adds a tab at the right end, so the order of the calls is the order of the tabs.
QWidget* sheet(QTabWidget* pages, const char* name, const QString& caption) {
    // Made without a parent: addTab() below puts the page into the tab widget, which owns it from
    // then on.
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    pages->addTab(page, caption);
    return page;
}

// Chains the widgets pair by pair in the order given: for {a, b, c} it sets a before b, then b
// before c. Qt builds the chain from such calls, so they have to run from first to last.
void tabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        // The first widget has no predecessor to be tied to.
        if (previous)
            QWidget::setTabOrder(previous, w);
        // Remembered for the next round, where it becomes the widget that the following one is put
        // behind.
        previous = w;
    }
}

// The widget where the keyboard enters a radio group in a tab chain: the first child widget found,
// or the group itself if it has no children, so the result is not null for a valid group.
QWidget* firstRadio(RadioGroup* group) {
    return group->findChildren<QWidget*>().value(0, group);
}

} // namespace

// The parameter services is moved from here, so the body and whatever it calls must use services_.
// The session is kept by reference and has to outlive the window, as the destructor still calls
// it.
TfrmHlavni::TfrmHlavni(TempikSession& session, HlavniServices services, QWidget* parent)
    : QMainWindow(parent), session_(session), services_(std::move(services)) {
    setObjectName(QStringLiteral("frmHlavni"));
    // The tray icon first: a start hidden in the tray needs nothing more until the window
    // shows, and the six tabs with their fonts and calendar cost more than the rest of the
    // start together.
    buildShell();
    // Needs the tray icon and the actions of its menu, which buildShell() has just made.
    bindShell();
    // The session's signals are connected before any tab exists. Slots that touch a tab's controls
    // therefore have to allow for a window that is not built yet.
    bindSession();
    // Last, so that the session gets to know the window only once its shell stands and its signals
    // are connected.
    session_.setShell(this);
}

// Qt sends show(), hide() and showMinimized() through this virtual method, so the first showing
// builds the tabs whichever of them brings it. Hiding builds nothing, which keeps a start in the
// tray light.
void TfrmHlavni::setVisible(bool visible) {
    if (visible)
        buildWindow();
    // After the build, so that the window comes up with its contents and its final size.
    QMainWindow::setVisible(visible);
}

// Builds the tabs once; each later showing returns at the check. The steps depend on each other:
// the controls are made, then connected, then filled with what the session holds, and only then
// are listeners told.
void TfrmHlavni::buildWindow() {
    if (windowBuilt_)
        return;
    // Set before the work and not after it: a call that comes back in here during the build
    // returns at once and does not make a second set of controls.
    windowBuilt_ = true;
    buildControls();
    // After the build, because it connects the objects made there, and because the defaults set
    // while building (ticked boxes, the first item of the combo box) would otherwise be written
    // into the settings as if the user had chosen them.
    bindControls();
    // Replaces the building defaults by the session's state. The bindings already stand, so a
    // check box that changes here reports its value to the settings.
    showStartState();
    // Sent once in the window's life, when the controls exist and show the session's state.
    emit windowBuilt();
}

TfrmHlavni::~TfrmHlavni() {
    // The session goes on without the window and must not keep a pointer to it. This runs before
    // the members and child widgets are destroyed.
    session_.setShell(nullptr);
}

// Stores the two pointers and changes no parent, so ownership of the windows stays as the caller
// arranged it.
void TfrmHlavni::setForms(TfrmOAplikaci* about, TfrmStopky* stopky) {
    frmOAplikaci = about;
    frmStopky = stopky;
}

// The buttons, the menu entries and the tray icon's click are bound through this, so each handler
// runs inside runGuarded() with the window's dialogs at hand. Qt does not support an exception
// that leaves a slot and passes through its event loop.
void TfrmHlavni::guarded(void (TfrmHlavni::*handler)()) {
    // The handler is a pointer to a member function without arguments, captured by value; it may
    // be one of this class's private methods, since the pointer is formed inside the class.
    runGuarded(*services_.dialogs, [this, handler] { (this->*handler)(); });
}

// The window without its contents, the timers, the tray icon and its menu.
void TfrmHlavni::buildShell() {
    setWindowTitle(QStringLiteral("Tempik 2.1"));
    // CustomizeWindowHint turns off the default set of title bar buttons, so the hints listed here
    // are the whole request. A maximise button is not among them, which suits a window of fixed
    // size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // The page control, empty, comes first among the window's children, before the other
    // windows this one owns: a search by name meets the tabs' controls before theirs.
    PageControl1 = new QTabWidget(this);
    // The object names given throughout the build are what findChild() searches by; changing one
    // breaks such a search without any error from the compiler.
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    setCentralWidget(PageControl1);

    // Before the tray icon, which is handed PopupMenu1 a few lines below.
    buildTrayMenu();
    // The factory for the tray's shell is optional: when none is set, the icon gets an empty
    // pointer in its place.
    TrayIkona1 = new TTrayIkona(this, services_.makeTrayShell ? services_.makeTrayShell()
                                                              : std::unique_ptr<TrayShell>());
    TrayIkona1->setObjectName(QStringLiteral("TrayIkona1"));
    // A blank picture till the icon is on its way to the tray (putUpPictures); nothing
    // draws the icon before the event loop runs, which it reaches with its own pictures.
    QPixmap blank(16, 16);
    // A new QPixmap has undefined contents until it is filled.
    blank.fill(Qt::transparent);
    TrayIkona1->setIcon(QIcon(blank));
    // The tip until the session sends its first tipChanged, which bindSession() passes on to the
    // icon.
    TrayIkona1->setHint(QStringLiteral("Tempik 2.1"));
    TrayIkona1->setPopupMenu(PopupMenu1);

    // The filters are pairs of a caption and a pattern divided by "|", with ";" between the masks
    // of one pattern. The melody's filter has four pairs, the first of them joining the three
    // kinds of file. A translation may change the captions but has to keep the bars and the masks.
    OpenPictureDlgSkin = {QStringLiteral("Data/Skiny"), tr("Bitmaps (*.bmp)|*.bmp"), true};
    OpenDlgMelodie = {QString(),
                      tr("Soubory pro alarm|*.mp3; *.mid; *.wav|MP3|*.mp3|WAV|*.wav|"
                         "MIDI|*.mid"),
                      false};
    move(294, 171);
}

// The window's and the tray icon's pictures. Read once the icon has asked the tray to
// dock it: the first picture read makes Qt load its picture plugins, which the docking
// does not wait for. The desktop's theme draws the installed icon at the size its tray
// wants, our own pictures stand in where it is not installed; looking through the theme's
// folders takes longer than the rest of a hidden start, so that waits for the event loop.
void TfrmHlavni::putUpPictures() {
    // This picture comes from the program's own resources and does not depend on the desktop's
    // theme.
    setWindowIcon(QIcon(QStringLiteral(":/P4.png")));
    QIcon own;
    // One file for each size, so that QIcon can pick the nearest one instead of scaling a single
    // picture: 16 gives ":/icons/16/tempik.png", and so on up to 64.
    for (int size : {16, 22, 32, 48, 64})
        own.addFile(QStringLiteral(":/icons/%1/tempik.png").arg(size), QSize(size, size));
    // Our own pictures go up at once, so the icon is not blank while the look into the theme still
    // waits.
    TrayIkona1->setIcon(withKeptPixmaps(own));
    // Queued, so the lambda runs from the event loop after this method has returned. With the
    // window as its context object it is dropped if the window is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, own] {
            // fromTheme() gives back its second argument when the theme has no such icon, so the
            // icon then stays on our own pictures.
            TrayIkona1->setIcon(withKeptPixmaps(QIcon::fromTheme(QStringLiteral("tempik"), own)));
        },
        Qt::QueuedConnection);
}

// The tabs and the menu bar.
void TfrmHlavni::buildControls() {
    // The layout's fixed size constraint, set at the end of this method, makes the window follow
    // this size. A different window size is therefore set here and not on the window itself.
    PageControl1->setFixedSize(453, 315);
    // Without the scroll buttons there is no way to scroll to a tab beyond the edge, so a longer
    // caption or translation has to be checked against the width.
    PageControl1->setUsesScrollButtons(false);
    // Narrow tabs, so that all six captions fit in one row of the fixed width.
    PageControl1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
    setFontOf(PageControl1->tabBar(), Font::A);
    // The tab bar takes the focus for it; assistive technology still lists it as focusable.
    PageControl1->setAccessibleName(tr("Záložky"));

    // The pages are made first, since the build methods below use them as parents.
    TabSheet2 = sheet(PageControl1, "TabSheet2", tr("Hodiny"));
    Stopky = sheet(PageControl1, "Stopky", tr("Stopky"));
    Alarm = sheet(PageControl1, "Alarm", tr("Alarm"));
    Vypnout = sheet(PageControl1, "Vypnout", tr("Vypínač PC"));
    Historie = sheet(PageControl1, "Historie", tr("Historie spuštění programu"));
    Nastaveni = sheet(PageControl1, "Nastaveni", tr("Nastavení"));
    // Qt hands a widget's font down to children that set none themselves; the combo box on the
    // shutdown tab, for one, gets its font this way. The first two tabs get theirs through the
    // panels that cover them.
    setFontOf(Alarm, Font::A);
    setFontOf(Vypnout, Font::G);
    setFontOf(Historie, Font::A);
    setFontOf(Nastaveni, Font::G);

    buildHodiny();
    buildStopky();
    buildAlarm();
    buildVypnout();
    buildHistorie();
    buildNastaveni();
    // After buildHistorie(), because it also hangs the graph's action on the history list.
    buildMenus();

    // Filled by position, in the order of the fields of ScheduleControls: mode, date, time,
    // button, what is also locked while armed, what shows while armed, the time left. The struct
    // holds plain pointers, so the tabs must be built before this. The alarm locks nothing besides
    // its mode and pickers.
    alarmControls_ = {RGroupAlarm, DateTimePicker3,        DateTimePicker4, btnAlarm,
                      {},          {Label12, lblDoAlarmu}, lblDoAlarmu};
    // The combo box is locked as well, so the user cannot pick another action in it while the
    // timer is armed.
    shutdownControls_ = {RGroupVypnout,      DateTimePicker1,         DateTimePicker2, btnVypnout,
                         {ComboBoxVyberVyp}, {Label13, lblDoVypnuti}, lblDoVypnuti};

    // The client area always equals the page control; the window cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    turnPagesByKeyboard(PageControl1);
}

// Everything on this tab is a child of the panel, so the coordinates count from the panel's corner
// and not from the window's.
void TfrmHlavni::buildHodiny() {
    PanelHodiny = place(new QFrame(TabSheet2), "PanelHodiny", 0, 0, 450, 290);
    PanelHodiny->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelHodiny->setAutoFillBackground(true);
    form::followDesktopRole(PanelHodiny, QPalette::Window, QPalette::Light);
    setFontOf(PanelHodiny, Font::B);

    Image = place(new ClockFaceView(PanelHodiny), "Image", 16, 16, 161, 161);
    Image->setAccessibleName(tr("Hodiny"));
    // Reads the colour as it is at this moment, so the panel's palette has to be set up before the
    // clock face.
    Image->setBackdrop(PanelHodiny->palette().color(QPalette::Window)); // the panel's fill
    Image->setPicture(tryLoadPicture(QStringLiteral(":/Hodiny.bmp")));

    lblTime =
        tickLabel(PanelHodiny, "lblTime", QStringLiteral("12:00:00"), 58, 112, 78, 18, Font::C);
    // A label paints no background of its own by default; without this the colour set below would
    // not show.
    lblTime->setAutoFillBackground(true);
    // A changed copy of the label's palette, so the other colours, such as that of the text, stay
    // as they were.
    QPalette sky = lblTime->palette();
    sky.setColor(QPalette::Window, kSkyBlue);
    lblTime->setPalette(sky);

    // Go by the captions and not by the member names: this field stands beside the one about the
    // program's run today, and lblSpustenehoPC beside the one about the total time the program has
    // measured.
    lblSpusteneWin = tickLabel(PanelHodiny, "lblSpusteneWin", QStringLiteral("000 : 00 : 00 : 00"),
                               286, 230, 147, 18, Font::D);
    lblDobaSpustenychWin = label(PanelHodiny, "lblDobaSpustenychWin",
                                 tr("Doba po kterou dnes běží program:"), 7, 230, 255, 16, Font::E);
    lblCelkemBeziWin = label(PanelHodiny, "lblCelkemBeziWin",
                             tr("Celková doba naměřená programem:"), 7, 262, 270, 16, Font::E);
    lblSpustenehoPC = tickLabel(PanelHodiny, "lblSpustenehoPC",
                                QStringLiteral("000 : 00 : 00 : 00"), 286, 261, 147, 18, Font::D);
    // The order of the four parts: days, hours, minutes and seconds.
    lblSpustenehoPC->setToolTip(tr("dny:hod:min:sek"));
    // The run's time asleep, shown once there is any (showClock).
    lblDobaSpanku =
        label(PanelHodiny, "lblDobaSpanku", tr("Z toho počítač spal:"), 7, 208, 270, 16, Font::E);
    lblSpanku = tickLabel(PanelHodiny, "lblSpanku", QStringLiteral("000 : 00 : 00 : 00"), 286, 207,
                          147, 18, Font::D);
    // A child hidden explicitly stays hidden when its window is shown, so the caption and the time
    // have to be brought up together by a call of their own.
    lblDobaSpanku->hide();
    lblSpanku->hide();

    Image1 = place(new ClickableImage(PanelHodiny), "Image1", 67, 184, 60, 24);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    showCaptionedPicture(Image1, QStringLiteral(":/P2.jpg"), tr("Skiny"));
    Image1->setCursor(Qt::PointingHandCursor);
    // The caption is part of a picture here, so a screen reader needs it as text; it also says
    // what a click does.
    Image1->setAccessibleName(tr("Skiny – vybrat vzhled hodin…"));

    MonthCalendar = place(new MonthCalendarWidget(PanelHodiny), "MonthCalendar", 224, 16, 197, 183);
    setFontOf(MonthCalendar, Font::B);
    // The calendar comes before the picture, though the picture was made first; without this Qt
    // would follow the order of creation.
    tabOrder({MonthCalendar, Image1});
}

void TfrmHlavni::buildStopky() {
    PanelStopky = place(new QFrame(Stopky), "PanelStopky", -1, 0, 450, 290);
    PanelStopky->setFrameStyle(QFrame::NoFrame);
    // The panel's large font would pass down to its children, so the labels and nearly all of the
    // buttons are given fonts of their own.
    PanelStopky->setFont(arialFont(32));

    // Liberation Sans has digits of equal width, so the running display does not jitter.
    auto digits = [this](const char* name, const QString& text, int left, int width) {
        // The three parts share the top, the height and the font, so that they read as one line of
        // digits.
        return tickLabel(PanelStopky, name, text, left, 18, width, 36, Font::F);
    };
    // The parts are spaced by hand with 3 pixels between them: 13 + 45 = 58 and the minutes begin
    // at 61; 61 + 45 = 106 and the seconds begin at 109.
    lblH = digits("lblH", QStringLiteral("00:"), 13, 45);
    lblM = digits("lblM", QStringLiteral("00:"), 61, 45);
    // Wider than the other two, since it holds the seconds with a decimal comma and tenths.
    lblSMS = digits("lblSMS", QStringLiteral("00,0"), 109, 63);
    Label1 = label(PanelStopky, "Label1", tr("Čas"), 85, 73, 19, 14, Font::G);
    Label2 = label(PanelStopky, "Label2", tr("Datum"), 8, 73, 30, 14, Font::G);
    Label3 = label(PanelStopky, "Label3", tr("Poznámky"), 157, 73, 49, 14, Font::G);

    BitBtnSave = button(PanelStopky, "BitBtnSave", QString(), 275, 24, 25, 25);
    const QImage glyph = withTransparentColour(tryLoadPicture(QStringLiteral(":/P3.bmp")));
    BitBtnSave->setIcon(QIcon(QPixmap::fromImage(glyph)));
    // Drawn at the picture's own size and not at the style's default for button icons, which could
    // scale it.
    BitBtnSave->setIconSize(glyph.size());
    BitBtnSave->setToolTip(tr("Otevře okno pro uložení času"));
    BitBtnSave->setAccessibleName(tr("Uložit čas…"));

    btnStopky = button(PanelStopky, "btnStopky", tr("Start"), 195, 16, 49, 20);
    setFontOf(btnStopky, Font::H);
    lbxStopky = place(new QListWidget(PanelStopky), "lbxStopky", 5, 90, 440, 169);
    setFontOf(lbxStopky, Font::G);
    lbxStopky->setAccessibleName(tr("Uložené časy"));
    // The view may measure one row and take that height for the others, so each row must stay
    // equally high.
    lbxStopky->setUniformItemSizes(true);
    btnUpravit = button(PanelStopky, "btnUpravit", tr("Upravit"), 131, 263, 65, 22);
    btnUpravit->setToolTip(tr("Otevře okno pro úpravu dané položky"));
    btnSmazat = button(PanelStopky, "btnSmazat", tr("Smazat"), 208, 263, 65, 22);
    btnSmazat->setToolTip(tr("Smaže vybranou položku"));
    btnSmazatVse = button(PanelStopky, "btnSmazatVse", tr("Smazat vše"), 280, 263, 81, 22);
    btnSmazatVse->setToolTip(tr("Vymaže celý seznam"));
    btnStopkyReset = button(PanelStopky, "btnStopkyReset", tr("Reset"), 195, 40, 49, 20);
    setFontOf(btnStopkyReset, Font::H);
    btnNacist = button(PanelStopky, "btnNacist", tr("Načíst do stopek"), 8, 263, 113, 22);
    for (QPushButton* b : {btnUpravit, btnSmazat, btnSmazatVse, btnNacist})
        setFontOf(b, Font::B);
    // These three work on a selected row, and the list starts without one. "Smazat vše" needs no
    // selection and stays usable.
    for (QPushButton* b : {btnUpravit, btnSmazat, btnNacist})
        b->setEnabled(false);
    // The order of use, not of creation: the save and reset buttons follow the start button, then
    // comes the list, then what acts on it.
    tabOrder({btnStopky, BitBtnSave, btnStopkyReset, lbxStopky, btnNacist, btnUpravit, btnSmazat,
              btnSmazatVse});
}

void TfrmHlavni::buildAlarm() {
    // The order of the two entries is fixed by ScheduleControls: index 0 is the time of day and
    // index 1 (kCountdownMode) the countdown. Swapping them here would swap their meaning.
    RGroupAlarm =
        new RadioGroup(tr("Vyberte způsob zapnutí alarmu: "),
                       {tr("Zapnout v zadaný čas"), tr("Zapnout pomocí časovače")}, Alarm);
    place(RGroupAlarm, "RGroupAlarm", 0, 8, 440, 73);
    RGroupAlarm->setItemIndex(0);
    setFontOf(RGroupAlarm, Font::G);

    MediaPlayer1 = place(new QWidget(Alarm), "MediaPlayer1", 184, 264, 253, 20);
    MediaPlayer1->hide();

    CheckBoxPouzitMelodii = place(new QCheckBox(tr("Při spuštění alarmu použít melodii"), Alarm),
                                  "CheckBoxPouzitMelodii", 11, 139, 185, 17);
    CheckBoxPouzitMelodii->setChecked(true);
    setFontOf(CheckBoxPouzitMelodii, Font::G);

    btnZmenitMelodii = button(Alarm, "btnZmenitMelodii", tr("Změnit melodii"), 4, 90, 93, 22);
    setFontOf(btnZmenitMelodii, Font::A);

    DateTimePicker3 = datePicker(Alarm, "DateTimePicker3", services_.locale);
    DateTimePicker3->setAccessibleName(tr("Datum alarmu"));
    setFontOf(DateTimePicker3, Font::A);

    btnAlarm = button(Alarm, "btnAlarm", tr("Zapnout časovač"), 332, 90, 104, 22);
    setFontOf(btnAlarm, Font::J);

    DateTimePicker4 = place(new QTimeEdit(Alarm), "DateTimePicker4", 248, 90, 73, 22);
    // The hour has no leading zero and there is no AM or PM mark, so the field reads equally well
    // as a time of day (14:05:09) and as a countdown (0:30:00).
    DateTimePicker4->setDisplayFormat(QStringLiteral("H:mm:ss"));
    DateTimePicker4->setAccessibleName(tr("Čas alarmu"));
    setFontOf(DateTimePicker4, Font::A);

    Label11 = label(Alarm, "Label11", tr("Melodie:"), 11, 122, 39, 14, Font::G);
    // The start position follows from the caption before it: 11 + 39 + 4 = 54. showEvent() works
    // this out again from the measured caption and moves the label right if the caption needs more
    // room.
    lblMelodie = label(Alarm, "lblMelodie", QStringLiteral("Alarm.mid"), 54, 122, 47, 14, Font::G);
    Label12 = label(Alarm, "Label12", tr("Do spuštění alarmu zbývá:"), 8, 160, 194, 16, Font::I);
    lblDoAlarmu =
        tickLabel(Alarm, "lblDoAlarmu", QStringLiteral("0:00:00"), 216, 160, 55, 16, Font::I);
    // Both are in the shownWhileArmed list of alarmControls_, so ScheduleControls::show() brings
    // them up for an armed alarm and hides them when it is idle again.
    Label12->hide();
    lblDoAlarmu->hide();

    // The group enters the chain through its first radio button, as the group box itself is only a
    // frame.
    tabOrder({firstRadio(RGroupAlarm), btnZmenitMelodii, DateTimePicker3, DateTimePicker4, btnAlarm,
              CheckBoxPouzitMelodii});
}

void TfrmHlavni::buildVypnout() {
    DateTimePicker1 = datePicker(Vypnout, "DateTimePicker1", services_.locale);
    DateTimePicker1->setAccessibleName(tr("Datum vypnutí"));
    setFontOf(DateTimePicker1, Font::G);

    // The same order of entries as on the alarm tab, for the same reason: ScheduleControls reads
    // index 1 as the countdown.
    RGroupVypnout =
        new RadioGroup(tr("Vyberte způsob vypnutí"),
                       {tr("Vypnout v zadaný čas"), tr("Vypnout pomocí časovače")}, Vypnout);
    place(RGroupVypnout, "RGroupVypnout", 0, 8, 440, 73);
    RGroupVypnout->setItemIndex(0);
    setFontOf(RGroupVypnout, Font::G);

    CheckBoxJisteneVyp =
        place(new QCheckBox(tr("Jištěné vypnutí"), Vypnout), "CheckBoxJisteneVyp", 32, 200, 97, 17);
    CheckBoxJisteneVyp->setToolTip(
        tr("U některých systémů Windows nemusí dojít k úspěšnému vypnutí PC. Proto "
           "pokud se tak stane, zatrhněte toto políčko a PC by se měl už určitě "
           "vypnout."));
    CheckBoxJisteneVyp->hide();

    DateTimePicker2 = place(new QTimeEdit(Vypnout), "DateTimePicker2", 248, 90, 73, 22);
    DateTimePicker2->setDisplayFormat(QStringLiteral("H:mm:ss"));
    DateTimePicker2->setAccessibleName(tr("Čas vypnutí"));
    setFontOf(DateTimePicker2, Font::G);

    ComboBoxVyberVyp = place(new QComboBox(Vypnout), "ComboBoxVyberVyp", 4, 90, 113, 22);
    // The text can be typed over, but NoInsert keeps what is typed out of the list, so it stays at
    // the three actions below.
    ComboBoxVyberVyp->setEditable(true);
    ComboBoxVyberVyp->setInsertPolicy(QComboBox::NoInsert);
    // The position is the action: the settings keep the index, not the text, so it means the same
    // in each language. A new order here would change what an index stored by bindControls()
    // stands for.
    ComboBoxVyberVyp->addItems({tr("Vypnout"), tr("Restartovat"), tr("Odhlásit se")});
    ComboBoxVyberVyp->setCurrentIndex(0);
    ComboBoxVyberVyp->setAccessibleName(tr("Co provést"));

    btnVypnout = button(Vypnout, "btnVypnout", tr("Zapnout časovač"), 332, 90, 104, 22);
    setFontOf(btnVypnout, Font::J);

    Label13 = label(Vypnout, "Label13", tr("Do vypnutí počítače zbývá:"), 8, 160, 196, 16, Font::I);
    lblDoVypnuti =
        tickLabel(Vypnout, "lblDoVypnuti", QStringLiteral("0:00:00"), 216, 160, 55, 16, Font::I);
    Label9 =
        label(Vypnout, "Label9", tr("- použijte jen v případě, když normální vypínání nefunguje"),
              60, 218, 245, 12, Font::K);
    // Idle look at the start, as on the alarm tab: the time left and its caption appear when the
    // timer is armed.
    Label13->hide();
    lblDoVypnuti->hide();
    Label9->hide();

    tabOrder({firstRadio(RGroupVypnout), ComboBoxVyberVyp, DateTimePicker1, DateTimePicker2,
              btnVypnout, CheckBoxJisteneVyp});
}

void TfrmHlavni::buildHistorie() {
    // One label is the heading of three columns (started, ended, measured in total and per day);
    // the runs of spaces put each part above its column, so they matter for the look.
    Label5 = label(Historie, "Label5",
                   tr("Spuštěno                         Ukončeno                   "
                      "      Naměřeno (celkem / za den)"),
                   3, 8, 379, 14, Font::G);
    LBoxHistorie = place(new QListView(Historie), "LBoxHistorie", 0, 24, 443, 257);
    // As for the saved times, one measured row stands for the others, which spares the view
    // measuring a long history row by row.
    LBoxHistorie->setUniformItemSizes(true);
    // The model belongs to the session and the view does not take it over; the session has to live
    // at least as long as the list.
    LBoxHistorie->setModel(&session_.history());
    session_.history().load(); // the list shows the history as the window found it
    LBoxHistorie->setAccessibleName(tr("Historie spuštění programu"));
    // simplified() turns each run of spaces in the heading into one, so that a screen reader gets
    // a plain phrase.
    LBoxHistorie->setAccessibleDescription(Label5->text().simplified());
    setFontOf(LBoxHistorie, Font::G);
}

void TfrmHlavni::buildNastaveni() {
    GBAutoSpousteni = place(new QGroupBox(tr("Spouštění programu při startu Windows"), Nastaveni),
                            "GBAutoSpousteni", 0, 8, 440, 105);
    setFontOf(GBAutoSpousteni, Font::G);
    btnPridejDoReg =
        button(GBAutoSpousteni, "btnPridejDoReg", tr("Přidat do registru"), 7, 24, 97, 25);
    // One sentence runs over this label and Label8 below it, split before "startu Windows". A
    // translation has to be split between the two as well.
    Label7 = label(GBAutoSpousteni, "Label7",
                   tr("Přidá odkaz do registru tak, že se program bude spouštět sám "
                      "při"),
                   110, 23, 314, 14, Font::G);
    Label8 = label(GBAutoSpousteni, "Label8", tr("startu Windows"), 110, 35, 77, 14, Font::G);
    btnOdebratZReg =
        button(GBAutoSpousteni, "btnOdebratZReg", tr("Odebrat z registru"), 7, 64, 97, 25);
    btnOdebratZReg->setToolTip(tr("Pokud jste přidali do registru odkaz na tento "
                                  "program, tak tímto tlačítkem jej opět odeberete"));
    Label10 = label(GBAutoSpousteni, "Label10",
                    tr("Odebere odkaz tohoto programu z registru systému Windows"), 110, 69, 298,
                    14, Font::G);

    GBZavirani =
        place(new QGroupBox(tr("Uzavírání aplikace"), Nastaveni), "GBZavirani", 0, 114, 440, 39);
    setFontOf(GBZavirani, Font::G);
    CheckBoxZavirani =
        place(new QCheckBox(tr("Při zavření (pomocí křížku vpravo nahoře) aplikaci minimalizovat"),
                            GBZavirani),
              "CheckBoxZavirani", 8, 17, 401, 17);
    // On by default, which is also what FormCloseQuery() assumes while this box does not exist
    // yet.
    CheckBoxZavirani->setChecked(true);

    GBDobaBehu = place(new QGroupBox(tr("Doba běhu"), Nastaveni), "GBDobaBehu", 0, 158, 440, 39);
    setFontOf(GBDobaBehu, Font::G);
    CheckBoxSpanek = place(new QCheckBox(tr("Počítat i dobu spánku"), GBDobaBehu), "CheckBoxSpanek",
                           8, 17, 401, 17);
    // Ticked only as the starting look; showStartState() runs after the build and brings in the
    // session's state.
    CheckBoxSpanek->setChecked(true);

    // Before the tab chain, which also names btnSdilenaSlozka, btnNesdilet and EditNazevPocitace,
    // widgets not made in this method.
    buildSdileni();
    tabOrder({btnPridejDoReg, btnOdebratZReg, CheckBoxZavirani, CheckBoxSpanek, btnSdilenaSlozka,
              btnNesdilet, EditNazevPocitace});
}

void TfrmHlavni::buildMenus() {
    Soubor1 = menuBar()->addMenu(tr("&Soubor"));
    Soubor1->setObjectName(QStringLiteral("Soubor1"));
    // A single action with two places, this menu and the list's context menu, so one connection in
    // bindControls() serves both.
    GrafDobyBehu1 = Soubor1->addAction(tr("&Graf doby běhu…"));
    GrafDobyBehu1->setObjectName(QStringLiteral("GrafDobyBehu1"));
    LBoxHistorie->addAction(GrafDobyBehu1);
    // With this policy a right click on the list opens a menu of the actions added to the widget,
    // with no handler needed.
    LBoxHistorie->setContextMenuPolicy(Qt::ActionsContextMenu);
    Skrt1 = Soubor1->addAction(tr("&Minimalizovat"));
    Skrt1->setObjectName(QStringLiteral("Skrt1"));
    // addSeparator() returns the action that draws the line, which is what gets the name.
    Soubor1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Konec1 = Soubor1->addAction(tr("&Ukončit program"));
    Konec1->setObjectName(QStringLiteral("Konec1"));

    Napoveda = menuBar()->addMenu(tr("&Nápověda"));
    Napoveda->setObjectName(QStringLiteral("Napoveda"));
    Npovdakprogramu1 = Napoveda->addAction(tr("&Nápověda k programu"));
    Npovdakprogramu1->setObjectName(QStringLiteral("Npovdakprogramu1"));
    Napoveda->addSeparator()->setObjectName(QStringLiteral("N2"));
    Oaplikaci1 = Napoveda->addAction(tr("&O aplikaci..."));
    Oaplikaci1->setObjectName(QStringLiteral("Oaplikaci1"));
}

// Part of the shell: the icon offers this menu from the start, even while the window has not been
// built.
void TfrmHlavni::buildTrayMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Zobrazit1 = PopupMenu1->addAction(tr("Zobrazit"));
    Zobrazit1->setObjectName(QStringLiteral("Zobrazit1"));
    ZrusitVypnuti1 = PopupMenu1->addAction(tr("Zrušit vypnutí"));
    ZrusitVypnuti1->setObjectName(QStringLiteral("ZrusitVypnuti1"));
    // Offered only while there is a shutdown to cancel, so it starts out hidden.
    ZrusitVypnuti1->setVisible(false);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N3"));
    // An action separate from Konec1, which does not exist until the window is first shown;
    // Konec2Click() leads to the same question.
    Konec2 = PopupMenu1->addAction(tr("Ukončit program"));
    Konec2->setObjectName(QStringLiteral("Konec2"));
}

void TfrmHlavni::bindShell() {
    auto onTrigger = [this](QAction* a, void (TfrmHlavni::*handler)()) {
        // The window is the context object, so the connection ends with it and the lambda cannot
        // run on a destroyed window.
        connect(a, &QAction::triggered, this, [this, handler] { guarded(handler); });
    };
    onTrigger(Zobrazit1, &TfrmHlavni::Zobrazit1Click);
    onTrigger(Konec2, &TfrmHlavni::Konec2Click);
    onTrigger(ZrusitVypnuti1, &TfrmHlavni::ZrusitVypnuti1Click);
    // The argument the icon passes is not needed; a click just shows the window.
    TrayIkona1->setOnClick([this](QObject*) { guarded(&TfrmHlavni::TrayIkona1Click); });
    // The tip drawn here is made current when it is about to show.
    TrayIkona1->setOnHintRequest([this] { session_.wakeNow(); });
    // Goes straight to the session and not to a slot of the window, which changes its presence on
    // the session's presenceChanged signal.
    connect(TrayIkona1, &TTrayIkona::trayAvailabilityChanged, &session_,
            &TempikSession::trayCameOrWent);
}

// What the session says, shown. The tabs' parts wait for the tabs; showStartState() puts in
// what the session holds when they are built.
void TfrmHlavni::bindSession() {
    TempikSession* s = &session_;
    connect(s, &TempikSession::presenceChanged, this, &TfrmHlavni::present);
    connect(s, &TempikSession::secondTicked, this, &TfrmHlavni::showClock);
    connect(s, &TempikSession::dateChanged, this, [this](const QDate& date) {
        if (MonthCalendar) // built at the first showing, with the date of then
            MonthCalendar->setSelectedDate(date);
    });
    // The tray icon is made in buildShell(), so this and the tray message need no check whether
    // the tabs are built.
    connect(s, &TempikSession::tipChanged, this,
            [this](const QString& text) { TrayIkona1->setHint(text); });
    connect(s, &TempikSession::trayMessage, this,
            [this](const QString& title, const QString& text) {
                TrayIkona1->showMessage(title, text);
            });
    // Clears the minimised bit alone and leaves the other window states as they are.
    connect(s, &TempikSession::unminimiseWindow, this,
            [this] { setWindowState(windowState() & ~Qt::WindowMinimized); });
    connect(s, &TempikSession::firstRunShown, this,
            [this] { PageControl1->setCurrentWidget(Nastaveni); });
    connect(s, &TempikSession::stopwatchChanged, this, &TfrmHlavni::showStopwatch);
    connect(s, &TempikSession::savedTimeStored, this, &TfrmHlavni::showSavedTimeStored);
    connect(s, &TempikSession::savedTimeRemoved, this, &TfrmHlavni::showSavedTimeRemoved);
    connect(s, &TempikSession::savedTimesCleared, this, &TfrmHlavni::showSavedTimesCleared);
    connect(s, &TempikSession::alarmChanged, this, &TfrmHlavni::showAlarm);
    connect(s, &TempikSession::alarmLeftChanged, this, [this] {
        // Before the first showing there is no label to write to. Nothing is lost by skipping it:
        // the signal carries no text, and the time left is read from the session whenever it is
        // needed.
        if (windowBuilt_)
            setLabelText(lblDoAlarmu, session_.alarm().leftText());
    });
    connect(s, &TempikSession::alarmFired, this, &TfrmHlavni::showAlarmFired);
    connect(s, &TempikSession::shutdownChanged, this, &TfrmHlavni::showShutdown);
    connect(s, &TempikSession::shutdownLeftChanged, this, [this] {
        // The same check as for the alarm: the shutdown timer can run while the window has not
        // been built.
        if (windowBuilt_)
            setLabelText(lblDoVypnuti, session_.shutdown().leftText());
    });
    connect(s, &TempikSession::shutdownAlert, this, &TfrmHlavni::showShutdownAlert);
    connect(s, &TempikSession::alarmPicked, this,
            [this] { showPick(alarmControls_, session_.alarmPick()); });
    connect(s, &TempikSession::shutdownPicked, this,
            [this] { showPick(shutdownControls_, session_.shutdownPick()); });
    // The way back from the settings to the controls; bindControls() connects the other direction.
    connect(&s->settings(), &AppSettings::changed, this, &TfrmHlavni::showSetting);
}

// Must run once only, which buildWindow() sees to: Qt does not merge repeated connections, so
// after a second call one click would run its handler twice.
void TfrmHlavni::bindControls() {
    auto onClick = [this](QPushButton* b, void (TfrmHlavni::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { guarded(handler); });
    };
    auto onTrigger = [this](QAction* a, void (TfrmHlavni::*handler)()) {
        connect(a, &QAction::triggered, this, [this, handler] { guarded(handler); });
    };

    connect(Image1, &ClickableImage::clicked, this, [this] { guarded(&TfrmHlavni::Image1Click); });

    onClick(btnStopky, &TfrmHlavni::btnStopkyClick);
    onClick(btnStopkyReset, &TfrmHlavni::btnStopkyResetClick);
    onClick(BitBtnSave, &TfrmHlavni::BitBtnSaveClick);
    onClick(btnUpravit, &TfrmHlavni::btnUpravitClick);
    onClick(btnSmazat, &TfrmHlavni::btnSmazatClick);
    onClick(btnSmazatVse, &TfrmHlavni::btnSmazatVseClick);
    onClick(btnNacist, &TfrmHlavni::btnNacistClick);
    // The user's selection, by mouse or keyboard; the program blocks this signal while it
    // changes the items itself.
    connect(lbxStopky, &QListWidget::itemSelectionChanged, this, [this] {
        // The signal also comes when the selection is cleared, and then there is no row for the
        // handler to work on.
        if (!lbxStopky->selectedItems().isEmpty())
            guarded(&TfrmHlavni::lbxStopkyClick);
    });

    connect(RGroupAlarm, &RadioGroup::clicked, this,
            [this] { guarded(&TfrmHlavni::RGroupAlarmClick); });
    onClick(btnZmenitMelodii, &TfrmHlavni::btnZmenitMelodiiClick);
    onClick(btnAlarm, &TfrmHlavni::btnAlarmClick);

    // The handler refills the pickers through ScheduleControls::switchMode(): the present date and
    // time, or 0:30:00 for a countdown.
    connect(RGroupVypnout, &RadioGroup::clicked, this,
            [this] { guarded(&TfrmHlavni::RGroupVypnoutClick); });
    onClick(btnVypnout, &TfrmHlavni::btnVypnoutClick);

    onClick(btnPridejDoReg, &TfrmHlavni::btnPridejDoRegClick);
    onClick(btnOdebratZReg, &TfrmHlavni::btnOdebratZRegClick);
    bindSdileni();

    onTrigger(GrafDobyBehu1, &TfrmHlavni::GrafDobyBehu1Click);
    onTrigger(Npovdakprogramu1, &TfrmHlavni::Npovdakprogramu1Click);
    onTrigger(Oaplikaci1, &TfrmHlavni::Oaplikaci1Click);
    onTrigger(Skrt1, &TfrmHlavni::Skrt1Click);
    onTrigger(Konec1, &TfrmHlavni::Konec1Click);

    // The options the controls show are the session's.
    AppSettings& settings = session_.settings();
    // toggled comes for a change made by the program as well as by the user, but not when a box is
    // set to the state it already has. A value that returns from the settings to its own box
    // therefore ends there and does not go round in a loop.
    connect(CheckBoxZavirani, &QCheckBox::toggled, &settings,
            [&settings](bool on) { settings.set(AppSettings::Key::MinimiseOnClose, on); });
    connect(CheckBoxPouzitMelodii, &QCheckBox::toggled, &settings,
            [&settings](bool on) { settings.set(AppSettings::Key::UseMelody, on); });
    // The settings object is the context of these connections, so they end when either the box or
    // the settings go away.
    connect(CheckBoxSpanek, &QCheckBox::toggled, &settings,
            [&settings](bool on) { settings.set(AppSettings::Key::CountsAsleep, on); });
    // The combo box is editable: an action counts only when the text is one of its own
    // (translated) items letter for letter, by that item's index; anything else is none.
    connect(ComboBoxVyberVyp, &QComboBox::currentTextChanged, &settings,
            [this, &settings](const QString& text) {
                // The signal comes with each change of the text, also while the user is typing.
                // "Restartovat" stores 1; "Restart" or "restartovat" matches no item, findText()
                // gives -1, and that is stored.
                settings.set(
                    AppSettings::Key::ShutdownAction,
                    ComboBoxVyberVyp->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
            });
}
