// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HiddenStart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ProgramStarter::Start HiddenProgramStarter::start() {
    // X11 and Wayland need the desktop's address; Qt's other platforms (offscreen, a frame
    // buffer) bring their own screen.
    const QString platform =
        qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0).trimmed();
    const bool desktopPlatform = platform.isEmpty() || platform == QLatin1String("xcb") ||
                                 platform.startsWith(QLatin1String("wayland"));
    if (desktopPlatform && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return Start::NoDisplay;
    const QByteArray program = QFile::encodeName(executable_);
    // The home folder, as a start from the menu has it: not the terminal's folder, which may
    // be on a disk that is to be unmounted.
    const QString homePath = QDir::homePath();
    const QByteArray home =
        QFile::encodeName(QFileInfo(homePath).isDir() ? homePath : QDir::rootPath());
    posix_spawn_file_actions_t files;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&files) != 0)
        return Start::Failed;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&files);
        return Start::Failed;
    }
    for (int fd = 0; fd <= 2; ++fd)
        posix_spawn_file_actions_addopen(&files, fd, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_addchdir_np(&files, home.constData());
    // Signals as a start from the menu has them, whatever this process blocks or ignores.
    sigset_t none;
    sigset_t defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int signal : {SIGHUP, SIGINT, SIGTERM, SIGPIPE, SIGCHLD})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char* const arguments[] = {const_cast<char*>(program.constData()), nullptr};
    const int error =
        posix_spawn(&pid_, program.constData(), &files, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        pid_ = 0;
        return Start::Failed;
    }
    return Start::Started;
}

bool HiddenProgramStarter::hasEnded() {
    if (pid_ <= 0 || ended_)
        return true;
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    ended_ = done == pid_ || (done < 0 && errno != EINTR);
    return ended_;
}
