#include "sound_player.h"

#include <QCoreApplication>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

namespace {

// Keeps one effect per sound, loaded on first use, so a sound played again
// while it still plays simply starts over. The effects belong to the
// application, so they go before it does.
class ResourceSoundPlayer : public SoundPlayer {
public:
    void Play(const QString& name) override
    {
        QSoundEffect*& effect = effects_[name];
        if (!effect) {
            effect = new QSoundEffect(QCoreApplication::instance());
            effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(name)));
        }
        effect->play();
    }

private:
    QHash<QString, QSoundEffect*> effects_;
};

SoundPlayer* installedPlayer = nullptr;

}  // namespace

SoundPlayer& Sounds()
{
    if (installedPlayer)
        return *installedPlayer;
    static ResourceSoundPlayer resources;
    return resources;
}

void SetSoundPlayer(SoundPlayer* player)
{
    installedPlayer = player;
}

}  // namespace platform
