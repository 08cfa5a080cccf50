#include "app/SettingsFile.h"

#include "app/RunTime.h"

namespace SettingsFile {

Settings defaults(const QString& dataFolder) {
    return {dataFolder + QStringLiteral("Skiny/Hodiny.bmp"),
            dataFolder + QStringLiteral("Alarm.mid"), durationText({}), QStringLiteral("True")};
}

QStringList toLines(const Settings& s) {
    return {s.skinFile, s.melodyFile, s.totalRunText, s.firstRunFlag};
}

Settings fromLines(const QStringList& lines, const QString& dataFolder) {
    Settings s = defaults(dataFolder);
    QString* fields[] = {&s.skinFile, &s.melodyFile, &s.totalRunText, &s.firstRunFlag};
    for (int i = 0; i < 4 && i < lines.size(); ++i)
        *fields[i] = lines.at(i);
    return s;
}

} // namespace SettingsFile
