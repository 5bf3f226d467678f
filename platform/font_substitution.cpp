#include "font_substitution.h"

#include <QFont>

#include <utility>

namespace platform {

namespace {

const QStringList gothic = {"NanumGothic", "NanumBarunGothic", "DejaVu Sans"};
const QStringList gothicFixed = {"NanumGothicCoding", "NanumGothic", "DejaVu Sans Mono"};
const QStringList myeongjo = {"NanumMyeongjo", "NanumGothic", "DejaVu Serif"};
const QStringList sans = {"Liberation Sans", "DejaVu Sans"};
const QStringList serif = {"Liberation Serif", "DejaVu Serif"};
const QStringList mono = {"Liberation Mono", "DejaVu Sans Mono"};

// Korean Windows stores the Korean family names; the English ones are the
// same faces under the names an English system gives them.
const std::pair<const char*, const QStringList*> standIns[] = {
    {"굴림", &gothic},       {"Gulim", &gothic},          {"굴림체", &gothicFixed}, {"GulimChe", &gothicFixed},
    {"돋움", &gothic},       {"Dotum", &gothic},          {"돋움체", &gothicFixed}, {"DotumChe", &gothicFixed},
    {"바탕", &myeongjo},     {"Batang", &myeongjo},       {"바탕체", &myeongjo},    {"BatangChe", &myeongjo},
    {"궁서", &myeongjo},     {"Gungsuh", &myeongjo},      {"궁서체", &myeongjo},    {"GungsuhChe", &myeongjo},
    {"Arial", &sans},        {"Times New Roman", &serif}, {"Courier New", &mono},
};

}  // namespace

QStringList fontStandIns(const QString& windowsFamily)
{
    for (const auto& [name, families] : standIns) {
        if (windowsFamily.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0)
            return *families;
    }
    return {};
}

void installFontSubstitutions()
{
    for (const auto& [name, families] : standIns)
        QFont::insertSubstitutions(QString::fromUtf8(name), *families);
}

}  // namespace platform
