/*
 * Builds the image property dialog: a general page for the sizing mode and a new file, a JPEG page
 * for decoding options, and a fixed preview panel. The dialog works on its own copy of the
 * picture, picture_. SetProperties loads that copy together with the controls. Each change of
 * option or file is applied to the copy, and the sample widget, which paints picture_ by
 * reference, redraws it. Properties copies start_ and overwrites the edited fields, picture_
 * included. SamplePreviewBox computes the sample's rectangle for a sizing mode from plain sizes,
 * without any widget.
 */
#include "image_info_dialog.h"

#include "picture_open_dialog.h"
#include "run_property_dialog.h"

#include "platform/dialog_buttons.h"
#include "platform/message_helpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The preview's client area.
constexpr QSize kClientSize(240, 200);
// Used both as the panel's frame line width and as its inner margin, so the client area sits clear
// of the sunken border.
constexpr int kPanelBorder = 4;
// What the proportional preview leaves free of the client area, each way.
constexpr int kProportionalInset = 12;

// The sample picture, stretched over the widget; the dialog sizes it.
class PictureSample : public QWidget {
public:
    // Holds a reference, not a copy: it must not outlive the picture it is given, and it shows
    // whatever that picture is later assigned.
    PictureSample(const TmcPicture& picture, QWidget* parent) : QWidget(parent), picture_(picture) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Stretches to its own rect; its position and size come from setGeometry in sizingChanged.
        picture_.StretchDraw(painter, rect());
    }

private:
    const TmcPicture& picture_;
};

// Makes a named combo box filled with the items; the caller places it in a layout.
QComboBox* list(QWidget* parent, const char* name, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    return box;
}

}  // namespace

QRect SamplePreviewBox(int sizingMode, QSize picture, QSize client, const QRect& previous)
{
    // Guards the divisions below against a zero width or height.
    if (picture.width() <= 0 || picture.height() <= 0)
        return previous;
    if (sizingMode == 0)
        return {QPoint(0, 0), picture};
    if (sizingMode == 2)
        return {QPoint(0, 0), client};
    // The room never drops below zero, even for a client smaller than the inset; long long keeps
    // the products below from overflowing int.
    const long long room_w = std::max(0, client.width() - kProportionalInset);
    const long long room_h = std::max(0, client.height() - kProportionalInset);
    // Fit to the room's height first, then to its width if that is too wide. Example: a 400x100
    // picture in the 240x200 client has room 228x188; width 400*188/100 = 752 exceeds 228, so the
    // box becomes 228 by 100*228/400 = 57.
    long long width = picture.width() * room_h / picture.height();
    long long height = room_h;
    if (width > room_w) {
        width = room_w;
        height = picture.height() * room_w / picture.width();
    }
    // Both sides are at most the room, so they fit back into an int.
    return {0, 0, static_cast<int>(width), static_cast<int>(height)};
}

