// Stands in for a running copy of a program in the temporary-folder tests:
// holds its own folder in the Temp folder given, prints the folder's path,
// and ends normally (releasing the folder) when its input ends, unless it is
// killed first.
// Usage: temp_folder_holder <Temp folder> <program name>

#include "shell/temp_folder.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const TempFolder folder(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    if (!folder.IsValid())
        return 1;
    std::printf("%s\n", folder.Path().toLocal8Bit().constData());
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
