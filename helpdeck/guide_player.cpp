/*
 * Keeps the whole viewer state as plain fields and changes it only when the window calls an action
 * or the timer ticks. Each action sets the pane through showContent, which bumps ContentSerial so
 * the window reloads it, sets the strip's button states, and ends with changed() so the window
 * mirrors the fields. Guide steps and their count are read from the guide file at every move. In
 * slide-show mode the timer's OnTick runs tick(), which moves one step per interval and stops the
 * timer on the last step.
 */
#include "guide_player.h"

#include "helpdeck/step_text.h"

#include <QUrl>

// Taking over OnTick ties the timer's ticks to this player; timer_ is only a reference, so the
// timer must outlive the player.
GuidePlayer::GuidePlayer(GuideFile file, StepTimer& timer) : file_(std::move(file)), timer_(timer)
{
    timer_.OnTick = [this] { tick(); };
}

void GuidePlayer::changed()
{
    // Changed is empty until the window sets it and again once the window's destructor clears it,
    // so it is checked before each call.
    if (Changed)
        Changed();
}

void GuidePlayer::showContent(ContentKind kind, const QString& picture, const QString& page)
{
    Content = kind;
    PicturePath = picture;
    PictureVisible = !picture.isEmpty();
    PageAddress = page;
    // Every call moves the serial on, even for the same picture twice, so the window reloads the
    // pane each time content is set and never on button-only changes.
    ++ContentSerial;
}

void GuidePlayer::hideStepButtons()
{
    Prior.Visible = Next.Visible = ShowOff.Visible = ShowOn.Visible = false;
}

// Everything back to manual mode with a white pane; the caller shows what
// comes next.
void GuidePlayer::resetToManual()
{
    timer_.Stop();
    CaptionVisible = false;
    showContent(ContentKind::Blank, {}, {});
    Stop.Enabled = false;
    ShowOff.Enabled = true;
    ShowOnInFront = false;
    // HowToTag 0 means no guide is shown; ToSlideShow and ToManual test it before touching steps.
    hideStepButtons();
    ManualMode = true;
    Env.Enabled = true;
    StopInFront = false;
    HowToTag = 0;
}

void GuidePlayer::stopIfRunning()
{
    // Only a running show is reset; a manual guide left for a picture keeps ManualMode and the
    // mode buttons as they were.
    if (timer_.IsRunning())
        resetToManual();
}

void GuidePlayer::Start()
{
    StopInFront = false;
    ShowOnInFront = false;
    ShowPicture(kIntroPicture);
}

void GuidePlayer::ShowPicture(const QString& fileName)
{
    stopIfRunning();
    StepNo = 0;
    HowToTag = 0;
    CaptionVisible = false;
    showContent(ContentKind::Picture, file_.ImageFolder() + fileName, {});
    hideStepButtons();
    changed();
}

void GuidePlayer::ShowPage(const QString& fileName)
{
    showPageAt(file_.DataFolder() + fileName);
}

void GuidePlayer::ShowTip(int tip)
{
    // A page of ours is named relative to the pages folder; a web address is
    // left as it is for the window to hand to the browser.
    const QString address = file_.TipAddress(tip);
    // A name such as "tip3.htm" parses with no scheme and gets the pages folder put in front; an
    // address with a scheme passes through unchanged.
    showPageAt(QUrl(address).scheme().isEmpty() ? file_.DataFolder() + address : address);
}

void GuidePlayer::showPageAt(const QString& address)
{
    stopIfRunning();
    StepNo = 0;
    HowToTag = 0;
    CaptionVisible = false;
    showContent(ContentKind::Page, {}, address);
    hideStepButtons();
    changed();
}

void GuidePlayer::showStep()
{
    // Section throws for a tag the guide file lacks; the keys follow StepNo, e.g. step 2 reads
    // Step2 and Step2_Image.
    const QString section = file_.Section(HowToTag);
    const QString caption = file_.StepCaption(section, StepNo);
    showContent(ContentKind::Step, file_.StepImagePath(section, StepNo), {});
    // A backquote marks a two-line caption: SplitStepText divides it and the second label shows;
    // otherwise the whole caption is the first line and the second label is hidden.
    if (caption.contains(u'`')) {
        const StepLines lines = SplitStepText(caption);
        TipLine1 = lines.First;
        TipLine2 = lines.Second;
        TipLine2Visible = true;
    } else {
        TipLine1 = caption;
        TipLine2.clear();
        TipLine2Visible = false;
    }
}

void GuidePlayer::startTimer()
{
    timer_.Start(SlideInterval);
}

