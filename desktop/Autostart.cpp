#include "desktop/Autostart.h"

#include "platform/TempikError.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace Autostart {

QString folder() {
    QString base = QStringLiteral("/etc/xdg");
    const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    // Relative entries are invalid in XDG paths and are skipped.
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir)) {
            base = QDir::cleanPath(dir);
            if (base.endsWith(QLatin1Char('/')))
                base.chop(1);
            break;
        }
    }
    return base + QStringLiteral("/autostart");
}

QString entryPath() {
    return folder() + QStringLiteral("/Tempik 2.desktop");
}

QString execValue(const QString& executable) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = false;
    QString argument;
    for (QChar c : executable) {
        if (reserved.contains(c))
            quote = true;
        // Inside double quotes these four keep their meaning only behind a backslash.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            argument += QLatin1Char('\\');
        // A lone % would start a field code.
        if (c == u'%')
            argument += QLatin1Char('%');
        argument += c;
    }
    if (quote)
        argument = QLatin1Char('"') + argument + QLatin1Char('"');

    // The escapes of a string value come on top of the quoting: the reader undoes them first.
    QString value;
    for (QChar c : argument) {
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else if (c == u'\t')
            value += QStringLiteral("\\t");
        else if (c == u'\r')
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    return value;
}

QByteArray entryText(const QString& executable) {
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Tempik 2\n"
                                        "Exec=") +
                         execValue(executable) + QLatin1Char('\n');
    return text.toUtf8();
}

void add(const QString& executable) {
    const QString dir = folder();
    const auto fail = [&dir]() {
        throw TempikError(QStringLiteral("Failed to create key ") + dir);
    };
    if (!QDir().mkpath(dir))
        fail();
    QSaveFile file(entryPath());
    if (!file.open(QIODevice::WriteOnly))
        fail();
    const QByteArray bytes = entryText(executable);
    if (file.write(bytes) != bytes.size())
        fail();
    // Every user's session reads the machine-wide entry.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    if (!file.commit())
        fail();
}

void remove() {
    QFile::remove(entryPath());
}

} // namespace Autostart
