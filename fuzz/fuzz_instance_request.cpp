// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// What any process of the user may write to the single-instance channel, as the running
// program reads it, and the status answer as a later start reads it. A request that reads
// is written as the same bytes (a show whose strange token was dropped as a show without
// one); a status that reads is written and read again as the same status. Reading touches no
// file: the target runs in an empty folder that stays empty.

#include "platform/InstanceRequest.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

#include "fuzz/FuzzSupport.h"

namespace {

std::unique_ptr<QTemporaryDir> gFolder;

bool folderIsEmpty() {
    return QDir(gFolder->path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .isEmpty();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The user's own folders, where a file of the program could go, are a fresh folder that
    // nothing else writes to. (The working folder is libFuzzer's, which writes there.)
    gFolder = std::make_unique<QTemporaryDir>();
    fuzzCheck(gFolder->isValid(), "a temporary folder");
    const QByteArray path = QFile::encodeName(gFolder->path());
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                             "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
        ::setenv(name, path.constData(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    if (const std::optional<InstanceRequest> request = parseInstanceRequest(bytes)) {
        const QByteArray written = encodeInstanceRequest(*request);
        if (request->kind == InstanceRequest::Kind::Show && request->activationToken.isEmpty())
            fuzzCheck(bytes.startsWith("show\n"), "a show without a token is a show");
        else
            fuzzCheck(written == bytes, "a request read is written as the same bytes");
        fuzzCheck(parseInstanceRequest(written) == request, "a request written reads back");
        fuzzCheck(written.size() <= kMaxInstanceRequest, "a request written fits the channel");
        if (request->kind == InstanceRequest::Kind::Alarm ||
            request->kind == InstanceRequest::Kind::Shutdown)
            fuzzCheck(request->time.isValid() &&
                          (!request->countdown || request->time != QTime(0, 0)),
                      "a schedule has a time, a countdown one above nothing");
    }

    if (const std::optional<InstanceStatus> status = parseInstanceStatus(bytes)) {
        const QByteArray written = encodeInstanceStatus(*status);
        const std::optional<InstanceStatus> again = parseInstanceStatus(written);
        fuzzCheck(again.has_value(), "a status written reads back");
        fuzzCheck(encodeInstanceStatus(*again) == written, "a status written twice is the same");
    }

    fuzzCheck(folderIsEmpty(), "reading writes no file");
    return 0;
}
