// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <QCoreApplication>

namespace {

// QGuiApplication's and QApplication's own options: they are QApplication's to take, so
// they are accepted here and kept out of the help.
void addQtOptions(QCommandLineParser& parser) {
    const char* withValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
        "style",       "stylesheet",         "name",          "title"};
    const char* plain[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : plain) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments)
    : help_({QStringLiteral("h"), QStringLiteral("help")},
            QCoreApplication::translate("CommandLine", "Vypíše tuto nápovědu a skončí.")),
      version_({QStringLiteral("v"), QStringLiteral("version")},
               QCoreApplication::translate("CommandLine", "Vypíše verzi programu a skončí.")),
      show_(QStringLiteral("show"),
            QCoreApplication::translate(
                "CommandLine",
                "Ukáže okno programu, který běží nad touto složkou s daty; když žádný "
                "neběží, spustí ho s otevřeným oknem.")),
      quit_(QStringLiteral("quit"),
            QCoreApplication::translate(
                "CommandLine",
                "Ukončí program, který běží nad touto složkou s daty (s uložením jeho dat), "
                "a počká, až skončí.")) {
    parser_.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Hodiny, stopky, budík, časovač vypnutí a měřič doby běhu počítače v oznamovací "
        "oblasti panelu. Bez přepínačů se spustí skrytý v oznamovací oblasti."));
    // Qt's options are written with one dash ("-platform offscreen").
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOption(help_);
    parser_.addOption(version_);
    parser_.addOption(show_);
    parser_.addOption(quit_);
    addQtOptions(parser_);

    if (!parser_.parse(arguments)) {
        error_ = parser_.errorText();
    } else if (!parser_.positionalArguments().isEmpty()) {
        error_ = QCoreApplication::translate("CommandLine", "Neznámý argument „%1“.")
                     .arg(parser_.positionalArguments().constFirst());
    } else if (parser_.isSet(show_) && parser_.isSet(quit_)) {
        error_ = QCoreApplication::translate("CommandLine",
                                             "Přepínače --show a --quit nelze použít zároveň.");
    }
    if (!error_.isEmpty())
        action_ = Action::Error;
    else if (parser_.isSet(help_))
        action_ = Action::Help;
    else if (parser_.isSet(version_))
        action_ = Action::Version;
    else if (parser_.isSet(show_))
        action_ = Action::Show;
    else if (parser_.isSet(quit_))
        action_ = Action::Quit;
}

QString CommandLine::helpText() const {
    return parser_.helpText();
}

QString CommandLine::versionText() {
    return QStringLiteral("Tempik 2.1\n");
}

int CommandLine::printAnswer(std::FILE* out, std::FILE* err) const {
    switch (action_) {
    case Action::Help:
        std::fputs(helpText().toLocal8Bit().constData(), out);
        return 0;
    case Action::Version:
        std::fputs(versionText().toLocal8Bit().constData(), out);
        return 0;
    case Action::Error:
        std::fprintf(err, "tempik: %s\n\n%s", error_.toLocal8Bit().constData(),
                     helpText().toLocal8Bit().constData());
        return kUsageError;
    default:
        return 0;
    }
}
