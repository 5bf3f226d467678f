#include "startup.h"

#include "shell/base_directory.h"
#include "platform/message_helpers.h"

#include "platform/settings_key.h"

#include <QFileInfo>

QString StartupBaseFolder(platform::SettingsKey& key, const QString& executableFolder, bool writeWhenMissing)
{
    const QString name = QStringLiteral("BaseDirectory");
    if (writeWhenMissing && !key.Contains(name)) {
        key.SetValue(name, QString());
        // A key that cannot be written still lets the program start.
        key.Flush();
    }
    return GetBaseDirectory(key.Value(name).toString(), executableFolder);
}

std::optional<QString> FindInstallation(platform::SettingsKey& key, const QString& executableFolder,
                                        bool writeWhenMissing)
{
    const QString base = StartupBaseFolder(key, executableFolder, writeWhenMissing);
    if (QFileInfo::exists(base + kCatalogueFileName))
        return base;
    Messages().Show(nullptr, QStringLiteral("에러"),
                    QStringLiteral("다음 파일을 찾을 수 없습니다.  확인 후 다시 실행하십시요.\n") + base +
                        kCatalogueFileName,
                    MessageIcon::Error, MessageButtons::Ok);
    return std::nullopt;
}

QStringList CreateStartupWindows(const std::vector<StartupStep>& steps)
{
    QStringList created;
    for (const StartupStep& step : steps) {
        if (step.Create) {
            step.Create();
            created << step.ComponentName;
        }
    }
    return created;
}

std::vector<StartupStep> StartupStepsInOrder(const QStringList& order,
                                             const std::map<QString, std::function<void()>>& makers)
{
    std::vector<StartupStep> steps;
    for (const QString& name : order) {
        const auto maker = makers.find(name);
        steps.push_back({name, maker == makers.end() ? std::function<void()>() : maker->second});
    }
    return steps;
}
