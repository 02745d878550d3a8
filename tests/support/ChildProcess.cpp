// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChildProcess.h"

#include <QDir>
#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

int inChild(const std::function<int()>& check, const ChildLimits& limits)
{
    const pid_t child = fork();
    if (child == 0) {
        if (limits.fileLimit != RLIM_INFINITY) {
            const rlimit limit { limits.fileLimit, limits.fileLimit };
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (limits.uid != static_cast<uid_t>(-1) && (setgid(65534) != 0 || setuid(limits.uid) != 0))
            _exit(99);
        if (limits.seconds != 0)
            alarm(limits.seconds);
        int code = 98;
        try {
            code = check();
        } catch (...) {
        }
        _exit(code);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

void openPathToOthers(const QString& folder, QFileDevice::Permissions added)
{
    QDir dir(folder);
    while (true) {
        QFile::setPermissions(dir.absolutePath(), QFile::permissions(dir.absolutePath()) | added);
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
}
