#include "design_document.h"

#include "object_factory.h"

#include "drawing/graphic_host.h"

#include <QFileInfo>
#include <QSignalBlocker>

#include <algorithm>
#include <iterator>

namespace {

bool isFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// The canvas of a design that no editing view owns: its objects are at
// 100 % and unscrolled, and what they tell the canvas goes to the design's
// watchers.
class DetachedCanvas final : public TmcObjectFactory, public TMCGraphicHost {
public:
    explicit DetachedCanvas(TmcDesign& design) : design_(design) {}

    TMCGraphicHost& ObjectHost() override { return *this; }
    int ObjectZoom() const override { return 100; }

    int HorzScrollPos() const override { return 0; }
    int VertScrollPos() const override { return 0; }
    TRulerUnit GetRulerUnit() const override { return ruMM; }
    int CurrentLoadLayer() const override { return design_.LoadLayer; }
    LabelShape GetLabelShape() const override { return LabelShapeOf(design_.SheetInfo, design_.Landscape == 1); }
    void UpdateGrabHandles(TMCGraphic&) override {}
    void InvalidateObject(TMCGraphic& object) override { design_.NotifyObjectsChanged({&object}); }
    void ToggleDragFrame(const QPainterPath&) override {}
    void SetModified(bool value) override { design_.SetModified(value); }
    void HideGrabHandles(TMCGraphic&) override {}
    void ShowGrabHandles(TMCGraphic&) override {}
    void SetTextEditing(bool) override {}
    TextBorderStyle TextBorder() const override { return {}; }
    QWidget* EditorParent() const override { return nullptr; }
    TDataSource* DataSource() const override { return design_.DataSource(); }

private:
    TmcDesign& design_;
};

}  // namespace

LabelShape LabelShapeOf(const TmcSheetInfo& info, bool landscape)
{
    const long double width = LabelCellWidth(info);
    const long double height = LabelCellHeight(info);
    LabelShape shape;
    shape.Style = info.LabelStyle;
    shape.HoleStyle = info.HoleStyle;
    if (landscape) {
        shape.Width = height;
        shape.Height = width;
        shape.RoundWidth = info.RoundHeight;
        shape.RoundHeight = info.RoundWidth;
        shape.Hole = {info.HoleTop,    width - info.HoleLeft - info.HoleWidth,
                      info.HoleHeight, info.HoleWidth,
                      info.HoleRoundHeight, info.HoleRoundWidth};
    } else {
        shape.Width = width;
        shape.Height = height;
        shape.RoundWidth = info.RoundWidth;
        shape.RoundHeight = info.RoundHeight;
        shape.Hole = {info.HoleLeft,   info.HoleTop,          info.HoleWidth,
                      info.HoleHeight, info.HoleRoundWidth, info.HoleRoundHeight};
    }
    return shape;
}

QImage LabelPictureOf(const TmcSheetInfo& info, bool landscape)
{
    if (info.LabelStyle != stImage)
        return {};
    // An unreadable file counts as no picture, so the label shows its colour
    // instead of failing the sheet. A landscape picture lies beside the
    // portrait one: abc.bmp -> abc_.bmp.
    const QString portraitFile = info.ImagePath.trimmed();
    if (!isFile(portraitFile))
        return {};
    if (landscape) {
        const QString candidate = portraitFile.left(portraitFile.size() - 4) + u'_' + portraitFile.right(4);
        if (isFile(candidate))
            return QImage(candidate);
    }
    return QImage(portraitFile);
}

TmcDesign::TmcDesign(TmcObjectFactory* factory)
    : ownFactory_(factory == nullptr ? std::make_unique<DetachedCanvas>(*this) : nullptr),
      factory_(factory != nullptr ? factory : ownFactory_.get())
{
}

TmcDesign::~TmcDesign()
{
    // The objects go before the canvas they were made for.
    Groups.Clear();
    while (!Objects.empty())
        Objects.pop_back();
}

