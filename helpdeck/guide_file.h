#pragma once

#include <QString>

// Where HelpDeck's content lies, all beside the program: the guide file, the
// pictures folder and the pages folder. The guide file is read at every use,
// so content changed while the viewer runs shows at the next step.
class GuideFile {
public:
    // `programFolder` ends with a separator.
    explicit GuideFile(const QString& programFolder);

    QString FilePath() const { return filePath_; }
    QString ImageFolder() const { return imageFolder_; }
    QString DataFolder() const { return dataFolder_; }

    // The section holding guide `tag`; throws naming it when the guide file
    // has none.
    QString Section(int tag) const;
    // The number of steps of `section`; throws when it is missing or not a
    // number.
    int StepCount(const QString& section) const;
    QString StepCaption(const QString& section, int step) const;
    // The step's picture file in the pictures folder.
    QString StepImagePath(const QString& section, int step) const;
    // The address of tip page `tip` as the guide file writes it.
    QString TipAddress(int tip) const;

private:
    QString read(const QString& section, const QString& key) const;

    QString filePath_;
    QString imageFolder_;
    QString dataFolder_;
};
