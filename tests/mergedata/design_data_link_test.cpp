/*
 * Checks that loading a design reconnects the data file the design names. The fixture builds a
 * MainDocument on the data module's link, and each test fills the design's linked-data fields.
 * Each test then calls DesignerAfterLoadFromFile and inspects the module's connection, the link's
 * file name and the scripted messages. A file that can be connected is connected, and its member
 * table is reopened with the stored filter mode and group. A file that cannot be connected yields
 * exactly one message and leaves no connection.
 */
#include "tests/qt_printers.h"
#include "tests/support/scripted_messages.h"
#include "tests/mergedata/data_module_fixture.h"

#include "app/main_document.h"
#include "app/sample_sheet.h"
#include "designer/mc_designer.h"
#include "mergedata/data_source.h"
#include "mergedata/design_data_link.h"

namespace {

class DesignDataLink : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();  // the module exists from here on
        // The document takes module->Link, so it can only be built after the base SetUp has made
        // the module. Building it any earlier would reach a module that does not exist yet.
        documentOwner = std::make_unique<MainDocument>(designer, QuillMarkProfile(), recent, sheets, module->Link);
    }

    TmcDesigner designer;
    RecentFiles recent{QuillMarkProfile().RecentSections};
    SampleSheetSelection sheets;
    std::unique_ptr<MainDocument> documentOwner;
    MainDocument& document() { return *documentOwner; }
    ScriptedMessages messages;
};

TEST_F(DesignDataLink, ALoadedDesignReconnectsItsDataFileAndMemberTable)
{
    const QString file = path(QStringLiteral("회원.mdb"));
    ASSERT_TRUE(module->CreateEmptyDataFile(file));
    QList<int> reopened;
    // Each reopening is logged as a (range, group) pair, cast to int. The design's filter mode 2
    // and group 7 should therefore come back as {2, 7}.
    module->Link.OpenActiveMembers = [&](MemberRange range, int groupNo, const QString&) { reopened << static_cast<int>(range) << groupNo; };
    document().ReconnectData = DesignDataReconnect(*module);

    designer.Design().LinkedDataKind = QStringLiteral("DM_DATA");
    designer.Design().LinkedDataFile = file;
    designer.Design().LinkedFilterMode = 2;
    designer.Design().LinkedGroupNo = 7;
    // The load hook reads the linked-data fields set just above, so they have to be in place
    // before it runs.
    document().DesignerAfterLoadFromFile();
    EXPECT_EQ(module->ConnectedSource(TfmDM::connData1).path, file);
    EXPECT_EQ(module->Link.DataFileName, file);
    EXPECT_EQ(reopened, (QList<int>{2, 7})) << "the group the design stored";
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(DesignDataLink, AFileThatCannotBeConnectedIsReportedAndTheDesignStays)
{
    const QString jet = path(QStringLiteral("old.mdb"));
    QFile file(jet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file holds only 20 header bytes and nothing after them. It exists, but connecting to it
    // is expected to fail.
    file.write(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20));
    file.close();
    document().ReconnectData = DesignDataReconnect(*module);

    designer.Design().LinkedDataKind = QStringLiteral("DM_ADDRESS");
    designer.Design().LinkedDataFile = jet;
    document().DesignerAfterLoadFromFile();
    // One error message, and the first connection stays of kind None rather than pointing at the
    // bad file.
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Caption, QStringLiteral("오류"));
    EXPECT_EQ(module->ConnectedSource(TfmDM::connData1).kind, DataSourceKind::None);
}

}  // namespace