TfmImageInfo::TfmImageInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmImageInfo"));
    setWindowTitle(QStringLiteral("이미지 등록정보"));

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    auto* general = new QWidget(pages_);
    general->setObjectName(QStringLiteral("tsGeneral"));
    auto* generalColumn = new QVBoxLayout(general);
    auto* align = new QGroupBox(QStringLiteral("가로/세로 맞춤"), general);
    align->setObjectName(QStringLiteral("rgAlign"));
    auto* alignColumn = new QVBoxLayout(align);
    rgAlign_ = new QButtonGroup(align);
    const QStringList modes{QStringLiteral("원본의 크기 그대로 맞춤"), QStringLiteral("원본의 크기 비율로 맞춤"),
                            QStringLiteral("개체의 영역 크기에 맞춤")};
    for (int i = 0; i < modes.size(); ++i) {
        auto* button = new QRadioButton(modes.at(i), align);
        alignColumn->addWidget(button);
        // Button ids are the sizing modes 0 to 2, which checkedId and button() use directly.
        rgAlign_->addButton(button, i);
    }
    auto* btChangeImage = new QPushButton(QStringLiteral("이미지 파일 변경..."), general);
    btChangeImage->setObjectName(QStringLiteral("btChangeImage"));
    // Return presses 확인, the default button, even when this button has the
    // focus after choosing a file.
    btChangeImage->setAutoDefault(false);
    generalColumn->addWidget(align);
    generalColumn->addWidget(btChangeImage, 0, Qt::AlignLeft);
    generalColumn->addStretch(1);
    pages_->addTab(general, QStringLiteral("일반"));

    tsJPEG_ = new QWidget(pages_);
    tsJPEG_->setObjectName(QStringLiteral("tsJPEG"));
    auto* jpegGrid = new QGridLayout(tsJPEG_);
    cbScale_ = list(tsJPEG_, "cbScale", {QStringLiteral("1:1"), QStringLiteral("1:2"), QStringLiteral("1:4"),
                                         QStringLiteral("1:8")});
    cbPixelFormat_ = list(tsJPEG_, "cbPixelFormat", {QStringLiteral("24 bit"), QStringLiteral("8 bit")});
    cbColorSpace_ = list(tsJPEG_, "cbColorSpace", {QStringLiteral("칼라"), QStringLiteral("흑백")});
    cbPerformance_ = list(tsJPEG_, "cbPerformance", {QStringLiteral("화질"), QStringLiteral("속도")});
    cbProgressive_ = new QCheckBox(QStringLiteral("Progressive JPEG"), tsJPEG_);
    cbProgressive_->setObjectName(QStringLiteral("cbProgressive"));
    jpegGrid->addWidget(new QLabel(QStringLiteral("Scale:"), tsJPEG_), 0, 0);
    jpegGrid->addWidget(cbScale_, 0, 1);
    jpegGrid->addWidget(new QLabel(QStringLiteral("Pixels:"), tsJPEG_), 1, 0);
    jpegGrid->addWidget(cbPixelFormat_, 1, 1);
    jpegGrid->addWidget(new QLabel(QStringLiteral("Color Space:"), tsJPEG_), 2, 0);
    jpegGrid->addWidget(cbColorSpace_, 2, 1);
    jpegGrid->addWidget(new QLabel(QStringLiteral("Performance:"), tsJPEG_), 3, 0);
    jpegGrid->addWidget(cbPerformance_, 3, 1);
    jpegGrid->addWidget(cbProgressive_, 4, 0, 1, 2);
    jpegGrid->setRowStretch(5, 1);
    pages_->addTab(tsJPEG_, QStringLiteral("JPEG"));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("ImagePanel"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(kPanelBorder);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder);
    client_ = new QWidget(panel);
    // A fixed client gives SamplePreviewBox a constant area; the sample inside it is positioned by
    // hand, not by a layout.
    client_->setFixedSize(kClientSize);
    panelLayout->addWidget(client_);
    // The sample refers to the member picture_, which lives as long as the dialog and therefore as
    // long as the sample.
    image_ = new PictureSample(picture_, client_);
    image_->setObjectName(QStringLiteral("Image"));

    auto* row = new QHBoxLayout;
    row->addWidget(pages_);
    row->addWidget(panel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(AcceptRejectButtons(*this));
    // The size is frozen at the first hint, so hiding the JPEG tab later does not resize the
    // dialog.
    setFixedSize(sizeHint());

    // sizingChanged ignores the clicked id and reads checkedId itself.
    connect(rgAlign_, &QButtonGroup::idClicked, this, &TfmImageInfo::sizingChanged);
    connect(btChangeImage, &QPushButton::clicked, this, &TfmImageInfo::changeImage);
    for (QComboBox* box : {cbScale_, cbPixelFormat_, cbColorSpace_, cbPerformance_})
        connect(box, &QComboBox::currentIndexChanged, this, &TfmImageInfo::applyJpegOptions);
    connect(cbProgressive_, &QCheckBox::toggled, this, &TfmImageInfo::applyJpegOptions);
}

