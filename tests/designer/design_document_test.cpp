// The design as a document on its own: opened, edited, printed and saved
// with no canvas and no window, in a program with no widgets application.

#include "tests/designer/page_recorder.h"
#include "tests/support/scripted_messages.h"

#include "designer/design_document.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

QString fixturePath(const char* name)
{
    return QStringLiteral(QUILL_FIXTURES) + u'/' + QString::fromLatin1(name);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Place {
    long double Left, Top, Width, Height;
    bool operator==(const Place&) const = default;
};

std::vector<Place> placesOf(const TmcDesign& design)
{
    std::vector<Place> places;
    for (int i = 0; i < design.ObjectCount(); ++i) {
        const TMCGraphic& object = design.Object(i);
        places.push_back({object.LeftMM(), object.TopMM(), object.WidthMM(), object.HeightMM()});
    }
    return places;
}

TEST(DesignDocument, FilesOpenAndSaveBackByteForByteWithNoCanvas)
{
    ScriptedMessages messages;
    QTemporaryDir folder;
    for (const char* name : {"empty.dgn", "objects.dgn", "group.dgn", "deep_groups.dgn", "template.dgt"}) {
        SCOPED_TRACE(name);
        TmcDesign design;
        ASSERT_TRUE(design.LoadDesignFile(fixturePath(name)));
        EXPECT_FALSE(design.Modified());
        const QString saved = folder.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(design.SaveDesignFile(saved));
        EXPECT_EQ(fileBytes(saved), fileBytes(fixturePath(name)));
    }
    EXPECT_TRUE(messages.Shown.empty());
}

// The whole round of a design's work, done on the document alone.
TEST(DesignDocument, OpensGroupsAlignsUndoesPrintsAndSavesWithNoCanvas)
{
    ScriptedMessages messages;
    QTemporaryDir folder;
    TmcDesign design;
    design.SetMaxUndoLevel(10);
    ASSERT_TRUE(design.LoadDesignFile(fixturePath("group.dgn")));
    ASSERT_EQ(design.ObjectCount(), 3);
    ASSERT_EQ(design.Groups.Count(), 1);
    TMCGraphic& first = design.Object(0);
    TMCGraphic& loose = design.Object(1);
    TMCGraphic& last = design.Object(2);
    TGroupInfo& pair = design.Groups.Item(0);
    ASSERT_TRUE(pair.Contains(first) && pair.Contains(last));

    // The loose label and the stored pair become one group around the pair.
    TGroupInfo* all = design.Group({{&loose, nullptr}, {nullptr, &pair}});
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(design.Groups.FindGroupOf(first), all);
    EXPECT_EQ(design.Groups.FindGroupOf(loose), all);
    EXPECT_EQ(pair.ParentId, all->Id);
    EXPECT_TRUE(design.Modified());
    EXPECT_TRUE(design.UndoStack().empty()) << "grouping records no undo step";

    // Right edges lined up on the first of the list, in one step, and taken
    // back exactly.
    const std::vector<Place> before = placesOf(design);
    design.Align({&loose, &first, &last}, AlignMode::AcrossRight);
    const long double right = loose.LeftMM() + loose.WidthMM();
    for (const TMCGraphic* object : {&first, &last})
        EXPECT_EQ(object->LeftMM() + object->WidthMM(), right);
    EXPECT_NE(placesOf(design), before);
    ASSERT_EQ(design.UndoStack().size(), 1u);
    EXPECT_EQ(design.UndoStack()[0].Kind, TUndoKind::Geometry);
    EXPECT_TRUE(design.Undo().empty());
    EXPECT_EQ(placesOf(design), before);
    EXPECT_TRUE(design.UndoStack().empty());

    // One label more than the sheet holds fills a page and starts another.
    const int perSheet = design.SheetInfo.LabelRows * design.SheetInfo.LabelCols;
    ASSERT_EQ(perSheet, 10);
    design.PrintUnit = TPrintUnit::Labels;
    design.LabelCount = perSheet + 1;
    PageRecorder pages;
    design.GeneratePages(pages, false, false, false);
    EXPECT_TRUE(pages.Finished);
    EXPECT_FALSE(design.GenerationAborted);
    ASSERT_EQ(pages.Pages.size(), 2u);
    ASSERT_FALSE(pages.Pages[1].empty());
    EXPECT_EQ(pages.Pages[0].size(), static_cast<std::size_t>(perSheet) * pages.Pages[1].size());

    // Saved and opened again: the nested groups and the places as they were.
    const QString path = folder.filePath(QStringLiteral("grouped.dgn"));
    ASSERT_TRUE(design.SaveDesignFile(path));
    EXPECT_FALSE(design.Modified());
    TmcDesign reopened;
    ASSERT_TRUE(reopened.LoadDesignFile(path));
    EXPECT_EQ(placesOf(reopened), before);
    EXPECT_EQ(reopened.Groups.Count(), 2);
    TGroupInfo* top = reopened.Groups.FindGroupOf(reopened.Object(0));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->ParentId, 0);
    EXPECT_EQ(reopened.Groups.FindGroupOf(reopened.Object(1)), top);
    EXPECT_EQ(reopened.Groups.FindGroupOf(reopened.Object(2)), top);
    EXPECT_TRUE(messages.Shown.empty());
}

// Deleted objects come back from their snapshot with the ids they had, so
// older steps still find them.
TEST(DesignDocument, ASnapshotStepBringsDeletedObjectsBackWithTheirIds)
{
    ScriptedMessages messages;
    TmcDesign design;
    design.SetMaxUndoLevel(10);
    ASSERT_TRUE(design.LoadDesignFile(fixturePath("group.dgn")));
    const std::vector<Place> before = placesOf(design);
    TMCGraphic& loose = design.Object(1);
    const std::uint64_t id = loose.InstanceId;
    design.PushGeometryUndo({&loose});
    design.PushSnapshotUndo({{&loose, nullptr}});
    design.Remove(loose);
    ASSERT_EQ(design.ObjectCount(), 2);
    EXPECT_EQ(design.FindObject(id), nullptr);

    const std::vector<TMCGraphic*> restored = design.Undo();
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0]->InstanceId, id);
    EXPECT_EQ(design.FindObject(id), restored[0]);
    EXPECT_TRUE(restored[0]->Visible());
    ASSERT_EQ(design.UndoStack().size(), 1u);
    restored[0]->SetObjectBounds(0, 0, 1, 1);
    design.Undo();
    const TMCGraphic& back = *design.FindObject(id);
    EXPECT_EQ((Place{back.LeftMM(), back.TopMM(), back.WidthMM(), back.HeightMM()}), before[1]);
}

// The clip stream of some objects reads into another design with their
// group, and a design read from it is modified.
TEST(DesignDocument, ObjectStreamsCarryTheItemsTheyAreGiven)
{
    ScriptedMessages messages;
    TmcDesign source;
    ASSERT_TRUE(source.LoadDesignFile(fixturePath("group.dgn")));
    QByteArray bytes;
    {
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        source.WriteObjects(out, {{nullptr, &source.Groups.Item(0)}});
    }
    TmcDesign target;
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    const auto read = target.ReadObjects(in);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ(target.ObjectCount(), 2);
    EXPECT_EQ(target.Groups.Count(), 1);
    EXPECT_TRUE(target.Groups.Item(0).Contains(*read->front()));
    EXPECT_TRUE(target.Modified());
}

}  // namespace
