#pragma once

#include "helpdeck/guide_file.h"
#include "helpdeck/step_timer.h"

#include <QString>

#include <functional>

// What one button of the strip shows.
struct ButtonState {
    bool Visible = false;
    bool Enabled = true;
    bool operator==(const ButtonState&) const = default;
};

// What the content pane shows: nothing (white), a single picture centred,
// a guide step (picture and caption) or a page.
enum class ContentKind { Blank, Picture, Step, Page };

// The viewer's rules without any widget: manual and slide-show modes, the
// guide being shown and its step, the button strip and the content pane.
// The window mirrors this state after every action (`Changed`) and reloads
// the content whenever `ContentSerial` moved on.
class GuidePlayer {
public:
    GuidePlayer(GuideFile file, StepTimer& timer);

    const GuideFile& File() const { return file_; }

    bool ManualMode = true;
    int SlideInterval = 3000;
    int StepNo = 0;
    int HowToTag = 0;

    // The strip: "◀", "▶", the two mode buttons and the stop and interval
    // buttons, which lie on top of each other in pairs.
    ButtonState Prior{false, false};
    ButtonState Next{false, true};
    ButtonState ShowOn{false, true};
    ButtonState ShowOff{false, true};
    ButtonState Stop{true, false};
    ButtonState Env{true, true};
    bool StopInFront = false;
    bool ShowOnInFront = false;

    ContentKind Content = ContentKind::Blank;
    QString PicturePath;  // a single picture or the step's picture
    bool PictureVisible = false;
    QString PageAddress;  // a page's path, or a web address
    int ContentSerial = 0;
    bool CaptionVisible = false;
    QString CurrentMenu;
    QString TipLine1;
    QString TipLine2;
    bool TipLine2Visible = false;

    std::function<void()> Changed;

    // The window's first showing: the introduction picture.
    void Start();
    // A single picture of the pictures folder (introduction, file map, usage).
    void ShowPicture(const QString& fileName);
    // A page of the pages folder (the FAQ pages).
    void ShowPage(const QString& fileName);
    // Tip page `tip` (1 to 7) at its address in the guide file.
    void ShowTip(int tip);
    // Guide `tag` (1 to 6) from its first step; `caption` is the menu item's.
    void StartGuide(int tag, const QString& caption);
    void NextStep();    // "▶"
    void PriorStep();   // "◀"
    void ToSlideShow(); // the slide-show button
    void ToManual();    // the manual button
    void StopShow();    // the stop button
    void SetInterval(int seconds);
    // Stops a running show before the window closes.
    void End();

    static inline const QString kIntroPicture = QStringLiteral("MarkHelp01.gif");
    static inline const QString kFileMapPicture = QStringLiteral("qm6_file_map.gif");
    static inline const QString kUsagePicture = QStringLiteral("help_6.gif");

private:
    void tick();
    void stopIfRunning();
    void resetToManual();
    void hideStepButtons();
    void showPageAt(const QString& address);
    void showContent(ContentKind kind, const QString& picture, const QString& page);
    void showStep();
    void startTimer();
    void changed();

    GuideFile file_;
    StepTimer& timer_;
};
