// Any bytes into the rich text box's reader: reading never crashes or hangs, the same
// bytes always give the same text, and a file that is not RTF shows its lines as they are.

#include "FuzzSupport.h"

#include "formats/DataFiles.h"
#include "platform/RtfReader.h"

#include <QFont>
#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzTarget(true, dataFileOf(DataFileKind::History).path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    QTextDocument first;
    rtf::read(bytes, first, font);
    QTextDocument second;
    rtf::read(bytes, second, font);
    FUZZ_CHECK(first.toRawText() == second.toRawText());
    if (!rtf::isRtf(bytes))
        FUZZ_CHECK(first.toRawText() == splitLines(bytes).lines.join(QChar::ParagraphSeparator));
    return 0;
}
