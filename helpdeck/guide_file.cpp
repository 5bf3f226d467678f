/*
 * Reads the guide file, an INI-style profile beside the program, through
 * platform::ReadProfileString at every lookup, and builds the paths of its pictures and pages from
 * the program folder. A guide's section name is found under [HOW_PROG] by its tag; that section
 * then gives Step_Cnt and, per step, a caption key and a picture key. Tip addresses come from
 * [HOW_MAKE_LABEL]. A missing guide or a bad step count throws std::runtime_error carrying a
 * Korean message.
 */
#include "guide_file.h"

#include "platform/profile_file.h"

#include <stdexcept>

namespace {

const QString kGuideFileName = QStringLiteral("HelpQuillMarkSimul.ini");

// [[noreturn]] lets Section and StepCount use it in place of a return; the QString is turned into
// a std::string because std::runtime_error holds only that.
[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

}  // namespace

// Every path is joined by plain concatenation, so programFolder must already end with a separator;
// for a folder "C:/app/" the pages folder becomes "C:/app/Data/".
GuideFile::GuideFile(const QString& programFolder)
    : filePath_(programFolder + kGuideFileName),
      imageFolder_(programFolder + QStringLiteral("Data/Images/")),
      dataFolder_(programFolder + QStringLiteral("Data/"))
{
}

QString GuideFile::read(const QString& section, const QString& key) const
{
    return platform::ReadProfileString(filePath_, section, key);
}

QString GuideFile::Section(int tag) const
{
    const QString section = read(QStringLiteral("HOW_PROG"), QString::number(tag));
    if (section.isEmpty())
        fail(QStringLiteral("%1 파일의 [HOW_PROG] 섹션에 %2번 안내가 없습니다").arg(kGuideFileName).arg(tag));
    return section;
}

int GuideFile::StepCount(const QString& section) const
{
    const QString text = read(section, QStringLiteral("Step_Cnt"));
    bool ok = false;
    // An empty or non-numeric value leaves ok false and throws; "0" passes, so a section can claim
    // zero steps.
    const int count = text.toInt(&ok);
    if (!ok)
        fail(QStringLiteral("%1 파일의 [%2] 섹션에 Step_Cnt 값이 없습니다: '%3' is not a valid integer value")
                 .arg(kGuideFileName, section, text));
    return count;
}

QString GuideFile::StepCaption(const QString& section, int step) const
{
    return read(section, QStringLiteral("Step%1").arg(step));
}

QString GuideFile::StepImagePath(const QString& section, int step) const
{
    return imageFolder_ + read(section, QStringLiteral("Step%1_Image").arg(step));
}

QString GuideFile::TipAddress(int tip) const
{
    return read(QStringLiteral("HOW_MAKE_LABEL"), QStringLiteral("TIP_URL%1").arg(tip));
}