void GuidePlayer::StartGuide(int tag, const QString& caption)
{
    // The pane is blanked first; showStep then replaces it with the step's picture, so the serial
    // moves on twice.
    showContent(ContentKind::Blank, {}, {});
    CaptionVisible = true;
    StepNo = 1;
    CurrentMenu = CurrentMenuText(caption);
    // Manual mode shows the arrows with ◀ disabled and ▶ enabled at step 1; slide-show mode hides
    // them, brings the stop button in front and starts the timer.
    if (ManualMode) {
        Prior = {true, false};
        Next = {true, true};
        ShowOff.Visible = ShowOn.Visible = true;
        HowToTag = tag;
        showStep();
    } else {
        Stop.Enabled = true;
        Prior.Visible = Next.Visible = false;
        Env.Enabled = false;
        StopInFront = true;
        HowToTag = tag;
        showStep();
        startTimer();
    }
    changed();
}

void GuidePlayer::NextStep()
{
    // The count is read again at every press. At step 2 of 3 the press moves to step 3 and
    // disables ▶; at step 3 of 3 it only fixes the arrows.
    const int count = file_.StepCount(file_.Section(HowToTag));
    if (StepNo + 1 > count) {
        Prior.Enabled = true;
        Next.Enabled = false;
    } else {
        ++StepNo;
        showStep();
        if (StepNo >= count)
            Next.Enabled = false;
        if (StepNo > 1)
            Prior.Enabled = true;
    }
    changed();
}

void GuidePlayer::PriorStep()
{
    // Step 1 is the floor: pressing ◀ there only re-enables ▶.
    if (StepNo - 1 < 1) {
        Prior.Enabled = false;
        Next.Enabled = true;
    } else {
        --StepNo;
        showStep();
        Prior.Enabled = StepNo > 1;
        Next.Enabled = true;
    }
    changed();
}

void GuidePlayer::tick()
{
    const int count = file_.StepCount(file_.Section(HowToTag));
    // With a count of 3 and StepNo 1, two ticks show steps 2 and 3 and the third stops the timer
    // and brings the interval button back in front.
    if (StepNo + 1 > count) {
        // The show ends on its last step.
        timer_.Stop();
        Stop.Enabled = false;
        Env.Enabled = true;
        StopInFront = false;
    } else {
        ++StepNo;
        showStep();
    }
    changed();
}

void GuidePlayer::ToSlideShow()
{
    ShowOff.Enabled = false;
    ShowOn.Enabled = true;
    ShowOnInFront = true;
    ManualMode = false;
    // With no guide shown only the mode buttons change; the next StartGuide sees ManualMode false
    // and starts the timer itself.
    if (HowToTag != 0) {
        Stop.Enabled = true;
        Prior.Visible = Next.Visible = false;
        Env.Enabled = false;
        StopInFront = true;
        showStep();
        startTimer();
    }
    changed();
}

void GuidePlayer::ToManual()
{
    ShowOn.Enabled = false;
    ShowOff.Enabled = true;
    ShowOnInFront = false;
    ManualMode = true;
    if (timer_.IsRunning())
        timer_.Stop();
    // The arrows come back enabled by where the step lies: step 2 of 3 enables both, step 3 of 3
    // only ◀, step 1 of 3 only ▶.
    if (HowToTag != 0) {
        Prior.Visible = Next.Visible = true;
        Env.Enabled = true;
        Stop.Enabled = false;
        StopInFront = false;
        const int count = file_.StepCount(file_.Section(HowToTag));
        // A guide of one step leaves the arrows as they were.
        if (StepNo > 1 && StepNo < count) {
            Prior.Enabled = Next.Enabled = true;
        } else if (StepNo > 1) {
            Prior.Enabled = true;
            Next.Enabled = false;
        } else if (StepNo < count) {
            Prior.Enabled = false;
            Next.Enabled = true;
        }
    }
    changed();
}

void GuidePlayer::StopShow()
{
    // resetToManual has already stopped the timer and cleared the guide, so ShowPicture's
    // stopIfRunning has nothing left to do.
    resetToManual();
    ShowPicture(kIntroPicture);
}

void GuidePlayer::SetInterval(int seconds)
{
    // Stored in milliseconds, e.g. 5 gives 5000; a running show keeps its interval until the timer
    // is next started by StartGuide or ToSlideShow.
    SlideInterval = seconds * 1000;
    changed();
}

void GuidePlayer::End()
{
    // Neither the state nor the window is touched: it only keeps a tick from arriving while the
    // window closes.
    if (timer_.IsRunning())
        timer_.Stop();
}
