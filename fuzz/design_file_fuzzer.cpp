// libFuzzer target for the design-file and clip-file readers. Each input is
// opened as a design file, as a clip file and read as an in-memory object
// stream: whatever it holds, the readers must refuse it or read it, never
// crash, overrun a buffer, overflow or hang, and a design they open must
// save and open again.

#include "fuzzer_application.h"

#include "designer/mc_designer.h"
#include "platform/binary_reader.h"
#include "platform/message_helpers.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir* folder = nullptr;

// Nothing is shown; every newer layout is read on, as far as it goes.
class ReadOn : public MessagePresenter {
public:
    MessageAnswer Show(QWidget*, const QString&, const QString&, MessageIcon, MessageButtons buttons) override
    {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzerApplication("design_file_fuzzer");
    static ReadOn presenter;
    SetMessagePresenter(&presenter);
    folder = new QTemporaryDir;
    if (!folder->isValid())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = folder->filePath(QStringLiteral("input"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            std::abort();
    }

    {
        // What opens as one design, the program saves and opens again.
        TmcDesigner designer;
        if (designer.LoadDesignFile(path) && designer.Design().DocumentMode == TDocumentMode::SingleDesign) {
            const QString saved = folder->filePath(QStringLiteral("saved.dgn"));
            TmcDesigner reopened;
            if (!designer.SaveDesignFile(saved) || !reopened.LoadDesignFile(saved) ||
                reopened.GetObjectCount() != designer.GetObjectCount())
                std::abort();
        }
    }
    {
        TmcDesigner designer;
        designer.LoadClipFile(path, true);
    }
    {
        TmcDesigner designer;
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        try {
            designer.ReadObjects(buffer, true);
        } catch (const platform::StreamReadError&) {
            // Refused: a damaged stream is the caller's to report.
        }
    }
    return 0;
}