TMCGraphic* TmcDesign::FindObject(std::uint64_t instanceId) const
{
    if (instanceId == 0)
        return nullptr;
    for (const auto& object : Objects) {
        if (object->InstanceId == instanceId)
            return object.get();
    }
    return nullptr;
}

TMCGraphic& TmcDesign::Adopt(DesignContent& target, std::unique_ptr<TMCGraphic> object)
{
    TMCGraphic& adopted = *object;
    adopted.InstanceId = ++lastInstanceId_;
    target.Objects.push_back(std::move(object));
    adopted.SetParented(true);
    adopted.SetZoom(factory_->ObjectZoom());
    return adopted;
}

TMCGraphic& TmcDesign::Add(std::unique_ptr<TMCGraphic> object)
{
    TMCGraphic& added = Adopt(*this, std::move(object));
    ShowObjects({&added});
    return added;
}

void TmcDesign::ShowObjects(const std::vector<TMCGraphic*>& objects)
{
    // One notice for the lot: a watcher that repaints on every notice would
    // otherwise walk the whole design once per object.
    {
        const QSignalBlocker quiet(this);
        for (TMCGraphic* object : objects)
            object->SetVisible(true);
    }
    emit ObjectsAdded(objects);
    emit Changed();
}

void TmcDesign::NotifyObjectsChanged(const std::vector<TMCGraphic*>& objects)
{
    // Objects still being made or read are not shown yet: watchers hear of
    // them when they are added.
    std::vector<TMCGraphic*> shown;
    std::copy_if(objects.begin(), objects.end(), std::back_inserter(shown),
                 [](const TMCGraphic* object) { return object->Visible(); });
    if (!shown.empty())
        emit ObjectsChanged(shown);
    emit Changed();
}

void TmcDesign::Remove(const TMCGraphic& object)
{
    const auto owned = std::find_if(Objects.begin(), Objects.end(),
                                    [&](const auto& candidate) { return candidate.get() == &object; });
    if (owned == Objects.end())
        return;
    // Told while the object and its groups are still whole, so that views
    // find what they hold of it.
    emit ObjectsRemoved({owned->get()});
    Groups.ForgetObject(object);
    std::erase_if(Objects, [&](const auto& candidate) { return candidate.get() == &object; });
    emit Changed();
}

void TmcDesign::RemoveAll()
{
    std::vector<TMCGraphic*> leaving;
    for (const auto& object : Objects)
        leaving.push_back(object.get());
    if (!leaving.empty())
        emit ObjectsRemoved(leaving);
    Groups.Clear();
    GroupCounter = 0;
    // Last first, as the objects were stacked.
    while (!Objects.empty())
        Objects.pop_back();
    emit Changed();
}

void TmcDesign::Replace(DesignContent&& content)
{
    // Swapped rather than assigned: the old objects are freed with
    // `content`, after the design already holds the new ones.
    std::swap(static_cast<DesignContent&>(*this), content);
    emit Replaced();
    emit Changed();
}

void TmcDesign::SetSheet(const TmcSheetInfo& info, std::uint8_t landscape, const QString& maker,
                         const QString& type, const QString& productCode)
{
    CheckLabelCells(info);
    SheetInfo = info;
    StartRow = 0;
    StartCol = 0;
    MakerName = maker;
    TypeName = type;
    ProductCode = productCode;
    SetLandscape(landscape);
}

void TmcDesign::SetLandscape(std::uint8_t value)
{
    CheckLabelCells(SheetInfo);
    Landscape = value;
    emit SheetChanged();
    emit Changed();
}

void TmcDesign::SetCatalogNames(const QString& maker, const QString& type, const QString& productCode)
{
    MakerName = maker;
    TypeName = type;
    ProductCode = productCode;
    emit SheetChanged();
    emit Changed();
}

void TmcDesign::SetModified(bool value)
{
    modified_ = value;
    emit ModifiedChanged(value);
}
