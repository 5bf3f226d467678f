#include "font_toolbar.h"

#include "command_table.h"

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

const int fontSizes[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// The glyph each colour command shows above its swatch.
QString glyphOf(const QAction& action)
{
    if (action.objectName() == QLatin1String("FontColorCmd"))
        return QStringLiteral("가");
    if (action.objectName() == QLatin1String("BrushColorCmd"))
        return QStringLiteral("▨");
    return QStringLiteral("✎");
}

}  // namespace

FontToolbar::FontToolbar(QWidget& commands, QWidget* parent)
    : QToolBar(QStringLiteral("글꼴 도구모음"), parent), commands_(commands), name_(new QFontComboBox(this)),
      size_(new QComboBox(this))
{
    setObjectName(QStringLiteral("FontToolbar"));
    name_->setObjectName(QStringLiteral("CBFontName"));
    name_->setFontFilters(QFontComboBox::ScalableFonts);
    name_->setEditable(true);
    name_->setMinimumContentsLength(12);
    size_->setObjectName(QStringLiteral("CBFontSize"));
    size_->setEditable(true);
    for (int points : fontSizes)
        size_->addItem(QString::number(points));
    size_->setMinimumContentsLength(3);
    // A typed size is not added to the list.
    size_->setInsertPolicy(QComboBox::NoInsert);
    addWidget(name_);
    addWidget(size_);
    // Only a choice the user made changes the selection, never a font shown.
    connect(name_, &QComboBox::activated, this, &FontToolbar::FontNameChosen);
    connect(size_, &QComboBox::activated, this, &FontToolbar::FontSizeChosen);
    // Enter on a size the list has activates it; any other text is taken
    // once, as its own event (the line edit may report one Enter twice).
    connect(size_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (size_->findText(size_->currentText()) >= 0 || typedSizePending_)
            return;
        typedSizePending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                typedSizePending_ = false;
                emit FontSizeChosen();
            },
            Qt::QueuedConnection);
    });

    for (const CommandName name : CommandList{"btFontBold", "btFontItalic", "btFontUnderLine", "-", "AlignmentLeftCmd",
                             "AlignmentCenterCmd", "AlignmentRightCmd", "-", "AlignTopCmd", "AlignCenterCmd",
                             "AlignBottomCmd", "-", "RowDistUpCmd", "RowDistDownCmd", "-",
                             "FontColorCmd", "BrushColorCmd", "PenColorCmd", "btnMsg"}) {
        if (name.IsSeparator()) {
            addSeparator();
            continue;
        }
        QAction* action = FindCommand(commands_, name);
        addAction(action);
        if (action->objectName().endsWith(QLatin1String("ColorCmd"))) {
            action->setProperty("swatch", QVariant::fromValue<int>(action->objectName() == QLatin1String("BrushColorCmd")
                                                                       ? clWhite
                                                                       : clBlack));
            connect(action, &QAction::enabledChanged, this, [this, action] { paintSwatch(*action); });
            paintSwatch(*action);
        }
    }
    // The messaging button is there but never shown.
    FindCommand(commands_, "btnMsg")->setVisible(false);
    // The style buttons show their letter in their own style.
    const auto styled = [this](CommandName name, void (QFont::*set)(bool)) {
        if (QWidget* button = widgetForAction(FindCommand(commands_, name))) {
            QFont font = button->font();
            (font.*set)(true);
            button->setFont(font);
        }
    };
    styled("btFontBold", &QFont::setBold);
    styled("btFontItalic", &QFont::setItalic);
    styled("btFontUnderLine", &QFont::setUnderline);
    // The colour commands are their swatches.
    for (const CommandName name : CommandList{"FontColorCmd", "BrushColorCmd", "PenColorCmd"}) {
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(FindCommand(commands_, name))))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}

void FontToolbar::ShowFont(const TFont& font)
{
    if (name_->currentText() != font.Name)
        name_->setEditText(font.Name);
    if (size_->currentText() != QString::number(font.Size))
        size_->setEditText(QString::number(font.Size));
    const auto show = [this](CommandName name, bool pressed) {
        QAction* action = FindCommand(commands_, name);
        if (action->isChecked() != pressed)
            action->setChecked(pressed);
    };
    show("btFontBold", font.StyleBits & TFont::fsBold);
    show("btFontItalic", font.StyleBits & TFont::fsItalic);
    show("btFontUnderLine", font.StyleBits & TFont::fsUnderline);
}

TFont FontToolbar::ShownFont(bool* ok) const
{
    TFont font;
    font.Name = name_->currentText();
    bool number = false;
    font.Size = size_->currentText().trimmed().toInt(&number);
    if (ok)
        *ok = number;
    font.StyleBits = (FindCommand(commands_, "btFontBold")->isChecked() ? TFont::fsBold : 0) |
                     (FindCommand(commands_, "btFontItalic")->isChecked() ? TFont::fsItalic : 0) |
                     (FindCommand(commands_, "btFontUnderLine")->isChecked() ? TFont::fsUnderline : 0);
    return font;
}

void FontToolbar::SetFontControlsEnabled(bool enabled)
{
    name_->setEnabled(enabled);
    size_->setEnabled(enabled);
}

void FontToolbar::SetSwatch(QAction& action, TColor color)
{
    action.setProperty("swatch", QVariant::fromValue<int>(color));
    paintSwatch(action);
}

TColor FontToolbar::Swatch(const QAction& action) const
{
    return action.property("swatch").toInt();
}

void FontToolbar::paintSwatch(QAction& action)
{
    // A 16 x 4 bar of the colour under the glyph, only while the command can
    // be used.
    QPixmap icon(20, 20);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setPen(palette().color(action.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(QRect(0, 0, 20, 15), Qt::AlignCenter, glyphOf(action));
    if (action.isEnabled())
        painter.fillRect(QRect(2, 16, 16, 4), platform::toQColor(Swatch(action)));
    painter.end();
    action.setIcon(QIcon(icon));
}
