#pragma once

// Test-only: a HelpDeck program folder with a small guide file in code page
// 949, pictures and pages, in a temporary folder.

#include "platform/cp949.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <functional>

// Guides: 1 has three steps (the first caption in two lines), 2 one step,
// 3 no Step_Cnt, 4 no section, 5 two steps whose second picture is missing,
// 6 two steps. Tip 1 is a page of ours, tip 2 a web address.
inline const QString kFixtureGuide = QStringLiteral(
    "[HOW_PROG]\r\n1=THREE\r\n2=ONE\r\n3=NO_COUNT\r\n5=MISSING_PICTURE\r\n6=TWO\r\n"
    "[THREE]\r\nStep_Cnt=3\r\n"
    "Step1=첫 줄 ` 둘째 줄 \r\nStep1_Image=three_1.gif\r\n"
    "Step2=한 줄, 쉼표도 있음\r\nStep2_Image=three_2.gif\r\n"
    "Step3=셋째\r\nStep3_Image=three_3.gif\r\n"
    "[ONE]\r\nStep_Cnt=1\r\nStep1=하나뿐\r\nStep1_Image=three_1.gif\r\n"
    "[NO_COUNT]\r\nStep_Cnt=\r\nStep1=처음\r\nStep1_Image=three_1.gif\r\n"
    "[MISSING_PICTURE]\r\nStep_Cnt=2\r\nStep1=있음\r\nStep1_Image=three_1.gif\r\n"
    "Step2=없음\r\nStep2_Image=absent.gif\r\n"
    "[TWO]\r\nStep_Cnt=2\r\nStep1=하나`둘\r\nStep1_Image=three_1.gif\r\nStep2=끝\r\nStep2_Image=three_2.gif\r\n"
    "[HOW_MAKE_LABEL]\r\nTIP_URL1=tip1.htm\r\nTIP_URL2=https://www.kestrin.example/tip2\r\n");

class GuideFolder {
public:
    GuideFolder()
    {
        QDir(folder_.path()).mkpath(QStringLiteral("Data/Images"));
        write(QStringLiteral("HelpQuillMarkSimul.ini"), platform::toCp949(kFixtureGuide));
        // Qt reads the picture by its content, whatever the name says.
        const auto picture = [this](const QString& name, QSize size, QColor colour) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(colour);
            image.save(Path() + QStringLiteral("Data/Images/") + name, "PNG");
        };
        for (const QString& name : {QStringLiteral("MarkHelp01.gif"), QStringLiteral("qm6_file_map.gif"),
                                    QStringLiteral("help_6.gif")})
            picture(name, QSize(300, 200), Qt::green);
        picture(QStringLiteral("three_1.gif"), QSize(400, 300), Qt::blue);
        picture(QStringLiteral("three_2.gif"), QSize(200, 100), Qt::red);
        picture(QStringLiteral("three_3.gif"), QSize(200, 100), Qt::red);
        write(QStringLiteral("Data/tip1.htm"),
              "<html><body><p>tip one</p><a href=\"QMarkFAQ.htm\">faq</a>"
              " <a href=\"mailto:help@kestrin.example\">mail</a></body></html>");
        write(QStringLiteral("Data/QMarkFAQ.htm"), "<html><body><p>faq page</p></body></html>");
        write(QStringLiteral("Data/SWFAQ.htm"), "<html><body><p>software faq</p></body></html>");
    }

    // The program folder, ending with a separator.
    QString Path() const { return folder_.path() + u'/'; }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(Path() + name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

private:
    QTemporaryDir folder_;
};

// A slide-show clock the test moves on by hand.
#include "helpdeck/step_timer.h"

class SteppedTimer : public StepTimer {
public:
    void Start(int intervalMs) override
    {
        running_ = true;
        interval_ = intervalMs;
        elapsed_ = 0;
    }
    void Stop() override { running_ = false; }
    bool IsRunning() const override { return running_; }
    int Interval() const { return interval_; }

    // Lets `ms` milliseconds pass, ticking at every full interval.
    void Advance(int ms)
    {
        if (!running_ || interval_ <= 0)
            return;
        elapsed_ += ms;
        while (running_ && elapsed_ >= interval_) {
            elapsed_ -= interval_;
            OnTick();
        }
    }

private:
    bool running_ = false;
    int interval_ = 0;
    int elapsed_ = 0;
};
