// Any bytes as the password settings passwords.bt: reading never crashes, hashes come
// back only from a file with its closing line, and then exactly as lines 3 to 5 hold
// them, each an Argon2id hash.

#include "FuzzSupport.h"

#include "formats/DataFiles.h"
#include "formats/FileErrors.h"
#include "formats/PasswordSettings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzTarget(false, dataFileOf(DataFileKind::PasswordSettings).path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeDataFile(dataFileOf(DataFileKind::PasswordSettings).path, data, size);
    const QStringList lines = splitLines(inputBytes(data, size)).lines;

    std::optional<PasswordHashes> hashes;
    try {
        hashes = readPasswordHashes(passwordSettingsPath());
    } catch (const FileNotFoundError&) {
        FUZZ_CHECK(!"passwords.bt that is there is never reported missing");
    } catch (const FileError&) {
    }
    if (hashes) {
        FUZZ_CHECK(lines.size() >= 6);
        for (int k = 0; k < 3; ++k) {
            FUZZ_CHECK(QString::fromLatin1((*hashes)[k]) == lines[2 + k]);
            FUZZ_CHECK((*hashes)[k].startsWith("$argon2id$"));
        }
    }
    return 0;
}