void TfmImageInfo::SetProperties(const ImageProperties& properties)
{
    start_ = properties;
    picture_ = properties.Picture;
    if (!properties.Caption.isEmpty())
        setWindowTitle(properties.Caption);
    {
        // Signals are blocked so that loading the JPEG choices does not run applyJpegOptions and
        // write them into the picture being loaded.
        const QSignalBlocker scale(cbScale_), pixels(cbPixelFormat_), colours(cbColorSpace_),
            performance(cbPerformance_), progressive(cbProgressive_);
        // Each index is clamped to its box's items, so an out-of-range stored value picks the
        // nearest item.
        cbScale_->setCurrentIndex(std::clamp(properties.Scale, 0, 3));
        cbPixelFormat_->setCurrentIndex(std::clamp(properties.PixelFormat, 0, 1));
        cbColorSpace_->setCurrentIndex(std::clamp(properties.ColorSpace, 0, 1));
        cbPerformance_->setCurrentIndex(std::clamp(properties.Performance, 0, 1));
        cbProgressive_->setChecked(properties.Progressive);
    }
    // The page and the progressive box follow the stored flags, not the picture's kind, until the
    // user changes an option or the file.
    offerJpegPage(properties.JpegPage, properties.ProgressiveEnabled);
    // Checking a button from code emits no idClicked, so the sample is placed by the explicit call
    // that follows.
    rgAlign_->button(std::clamp(properties.SizingMode, 0, 2))->setChecked(true);
    sizingChanged();
}

ImageProperties TfmImageInfo::Properties() const
{
    ImageProperties chosen = start_;
    chosen.Picture = picture_;
    // checkedId is -1 when no button is checked; that becomes mode 0.
    chosen.SizingMode = std::max(0, rgAlign_->checkedId());
    // The JPEG and progressive flags come back as whatever the dialog currently offers.
    chosen.JpegPage = pages_->isTabVisible(pages_->indexOf(tsJPEG_));
    chosen.ProgressiveEnabled = cbProgressive_->isEnabled();
    chosen.Scale = cbScale_->currentIndex();
    chosen.PixelFormat = cbPixelFormat_->currentIndex();
    chosen.ColorSpace = cbColorSpace_->currentIndex();
    chosen.Performance = cbPerformance_->currentIndex();
    chosen.Progressive = cbProgressive_->isChecked();
    return chosen;
}

void TfmImageInfo::sizingChanged()
{
    image_->setGeometry(
        SamplePreviewBox(std::max(0, rgAlign_->checkedId()), picture_.NaturalSize(), client_->size(), image_->geometry()));
    image_->update();
}

void TfmImageInfo::changeImage()
{
    const QString fileName = ChoosePictureFile(this, start_.PictureFolder);
    // An empty name ends here with picture_ unchanged.
    if (fileName.isEmpty())
        return;
    try {
        // If loading throws, the assignment never happens and picture_ keeps the previous picture.
        picture_ = TmcPicture::LoadFromFile(fileName);
    } catch (const PictureFileError& error) {
        ShowErrorBox(this, error.Message());
        return;
    }
    // Applies the current JPEG choices to the new picture and offers the page and the sample for
    // its kind.
    applyJpegOptions();
}

void TfmImageInfo::applyJpegOptions()
{
    const bool jpeg = picture_.Kind() == gkJpeg;
    if (jpeg) {
        TJpegOptions options = picture_.JpegOptions();
        // The box indexes become option values directly: scale 0 to 3 for 1:1 to 1:8, pixel format
        // 0 for 24 bit, colour space 1 for grayscale.
        options.PixelFormat = static_cast<std::uint8_t>(cbPixelFormat_->currentIndex());
        options.Scale = static_cast<std::uint8_t>(cbScale_->currentIndex());
        options.Grayscale = static_cast<std::uint8_t>(cbColorSpace_->currentIndex());
        options.ProgressiveDisplay = cbProgressive_->isChecked() ? 1 : 0;
        picture_.SetJpegOptions(options);
        // Performance item 1, speed, turns on fast decoding.
        picture_.SetJpegFast(cbPerformance_->currentIndex() == 1);
    }
    // The progressive box is enabled only when the picture's own data is progressive.
    offerJpegPage(jpeg, jpeg && picture_.IsProgressive());
    sizingChanged();
}

void TfmImageInfo::offerJpegPage(bool jpeg, bool progressive)
{
    // The tab is hidden rather than removed, so indexOf(tsJPEG_) stays valid for Properties.
    pages_->setTabVisible(pages_->indexOf(tsJPEG_), jpeg);
    for (QWidget* control : std::initializer_list<QWidget*>{cbScale_, cbPixelFormat_, cbColorSpace_, cbPerformance_})
        control->setEnabled(jpeg);
    cbProgressive_->setEnabled(jpeg && progressive);
}

bool RunImageDialog(ImageProperties& properties)
{
    // Default placement, unlike the centred gradient dialog.
    return RunPropertyDialog<TfmImageInfo>(properties);
}
