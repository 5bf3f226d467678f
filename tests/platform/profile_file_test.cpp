#include "platform/cp949.h"
#include "platform/profile_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString writeProfile(const QTemporaryDir& folder, const QString& text)
{
    const QString path = folder.filePath(QStringLiteral("guide.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(platform::toCp949(text));
    return path;
}

TEST(ProfileFile, ReadsValuesByTheWindowsProfileRules)
{
    QTemporaryDir folder;
    const QString path = writeProfile(folder, QStringLiteral("; a comment=no\r\n"
                                                             "[Guide]\r\n"
                                                             "Step1 =  첫 줄, 쉼표 ` 둘째 줄  \r\n"
                                                             "Quoted=\"  안쪽 공백 \"\r\n"
                                                             "Single='a'\r\n"
                                                             "Half=\"열림\r\n"
                                                             "Step1=두 번째 것은 읽히지 않음\r\n"
                                                             "[ other ]\n"
                                                             "Key=lf only\n"
                                                             "[GUIDE]\r\n"
                                                             "Late=다시 연 섹션\r\n"));
    const struct {
        const char* section;
        const char* key;
        QString expected;
    } cases[] = {
        {"Guide", "Step1", QStringLiteral("첫 줄, 쉼표 ` 둘째 줄")},
        {"guide", "STEP1", QStringLiteral("첫 줄, 쉼표 ` 둘째 줄")},
        {"Guide", "Quoted", QStringLiteral("  안쪽 공백 ")},
        {"Guide", "Single", QStringLiteral("a")},
        {"Guide", "Half", QStringLiteral("\"열림")},
        {"Other", "key", QStringLiteral("lf only")},
        {"GUIDE", "Late", QStringLiteral("다시 연 섹션")},
        {"Guide", "Missing", QStringLiteral("(default)")},
        {"Nowhere", "Step1", QStringLiteral("(default)")},
        {"", "a comment", QStringLiteral("(default)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(platform::ReadProfileString(path, QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                              QStringLiteral("(default)")),
                  c.expected);
    }
    EXPECT_EQ(platform::ReadProfileString(folder.filePath(QStringLiteral("none.ini")), QStringLiteral("Guide"),
                                          QStringLiteral("Step1")),
              QString());
}

}  // namespace
