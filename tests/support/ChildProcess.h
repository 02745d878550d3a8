// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileDevice>
#include <QString>

#include <sys/resource.h>
#include <sys/types.h>

#include <functional>

/// How a test's child process runs: as which user, how large a file it may write, and how
/// long it may take.
struct ChildLimits
{
    uid_t uid = static_cast<uid_t>(-1); ///< the user it runs as (group nogroup); -1: the test's own
    rlim_t fileLimit = RLIM_INFINITY; ///< the most bytes a file of the child may grow to
    unsigned seconds = 0; ///< ended by SIGALRM after this many seconds; 0: no end
};

/// Runs check in a child process and returns its exit code: check's result, 98 when check
/// threw, 99 when the user could not be taken, and -1 when a signal ended the child (a read
/// that blocked past its seconds, a file past its limit).
int inChild(const std::function<int()>& check, const ChildLimits& limits = {});

/// Makes every folder from the root down to folder passable for other users (a child run as
/// another user reaches the test's files through them): adds these permissions to each.
void openPathToOthers(const QString& folder,
    QFileDevice::Permissions added
    = QFileDevice::ExeOther | QFileDevice::ReadOther | QFileDevice::ExeGroup | QFileDevice::ReadGroup);
